#!/bin/bash
# The instruction budget of the program $1: one whole run at the limit
# 100000 under callgrind, in an empty environment, fails above the budget.
# The page faults and the peak memory (medians of 21 runs) are printed
# beside it without a limit: they move with the machine and its kernel.
set -u
b=$1
. "$(dirname "$0")/gemeinsam.sh"

# The budget: the count of the README's build at b5bb8f3 (g++ 12, glibc
# 2.36, lld, Debian 12 x86-64) plus 5 %. The count is the same in every run
# of one build on one machine; the margin is for what the machine moves:
# glibc picks its memset for the processor, and that alone moves the count
# by 3 % (without `rep stosb` a run takes 3.1 % fewer). The environment
# moves it too, about 450 instructions a variable (glibc reads each one for
# its tunables), so the run has none (env -i); and so does the program's
# path, so it starts as ./sieb in its own directory. When a change costs
# instructions on purpose, set `gemessen` to the count this test prints
# for it.
gemessen=2949673
budget=$((gemessen * 105 / 100))

valgrind=$(command -v valgrind) || { echo "FAIL: valgrind not found (Debian: apt-get install valgrind)"; exit 1; }
cd "$(dirname "$b")" || exit 1
p=./$(basename "$b")
bericht=$(env -i "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null "$p" <<<100000 2>&1 >/dev/null)
status=$?
anzahl=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' <<<"$bericht")
if [ "$status" != 0 ] || [ -z "$anzahl" ]; then
    echo "$bericht"
    echo "FAIL: $b at 100000 under callgrind ended with status $status"
    exit 1
fi
abstand=$(awk -v a="$anzahl" -v g="$gemessen" 'BEGIN { printf "%+.1f", (a - g) * 100 / g }')
echo "instructions: $anzahl ($abstand % against $gemessen, the count the budget is set from), budget $budget"
((anzahl <= budget)) || fail "$anzahl instructions, more than the budget of $budget"

# Page faults (%R, those served without reading a file) and the peak
# resident memory in KiB (%M), each the median of 21 runs.
laeufe=$(for i in $(seq 21); do env -i /usr/bin/time -f '%R %M' "$p" <<<100000 2>&1 >/dev/null; done)
if grep -qvE '^[0-9]+ [0-9]+$' <<<"$laeufe"; then
    echo "$laeufe"
    fail "/usr/bin/time reported something else than the faults and the memory"
else
    faults=$(cut -d' ' -f1 <<<"$laeufe" | sort -n | sed -n 11p)
    speicher=$(cut -d' ' -f2 <<<"$laeufe" | sort -n | sed -n 11p)
    echo "page faults: $faults, peak memory: $speicher KiB (medians of 21 runs, no limit)"
fi
ende "leistung: within the budget"
