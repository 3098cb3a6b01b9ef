#!/bin/bash
# windows_zip.sh OBJDUMP ZIP LICENSE BUILD_DIR: the Windows download holds
# sieb.exe, stripped, and for Windows users LIESMICH.txt (at most 79
# columns), LICENSE.txt (the LICENSE) and RUNTIME-NOTICES.txt (the
# runtime's licences in full, no path of a Linux machine), every text with
# CR LF line ends, and the two that are not the LICENSE in UTF-8 with a
# byte order mark; sieb.exe is 0755 and the texts are 0644, in sorted
# order, and cpack makes the same bytes again from BUILD_DIR under umask
# 077.
set -u -o pipefail
objdump=$1 zip=$2 lizenz=$3 b=$4
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt
[ -f "$zip" ] || { echo "FAIL: no $zip (cpack -G ZIP in the Windows build makes it)"; exit 1; }
verzeichnis d zip
(cd "$d" && cmake -E tar xf "$zip") || { echo "FAIL: cannot unpack $zip"; exit 1; }

eintraege=$(cmake -E tar tvf "$zip" | awk '{ print $1, $NF }')
erwartet="-rw-r--r-- LICENSE.txt
-rw-r--r-- LIESMICH.txt
-rw-r--r-- RUNTIME-NOTICES.txt
-rwxr-xr-x sieb.exe"
[ "$eintraege" = "$erwartet" ] || fail "the zip's entries, modes and order:"$'\n'"$eintraege"$'\n'"expected:"$'\n'"$erwartet"
# cpack rewrites the build's install_manifest.txt: it is put back.
verzeichnis n zip-nochmal
manifest_sichern "$b" "$n/manifest"
(umask 077 && cd "$b" && cpack -G ZIP -B "$n" >"$n/cpack.log" 2>&1) ||
    { echo "FAIL: cpack -G ZIP in $b"; cat "$n/cpack.log"; exit 1; }
cmp "$zip" "$n/$(basename "$zip")" ||
    fail "cpack under umask 077 made another zip than $zip (was that made before the last build of $b?)"

inhalt=$(cd "$d" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$inhalt" = "LICENSE.txt LIESMICH.txt RUNTIME-NOTICES.txt sieb.exe " ] || fail "the zip holds $inhalt"
for t in "$d"/*.txt; do
    n=$(wc -l <"$t")
    crlf=$(grep -c $'\r$' "$t")
    [ "$n" -gt 0 ] && [ "$n" = "$crlf" ] || fail "$(basename "$t"): $crlf of $n lines end in CR LF"
done
cmp -s <(sed 's/$/\r/' "$lizenz") "$d/LICENSE.txt" || fail "LICENSE.txt is not the LICENSE with CR LF"
for t in LIESMICH.txt RUNTIME-NOTICES.txt; do
    [ "$(head -c 3 "$d/$t" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$t has no byte order mark"
    iconv -f UTF-8 -t UTF-32 "$d/$t" >/dev/null 2>&1 || fail "$t is not UTF-8"
done
breit=$(tr -d '\r' <"$d/LIESMICH.txt" | sed '1s/^\xef\xbb\xbf//' | LC_ALL=C.UTF-8 grep -nE '^.{80,}')
[ -z "$breit" ] || fail "LIESMICH.txt lines wider than 79 columns: $breit"
grep -q 'Zum Schliessen des Fensters die Eingabetaste druecken.' "$d/LIESMICH.txt" || fail "LIESMICH.txt says nothing of the window"
! grep -n '/usr/' "$d/RUNTIME-NOTICES.txt" || fail "RUNTIME-NOTICES.txt names a path of a Linux machine"
for text in 'GCC RUNTIME LIBRARY EXCEPTION' '^Upstream-Name: mingw-w64' '^"GPL-3"' '^"LGPL-2.1"' \
    'GNU GENERAL PUBLIC LICENSE' 'Version 3, 29 June 2007'; do
    grep -q "$text" "$d/RUNTIME-NOTICES.txt" || fail "RUNTIME-NOTICES.txt lacks $text"
done
abschnitte=$("$objdump" -h "$d/sieb.exe") || fail "$objdump -h failed on the zip's sieb.exe"
! grep -q '\.debug_' <<<"$abschnitte" || fail "the zip's sieb.exe is not stripped"
ende "$(basename "$zip"): $inhalt(sieb.exe 0755, the texts 0644, the same bytes under umask 077; sieb.exe: $(stat -c %s "$d/sieb.exe") bytes)"
