#!/bin/bash
# texte.sh PROGRAM DOCUMENT...: every line that PROGRAM writes for a person
# (the title, the request, the prompt and each message) stands word for
# word in each DOCUMENT, so that no text can change in the program alone.
# PROGRAM runs once for each outcome: a number, no number, a number too
# large, an output that cannot be written and an input that cannot be read.
# DOCUMENT is KIND:PATH, and KIND says how its text is read:
#   markdown  a Markdown file: a line break inside a paragraph reads as a blank
#   man       a manual page source, as man renders it
#   text      a plain text, in UTF-8 with or without a byte order mark and CR LF
#   zip       a plain text in a zip file, PATH being ZIP:NAME
# and -w EXE before a document adds, for that document alone, the line that
# a Windows console window of sieb's own shows before it closes: only
# there is it written, so it is read out of EXE.
set -u -o pipefail
programm=$1
shift
. "$(dirname "$0")/gemeinsam.sh"
unuebersetzt

# The lines that PROGRAM writes with the input given and the output
# redirected as the further arguments say: standard error's, and with -a
# standard output's before them, whose last line is the prompt when the
# limit lists nothing (it ends in the closing backspace and blank).
verzeichnis tmp texte
zeilen_von() {
    local aus=false
    [ "$1" = -a ] && { aus=true; shift; }
    local daten=$1
    shift
    eval "\"\$programm\" 2>\"\$tmp/fehler\" >\"\$tmp/aus\" $*" <<<"$daten" || true
    if $aus; then
        sed 's/\x08 $//' "$tmp/aus"
        echo
    fi
    cat "$tmp/fehler"
}
texte=$(
    zeilen_von -a 1
    zeilen_von keine
    zeilen_von 100001
    zeilen_von 1 '>/dev/full'
    zeilen_von 1 '<&-'
)
texte=$(awk 'NF && !gesehen[$0]++' <<<"$texte")
[ "$(wc -l <<<"$texte")" -ge 6 ] || { echo "FAIL: $programm wrote only these lines:"$'\n'"$texte"; exit 1; }

# A document's text in one line, every run of white space one blank.
text_von() {
    case $1 in
    markdown) awk '{ printf "%s ", $0 }' "$2" ;;
    man) MANWIDTH=200 man -l "$2" 2>/dev/null | sed 's/.\x08//g' ;;
    text) sed '1s/^\xef\xbb\xbf//; s/\r$//' "$2" ;;
    zip)
        local zip
        zip=$(realpath -- "${2%:*}")
        rm -rf "$tmp/zip" && mkdir "$tmp/zip" && (cd "$tmp/zip" && cmake -E tar xf "$zip" -- "${2##*:}") &&
            text_von text "$tmp/zip/${2##*:}"
        ;;
    esac | tr -s '[:space:]' ' '
}

fenster=""
for d in "$@"; do
    if [ "$d" = -w ]; then
        fenster=next
        continue
    fi
    if [ "$fenster" = next ]; then
        fenster=$d
        continue
    fi
    art=${d%%:*} pfad=${d#*:}
    datei=$pfad
    [ "$art" != zip ] || datei=${pfad%:*}
    [ -f "$datei" ] || { fail "no document $datei"; continue; }
    inhalt=$(text_von "$art" "$pfad")
    [ -n "$inhalt" ] || { fail "$pfad ($art) reads as empty"; continue; }
    soll=$texte
    if [ -n "$fenster" ]; then
        zeile=$(grep -a -o 'Zum Schliessen[ -~]*' "$fenster" | head -1)
        [ -n "$zeile" ] || fail "$fenster holds no window line"
        soll+=$'\n'$zeile
        fenster=""
    fi
    while IFS= read -r z; do
        [[ $inhalt == *"$(printf "%s" "$z" | tr -s "[:space:]" " ")"* ]] || fail "$pfad lacks the line: $z"
    done <<<"$soll"
done
ende "texts: the program's $(wc -l <<<"$texte") lines in every document"
