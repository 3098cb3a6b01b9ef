#!/bin/bash
# Measures sieb at the limit 100000: prim in process, the whole process
# against the floor and its peers, the instruction count, the page faults
# and peak memory, and what the start-up cpuid instructions cost here.
# It prints first what the figures depend on: the commit, the machine and
# its load.
#   bash bench/run.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
b=${1:-build-bench}
runden=${2:-300}

# The commit, taken before the build writes anything.
if commit=$(git rev-parse --short HEAD 2>/dev/null); then
    [ -z "$(git status --porcelain --untracked-files=no)" ] || commit="$commit + uncommitted changes" # tracked files only
else
    commit="unknown (not a git checkout)"
fi

konfiguration=$(cmake -S . -B "$b" -DBUILD_TESTING=OFF -DSIEB_BENCHMARKS=ON)
cmake --build "$b" -j 4 >/dev/null
eingabe="$b/eingabe_100000.txt"
printf '100000\n' >"$eingabe"

# One entry of the build's cache, e.g. CMAKE_CXX_COMPILER.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$b/CMakeCache.txt"; }
auslastung() { echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
if grep -qw hypervisor /proc/cpuinfo; then gast="hypervisor flag set"; else gast="no hypervisor flag"; fi
typ=$(cache CMAKE_BUILD_TYPE)
flags=$(cache "CMAKE_CXX_FLAGS_$(tr '[:lower:]' '[:upper:]' <<<"$typ")")
echo "== commit $commit, $(date -u '+%F %H:%M UTC')"
echo "== machine: ${cpu:-unknown processor}, $(nproc) cores, $gast; kernel $(uname -r)," \
    "$(getconf GNU_LIBC_VERSION 2>/dev/null || echo 'C library unknown')"
echo "== build: $("$(cache CMAKE_CXX_COMPILER)" --version | head -n1), $typ ($flags)"
sed -n 's/^-- \(.*links.*\)$/== link: \1/p' <<<"$konfiguration"

echo "== prim in process, $(auslastung)"
"$b/bench/prim_bench" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)' || true

echo "== whole process, limit 100000, $(auslastung)"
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

echo "== the start-up cpuid instructions, $(auslastung)"
"$b/bench/cpuid"

# The instruction count as the leistung test takes it, by that test itself
# (tests/binaer/leistung.sh says what moves the count); it prints FAIL for a build
# outside its budget or not linked as the shipped program is.
echo "== instructions, one whole run, by tests/binaer/leistung.sh"
IFS=";" read -ra zahlen <<<"$(cache SIEB_LEISTUNG)"
if ((${#zahlen[@]} == 2)); then
    bash tests/binaer/leistung.sh "$b/sieb" "$(cache SIEB_STARTREIHENFOLGE)" "${zahlen[@]}" || true
else
    echo "no budget was measured for $(cache SIEB_WERKZEUG) (cmake/leistung.cmake holds one per toolchain): skipped"
fi

# The faults and the memory as the leistung test takes them: as ./sieb in
# its own directory, in an empty environment, the limit from a here-string.
echo "== page faults and peak resident memory, medians of 21 runs, $(auslastung)"
if [ -x /usr/bin/time ]; then
    laeufe=$(cd "$b" && for _ in $(seq 21); do env -i /usr/bin/time -f '%R %M' ./sieb <<<100000 2>&1 >/dev/null; done)
    # The median of the 21 figures in column $1, with unit $2, and their range.
    spanne() {
        cut -d' ' -f"$1" <<<"$laeufe" | sort -n |
            awk -v u="$2" '{ v[NR] = $1 } END { print v[11] u " (from " v[1] " to " v[NR] ")" }'
    }
    echo "page faults: $(spanne 1 '')"
    echo "peak RSS: $(spanne 2 ' KiB')"
else
    echo "/usr/bin/time: not installed, skipped (Debian: apt-get install time)"
fi
