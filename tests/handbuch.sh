#!/bin/bash
# The manual page $1 renders without a warning, no line wider than 80
# columns, with German section names and the project's version $2 in its
# footer.
if ! command -v man >/dev/null; then
    echo "SKIP: man is not installed (Debian: apt-get install man-db)"
    exit 77
fi
export LC_ALL=C.UTF-8 MANWIDTH=80
warnungen=$(man --warnings -l "$1" 2>&1 >/dev/null)
if [ -n "$warnungen" ]; then
    echo "FAIL: man --warnings:"
    echo "$warnungen"
    exit 1
fi
seite=$(man -l "$1" 2>/dev/null | sed 's/.\x08//g')
fehler=0
breit=$(grep -E '^.{81,}' <<<"$seite")
[ -z "$breit" ] || { echo "FAIL: lines wider than 80 columns:"; echo "$breit"; fehler=1; }
for abschnitt in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG RÜCKGABEWERT BEISPIELE HINWEISE "SIEHE AUCH"; do
    grep -qx "$abschnitt" <<<"$seite" || { echo "FAIL: no section $abschnitt"; fehler=1; }
done
tail -1 <<<"$seite" | grep -q "^sieb $2 " || { echo "FAIL: footer: $(tail -1 <<<"$seite")"; fehler=1; }
[ $fehler = 0 ] && echo "manual page renders without warnings"
exit $fehler
