#!/bin/bash
# The manual page $1 renders without a warning at 80 and at 60 columns.
# At 80 no line is wider than 80; at 60 only the program's request line,
# quoted as it writes it, is wider than 60. Neither width breaks a line
# after "C-". Where mandoc is installed, its lint finds nothing either, not
# even a matter of style. The page has the section names of German manual
# pages in their order, the header of section 1 of manpages-de, and the
# project's version $2 in its footer.
set -u -o pipefail
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt
for breite in 80 60; do
    warnungen=$(MANWIDTH=$breite man --warnings=w -l "$1" 2>&1 >/dev/null)
    [ -z "$warnungen" ] || fail "man --warnings=w at $breite columns:"$'\n'"$warnungen"
    seite=$(MANWIDTH=$breite man -l "$1" 2>/dev/null | sed 's/.\x08//g') || fail "man -l $1 at $breite columns failed"
    breit=$(grep -E "^.{$((breite + 1)),}" <<<"$seite")
    [ $breite = 80 ] || breit=$(grep -vxF "       $kopf2" <<<"$breit")
    [ -z "$breit" ] || fail "lines wider than $breite columns:"$'\n'"$breit"
    getrennt=$(grep -E '(^|[^[:alnum:]])C-$' <<<"$seite")
    [ -z "$getrennt" ] || fail "at $breite columns a line ends in \"C-\":"$'\n'"$getrennt"
    [ $breite = 80 ] && seite80=$seite
done
if command -v mandoc >/dev/null; then
    lint=$(mandoc -Tlint -Wall "$1" 2>&1)
    status=$?
    if [ $status != 0 ] || [ -n "$lint" ]; then
        fail "mandoc -Tlint -Wall (exit status $status):"$'\n'"$lint"
    fi
else
    echo "mandoc is not installed: its lint is left out"
fi
seite=$seite80
# Section headings are the lines that start in the first column, below the
# header line and above the footer.
gefunden=$(sed '1d;$d' <<<"$seite" | grep -E '^[^[:space:]]' | paste -sd '|')
erwartet="BEZEICHNUNG|ÜBERSICHT|BESCHREIBUNG|EXIT-STATUS|DIAGNOSE|ANMERKUNGEN|BEISPIELE|COPYRIGHT|SIEHE AUCH"
[ "$gefunden" = "$erwartet" ] || fail "sections $gefunden, not $erwartet"
head -1 <<<"$seite" | grep -q ' Dienstprogramme für Benutzer ' || fail "header: $(head -1 <<<"$seite")"
tail -1 <<<"$seite" | grep -q "^sieb $2 " || fail "footer: $(tail -1 <<<"$seite")"
ende "manual page renders without warnings at 80 and 60 columns"
