#!/bin/bash
# texte.sh PROGRAM DOCUMENT...: every line that PROGRAM writes for a person
# (the title, the request, the prompt and each message) stands word for
# word in each DOCUMENT, so that no text can change in the program alone;
# and where a document pairs the outcomes with their messages, each message
# stands with its own outcome.
# PROGRAM runs once for each outcome: a number, no number, a number too
# large, an output that cannot be written and an input that cannot be read;
# and once for each message about the input together with the one about the
# output.
# DOCUMENT is KIND:PATH, and KIND says how its text is read:
#   markdown  a Markdown file: a line break inside a paragraph reads as a blank
#   man       a manual page, as man renders it
#   text      a plain text, in UTF-8 with or without a byte order mark and CR LF
#   zip       a plain text in a zip file, PATH being ZIP:NAME
# Before a document, -w EXE adds, for that document alone, the line that a
# Windows console window of sieb's own shows before it closes: only there
# is it written, so it is read out of EXE. -q SOURCE names the file that
# the document is made from, line for line (configure_file only fills in
# @VARIABLES@ within lines): a failure names SOURCE and its line.
# The outcomes' entries: the rows of a Markdown table headed
# | status | when | message |; the paragraphs of a manual page's DIAGNOSE;
# a text's blocks that begin with a status, indented by two blanks. Each
# outcome's entry is the one that holds the words naming the outcome (below;
# English in Markdown, German elsewhere): it must hold exactly that
# outcome's message lines and no line of another outcome's message, and
# the status it gives must be the one sieb ends with.
set -u -o pipefail
programm=$1
shift
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt

# The outcomes: a name for the failures, the input, how the output is
# redirected, and the words of its entry in English and in German.
ausgaenge=(
    "a number|1||a number was read|Eine Zahl wurde gelesen"
    "no number|keine||no number could be read|nicht mit einer Zahl"
    "a number too large|100001||the number is larger than 100000|Die Zahl ist größer als 100000"
    "output not written|1|>/dev/full|standard output could not be written|Standardausgabe ließ sich nicht vollständig schreiben"
    "input not read|1|<&-|standard input could not be read|Standardeingabe ließ sich nicht lesen"
)
# Two messages at once, the one about the input first: each line stands in
# the entry of the outcome it belongs to. When the list through 100000 could
# not be written, only the first line about the number too large stands.
zusammen=("keine|>/dev/full" "1|<&- >/dev/full" "200000|>/dev/full")

# The lines that PROGRAM writes with the input given and the output
# redirected as the further arguments say: standard error's, and with -a
# standard output's before them, whose last line is the prompt when the
# limit lists nothing (it ends in the closing backspace and blank). Its exit
# status goes to $status, so it runs outside a command substitution.
verzeichnis tmp texte
zeilen_von() {
    local aus=false
    [ "$1" = -a ] && { aus=true; shift; }
    local daten=$1
    shift
    status=0
    eval "\"\$programm\" 2>\"\$tmp/fehler\" >\"\$tmp/aus\" $*" <<<"$daten" || status=$?
    if $aus; then
        sed 's/\x08 $//' "$tmp/aus"
        echo
    fi
    cat "$tmp/fehler"
}
# For outcome k: meldung[k], its message lines, and code[k], its status.
meldung=() code=() name=() englisch=() deutsch=()
texte=$(zeilen_von -a 1)
for a in "${ausgaenge[@]}"; do
    IFS='|' read -r n daten umleitung en de <<<"$a"
    zeilen_von "$daten" "$umleitung" >"$tmp/zeilen"
    m=$(<"$tmp/zeilen")
    meldung+=("$m") code+=("$status") name+=("$n") englisch+=("$en") deutsch+=("$de")
    texte+=$'\n'$m
done
# Whether line $1 is a line of a message of outcome $2.
von() { [ -n "$1" ] && grep -qxF -- "$1" <<<"${meldung[$2]}"; }
for z in "${zusammen[@]}"; do
    zeilen_von "${z%%|*}" "${z#*|}" >"$tmp/zeilen"
    m=$(<"$tmp/zeilen")
    texte+=$'\n'$m
    while IFS= read -r zeile; do
        for k in "${!meldung[@]}"; do von "$zeile" "$k" && continue 2; done
        fail "with input '${z%%|*}' and ${z#*|}, sieb writes a line that no single outcome writes: $zeile"
    done <<<"$m"
