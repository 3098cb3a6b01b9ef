#!/bin/bash
# pfad.sh SOURCE_DIR: the README's commands work in a clone whose path holds
# a blank, an umlaut and an apostrophe, as a user's home folder may, in the
# locales users have. For each locale it clones HEAD of SOURCE_DIR (what is
# committed) to .../LOCALE/Eigene Dateien/Übung's/sieb and runs there the
# README's test command, its .deb command (not the install with apt) and
# its zip command, where mingw-w64 is installed (befehl_tests, befehl_deb
# and befehl_zip of gemeinsam.sh).
# The locales:
#   de_DE.UTF-8  a German desktop: LANG=de_DE.UTF-8 and LANGUAGE=de, so
#                that the tools answer in German
#   C            a minimal root or container: LC_ALL=C and no LANG, so that
#                an umlaut is no character of the locale's character set
# The test command configures build/ without -DSIEB_PRUEFUNGEN=ON, so this
# check is not registered in the clone and does not start itself again.
set -u
set -o pipefail
quelle=$1
. "$(dirname "$0")/../gemeinsam.sh"
verzeichnis d pfad
git -C "$quelle" status --porcelain | sed 's/^/not in the clone: /'
# The commands run as a user's shell runs them, not under this test's
# make or install settings.
unset MAKEFLAGS MAKELEVEL MFLAGS DESTDIR
mit_zip=false
command -v x86_64-w64-mingw32-g++-posix >/dev/null && mit_zip=true

# im_locale LOCALE COMMAND...: runs COMMAND with the locale's variables
# only, as above.
im_locale() {
    local locale=$1 v
    shift
    (
        for v in $(compgen -v LC_) LANG LANGUAGE; do unset "$v"; done
        case $locale in
        de_DE.UTF-8) export LANG=de_DE.UTF-8 LANGUAGE=de ;;
        C) export LC_ALL=C ;;
        esac
        "$@"
    )
}

# fuehre_aus NAME COMMAND: runs the shell command COMMAND in the clone's
# root, in the locale $locale; its output goes to a log, whose end is shown
# when it fails.
fuehre_aus() {
    local log="$d/$locale $1.log" start=$SECONDS
    if (cd "$klon" && im_locale "$locale" bash -c "$2") >"$log" 2>&1; then
        echo "$locale, $1: passed in $((SECONDS - start)) s: $2"
        return 0
    fi
    grep -E '^FAIL|\*\*\*|Error' "$log" | head -n 40
    echo "... the end of its output:"
    tail -n 30 "$log"
    fail "$1 under $locale in '$klon': $2"
    return 1
}

for locale in de_DE.UTF-8 C; do
    klon="$d/$locale/Eigene Dateien/Übung's/sieb"
    mkdir -p "$(dirname "$klon")" || { echo "FAIL: cannot make $klon"; exit 1; }
    git clone -q -- "$quelle" "$klon" || { echo "FAIL: git clone into $klon"; exit 1; }

    if fuehre_aus "test command" "$befehl_tests"; then
        sed -n '/tests passed/p' "$d/$locale test command.log"
        # A test skipped there has not tried the path: its reason is shown.
        grep -hs '^SKIP: ' "$klon/build/Testing/Temporary/LastTest.log" | sort -u |
            sed "s/^SKIP: /SKIP: in the clone, under $locale: /"
    fi
    fuehre_aus ".deb command" "$befehl_deb" && { compgen -G "$klon/build-deb/sieb_*.deb" >/dev/null ||
        fail "under $locale the .deb command made no build-deb/sieb_*.deb"; }
    if $mit_zip; then
        fuehre_aus "zip command" "$befehl_zip" && { compgen -G "$klon/build-mingw/sieb-*-win64.zip" >/dev/null ||
            fail "under $locale the zip command made no build-mingw/sieb-*-win64.zip"; }
    fi
done
$mit_zip && ende "pfad: the README's commands passed under de_DE.UTF-8 and C in '$d/LOCALE/${klon#"$d"/C/}'"
# Without mingw-w64 the rest has run, and the test reports itself skipped.
((fehlgeschlagen)) && exit 1
echo "SKIP: the zip command: x86_64-w64-mingw32-g++-posix not found (Debian: apt-get install g++-mingw-w64-x86-64-posix)"
exit 77
