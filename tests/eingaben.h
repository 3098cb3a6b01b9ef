// The inputs that the reading of the limit is checked on, all of them: every
// string up to length 4 over the whole alphabet the reader knows, and up to
// length 6 over the characters that decide sign, prefix and base.
#ifndef EINGABEN_H
#define EINGABEN_H

#include <cstddef>
#include <string>
#include <vector>

// Digits, hexadecimal letters, the x of the prefix, signs, white space, a
// dot, a NUL and a byte above 127.
const std::string ganzesAlphabet = std::string("0123456789abcdefABCDEFxX+- \t\n.\0\x80", 32);
const std::string praefixAlphabet = "01789afxX- \n";

// Calls f with every string of length 0 through n over the alphabet a.
template<class F> void jedeEingabe(const std::string& a, std::size_t n, F f)
{
    std::string s;
    f(s);
    for (std::size_t laenge = 1; laenge <= n; ++laenge) {
        std::vector<std::size_t> stelle(laenge, 0); // the string as digits in base a.size()
        s.assign(laenge, a[0]);
        for (;;) {
            f(s);
            std::size_t k = laenge;
            while (k > 0 && ++stelle[k - 1] == a.size()) {
                stelle[k - 1] = 0;
                s[k - 1] = a[0];
                --k;
            }
            if (k == 0)
                break;
            s[k - 1] = a[stelle[k - 1]];
        }
    }
}

#endif
