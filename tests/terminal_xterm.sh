#!/bin/bash
# sieb in xterm under Xvfb. xterm prints its screen through printerCommand
# into a file when the shell sends ESC [ i; each print is one line per row.
set -u
sieb=$1

. "$(dirname "$0")/gemeinsam.sh"
. "$(dirname "$0")/xvfb.sh"

# Runs shell command $3 in an xterm $1 columns by $2 rows; the screen prints
# it asks for end up in $dir/screen.
xt() {
    rm -f "$dir/screen"
    timeout 60 xterm -geometry "$1x$2" -xrm "XTerm*printerCommand: cat >> '$dir/screen'" \
        -xrm 'XTerm*printAttributes: 0' -e sh -c "$3" || fail "xterm $1x$2 ended with status $?"
    for _ in $(seq 50); do [ -s "$dir/screen" ] && break; sleep 0.1; done
}
print='printf "\033[i"'

# Before any input the three lines stand on the screen; after the answer
# the list follows the prompt and ends with the last prime.
xt 80 10 "(sleep 1; $print >/dev/tty; sleep 0.5; echo 30) | '$sieb'; $print; sleep 0.3"
erwartet=$(printf '%s\n' "$kopf1" "$kopf2" "$prompt" "" "" "" "" "" "" "" \
    "$kopf1" "$kopf2" "$prompt$(liste 30)" "" "" "" "" "" "" "")
[ "$(cat "$dir/screen")" = "$erwartet" ] || fail "width 80, limit 30:"$'\n'"$(cat "$dir/screen")"

# At width 38 the list ends on the last column, at 39 the comma after 29
# would stand there: the row must still end with 29.
for w in 38 39; do
    xt $w 10 "echo 30 | '$sieb'; $print; sleep 0.3"
    grep -qxF -- "$prompt$(liste 30)" "$dir/screen" || fail "width $w:"$'\n'"$(cat "$dir/screen")"
done

# A list that wraps over many rows: its rows put together are the whole
# list, and the last of them ends with the last prime.
xt 80 30 "echo 1000 | '$sieb'; $print; sleep 0.3"
zusammen=$(sed -n '3,$p' "$dir/screen" | tr -d '\n')
[ "$zusammen" = "$prompt$(liste 1000)" ] || fail "long list:"$'\n'"$(cat "$dir/screen")"
[[ $(grep -v '^$' "$dir/screen" | tail -1) == *,997 ]] || fail "long list does not end with 997"

ende "xterm: all screens as expected"
