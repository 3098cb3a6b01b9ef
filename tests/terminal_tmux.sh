#!/bin/bash
# sieb in a real terminal (a tmux pane): what the screen shows before any
# input and after the answer, at widths where the list wraps or ends exactly
# on the last column.
set -u
sieb=$1

. "$(dirname "$0")/gemeinsam.sh"
. "$(dirname "$0")/tmux.sh"

# Before any input: the three lines, and the cursor right after the colon.
starte 80 "$sieb"
warte_auf "$prompt" || exit 1
sleep 0.3
[ "$(zeile 1)" = "$kopf1" ] || fail "row 1: '$(zeile 1)'"
[ "$(zeile 2)" = "$kopf2" ] || fail "row 2: '$(zeile 2)'"
[ "$(zeile 3)" = "$prompt" ] || fail "row 3: '$(zeile 3)'"
[ "$(t display -p '#{cursor_x},#{cursor_y}')" = "13,2" ] ||
    fail "cursor at $(t display -p '#{cursor_x},#{cursor_y}'), not right after the colon"

# Typed answer: the list on the next row, ending with the last prime.
t send-keys 30 Enter
warte_auf_ende
[ "$(zeile 3)" = "${prompt}30" ] || fail "answer row: '$(zeile 3)'"
[ "$(zeile 4)" = "$(liste 30)" ] || fail "list row: '$(zeile 4)'"

# Typed answer at widths where the list ends on the last column (25) or
# where the comma after the last prime would (26).
for w in 25 26; do
    starte $w "$sieb"
    warte_auf "$prompt" || continue
    t send-keys 30 Enter
    warte_auf_ende
    rows=$(t capture-pane -p -J -S -)
    grep -qxF -- "$(liste 30)" <<<"$rows" || fail "width $w: no row '$(liste 30)' in: $rows"
done

# Piped answer: the list follows the prompt on its row; at width 38 it ends
# on the last column, at 39 the comma after 29 would.
for w in 38 39 80; do
    starte $w "sh -c 'echo 30 | $sieb'"
    warte_auf_ende
    rows=$(t capture-pane -p -J -S -)
    grep -qxF -- "$prompt$(liste 30)" <<<"$rows" || fail "width $w: no row '$prompt$(liste 30)' in: $rows"
done

# A list long enough to wrap over many rows: joined again it is the whole
# list, and its last row ends with the last prime.
starte 80 "sh -c 'echo 1000 | $sieb'"
warte_auf_ende
rows=$(t capture-pane -p -J -S -)
grep -qxF -- "$prompt$(liste 1000)" <<<"$rows" || fail "long list not shown whole: $rows"
letzte=$(letzte_zeilen 1)
[[ $letzte == *,997 ]] || fail "last row of the long list: '$letzte'"

# Messages come last, each line whole on a row of its own, at 80 columns
# and at 45: after a number above the largest limit the screen ends with
# the message's two lines, not with the list; with no input at all the
# message stands on its own row under the prompt. A shell keeps the pane
# open a moment after sieb: tmux drops what it has not yet read from the
# terminal when the pane's own process ends.
zu_gross="Fehler: Die Zahl ist groesser als 100000."$'\n'"Ausgegeben wurden die Primzahlen bis 100000."
keine_zahl="Fehler: keine gueltige Zahl eingegeben."
for w in 80 45; do
    starte $w "sh -c '$sieb; sleep 0.3'"
    warte_auf "$prompt" && t send-keys 999999999999 Enter
    warte_auf_ende
    [ "$(letzte_zeilen 2)" = "$zu_gross" ] || fail "width $w: last rows after a too large number: $(letzte_zeilen 3)"
    starte $w "sh -c '$sieb </dev/null; sleep 0.3'"
    warte_auf_ende
    [ "$(letzte_zeilen 2)" = "$prompt"$'\n'"$keine_zahl" ] || fail "width $w: last rows with no input: $(letzte_zeilen 3)"
done

ende "tmux: all screens as expected"
