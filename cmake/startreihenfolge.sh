#!/bin/bash
# Writes cmake/startreihenfolge.txt: the functions one run of sieb executes
# (found by callgrind, with their link names), for lld to place side by side.
#   bash cmake/startreihenfolge.sh [BUILD_DIR]
# Run it again when the toolchain or the program changes much; names that
# no longer exist are passed over when linking.
set -euo pipefail
cd "$(dirname "$0")/.."
b=${1:-build}
aus=$(mktemp)
trap 'rm -f "$aus"' EXIT
printf '100000\n' | valgrind --tool=callgrind --demangle=no --callgrind-out-file="$aus" "$b/sieb" >/dev/null 2>&1
# callgrind names each function once, as "fn=(N) name" or "cfn=(N) name";
# a recursive call gets "'2" and up after the name, and unnamed code an address.
# What counts is that they lie together; sorted, the list is the same each time.
{
    echo "# The functions one run of sieb executes, for lld to place side by side"
    echo "# (--symbol-ordering-file). Made by cmake/startreihenfolge.sh from a run"
    echo "# under callgrind, sorted; not edited by hand. lld skips lines that begin"
    echo "# with #; a name followed by a comment would be no name at all."
    sed -nE "s/^c?fn=\([0-9]+\) ([^ ']+)('[0-9]+)?\$/\1/p" "$aus" | grep -v '^0x' | LC_ALL=C sort -u
} >cmake/startreihenfolge.txt
echo "cmake/startreihenfolge.txt: $(grep -vc '^#' cmake/startreihenfolge.txt) functions"
