#!/bin/bash
# leistung.sh PROGRAM ORDER INSTRUCTIONS FAULTS: the program is linked as
# the shipped one is (lld, the start order ORDER, packed relocations), one
# whole run at the limit 100000 under callgrind stays within the budget
# set from INSTRUCTIONS, and the median page faults of 21 runs within the
# bound set from FAULTS; both figures are this toolchain's, measured as
# below (cmake/leistung.cmake holds them, one pair per toolchain). The
# peak memory is printed beside them without a limit.
set -u
set -o pipefail
b=$1 startreihenfolge=$2 gemessen=$3 seiten=$4
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt

# The link. The budget and the bound are those of the shipped program; a
# program that GNU ld links takes more page faults and more time and would
# still be within the instruction budget, so the link itself is checked.
# lld signs the .comment section; packed relocations are the dynamic entry
# RELR.
readelf=$(command -v readelf) || { echo "FAIL: readelf not found (Debian: apt-get install binutils)"; exit 1; }
grep -q 'Linker: .*LLD' < <("$readelf" -p .comment "$b") ||
    fail "$b is not linked by lld, as the shipped program is (Debian: apt-get install lld, then configure afresh)"
grep -q '(RELR)' < <("$readelf" -d "$b") || fail "$b has no packed relocations (RELR), as the shipped program has"
# With the start order, lld puts the sections of the listed functions
# first, so most of the program's first functions by address are listed
# ones (the others share a section with one); without it, few are.
if [ -z "$startreihenfolge" ]; then
    fail "$b is not linked with a start order"
elif symbole=$(nm -n "$b"); then
    read -r gelistet gefunden < <(awk 'FNR == NR { if (!/^#/ && NF) geordnet[$0] = 1; next }
        $2 ~ /^[tTwW]$/ && ($3 in geordnet) { m++ }
        $2 ~ /^[tTwW]$/ && !($1 in adresse) { adresse[$1] = 1; a[++k] = $3 }
        END { for (i = 1; i <= m && i <= k; i++) v += (a[i] in geordnet); print v + 0, m + 0 }' \
        "$startreihenfolge" - <<<"$symbole")
    echo "start order: $gelistet of the first $gefunden functions are listed in $(basename "$startreihenfolge")"
    ((gefunden && gelistet * 2 > gefunden)) || fail "$b is not linked with the start order"
else
    fail "nm -n $b found no symbols to check the start order with"
fi

# The budget: the count of the README's build with this toolchain (lld,
# x86-64) plus 1 %. The count is the same in every run of one build on one
# machine; the margin is for what the machine moves. glibc
# picks its string functions for the processor: its memset would fill the
# sieve's table with `rep stosb` on one and with vector stores on another,
# which alone moves the count by 3 %, so a tunable makes it take the
# vector stores everywhere. What still moves the count is the width of
# those vectors (SSE2 or AVX2; valgrind offers no AVX-512), a small part
# of the run: the margin is for that. The environment moves the count too,
# by some hundred instructions a variable (glibc reads each one for its
# tunables), so the run has only the tunable; and so do the program's
# path and the directory it runs in, by a few dozen, so it starts as ./sieb
# in its own directory. When a change costs instructions on purpose, set
# the toolchain's figure in cmake/leistung.cmake to the count this test
# prints for it, on each toolchain there.
budget=$((gemessen * 101 / 100))
# The page faults of a run (%R, those served without reading a file) move
# by a few from machine to machine and run to run, with the kernel and
# where it maps the program: the bound is the highest median seen plus 5 %.
seiten_grenze=$((seiten * 105 / 100))

valgrind=$(command -v valgrind) || { echo "FAIL: valgrind not found (Debian: apt-get install valgrind)"; exit 1; }
cd "$(dirname "$b")" || exit 1
p=./$(basename "$b")
bericht=$(env -i GLIBC_TUNABLES=glibc.cpu.x86_rep_stosb_threshold=100000000 \
    "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null "$p" <<<100000 2>&1 >/dev/null)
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

# Page faults and the peak resident memory in KiB (%M), each the median
# of 21 runs.
laeufe=$(for i in $(seq 21); do env -i /usr/bin/time -f '%R %M' "$p" <<<100000 2>&1 >/dev/null; done)
if grep -qvE '^[0-9]+ [0-9]+$' <<<"$laeufe"; then
    echo "$laeufe"
    fail "/usr/bin/time reported something else than the faults and the memory"
else
    faults=$(cut -d' ' -f1 <<<"$laeufe" | sort -n | sed -n 11p)
    speicher=$(cut -d' ' -f2 <<<"$laeufe" | sort -n | sed -n 11p)
    echo "page faults: $faults (median of 21 runs), bound $seiten_grenze; peak memory: $speicher KiB (median, no limit)"
    ((faults <= seiten_grenze)) || fail "$faults page faults, more than the bound of $seiten_grenze"
fi
ende "leistung: linked as shipped, within the budget and the bound"
