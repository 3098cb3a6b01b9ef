#!/bin/bash
# dauerlauf.sh SIEB [RUNS [AT_ONCE]]
# The terminal tests on a busy machine: runs terminal_tmux.sh and
# terminal_xterm.sh (beside this script) on the program SIEB RUNS times each (100 if not
# given), AT_ONCE of them at a time (4), while every core runs a loop that
# starts /bin/true again and again. Such a loop of forks shook the tests'
# waits loose at once where plain busy loops rarely did. Prints the number
# of failed runs of each test and the output of the first few failures;
# exits 1 if any run failed. The load loops end however the script ends.
set -u
[ $# -ge 1 ] && [ -x "$1" ] || { echo "usage: bash tests/terminal/dauerlauf.sh SIEB [RUNS [AT_ONCE]]" >&2; exit 2; }
for p in tmux xterm Xvfb; do
    command -v $p >/dev/null || { echo "$p is missing (Debian: tmux, xterm, xvfb)" >&2; exit 2; }
done
sieb=$(realpath -- "$1") runs=${2:-100} at_once=${3:-4}
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/../gemeinsam.sh"
trap 'exit 143' TERM
verzeichnis logs dauerlauf

schleifen=()
beim_ende 'kill "${schleifen[@]}" 2>/dev/null; wait 2>/dev/null'
cores=$(nproc)
for ((i = 0; i < cores; i++)); do
    (while :; do /bin/true; done) &
    schleifen+=($!)
done

# Each run in the background, its output in $logs/NAME.N.log and, when it
# failed, its status in $logs/NAME.N.failed; at most $at_once at a time.
# The runs of the two tests alternate, so both meet the same load.
laufend=()
beim_ende 'kill "${laufend[@]}" 2>/dev/null'
start=$SECONDS
for ((n = 1; n <= runs; n++)); do
    for name in terminal_tmux terminal_xterm; do
        while (($(jobs -rp | wc -l) >= cores + at_once)); do wait -n; done
        (
            timeout 300 bash "$hier/$name.sh" "$sieb" >"$logs/$name.$n.log" 2>&1
            s=$?
            [ $s = 0 ] || echo $s >"$logs/$name.$n.failed"
        ) &
        laufend+=($!)
    done
done
while (($(jobs -rp | wc -l) > cores)); do wait -n; done
laufend=()
dauer=$((SECONDS - start))
read -r load1 _ </proc/loadavg

echo "$runs runs of each test, $at_once at a time, beside $cores fork loops ($cores cores); $dauer s; load average at the end $load1"
fehlgeschlagen=0
for name in terminal_tmux terminal_xterm; do
    f=$(find "$logs" -name "$name.*.failed" | wc -l)
    echo "$name: $f of $runs failed"
    fehlgeschlagen=$((fehlgeschlagen + f))
done
for f in $(find "$logs" -name '*.failed' | sort -V | head -3); do
    log=${f%.failed}.log
    echo "--- $(basename "$log" .log), status $(cat "$f"):"
    head -40 "$log"
done
exit $((fehlgeschlagen > 0))
