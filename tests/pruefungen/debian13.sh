#!/bin/bash
# debian13.sh SOURCE_DIR [CHECK...]: sieb on a clean Debian 13 (trixie), from
# this Debian 12 machine, as a German user would meet it. It makes a
# minimal trixie root with mmdebstrap, from the Debian mirror in this
# machine's apt sources, and enters it as the root of a mount and PID
# namespace of its own (a chroot would refuse the user namespaces that
# reprotest needs). There, as root, it runs the README's apt-get install
# lines; then, as a user without root, with LANG=de_DE.UTF-8, LANGUAGE=de
# and umask 002, in a clone of HEAD under a path with a blank and an
# umlaut, the README's build-and-run command (answered with 30) and its
# test command; then, as root, installs the packages of the CHECKs of
# .ci/run named (without a name, every check but this one), and runs them
# there as that user.
# It fails unless the German locale is in effect (rm -v must answer in
# German), so that it cannot pass by falling back to C.
# The root needs root: without root, it re-runs itself with sudo where
# sudo needs no password, and otherwise fails at once. The minimal root is
# kept as a tar file, and the packages apt downloads, in
# SIEB_DEBIAN13_CACHE (default /var/cache/sieb-debian13), outside the
# clone: a tar file older than a week, or none, is made anew. Two runs on
# one machine take turns.
set -u -o pipefail
quelle=$(realpath -- "$1")
shift
pruefungen=("$@")
((${#pruefungen[@]})) || mapfile -t pruefungen < <(bash "$quelle/.ci/run" --liste | awk '!/^ / && $1 != "debian13" { print $1 }')
if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n SIEB_DEBIAN13_CACHE="${SIEB_DEBIAN13_CACHE-}" bash "$0" "$quelle" "$@"
    fi
    echo "FAIL: debian13 needs root (mmdebstrap and a mount namespace): run it as root or with passwordless sudo"
    exit 1
fi
. "$(dirname "$0")/../gemeinsam.sh"
cache=${SIEB_DEBIAN13_CACHE:-/var/cache/sieb-debian13}
mkdir -p "$cache/archives/partial" || { echo "FAIL: cannot make $cache"; exit 1; }
# One run at a time uses the cache: apt in a second root would find its
# archives locked and fail.
exec 9>"$cache/sperre"
flock -n 9 || { echo "another debian13 run uses $cache: waiting for it"; flock 9; }

# The mirror this machine takes Debian from: the URIs of the first deb822
# source whose suites hold this release's code name (not its security
# suite).
codename=$(. /etc/os-release && echo "${VERSION_CODENAME-}")
spiegel=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v r="$codename" '
    /^$/ { if (uris != "" && suiten ~ ("(^| )" r "( |$)")) { print uris; exit } uris = suiten = "" }
    /^URIs:/ { uris = $2 } /^Suites:/ { $1 = ""; suiten = $0 " " }
    END { if (uris != "" && suiten ~ ("(^| )" r "( |$)")) print uris }' | head -1)
[ -n "$spiegel" ] || { echo "FAIL: no deb822 source with a URIs: line for '$codename' in /etc/apt/sources.list.d"; exit 1; }

verzeichnis d debian13
basis=$cache/trixie-minbase.tar
if [ -z "$(find "$basis" -mtime -7 2>/dev/null)" ]; then
    start=$SECONDS
    rm -f "$basis.neu"
    mmdebstrap --quiet --format=tar --variant=minbase --include=locales-all trixie "$basis.neu" "$spiegel" >"$d/mmdebstrap.log" 2>&1 ||
        { cat "$d/mmdebstrap.log"; echo "FAIL: mmdebstrap trixie from $spiegel"; exit 1; }
    mv "$basis.neu" "$basis"
    echo "made a minimal trixie root from $spiegel in $((SECONDS - start)) s"
fi
wurzel=$d/wurzel
mkdir "$wurzel" && tar -C "$wurzel" -xf "$basis" || { echo "FAIL: cannot unpack $basis"; exit 1; }

# What the room receives: HEAD as a bundle, and the README's lines.
git -C "$quelle" status --porcelain | sed 's/^/not in the clone: /'
git -C "$quelle" bundle create "$wurzel/sieb.bundle" HEAD 2>/dev/null || { echo "FAIL: git bundle of $quelle"; exit 1; }
readme=$quelle/README.md
apt_zeilen=$(readme_code "$readme" | grep -E '^sudo apt-get install ') ||
    { echo "FAIL: README.md has no code line 'sudo apt-get install ...'"; exit 1; }
printf '%s\n' "$apt_zeilen" | sed 's/^sudo //' >"$wurzel/readme-apt.sh"
printf '%s\n' "$befehl_programm" >"$wurzel/readme-programm.sh"
printf '%s\n' "$befehl_tests" >"$wurzel/readme-test.sh"
pakete=$(bash "$quelle/.ci/run" --pakete "${pruefungen[@]}") || { echo "FAIL: bash .ci/run --pakete ${pruefungen[*]}"; exit 1; }

# Inside: the steps, each with its time. The user is "nutzer", without
# sudo; the clone lies in a folder with a blank and an umlaut.
cat >"$wurzel/schritte.sh" <<'SCHRITTE'
set -u -o pipefail
schritt() { local start=$SECONDS; echo "== $1"; shift; "$@" || { echo "FAIL: $*"; exit 1; }; echo "-- $((SECONDS - start)) s"; }
als_nutzer() { runuser -u nutzer -- env -i HOME=/home/nutzer USER=nutzer PATH=/usr/bin:/bin TERM=dumb \
    LANG=de_DE.UTF-8 LANGUAGE=de bash -c "umask 002 && cd \"\$HOME/Eigene Dateien/Übung/sieb\" && $1"; }
export DEBIAN_FRONTEND=noninteractive
printf 'APT::Get::Assume-Yes "true";\n' >/etc/apt/apt.conf.d/90ja # the user's yes to apt's question
schritt "apt-get update" apt-get update -qq
schritt "the README's apt-get install lines, as root" bash -ex /readme-apt.sh
useradd -m -s /bin/bash nutzer
runuser -u nutzer -- bash -c 'umask 002 && mkdir -p "$HOME/Eigene Dateien/Übung" &&
    git clone -q /sieb.bundle "$HOME/Eigene Dateien/Übung/sieb"' || { echo "FAIL: git clone as nutzer"; exit 1; }
# The German locale in effect for the user: rm -v answers in German.
antwort=$(als_nutzer 'touch probe && rm -v probe')
case $antwort in
*entfernt*) echo "rm -v as nutzer: $antwort" ;;
*) echo "FAIL: the German locale is not in effect for the user: rm -v said: $antwort"; exit 1 ;;
esac
# The build-and-run command, answered with 30: the list ends in its last prime.
schritt "the README's build-and-run command, as nutzer, with 30: $(cat /readme-programm.sh)" \
    als_nutzer "printf '30\\n' | { $(cat /readme-programm.sh); } >~/liste.txt && grep -q '^(max 100000):2,3,5,7,11,13,17,19,23,29,' ~/liste.txt"
schritt "the README's test command, as nutzer: $(cat /readme-test.sh)" als_nutzer "$(cat /readme-test.sh)"
schritt "the checks' packages, as root" xargs -a /pakete apt-get install -qq --no-install-recommends
schritt "bash .ci/run $(cat /pruefungen), as nutzer" als_nutzer "CI=true bash .ci/run $(cat /pruefungen)"
SCHRITTE
printf '%s' "$pakete" >"$wurzel/pakete"
echo "${pruefungen[*]}" >"$wurzel/pruefungen"

# The room: the root of a mount and PID namespace of its own, with /proc,
# /sys, /dev, a devpts of its own (the host's has ptmxmode=000, in which
# tmux opens no pty) and /dev/shm. When the shell there ends, every
# process left in it ends too. The downloaded packages are kept.
unshare --mount --pid --fork --propagation private bash -euc '
    w=$1 cache=$2
    mount --bind "$w" "$w"
    mount -t proc proc "$w/proc"
    mount -t sysfs sys "$w/sys"
    mount -t tmpfs -o mode=755 dev "$w/dev"
    for g in null zero full random urandom tty fuse; do
        [ -e "/dev/$g" ] || continue
        touch "$w/dev/$g" && mount --bind "/dev/$g" "$w/dev/$g"
    done
    mkdir -p "$w/dev/pts" "$w/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$w/dev/pts"
    ln -s pts/ptmx "$w/dev/ptmx"
    mount -t tmpfs -o mode=1777 shm "$w/dev/shm"
    ln -s /proc/self/fd "$w/dev/fd"
    for n in 0:stdin 1:stdout 2:stderr; do ln -s "/proc/self/fd/${n%:*}" "$w/dev/${n#*:}"; done
    mount --bind "$cache/archives" "$w/var/cache/apt/archives"
    cp /etc/resolv.conf "$w/etc/resolv.conf"
    cd "$w" && mkdir .alt && pivot_root . .alt && umount -l /.alt && rmdir /.alt
    exec chroot . env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 bash /schritte.sh
' - "$wurzel" "$cache" </dev/null || fail "in the Debian 13 root (above)"
ende "debian13: the README's apt lines and test command and the checks ${pruefungen[*]} passed on Debian 13"
