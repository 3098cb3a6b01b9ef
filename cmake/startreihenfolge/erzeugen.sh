#!/bin/bash
# Writes the start order of a build's toolchain (cmake/startreihenfolge/README.md
# says what it is and when to write it again): the functions one run of sieb
# executes, found by callgrind, in two blocks, sieb's own (defined in the
# objects of src/) and the C and C++ libraries'. lld skips the lines that
# begin with #; the two that open the blocks are read by the test
# startreihenfolge.
#   bash cmake/startreihenfolge/erzeugen.sh [BUILD_DIR [FILE]]
# BUILD_DIR is the README's build (default build), already built; FILE is
# where the list goes instead of the toolchain's file.
set -euo pipefail
hier=$(dirname "$0")
b=$(realpath -m -- "${1:-$hier/../../build}")
if [ -n "${2-}" ]; then
    startreihenfolge=$(realpath -m -- "$2")
else
    startreihenfolge=$(sed -n 's/^SIEB_STARTREIHENFOLGE_DATEI:INTERNAL=//p' "$b/CMakeCache.txt" 2>/dev/null) || true
    [ -n "$startreihenfolge" ] ||
        { echo "$b/CMakeCache.txt names no start order: configure $b with lld installed (Debian: apt-get install lld)"; exit 1; }
fi
objekte=("$b"/CMakeFiles/siebkern.dir/src/*.o "$b"/CMakeFiles/sieb.dir/src/*.o)
for o in "${objekte[@]}"; do
    [ -f "$o" ] || { echo "$o: not found; build $b first"; exit 1; }
done
aus=$(mktemp)
eigene=$(mktemp)
trap 'rm -f "$aus" "$eigene"' EXIT
nm --defined-only -j "${objekte[@]}" | grep -v -e '^$' -e ':$' | LC_ALL=C sort -u >"$eigene"
printf '100000\n' | valgrind --tool=callgrind --demangle=no --callgrind-out-file="$aus" "$b/sieb" >/dev/null 2>&1
# callgrind names each function once, as "fn=(N) name" or "cfn=(N) name";
# a recursive call gets "'2" and up after the name, and unnamed code an
# address. What counts is that they lie together; sorted, each block is the
# same each time.
namen=$(sed -nE "s/^c?fn=\([0-9]+\) ([^ ']+)('[0-9]+)?\$/\1/p" "$aus" | grep -v '^0x' | LC_ALL=C sort -u)
sieb=$(LC_ALL=C comm -12 - "$eigene" <<<"$namen")
bibliotheken=$(LC_ALL=C comm -23 - "$eigene" <<<"$namen")
{
    echo "# The start order: the functions one run of sieb executes, for lld to place"
    echo "# side by side; written by erzeugen.sh, see cmake/startreihenfolge/README.md."
    echo "# sieb's own (defined in the objects of src/):"
    echo "$sieb"
    echo "# the C and C++ libraries:"
    echo "$bibliotheken"
} >"$startreihenfolge"
echo "$startreihenfolge: $(wc -l <<<"$sieb") functions of sieb's own, $(wc -l <<<"$bibliotheken") of the C and C++ libraries"
