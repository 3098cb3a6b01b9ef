#!/bin/bash
# sieb in xterm under Xvfb. xterm prints its screen through printerCommand
# into a file when the shell sends ESC [ i; each print is one line per row.
set -u -o pipefail

. "$(dirname "$0")/../gemeinsam.sh"
. "$(dirname "$0")/../xvfb.sh"

# The program, the screen file and the prompt reach the shell in xterm and
# xterm's printerCommand through the environment, so no path is quoted
# into a command.
export SIEB=$1 SCREEN=$dir/screen PROMPT=$prompt

# What the shell in xterm has besides its command: drucke prints the
# screen and waits until all its rows are in $SCREEN (xterm writes them to
# printerCommand as it prints), so that no print is lost when xterm ends.
helfer='zeilen() { if [ -e "$SCREEN" ]; then wc -l <"$SCREEN"; else echo 0; fi; }
drucke() {
    local vorher bis=$((SECONDS + 30))
    vorher=$(zeilen)
    printf "\033[i" >/dev/tty
    until (($(zeilen) >= vorher + ROWS)); do
        ((SECONDS < bis)) || { echo "no print of the screen within 30 s" >>"$SCREEN.fehler"; return 1; }
        sleep 0.05
    done
}
'

# Runs bash command $3 in an xterm $1 columns by $2 rows; the screen prints
# it asks for end up in $SCREEN. After one xterm has been stopped for
# taking too long, the rest get less time, so that a program that hangs
# fails each case within the test's time limit.
frist=60
xt() {
    local s=0
    rm -f "$SCREEN" "$SCREEN.fehler"
    ROWS=$2 timeout $frist xterm -geometry "$1x$2" -xrm 'XTerm*printerCommand: cat >>"$SCREEN"' \
        -xrm 'XTerm*printAttributes: 0' -e bash -c "$helfer$3" || s=$?
    if [ $s = 124 ]; then
        fail "xterm $1x$2: expected it to end within $frist s"
        frist=10
    elif [ $s != 0 ]; then
        fail "xterm $1x$2: expected status 0 at its end, saw $s"
    fi
    [ ! -s "$SCREEN.fehler" ] || fail "xterm $1x$2: $(cat "$SCREEN.fehler")"
    [ -e "$SCREEN" ] || : >"$SCREEN"
}

# Before any input the three lines stand on the screen; after the answer
# the list follows the prompt and ends with the last prime. Until the
# prompt is on the screen, each print is thrown away and taken again.
xt 80 10 '(until drucke && [ "$(sed -n 3p "$SCREEN")" = "$PROMPT" ]; do
        ((SECONDS < 30)) || break
        : >"$SCREEN"
    done
    echo 30) | "$SIEB"; drucke'
erwartet=$(printf '%s\n' "$kopf1" "$kopf2" "$prompt" "" "" "" "" "" "" "" \
    "$kopf1" "$kopf2" "$prompt$(liste 30)" "" "" "" "" "" "" "")
gleich "width 80, limit 30: the screen before the answer, then after it" "$erwartet" "$(cat "$SCREEN")"

# At width 38 the list ends on the last column, at 39 the comma after 29
# would stand there: the row must still end with 29.
for w in 38 39; do
    xt $w 10 'echo 30 | "$SIEB"; drucke'
    grep -qxF -- "$prompt$(liste 30)" "$SCREEN" ||
        fail "width $w: expected a row '$prompt$(liste 30)'; the screen is:"$'\n'"$(cat "$SCREEN")"
done

# A list that wraps over many rows: its rows put together are the whole
# list, and the last of them ends with the last prime.
xt 80 30 'echo 1000 | "$SIEB"; drucke'
gleich "width 80, limit 1000: rows 3 on put together" "$prompt$(liste 1000)" "$(sed -n '3,$p' "$SCREEN" | tr -d '\n')"
letzte=$(grep -v '^$' "$SCREEN" | tail -1)
[[ $letzte == *,997 ]] || fail "long list: expected its last row to end with ',997', saw '$letzte'"

ende "xterm: all screens as expected"
