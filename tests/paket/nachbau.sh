#!/bin/bash
# nachbau.sh SOURCE_DIR: the Debian package and the Windows zip are the
# same bytes when built twice from a clone of SOURCE_DIR's HEAD (what is
# committed), as Debian's reprotest builds them: the second time in
# another path, at another time, under another umask, time zone, locale,
# environment, home, host name, kernel version, CPU count and address
# randomisation, and with the directories' files listed in another order
# where disorderfs can mount (it needs /dev/fuse). Run as root, a build
# also runs as another user and group: a system user sieb-nachbau-PID (PID
# the test's) with a group of its own, no home and no login shell, made for
# this run with useradd and removed with userdel at its end (a run killed
# with SIGKILL leaves it behind); the builds' files then lie in /tmp, where
# that user can reach them. Where that user cannot use /dev/fuse, that is a
# third build, in the first one's file order. Run as any other user, user
# and group are not varied: that needs a second user and root. On a
# difference it prints the start of diffoscope's report.
set -u -o pipefail
quelle=$1
. "$(dirname "$0")/../gemeinsam.sh"
# Run by a user, reprotest sets the second build's host name in a user
# namespace (unshare -r), which not every machine allows a user.
if [ "$(id -u)" != 0 ] && ! unshare -r --uts true 2>/dev/null; then
    echo "FAIL: nachbau needs root here: a user cannot make a user namespace (unshare -r), in which reprotest sets the host name"
    exit 1
fi
verzeichnis d nachbau
kopf=$(git -C "$quelle" rev-parse --short HEAD) || { echo "FAIL: $quelle is no git checkout"; exit 1; }
echo "builds HEAD, $kopf (what is committed)"
git -C "$quelle" status --porcelain | sed 's/^/not in the clone: /'
git clone -q "$quelle" "$d/klon" || { echo "FAIL: git clone $quelle"; exit 1; }

# The variations of the second build. disorderfs, which lists the files
# in another order, needs /dev/fuse, readable and writable by the user who
# runs it: the build's.
fuse_nutzbar() { [ -c /dev/fuse ] && "$@" sh -c '[ -r /dev/fuse ] && [ -w /dev/fuse ]'; }
variationen=+all extra=() ohne="" benutzer=""
if ! fuse_nutzbar; then
    variationen+=,-fileordering
    ohne=" (no /dev/fuse here: the file order not varied)"
fi
if [ "$(id -u)" = 0 ]; then
    benutzer=sieb-nachbau-$$
    if ! id -u "$benutzer" >/dev/null 2>&1; then
        useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$benutzer" || { echo "FAIL: useradd $benutzer"; exit 1; }
    fi
    beim_ende "userdel $benutzer 2>/dev/null; groupdel $benutzer 2>/dev/null"
    # reprotest changes the user, and then the host name, through sudo.
    als_benutzer="user_group.available+=$benutzer:$benutzer,domain_host.use_sudo=1"
    if [ -n "$ohne" ] || fuse_nutzbar setpriv --reuid="$benutzer" --regid="$benutzer" --init-groups; then
        variationen+=,$als_benutzer
    else
        # Root can use /dev/fuse, the build user cannot: a third build, as
        # that user, in the file order of the first.
        variationen+=,-user_group
        extra=(--extra-build="+user_group,$als_benutzer,-fileordering")
        ohne=" (and a third build as $benutzer, in the first one's file order: /dev/fuse is root's alone here)"
    fi
else
    variationen+=,-user_group
fi

# reprotest's testbed splits the paths it is given at blanks: its files go
# to /tmp where the test's directory has one, and where the build user
# must reach them (the directories are 0711, which lists nothing).
r=$d
if [ -n "$benutzer" ] || [[ $d == *[[:space:]]* ]]; then
    TMPDIR=/tmp verzeichnis r nachbau-reprotest
    chmod 711 "$r"
fi

# The sudo that reprotest calls, for root: root needs none to become the
# build user (setpriv does it), and reprotest 0.7.23 (Debian 12) passes
# "-h localhost", which sudo 1.9.13 refuses. It takes the options reprotest
# gives (-h HOST, -E, -u USER, -g GROUP), and keeps the environment, as
# sudo -E does.
if [ -n "$benutzer" ]; then
    mkdir -m 755 "$r/bin"
    cat >"$r/bin/sudo" <<'EOF'
#!/bin/sh
benutzer=root gruppe=root
while :; do
    case $1 in
    -h) shift 2 ;;
    -E) shift ;;
    -u) benutzer=$2 && shift 2 ;;
    -g) gruppe=$2 && shift 2 ;;
    -*) echo "sudo (tests/paket/nachbau.sh): option $1 not known" >&2 && exit 1 ;;
    *) break ;;
    esac
done
exec setpriv --reuid="$benutzer" --regid="$gruppe" --init-groups -- "$@"
EOF
    chmod 755 "$r/bin/sudo"
    export PATH="$r/bin:$PATH"
fi

# nachbau NAME ARTIFACT BUILD_COMMAND: one reprotest run, a build to
# compare with and a build that varies everything above. reprotest copies
# the source root for each build; its temporary files, and the builds',
# stay in the test's directory, in tmp-NAME, which is open to all, as /tmp
# (the build user writes there too). The changelog's date is the packages'
# time, as in a user's build.
nachbau() {
    local name=$1 artefakt=$2 befehl=$3 log=$r/$1.log
    mkdir -m 1777 "$r/tmp-$name"
    if TMPDIR=$r/tmp-$name reprotest --vary="$variationen" "${extra[@]}" --store-dir "$r/$name" \
        -s "$d/klon" "unset SOURCE_DATE_EPOCH; $befehl" "$artefakt" >"$log" 2>&1; then
        echo "the same bytes in every build: $(sed 's| \./| |' "$r/$name/SHA256SUMS")"
        return
    fi
    fail "$artefakt: two builds of $kopf differ, or one failed ($variationen${extra[*]:+ ${extra[*]}}):"
    local bericht
    bericht=$(find "$r/$name" -name 'experiment-*.diffoscope.out' -size +0 2>/dev/null | sort | head -n 1)
    if [ -n "$bericht" ]; then
        local n
        n=$(wc -l <"$bericht")
        if [ "$n" -gt 60 ]; then echo "diffoscope's report, the first 60 of its $n lines:"; else echo "diffoscope's report:"; fi
        head -n 60 "$bericht"
    else
        tail -n 60 "$log"
    fi
}
# The README's .deb and zip commands, their output kept back.
nachbau deb 'build-deb/sieb_*.deb' "$befehl_deb >/dev/null"
nachbau zip 'build-mingw/sieb-*-win64.zip' "$befehl_zip >/dev/null"
ende "reproducible: the .deb and the zip of $kopf, varied: $variationen$ohne"
