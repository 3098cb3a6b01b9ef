#!/bin/bash
# Installs the build tree $1 into a temporary prefix and runs the installed
# program on one limit. A plain install writes the program, the manual page
# and the documents, and nothing that only the Debian package needs.
set -u -o pipefail
. "$(dirname "$0")/gemeinsam.sh"
verzeichnis d install
ziel=$d/prefix
# This install leaves the build's install_manifest.txt as it was.
manifest_sichern "$1" "$d/manifest"
cmake --install "$1" --prefix "$ziel" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for f in bin/sieb share/man/man1/sieb.1.gz share/doc/sieb/copyright share/doc/sieb/changelog.gz; do
    [ -f "$ziel/$f" ] || fail "$f not installed"
done
[ ! -e "$ziel/share/lintian" ] || fail "share/lintian installed"
erwartet=$(printf '%s\n%s\n%s%s,\b \n' "$kopf1" "$kopf2" "$prompt" "$(liste 30)" | od -c)
ist=$(printf '30\n' | "$ziel/bin/sieb" | od -c)
[ "$ist" = "$erwartet" ] || fail "installed sieb wrote"$'\n'"$ist"
gzip -t "$ziel/share/man/man1/sieb.1.gz" || fail "sieb.1.gz is no gzip file"
ende "installed into $ziel and ran"
