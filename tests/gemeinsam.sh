# Sourced by the shell tests: what they share.
#   fail TEXT     reports a failure; the test goes on and fails at the end
#   ende TEXT     ends the test: prints TEXT when nothing failed
#   kopf1, kopf2, prompt
#                 the three lines sieb writes before it reads the limit
#   liste N       the primes through N, found by trial division and joined by
#                 commas, as a terminal must show them
#   manifest_sichern BUILD_DIR KOPIE, manifest_zurueck
#                 keep the build's install_manifest.txt, which lists what the
#                 user installed from it (the README's uninstall reads it), in
#                 the file KOPIE, and put it back, or remove the one a test's
#                 install or cpack wrote where there was none
fehler=0
fail() { echo "FAIL: $*"; fehler=1; }
ende() {
    [ $fehler = 0 ] && echo "$*"
    exit $fehler
}

kopf1="Sieb des Erastosthenes, Primzahlen ausgeben."
kopf2="Bitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:"
prompt="(max 100000):"

manifest_sichern() {
    manifest=$1/install_manifest.txt manifest_kopie=$2
    [ ! -f "$manifest" ] || cp -p "$manifest" "$manifest_kopie"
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
