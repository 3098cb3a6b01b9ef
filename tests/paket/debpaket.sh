#!/bin/bash
# debpaket.sh BUILD_DIR ARCHITECTURE SOURCE [lintian]: the Debian package
# that cpack makes from the build BUILD_DIR (into a directory of the test's
# own), under umask 077, holds its directories and its program as 0755 and
# every other file as 0644, all owned by root, and names ARCHITECTURE;
# linked statically, it depends on nothing and names in Built-Using the
# source package of the C library it contains, which the extended regular
# expression SOURCE matches (glibc here, cross-toolchain-base or a variant
# of it for Debian's cross compilers), and its copyright file
# names what is linked in; linked dynamically, it depends on the C library
# and has no Built-Using. With "lintian", lintian -I -E --pedantic reports
# nothing on it.
set -u -o pipefail
b=$1 arch=$2 quelle=$3 mit_lintian=${4:-}
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt
verzeichnis d debpaket
# cpack installs from the build and rewrites its install_manifest.txt: it
# is put back. Under umask 077 everything cpack stages would be 0700 or
# 0600 if the package took the umask.
manifest_sichern "$b" "$d/manifest"
(umask 077 && cd "$b" && cpack -G DEB -B "$d" >"$d/cpack.log" 2>&1) ||
    { echo "FAIL: cpack -G DEB in $b"; cat "$d/cpack.log"; exit 1; }
deb=$(ls "$d"/sieb_*.deb)

# Each entry of the package's two archives, as "mode owner path".
modi=$({ dpkg-deb --ctrl-tarfile "$deb" | tar -tv && dpkg-deb --fsys-tarfile "$deb" | tar -tv; } |
    awk '{ print $1, $2, $6 }') || fail "cannot list $deb"
falsch=$(awk '$1 ~ /^d/ { if ($1 != "drwxr-xr-x") print; next }
    $3 == "./usr/bin/sieb" { if ($1 != "-rwxr-xr-x") print; next }
    $1 != "-rw-r--r--" { print }' <<<"$modi")
[ -z "$falsch" ] || fail "entries whose mode is not 0755 (directories, the program) or 0644:"$'\n'"$falsch"
[ -z "$(awk '$2 != "root/root"' <<<"$modi")" ] || fail "entries not owned by root:"$'\n'"$modi"
grep -q ' ./usr/bin/sieb$' <<<"$modi" || fail "the package holds no ./usr/bin/sieb:"$'\n'"$modi"

feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Architecture)" = "$arch" ] || fail "Architecture: $(feld Architecture), not $arch"
programm=$(mktemp -p "$d")
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/sieb >"$programm"
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/sieb/copyright)
if file -L "$programm" | grep -q 'dynamically linked'; then
    art=dynamic
    grep -q 'libc6 (>= ' <<<"$(feld Depends)" || fail "dynamic, but Depends: $(feld Depends)"
    [ -z "$(feld Built-Using)" ] || fail "dynamic, but Built-Using: $(feld Built-Using)"
else
    art=static
    [ -z "$(feld Depends)" ] || fail "static, but Depends: $(feld Depends)"
    grep -Eq "^$quelle \\(= [^)]+\\)\$" <<<"$(feld Built-Using)" ||
        fail "static, but Built-Using: $(feld Built-Using), not $quelle"
    grep -q '^License: LGPL-2.1+ and GPL-3+ with GCC-Runtime-Library-3.1 exception$' <<<"$copyright" ||
        fail "static, but the copyright file names no statically linked parts"
fi
if [ "$mit_lintian" = lintian ]; then
    # Everything lintian reports, down to the pedantic and informational
    # tags, fails; what the package overrides carries its reason there.
    # lintian's temporary files (mldbm-elf-*, which it leaves) go to a
    # directory of the test's own.
    mkdir "$d/lintian-tmp"
    befund=$(TMPDIR=$d/lintian-tmp lintian -I -E --pedantic "$deb" 2>&1 | grep -v 'running with root privileges')
    [ -z "$befund" ] || fail "lintian:"$'\n'"$befund"
fi
ende "$(basename "$deb") ($art, umask 077): modes 0755 and 0644; Architecture: $arch; Depends: $(feld Depends | sed 's/^$/none/');" \
    "Built-Using: $(feld Built-Using | sed 's/^$/none/')${mit_lintian:+; lintian -I -E --pedantic: nothing}"
