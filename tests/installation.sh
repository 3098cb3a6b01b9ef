#!/bin/bash
# Installs the build tree $1 into a temporary prefix and runs the installed
# program on one limit. A plain install writes the program, the manual page
# and the documents, and nothing that only the Debian package needs.
set -u
ziel=$(mktemp -d "${TMPDIR:-/tmp}/sieb-install.XXXXXX")
trap 'rm -rf "$ziel"' EXIT
cmake --install "$1" --prefix "$ziel" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
fehler=0
for f in bin/sieb share/man/man1/sieb.1.gz share/doc/sieb/copyright share/doc/sieb/changelog.gz; do
    [ -f "$ziel/$f" ] || { echo "FAIL: $f not installed"; fehler=1; }
done
[ ! -e "$ziel/share/lintian" ] || { echo "FAIL: share/lintian installed"; fehler=1; }
erwartet=$(printf 'Sieb des Erastosthenes, Primzahlen ausgeben.\nBitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:\n(max 100000):2,3,5,7,11,13,17,19,23,29,\b \n' | od -c)
ist=$(printf '30\n' | "$ziel/bin/sieb" | od -c)
[ "$ist" = "$erwartet" ] || { echo "FAIL: installed sieb wrote"; echo "$ist"; fehler=1; }
gzip -t "$ziel/share/man/man1/sieb.1.gz" || fehler=1
[ $fehler = 0 ] && echo "installed into $ziel and ran"
exit $fehler
