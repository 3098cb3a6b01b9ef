#!/bin/bash
# Fuzzes the reading of the limit: the fuzzer $1 (eingabe_fuzz, built with
# -DSIEB_FUZZER=ON) from the seeds and with the dictionary of the source tree
# $2, for SIEB_FUZZ_SECONDS seconds (default 60). A difference from the
# model aborts it; the input is left as crash-* in the working directory
# and shown.
set -u
fuzzer=$1 quelle=$2
. "$(dirname "$0")/../gemeinsam.sh"
verzeichnis korpus fuzz
sekunden=${SIEB_FUZZ_SECONDS:-60}
if ! "$fuzzer" -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="$PWD/" \
    -dict="$quelle/tests/fuzz/eingabe.dict" "$korpus" "$quelle/tests/fuzz/korpus" >"$korpus.log" 2>&1; then
    tail -40 "$korpus.log"
    for f in crash-* leak-* timeout-* oom-*; do
        [ -f "$f" ] && { echo "input $PWD/$f:"; od -c "$f" | head -20; }
    done
    rm -f "$korpus.log"
    fail "the fuzzer stopped on a difference or a fault (above)"
    ende ""
fi
grep -E '^Done|stat::(number_of_executed_units|average_exec_per_sec)' "$korpus.log"
rm -f "$korpus.log"
ende "corpus: $(ls "$korpus" | wc -l) new inputs beside $(ls "$quelle/tests/fuzz/korpus" | wc -l) seeds"
