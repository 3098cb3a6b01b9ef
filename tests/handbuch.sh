#!/bin/bash
# The manual page $1 renders without a warning, no line wider than 80
# columns, with German section names and the project's version $2 in its
# footer.
export LC_ALL=C.UTF-8 MANWIDTH=80
warnungen=$(man --warnings -l "$1" 2>&1 >/dev/null)
if [ -n "$warnungen" ]; then
    echo "FAIL: man --warnings:"
    echo "$warnungen"
    exit 1
fi
seite=$(man -l "$1" 2>/dev/null | sed 's/.\x08//g')
. "$(dirname "$0")/gemeinsam.sh"
breit=$(grep -E '^.{81,}' <<<"$seite")
[ -z "$breit" ] || fail "lines wider than 80 columns:"$'\n'"$breit"
for abschnitt in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG EXIT-STATUS BEISPIELE HINWEISE "SIEHE AUCH"; do
    grep -qx "$abschnitt" <<<"$seite" || fail "no section $abschnitt"
done
tail -1 <<<"$seite" | grep -q "^sieb $2 " || fail "footer: $(tail -1 <<<"$seite")"
ende "manual page renders without warnings"
