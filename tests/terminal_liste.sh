# Sourced by the terminal tests: liste N prints the primes through N, found
# by trial division and joined by commas, as a terminal must show them.
liste() { local s="" n d; for ((n = 2; n <= $1; n++)); do
    for ((d = 2; d * d <= n; d++)); do ((n % d == 0)) && continue 2; done
    s+="${s:+,}$n"; done; printf '%s' "$s"; }
