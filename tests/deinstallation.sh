#!/bin/bash
# deinstallation.sh SOURCE_DIR BUILD_DIR: the README's uninstall removes
# what its install wrote and nothing else, also after the README's package
# build and the tests: install into a prefix, build the Debian package as
# the README says (in a build directory of its own), run the installation
# test, and then every file in the build's install_manifest.txt, which the
# uninstall removes, must lie under that prefix.
set -u
quelle=$1 b=$2
. "$(dirname "$0")/gemeinsam.sh"
d=$(mktemp -d "${TMPDIR:-/tmp}/sieb-deinstallation.XXXXXX")
# The build's own manifest (of an install of the user's) stays as it was.
manifest_sichern "$b" "$d/manifest.vorher"
trap 'manifest_zurueck; rm -rf "$d"' EXIT

cmake --install "$b" --prefix "$d/prefix" --strip >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
cp "$manifest" "$d/installiert"
(cmake -S "$quelle" -B "$d/build-deb" -DBUILD_TESTING=OFF >/dev/null && cmake --build "$d/build-deb" >/dev/null &&
    cd "$d/build-deb" && cpack -G DEB >/dev/null) || { echo "FAIL: the package build of the README"; exit 1; }
bash "$(dirname "$0")/installation.sh" "$b" >/dev/null || fail "the installation test failed"

cmp -s "$manifest" "$d/installiert" || fail "install_manifest.txt changed:"$'\n'"$(diff "$d/installiert" "$manifest")"
ausserhalb=$(grep -v "^$d/prefix/" "$manifest")
[ -z "$ausserhalb" ] || fail "the uninstall would remove files outside the prefix:"$'\n'"$ausserhalb"
xargs rm <"$manifest" || fail "the README's uninstall failed"
rest=$(find "$d/prefix" -type f)
[ -z "$rest" ] || fail "left after the uninstall: $rest"
ende "uninstall after the package build and the tests: $(wc -l <"$d/installiert") files, all under the prefix"