done
texte=$(awk 'NF && !gesehen[$0]++' <<<"$texte")
[ "$(wc -l <<<"$texte")" -ge 6 ] || { echo "FAIL: $programm wrote only these lines:"$'\n'"$texte"; exit 1; }
for k in "${!meldung[@]}"; do
    [ -n "${meldung[k]}" ] || [ "${code[k]}" = 0 ] || fail "${name[k]}: status ${code[k]} and no message"
done

# A document as a plain file, for its lines: a text without byte order mark
# and CR, the text taken out of a zip, any other file as it is.
datei_von() {
    case $1 in
    text) sed '1s/^\xef\xbb\xbf//; s/\r$//' "$2" >"$tmp/text" && echo "$tmp/text" ;;
    zip)
        local zip
        zip=$(realpath -- "${2%:*}")
        rm -rf "$tmp/zip" && mkdir "$tmp/zip" && (cd "$tmp/zip" && cmake -E tar xf "$zip" -- "${2##*:}") &&
            datei_von text "$tmp/zip/${2##*:}"
        ;;
    *) echo "$2" ;;
    esac
}
# A document's text in one line, every run of white space one blank.
text_von() {
    case $1 in
    markdown) awk '{ printf "%s ", $0 }' "$2" ;;
    man) MANWIDTH=200 man -l "$2" 2>/dev/null | sed 's/.\x08//g' ;;
    *) cat "$2" ;;
    esac | tr -s '[:space:]' ' '
}
# The outcomes' entries of the document of kind $1 in the plain file $2, one
# a line: its line in the file, the status it gives (- for none), its text with
# every run of white space one blank.
eintraege_von() {
    case $1 in
    markdown)
        awk '/^\| *status *\| *when *\| *message *\|/ { kopf = NR; next }
            kopf && NR == kopf + 1 { next }
            kopf && !/^\|/ { kopf = 0 }
            kopf { z = $0; sub(/^\| */, "", z); s = z; sub(/ *\|.*/, "", s); print NR "\t" s "\t" $0 }' "$2"
        ;;
    man)
        # The rendered section, cut at its blank lines, each paragraph paired
        # with the source line that begins it: the heading's for the first,
        # then the first text line after each .PP.
        local zeilen absaetze
        zeilen=$(awk '/^\.SH/ { drin = ($0 ~ /^\.SH "?DIAGNOSE"?$/); if (drin) print NR; next }
            drin && /^\.PP/ { pp = 1; next }
            drin && pp && !/^\.(nf|fi|RS|RE|PP|\\")/ { print NR; pp = 0 }' "$2")
        absaetze=$(MANWIDTH=200 man -l "$2" 2>/dev/null | sed 's/.\x08//g' |
            awk '/^[^ ]/ { drin = ($0 == "DIAGNOSE"); if (drin) { n = 0; t = "" } next }
                drin && /^[ \t]*$/ { if (t != "") print t; t = ""; next }
                drin { t = t " " $0 }
                END { if (t != "") print t }' | tr -s ' \t' ' ')
        if [ "$(grep -c . <<<"$absaetze")" != "$(grep -c . <<<"$zeilen")" ]; then
            printf '0\t-\tthe rendered DIAGNOSE has %s paragraphs, its source %s\n' "$(grep -c . <<<"$absaetze")" \
                "$(grep -c . <<<"$zeilen")"
            return
        fi
        paste <(printf '%s\n' "$zeilen") <(printf '%s\n' "$absaetze") | awk -F '\t' '{ print $1 "\t-\t" $2 }'
        ;;
    *)
        awk 'function aus() { if (t != "") print z "\t" s "\t" t; t = "" }
            /^  [0-9]+  [^ ]/ { aus(); z = NR; s = $1; t = $0; next }
            t != "" && (/^[ \t]*$/ || /^ /) { t = t " " $0; next }
            { aus() }
            END { aus() }' "$2" | tr -s ' ' ' '
        ;;
    esac
}

# Pairs the outcomes with the entries of the document of kind $1 in the
# plain file $2, whose source is $3.
paare() {
    local art=$1 datei=$2 quelle=$3 eintraege k j z w zeile st text treffer
    eintraege=$(eintraege_von "$art" "$datei")
    if [ -z "$eintraege" ]; then
        fail "$quelle has no entries pairing the outcomes with their messages"
        return
    fi
    if [ "$(cut -f1 <<<"$eintraege")" = 0 ]; then
        fail "$quelle: $(cut -f3 <<<"$eintraege")"
        return
    fi
    for k in "${!meldung[@]}"; do
        w=${deutsch[k]}
        [ "$art" != markdown ] || w=${englisch[k]}
        treffer=$(awk -F '\t' -v w="$w" 'index($3, w)' <<<"$eintraege")
        if [ -z "$treffer" ]; then
            # An outcome without a message may have no entry (DIAGNOSE).
            [ -z "${meldung[k]}" ] || fail "$quelle: no entry says '$w' ($art), the outcome ${name[k]}"
            continue
        fi
        if [ "$(wc -l <<<"$treffer")" != 1 ]; then
            fail "$quelle:$(cut -f1 <<<"$treffer" | paste -sd,): more than one entry says '$w', the outcome ${name[k]}"
            continue
        fi
        IFS=$'\t' read -r zeile st text <<<"$treffer"
        while IFS= read -r z; do
            [ -z "$z" ] || [[ $text == *"$z"* ]] ||
                fail "$quelle:$zeile: the entry of ${name[k]} ('$w') lacks its message line: $z"
        done <<<"${meldung[k]}"
        for j in "${!meldung[@]}"; do
            while IFS= read -r z; do
                [ -n "$z" ] && ! von "$z" "$k" && [[ $text == *"$z"* ]] &&
                    fail "$quelle:$zeile: the entry of ${name[k]} ('$w') holds the message of ${name[j]}: $z"
            done <<<"${meldung[j]}"
        done
        [ "$st" = - ] || [ "$st" = "${code[k]}" ] ||
            fail "$quelle:$zeile: the entry of ${name[k]} ('$w') gives the status $st; sieb ends with ${code[k]}"
    done
}

fenster="" quelle="" option=""
for d in "$@"; do
    # The argument of -w or -q, then the options themselves.
    case $option in
    -w) fenster=$d option="" && continue ;;
    -q) quelle=$d option="" && continue ;;
    esac
    case $d in
    -w | -q) option=$d && continue ;;
    esac
    art=${d%%:*} pfad=${d#*:}
    [ -n "$quelle" ] || quelle=$pfad
    name_doc=$quelle
    [ "$quelle" = "$pfad" ] || name_doc="$quelle (as $pfad)"
    datei=$pfad
    [ "$art" != zip ] || datei=${pfad%:*}
    if [ ! -f "$datei" ]; then
        fail "no document $datei"
        fenster="" quelle=""
        continue
    fi
    lesbar=$(datei_von "$art" "$pfad") || { fail "$name_doc cannot be read"; fenster="" quelle=""; continue; }
    inhalt=$(text_von "$art" "$lesbar")
    if [ -z "$inhalt" ]; then
        fail "$name_doc ($art) reads as empty"
        fenster="" quelle=""
        continue
    fi
    soll=$texte
    if [ -n "$fenster" ]; then
        zeile=$(grep -a -o 'Zum Schliessen[ -~]*' "$fenster" | head -1)
        [ -n "$zeile" ] || fail "$fenster holds no window line"
        soll+=$'\n'$zeile
    fi
    while IFS= read -r z; do
        [[ $inhalt == *"$(printf "%s" "$z" | tr -s "[:space:]" " ")"* ]] || fail "$name_doc lacks the line: $z"
    done <<<"$soll"
    paare "$art" "$lesbar" "$quelle"
    fenster="" quelle=""
done
ende "texts: the program's $(wc -l <<<"$texte") lines in every document, each message with its outcome"
