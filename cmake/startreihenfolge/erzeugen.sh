#!/bin/bash
# Writes the start order of a build's toolchain beside it, the file that
# configure named for it (GNU-14.txt for g++ 14): the functions one run of
# sieb executes (found by callgrind, with their link names), for lld to
# place side by side. Two blocks: sieb's own, the names that nm finds
# defined in the objects of src/ (the siebkern library and main.cpp), and
# those of the C and C++ libraries. The test startreihenfolge
# (tests/binaer/startreihenfolge.sh) makes the list again into a file of
# its own: a name of sieb's own added, renamed or gone fails it; the
# libraries' names that a new toolchain no longer has are only counted. The link passes over
# names that do not exist.
#   bash cmake/startreihenfolge/erzeugen.sh [BUILD_DIR [FILE]]
# BUILD_DIR is the README's build (default build), already built; FILE is
# where the list goes instead of the toolchain's file. A new file is linked
# with once the build is configured again.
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
    echo "# The functions one run of sieb executes, for lld to place side by side"
    echo "# (--symbol-ordering-file), in this order. Made by"
    echo "# cmake/startreihenfolge/erzeugen.sh from a run under callgrind; not"
    echo "# edited by hand. lld skips lines that begin with #; a name followed by"
    echo "# a comment would be no name at all. The two lines that open the blocks"
    echo "# are read by the check: a name of sieb's own that no longer exists"
    echo "# fails it, names of the libraries that no longer exist are counted."
    echo "# sieb's own (defined in the objects of src/):"
    echo "$sieb"
    echo "# the C and C++ libraries:"
    echo "$bibliotheken"
} >"$startreihenfolge"
echo "$startreihenfolge: $(wc -l <<<"$sieb") functions of sieb's own, $(wc -l <<<"$bibliotheken") of the C and C++ libraries"
