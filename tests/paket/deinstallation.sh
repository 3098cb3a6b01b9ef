#!/bin/bash
# deinstallation.sh SOURCE_DIR BUILD_DIR: the README's uninstall removes
# exactly what its install wrote and nothing else, whatever blanks, quotes,
# tabs or backslashes the paths hold, also after the README's package build
# and the tests: install into a prefix, build the Debian package as the
# README says (in a build directory of its own), run the installation test;
# then every file in the build's install_manifest.txt, which the uninstall
# reads, must lie under that prefix, the uninstall must remove them all,
# and the file "nc" beside the prefix "nc home/...", named like the paths'
# first word, must stay.
set -u -o pipefail
quelle=$1 b=$2
. "$(dirname "$0")/../gemeinsam.sh"
verzeichnis d deinstallation
# The build's own manifest (of an install of the user's) stays as it was.
manifest_sichern "$b" "$d/manifest.vorher"

# The README's uninstall, word for word: its one command line that reads
# build/install_manifest.txt. It runs in a directory whose build/ is
# BUILD_DIR, as the README's commands run in the clone's root.
zeilen=$(readme_code "$quelle/README.md" | grep 'install_manifest\.txt' | grep -v '^cmake ')
[ "$(grep -c . <<<"$zeilen")" = 1 ] ||
    { echo "FAIL: README.md must give the uninstall (a command line reading build/install_manifest.txt) once:"$'\n'"$zeilen"; exit 1; }
deinstallation=$zeilen
mkdir "$d/wurzel" && ln -s "$b" "$d/wurzel/build"
koeder=$d/nc
echo "not installed" >"$koeder"
praefixe=("nc home/.local" "nc home/it's \"quoted\"/.local" $'nc home/a\ttab and  two blanks /.local')

# deinstalliere ROOT PREFIX: every path in ROOT/build/install_manifest.txt
# is a file under PREFIX; the uninstall, run in ROOT, removes them all and
# leaves nothing under PREFIX, and $koeder stays. What rm -v says is not
# read: it is in the user's language.
deinstalliere() {
    local wurzel=$1 p=$2 pfad ausgabe rest pfade=() geblieben=()
    n=0
    while IFS= read -r pfad || [ -n "$pfad" ]; do
        n=$((n + 1))
        pfade+=("$pfad")
        [[ $pfad == "$p"/* ]] || fail "prefix '$p': the uninstall would remove a file outside it: '$pfad'"
        [ -f "$pfad" ] || fail "prefix '$p': listed, but no file before the uninstall: '$pfad'"
    done <"$wurzel/build/install_manifest.txt"
    if ! ausgabe=$(cd "$wurzel" && bash -c "$deinstallation" 2>&1); then
        fail "prefix '$p': the uninstall failed:"$'\n'"$ausgabe"
    fi
    for pfad in "${pfade[@]}"; do
        [ ! -e "$pfad" ] || geblieben+=("$pfad")
    done
    ((${#geblieben[@]} == 0)) || fail "prefix '$p': ${#geblieben[@]} of the $n files listed left by the uninstall:" \
        "$(printf "'%s' " "${geblieben[@]}")"$'\n'"its output:"$'\n'"$ausgabe"
    rest=$(find "$p" -type f)
    [ -z "$rest" ] || fail "prefix '$p': left after the uninstall: $rest"
    [ "$(cat "$koeder" 2>/dev/null)" = "not installed" ] || fail "prefix '$p': the uninstall removed $koeder"
    echo "not installed" >"$koeder"
}

for praefix in "${praefixe[@]}"; do
    p=$d/$praefix
    cmake --install "$b" --prefix "$p" --strip >/dev/null || { fail "cmake --install --prefix '$p'"; continue; }
    cp "$manifest" "$d/installiert"
    if [ "$praefix" = "${praefixe[0]}" ]; then
        (cmake -S "$quelle" -B "$d/build-deb" -DBUILD_TESTING=OFF >/dev/null &&
            cmake --build "$d/build-deb" >/dev/null && cd "$d/build-deb" && cpack -G DEB >/dev/null) ||
            fail "the package build of the README"
        bash "$(dirname "$0")/installation.sh" "$b" >/dev/null || fail "the installation test failed"
        cmp -s "$manifest" "$d/installiert" ||
            fail "install_manifest.txt changed:"$'\n'"$(diff "$d/installiert" "$manifest")"
    fi
    deinstalliere "$d/wurzel" "$p"
done
dateien=$n

# CMake's install makes a backslash in the prefix a directory separator, so
# paths with backslashes get a manifest written here as CMake writes one:
# a path a line, no line break after the last.
p=$d/'nc home/back\slash'
pfade=("$p"/'bin\/sieb' "$p"/'a\\b c\n')
mkdir -p "$p"/'bin\' "$d/roh/build"
touch "${pfade[@]}"
printf '%s\n%s' "${pfade[@]}" >"$d/roh/build/install_manifest.txt"
deinstalliere "$d/roh" "$p"

ende "uninstall: the $dateien files under each of ${#praefixe[@]} prefixes with blanks, quotes and a tab," \
    "also after the package build and the tests, and $n with backslashes, removed; $koeder kept"
