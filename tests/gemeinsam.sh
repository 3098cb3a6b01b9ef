# Sourced by the shell tests and by the helpers they source: what they
# share. Sourcing it again does nothing.
#   fail TEXT     reports a failure; the test goes on and fails at the end
#   ende TEXT     ends the test: prints TEXT when nothing failed
#   beim_ende CMD adds the shell command CMD to the cleanups of the test's
#                 one EXIT trap, which runs them the last added first, each
#                 one even when an earlier one failed, however the test ends:
#                 at ende, at an exit half-way, or by a signal such as SIGINT
#                 or SIGTERM, for which bash runs the EXIT trap too (SIGKILL
#                 leaves them undone)
#   warte_bis SEKUNDEN CMD...
#                 runs CMD again and again until it succeeds, for at most
#                 SEKUNDEN seconds; if it never does, prints what its last
#                 try wrote to standard error (once, not once a try) and
#                 returns 1. The limit is in seconds, not in tries, since on
#                 a busy machine each try takes longer.
#   gleich WAS ERWARTET GESEHEN
#                 fails naming WAS, with what was expected and what was seen,
#                 unless the two are equal
#   verzeichnis VAR NAME
#                 makes a temporary directory sieb-NAME.XXXXXX of the test's
#                 own, in $TMPDIR or /tmp, puts its path in VAR and removes
#                 it at the end
#   kopf1, kopf2, prompt
#                 the three lines sieb writes before it reads the limit
#   liste N       the primes through N, found by trial division and joined by
#                 commas, as a terminal must show them
#   readme_code README
#                 the code lines of the file README (Markdown): those
#                 indented by four blanks and those inside ``` blocks,
#                 without their indent, a line ending in a backslash joined
#                 to the next
#   readme_zeile README WHAT PATTERN
#                 the one code line of README that matches the extended
#                 regular expression PATTERN; where there is none, or more
#                 than one, it says so, naming WHAT, and returns 1
#   unuebersetzt  from here on the test's tools write untranslated, in
#                 C.UTF-8 (UTF-8, so that paths beyond ASCII work), whatever
#                 the user's locale: a test that reads what a tool writes
#                 calls it. LANGUAGE goes too: it translates even under
#                 C.UTF-8. A test of a command the user types leaves the
#                 locale alone and checks what the command did instead.
#   befehl_programm, befehl_tests, befehl_deb, befehl_zip
#                 the README's commands that build and start the program,
#                 build and run the tests, and make the Debian package and
#                 the Windows zip, each from a preset of CMakePresets.json;
#                 CI runs them as they stand, and readme_zeilen.sh checks
#                 that README.md gives each of them
#   manifest_sichern BUILD_DIR KOPIE
#                 keep the build's install_manifest.txt, which lists what the
#                 user installed from it (the README's uninstall reads it), in
#                 the file KOPIE, and put it back at the end, or remove the
#                 one a test's install or cpack wrote where there was none
[ -z "${gemeinsam_geladen:-}" ] || return 0
gemeinsam_geladen=1

fehlgeschlagen=0
fail() { echo "FAIL: $*"; fehlgeschlagen=1; }
ende() {
    [ $fehlgeschlagen = 0 ] && echo "$*"
    exit $fehlgeschlagen
}

warte_bis() {
    local bis=$((SECONDS + $1)) fehler_text
    shift
    while ! fehler_text=$("$@" 2>&1 >/dev/null); do
        if ((SECONDS >= bis)); then
            [ -z "$fehler_text" ] || printf '%s\n' "$fehler_text"
            return 1
        fi
        sleep 0.05
    done
}
gleich() {
    [ "$2" = "$3" ] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"saw:"$'\n'"$3"
}

aufraeumen=()
beim_ende() { aufraeumen+=("$1"); }
raeume_auf() {
    local i
    trap '' HUP INT TERM # a second signal does not cut the cleanups short
    set +eu
    for ((i = ${#aufraeumen[@]} - 1; i >= 0; i--)); do eval "${aufraeumen[i]}"; done
}
trap raeume_auf EXIT
# Ctrl+C ends the test also where the program it waits for does not die of
# the signal (xterm, when Xvfb does): bash alone would go on with the next
# command.
trap 'exit 130' INT

verzeichnis() {
    local v
    v=$(mktemp -d "${TMPDIR:-/tmp}/sieb-$2.XXXXXX") || { echo "FAIL: no temporary directory"; exit 1; }
    printf -v "$1" '%s' "$v"
    beim_ende "rm -rf -- $(printf '%q' "$v")"
}

befehl_programm="cmake --preset programm && cmake --build --preset programm && ./build/sieb"
befehl_tests="cmake --preset tests && cmake --build --preset tests && ctest --preset tests"
befehl_deb="cmake --workflow --preset deb"
befehl_zip="cmake --workflow --preset zip"

kopf1="Sieb des Erastosthenes, Primzahlen ausgeben."
kopf2="Bitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:"
prompt="(max 100000):"

readme_code() {
    awk '/^[ \t]*```/ { zaun = !zaun; next }
        zaun || /^    / { sub(/^[ \t]+/, ""); if (sub(/\\$/, "")) { z = z $0 " "; next } print z $0; z = "" }' "$1"
}

readme_zeile() {
    local zeilen
    zeilen=$(readme_code "$1" | grep -E -- "$3")
    if [ "$(grep -c . <<<"$zeilen")" != 1 ]; then
        echo "FAIL: $1 must give its $2 once, as a code line matching '$3'; it has:"$'\n'"$zeilen"
        return 1
    fi
    printf '%s\n' "$zeilen"
}

unuebersetzt() {
    unset LANGUAGE
    export LC_ALL=C.UTF-8
}

manifest_sichern() {
    manifest=$1/install_manifest.txt manifest_kopie=$2
    [ ! -f "$manifest" ] || cp -p "$manifest" "$manifest_kopie"
    beim_ende manifest_zurueck
}
manifest_zurueck() {
    if [ -f "$manifest_kopie" ]; then cp -p "$manifest_kopie" "$manifest"; else rm -f "$manifest"; fi
}

liste() {
    local s="" n d
    for ((n = 2; n <= $1; n++)); do
        for ((d = 2; d * d <= n; d++)); do ((n % d == 0)) && continue 2; done
        s+="${s:+,}$n"
    done
    printf '%s' "$s"
}
