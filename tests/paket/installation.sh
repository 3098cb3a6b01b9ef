#!/bin/bash
# Installs the build tree $1 into a temporary prefix and runs the installed
# program on one limit. A plain install writes the program, the manual page
# and the documents that README.md names, and nothing else: the paths under
# the prefix are exactly those below, nothing that only the Debian package
# needs among them.
set -u -o pipefail
. "$(dirname "$0")/../gemeinsam.sh"
verzeichnis d install
ziel=$d/prefix
# This install leaves the build's install_manifest.txt as it was.
manifest_sichern "$1" "$d/manifest"
cmake --install "$1" --prefix "$ziel" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for f in bin/sieb share/man/man1/sieb.1.gz share/doc/sieb/copyright share/doc/sieb/changelog.gz; do
    [ -f "$ziel/$f" ] || fail "$f not installed"
done
[ ! -e "$ziel/share/lintian" ] || fail "share/lintian installed"
# Every path under the prefix, a directory's with a slash at its end.
pfade="bin/
bin/sieb
share/
share/doc/
share/doc/sieb/
share/doc/sieb/changelog.gz
share/doc/sieb/copyright
share/man/
share/man/man1/
share/man/man1/sieb.1.gz"
gleich "the paths installed under the prefix" "$pfade" \
    "$(find "$ziel" -mindepth 1 \( -type d -printf '%P/\n' -o -printf '%P\n' \) | LC_ALL=C sort)"
erwartet=$(printf '%s\n%s\n%s%s,\b \n' "$kopf1" "$kopf2" "$prompt" "$(liste 30)" | od -c)
ist=$(printf '30\n' | "$ziel/bin/sieb" | od -c)
[ "$ist" = "$erwartet" ] || fail "installed sieb wrote"$'\n'"$ist"
gzip -t "$ziel/share/man/man1/sieb.1.gz" || fail "sieb.1.gz is no gzip file"
ende "installed into $ziel and ran"
