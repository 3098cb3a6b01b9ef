#!/bin/bash
# sieb in a real terminal (a tmux pane): what the screen shows before any
# input and after the answer, at widths where the list wraps or ends exactly
# on the last column.
set -u
sieb=$(printf '%q' "$1")

. "$(dirname "$0")/../gemeinsam.sh"
. "$(dirname "$0")/../tmux.sh"

# Before any input: the three lines, and the cursor right after the colon
# (the prompt is written at once, so once it shows, the cursor is there).
starte 80 "$sieb"
warte_auf "$prompt" || exit 1
gleich "row 1" "$kopf1" "$(zeile 1)"
gleich "row 2" "$kopf2" "$(zeile 2)"
gleich "row 3" "$prompt" "$(zeile 3)"
gleich "cursor (column,row from 0) before any input" "13,2" "$(t display -p '#{cursor_x},#{cursor_y}')"

# Typed answer: the list on the next row, ending with the last prime; the
# answer on the prompt's row also shows that nothing came after the prompt.
t send-keys 30 Enter
warte_auf_ende
gleich "answer row" "${prompt}30" "$(zeile 3)"
gleich "list row" "$(liste 30)" "$(zeile 4)"

# Searches the pane's rows (wrapped rows joined) for the row $2.
hat_zeile() {
    local rows
    rows=$(t capture-pane -p -J -S -)
    grep -qxF -- "$2" <<<"$rows" || fail "$1: expected a row '$2'; the rows are:"$'\n'"$rows"
}

# Typed answer at widths where the list ends on the last column (25) or
# where the comma after the last prime would (26).
for w in 25 26; do
    starte $w "$sieb"
    warte_auf "$prompt" || continue
    t send-keys 30 Enter
    warte_auf_ende
    hat_zeile "width $w, typed 30" "$(liste 30)"
done

# Piped answer: the list follows the prompt on its row; at width 38 it ends
# on the last column, at 39 the comma after 29 would.
for w in 38 39 80; do
    starte $w "echo 30 | $sieb"
    warte_auf_ende
    hat_zeile "width $w, piped 30" "$prompt$(liste 30)"
done

# A list long enough to wrap over many rows: joined again it is the whole
# list, and its last row ends with the last prime.
starte 80 "echo 1000 | $sieb"
warte_auf_ende
hat_zeile "width 80, piped 1000" "$prompt$(liste 1000)"
letzte=$(letzte_zeilen 1)
[[ $letzte == *,997 ]] || fail "last row of the long list: expected it to end with ',997', saw '$letzte'"

# Messages come last, each line whole on a row of its own, at 80 columns
# and at 45: after a number above the largest limit the screen ends with
# the message's two lines, not with the list; with no input at all the
# message stands on its own row under the prompt.
zu_gross="Fehler: Die Zahl ist groesser als 100000."$'\n'"Ausgegeben wurden die Primzahlen bis 100000."
keine_zahl="Fehler: keine gueltige Zahl eingegeben."
for w in 80 45; do
    starte $w "$sieb"
    warte_auf "$prompt" && t send-keys 999999999999 Enter
    warte_auf_ende
    gleich "width $w: last rows after a too large number" "$zu_gross" "$(letzte_zeilen 2)"
    starte $w "$sieb </dev/null"
    warte_auf_ende
    gleich "width $w: last rows with no input" "$prompt"$'\n'"$keine_zahl" "$(letzte_zeilen 2)"
done

ende "tmux: all screens as expected"
