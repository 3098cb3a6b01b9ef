#!/bin/bash
# nachbau.sh SOURCE_DIR: the Debian package and the Windows zip are the
# same bytes when built twice from a clone of SOURCE_DIR's HEAD (what is
# committed), as Debian's reprotest builds them: the second time in
# another path, at another time, under another umask, time zone, locale,
# environment, home, host name, kernel version, CPU count and address
# randomisation, and with the directories' files listed in another order
# where disorderfs can mount (it needs /dev/fuse). User and group are not
# varied: that needs a second user and sudo. On a difference it prints the
# start of diffoscope's report.
set -u -o pipefail
quelle=$1
. "$(dirname "$0")/gemeinsam.sh"
verzeichnis d nachbau
kopf=$(git -C "$quelle" rev-parse --short HEAD) || { echo "FAIL: $quelle is no git checkout"; exit 1; }
echo "builds HEAD, $kopf (what is committed)"
git -C "$quelle" status --porcelain | sed 's/^/not in the clone: /'
git clone -q "$quelle" "$d/klon" || { echo "FAIL: git clone $quelle"; exit 1; }

variationen=+all,-user_group
if [ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ]; then
    ohne=""
else
    variationen+=,-fileordering
    ohne=" (no /dev/fuse here: the file order not varied)"
fi

# reprotest's testbed splits the paths it is given at blanks: its files go
# to /tmp where the test's directory has one.
r=$d
case $d in *[[:space:]]*) TMPDIR=/tmp verzeichnis r nachbau-reprotest ;; esac

# nachbau NAME ARTIFACT BUILD_COMMAND: one reprotest run, a build to
# compare with and a build that varies everything above. reprotest copies
# the source root for each build; its temporary files stay in the test's
# directory. The changelog's date is the packages' time, as in a user's
# build.
nachbau() {
    local name=$1 artefakt=$2 befehl=$3 log=$r/$1.log
    mkdir "$r/tmp-$name"
    if TMPDIR=$r/tmp-$name reprotest --vary="$variationen" --store-dir "$r/$name" \
        -s "$d/klon" "unset SOURCE_DATE_EPOCH; $befehl" "$artefakt" >"$log" 2>&1; then
        echo "the same bytes twice: $(sed 's| \./| |' "$r/$name/SHA256SUMS")"
        return
    fi
    fail "$artefakt: two builds of $kopf differ, or one failed ($variationen):"
    local bericht=$r/$name/experiment-1.diffoscope.out
    if [ -s "$bericht" ]; then
        local n
        n=$(wc -l <"$bericht")
        if [ "$n" -gt 60 ]; then echo "diffoscope's report, the first 60 of its $n lines:"; else echo "diffoscope's report:"; fi
        head -n 60 "$bericht"
    else
        tail -n 60 "$log"
    fi
}
leise=">/dev/null"
nachbau deb 'build-deb/sieb_*.deb' \
    "cmake -S . -B build-deb -DBUILD_TESTING=OFF $leise && cmake --build build-deb -j \$(nproc) $leise &&
     cd build-deb && cpack -G DEB $leise"
nachbau zip 'build-mingw/sieb-*-win64.zip' \
    "cmake -S . -B build-mingw --toolchain cmake/toolchains/mingw-w64-x86_64.cmake -DBUILD_TESTING=OFF $leise &&
     cmake --build build-mingw -j \$(nproc) $leise && cd build-mingw && cpack -G ZIP $leise"
ende "reproducible: the .deb and the zip of $kopf, varied: $variationen$ohne"
