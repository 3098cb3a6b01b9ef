// Primes found by trial division, independent of the sieve, and the list
// line that sieb should write for a limit.
#ifndef PRIMZAHLEN_H
#define PRIMZAHLEN_H

#include <string>

inline bool istPrim(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d <= n / d; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// The list line for limit p: as sent to a pipe or file ("2,3,5,\b \n"), or
// as sent to a terminal ("2,3,5\n").
inline std::string listenzeile(int p, bool terminal = false)
{
    std::string s;
    for (int n = 2; n <= p; ++n)
        if (istPrim(n)) {
            if (terminal && !s.empty())
                s += ',';
            s += std::to_string(n);
            if (!terminal)
                s += ',';
        }
    return s + (terminal ? "\n" : "\b \n");
}

#endif
