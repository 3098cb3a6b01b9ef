#!/bin/bash
# windows_version.sh WINDRES SIEB_EXE VERSION DESCRIPTION LICENSE: sieb.exe
# carries the version resource that Explorer shows under Properties,
# Details: in German (0x407), with the project's description and version,
# its product and file name, and the copyright of the LICENSE, its © not
# garbled.
set -u
set -o pipefail
windres=$1 exe=$2 version=$3 beschreibung=$4 lizenz=$5
. "$(dirname "$0")/../gemeinsam.sh"
# windres writes a string with a non-ASCII character as L"…", and that
# character as \ooo or \xhhhh (its UTF-16 unit); perl makes UTF-8 of it,
# and every line loses its indent.
rc=$("$windres" -i "$exe" -O rc | perl -CS -pe 's/^ +//; s/, L"/, "/;
    s/\\(?:([0-7]{3})|x([0-9a-fA-F]{4})|(.))/defined $1 ? chr(oct $1) : defined $2 ? chr(hex $2) : $3/ge') ||
    { echo "FAIL: $windres cannot read the resources of $exe"; exit 1; }
grep -qx '1 VERSIONINFO' <<<"$rc" || { echo "FAIL: $exe has no version resource"; exit 1; }

IFS=. read -ra v <<<"$version"
zahlen="${v[0]:-0}, ${v[1]:-0}, ${v[2]:-0}, ${v[3]:-0}" # 1.0.0: 1, 0, 0, 0
inhaber=$(sed -n 's/^Copyright (c) //p' "$lizenz" | head -1) # 2026 The sieb developers
while read -r zeile; do
    grep -qxF -- "$zeile" <<<"$rc" ||
        fail "the resource has no line '$zeile': $(grep -F -- "$(cut -d' ' -f1-2 <<<"$zeile")" <<<"$rc")"
done <<EOT
LANGUAGE 7, 1
FILEVERSION $zahlen
PRODUCTVERSION $zahlen
BLOCK "040704B0"
VALUE "CompanyName", "${inhaber#* }"
VALUE "FileDescription", "$beschreibung"
VALUE "FileVersion", "$version"
VALUE "InternalName", "sieb"
VALUE "LegalCopyright", "Copyright © $inhaber; MIT-Lizenz, siehe LICENSE.txt"
VALUE "OriginalFilename", "sieb.exe"
VALUE "ProductName", "sieb"
VALUE "ProductVersion", "$version"
VALUE "Translation", 0x407, 1200
EOT
ende "sieb.exe $version: $(grep -E '^VALUE "(FileDescription|LegalCopyright)"' <<<"$rc" | cut -d' ' -f3- | tr '\n' ' ')"
