#!/bin/bash
# pfad.sh SOURCE_DIR: the README's commands work in a clone whose path holds
# a blank, an umlaut and an apostrophe, as a user's home folder may. It
# clones HEAD of SOURCE_DIR (what is committed) to .../Eigene Dateien/
# Übung's/sieb and runs there, as README.md gives them, its test command,
# its .deb command up to cpack (not the install with apt) and its zip
# command, where mingw-w64 is installed.
# The test command configures build/ without -DSIEB_PRUEFUNGEN=ON, so this
# check is not registered in the clone and does not start itself again.
set -u
set -o pipefail
quelle=$1
. "$(dirname "$0")/gemeinsam.sh"
verzeichnis d pfad
klon="$d/Eigene Dateien/Übung's/sieb"
mkdir -p "$(dirname "$klon")" || { echo "FAIL: cannot make $klon"; exit 1; }
git -C "$quelle" status --porcelain | sed 's/^/not in the clone: /'
git clone -q -- "$quelle" "$klon" || { echo "FAIL: git clone into $klon"; exit 1; }
# The commands run as a user's shell runs them, not under this test's
# make or install settings.
unset MAKEFLAGS MAKELEVEL MFLAGS DESTDIR

readme=$klon/README.md
test_befehl=$(readme_zeile "$readme" "test command" '^cmake -S \. -B build .*&& ctest --test-dir build( |$)') ||
    { echo "$test_befehl"; exit 1; }
deb_befehl=$(readme_zeile "$readme" ".deb command" '^cmake -S \. -B build-deb .*cpack -G DEB') ||
    { echo "$deb_befehl"; exit 1; }
zip_befehl=$(readme_zeile "$readme" "zip command" '^cmake -S \. -B build-mingw .*cpack -G ZIP') ||
    { echo "$zip_befehl"; exit 1; }
deb_befehl=${deb_befehl%%cpack -G DEB*}"cpack -G DEB)" # up to cpack, without the install with apt

# fuehre_aus NAME COMMAND: runs the shell command COMMAND in the clone's
# root; its output goes to a log, whose end is shown when it fails.
fuehre_aus() {
    local log="$d/$1.log" start=$SECONDS
    if (cd "$klon" && bash -c "$2") >"$log" 2>&1; then
        echo "$1: passed in $((SECONDS - start)) s: $2"
        return 0
    fi
    grep -E '^FAIL|\*\*\*|Error' "$log" | head -n 40
    echo "... the end of its output:"
    tail -n 30 "$log"
    fail "$1 in '$klon': $2"
    return 1
}

if fuehre_aus "test command" "$test_befehl"; then
    sed -n '/tests passed/p' "$d/test command.log"
    # A test skipped there has not tried the path: its reason is shown.
    grep -hs '^SKIP: ' "$klon/build/Testing/Temporary/LastTest.log" | sort -u | sed 's/^SKIP: /SKIP: in the clone: /'
fi
fuehre_aus ".deb command" "$deb_befehl" && { compgen -G "$klon/build-deb/sieb_*.deb" >/dev/null ||
    fail "the .deb command made no build-deb/sieb_*.deb"; }
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    fuehre_aus "zip command" "$zip_befehl" && { compgen -G "$klon/build-mingw/sieb-*-win64.zip" >/dev/null ||
        fail "the zip command made no build-mingw/sieb-*-win64.zip"; }
    ende "pfad: the README's commands passed in '$klon'"
fi
# Without mingw-w64 the rest has run, and the test reports itself skipped.
((fehlgeschlagen)) && exit 1
echo "SKIP: the zip command: x86_64-w64-mingw32-g++-posix not found (Debian: apt-get install g++-mingw-w64-x86-64-posix)"
exit 77
