#!/bin/bash
# Measures sieb at the limit 100000: prim in process, the whole process
# against the floor and its peers, the instruction count and peak memory.
#   bash bench/run.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
b=${1:-build-bench}
runden=${2:-300}
cmake -S . -B "$b" -DBUILD_TESTING=OFF -DSIEB_BENCH=ON >/dev/null
cmake --build "$b" -j 4 >/dev/null
eingabe="$b/eingabe_100000.txt"
printf '100000\n' >"$eingabe"

echo "== machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, $(date -u +%F)"
echo "== prim in process"
"$b/bench/prim_bench" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)' || true

echo "== whole process, limit 100000"
progs=("sieb=$b/sieb" "floor=$b/bench/boden")
if command -v primes >/dev/null || [ -x /usr/games/primes ]; then
    progs+=("primes=$(command -v primes || echo /usr/games/primes),2,100000")
else
    echo "primes: not installed, skipped (Debian: apt-get install bsdgames)"
fi
if command -v primesieve >/dev/null; then
    progs+=("primesieve=$(command -v primesieve),100000,-p")
else
    echo "primesieve: not installed, skipped (Debian: apt-get install primesieve-bin)"
fi
"$b/bench/vergleich" "$runden" "$eingabe" "${progs[@]}"

echo "== instructions, one whole run"
if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$b/sieb" <"$eingabe" 2>&1 >/dev/null |
        sed -n 's/.*Collected : */instructions: /p'
else
    echo "valgrind: not installed, skipped (Debian: apt-get install valgrind)"
fi
echo "== peak resident memory"
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f 'peak RSS: %M KiB' "$b/sieb" <"$eingabe" 2>&1 >/dev/null
else
    echo "/usr/bin/time: not installed, skipped (Debian: apt-get install time)"
fi
