#!/bin/bash
# The start order $3 (cmake/startreihenfolge/COMPILER-VERSION.txt in the
# source tree $1, the file of this toolchain; cmake/startreihenfolge/README.md
# says what it is) against the program built in $2, the README's build,
# linked by lld with that order. Two checks:
# - sieb is linked once more without --no-warn-symbol-ordering, which the
#   shipped link passes so that a toolchain update, which may rename the
#   libraries' internals, does not break it. A name of sieb's own that lld
#   does not find fails, and so does any other warning; the libraries'
#   names it does not find are counted in one line.
# - The block of sieb's own names is made again as erzeugen.sh makes it (the
#   functions one run executes that the objects of src/ define) and must be
#   the committed block: a name added, renamed or gone fails, with the
#   command that writes the list again.
set -u
set -o pipefail
quelle=$1 b=$2 startreihenfolge=$3
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt
neu="(cd $(printf '%q' "$quelle") && bash cmake/startreihenfolge/erzeugen.sh $(printf '%q' "$b"))"
verzeichnis tmp startreihenfolge

grep -q -- '--symbol-ordering-file' "$b/CMakeFiles/sieb.dir/link.txt" ||
    { echo "FAIL: $b/sieb is not linked with lld and the start order"; exit 1; }
beim_ende "rm -f -- $(printf '%q' "$b/sieb-startreihenfolge")"
if ! (cd "$b" && sed 's/ -Wl,--no-warn-symbol-ordering/ -Wl,--no-demangle/; s/ -o sieb / -o sieb-startreihenfolge /' \
    CMakeFiles/sieb.dir/link.txt | sh) >"$tmp/link.log" 2>&1; then
    cat "$tmp/link.log"
    fail "the link without --no-warn-symbol-ordering failed"
fi
# lld names what it cannot order at the end of its line: "symbol ordering
# file: no such symbol: NAME", or "unable to order ... symbol: NAME" when it
# exists but cannot be moved.
awk -v datei="$(basename "$startreihenfolge")" -v neu="$neu" '
    FNR == NR {
        if (/^# sieb.s own/) block = "eigen"; else if (/^# the C and C\+\+ libraries/) block = "bibliothek"
        else if (!/^#/ && NF) { art[$0] = block; anzahl[block]++ }
        next
    }
    /warning: (symbol ordering file: no such symbol|.*unable to order .*symbol): / {
        name = $0; sub(/.*: /, "", name)
        if (art[name] == "bibliothek") { fehlt++; next }
        if (art[name] == "eigen") { print; eigene++; next }
    }
    { print; andere++ }
    END {
        if (!anzahl["eigen"]) { print "FAIL: " datei " has no names of sieb\047s own; write it again: " neu; exit 1 }
        if (fehlt) print datei ": " fehlt " of its " anzahl["bibliothek"] " names of the C and C++ libraries" \
            " not found, passed over (to order them again: " neu ")"
        if (eigene) print "FAIL: " eigene " of the " anzahl["eigen"] " names of sieb\047s own not found"
        if (andere) print "FAIL: the link warns (above)"
        if (eigene || andere) exit 1
        print datei ": all " anzahl["eigen"] " names of sieb\047s own found"
    }' "$startreihenfolge" "$tmp/link.log" || fehlgeschlagen=1

# The block of sieb's own names, from the committed list and made again.
eigene() { sed -n "/^# sieb's own/,/^# the C and C++ libraries/{/^#/d;/^\$/d;p}" "$1" | LC_ALL=C sort -u; }
bash "$quelle/cmake/startreihenfolge/erzeugen.sh" "$b" "$tmp/neu.txt" >"$tmp/erzeugen.log" 2>&1 ||
    { cat "$tmp/erzeugen.log"; fail "erzeugen.sh failed"; ende ""; }
eigene "$startreihenfolge" >"$tmp/alt"
eigene "$tmp/neu.txt" >"$tmp/neu"
[ -s "$tmp/neu" ] || fail "erzeugen.sh found no function of sieb's own in a run of $b/sieb"
hinzu=$(LC_ALL=C comm -13 "$tmp/alt" "$tmp/neu")
weg=$(LC_ALL=C comm -23 "$tmp/alt" "$tmp/neu")
[ -z "$hinzu" ] || fail "functions of sieb's own that a run executes and the start order lacks:" $hinzu
[ -z "$weg" ] || fail "names of sieb's own in the start order that a run no longer executes:" $weg
# g++ names a file's static initialiser after the first function with
# external linkage that the file defines (or after the file, where it
# defines none before the initialiser is made): a function added at the top
# of a file renames it. The link still needs its current name to place it.
for n in $hinzu; do
    [[ $n == _GLOBAL__sub_I_* ]] || continue
    datei=$(nm -A --defined-only "$b"/CMakeFiles/siebkern.dir/src/*.o "$b"/CMakeFiles/sieb.dir/src/*.o 2>/dev/null |
        awk -v n="$n" '$NF == n { sub(/:.*/, ""); print }' | head -1)
    echo "note: $n is the static initialiser of ${datei##*/}, named by g++ after the first function it defines"
done
[ -z "$hinzu$weg" ] || echo "to write the list again: $neu"
ende "startreihenfolge: the $(wc -l <"$tmp/neu") names of sieb's own that a run executes are the committed ones"
