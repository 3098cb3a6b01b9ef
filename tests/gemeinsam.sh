# Sourced by the shell tests: what they share.
#   fail TEXT     reports a failure; the test goes on and fails at the end
#   ende TEXT     ends the test: prints TEXT when nothing failed
#   kopf1, kopf2, prompt
#                 the three lines sieb writes before it reads the limit
#   liste N       the primes through N, found by trial division and joined by
#                 commas, as a terminal must show them
fehler=0
fail() { echo "FAIL: $*"; fehler=1; }
ende() {
    [ $fehler = 0 ] && echo "$*"
    exit $fehler
}

kopf1="Sieb des Erastosthenes, Primzahlen ausgeben."
kopf2="Bitte Zahl eingeben, bis zu der die Primzahlen ausgegeben werden sollen:"
prompt="(max 100000):"

liste() {
    local s="" n d
    for ((n = 2; n <= $1; n++)); do
        for ((d = 2; d * d <= n; d++)); do ((n % d == 0)) && continue 2; done
        s+="${s:+,}$n"
    done
    printf '%s' "$s"
}
