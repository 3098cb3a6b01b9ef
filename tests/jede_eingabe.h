// The enumeration of short inputs that the reading of the limit is checked
// on, all of them: every string up to length 4 over the whole alphabet the
// reader knows, and up to length 6 over the characters that decide sign,
// prefix and base; and the driver that checks each and reports.
#ifndef JEDE_EINGABE_H
#define JEDE_EINGABE_H

#include <chrono>
#include <cstddef>
#include <cstdio>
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

// The bytes of s as C would write them in a string literal, every byte
// visible: \0, \n, \t, \" and \\, and \xHH for the other bytes outside
// printable ASCII.
inline std::string sichtbar(const std::string& s)
{
    std::string t;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\0')
            t += "\\0";
        else if (c == '\n')
            t += "\\n";
        else if (c == '\t')
            t += "\\t";
        else if (c == '"' || c == '\\')
            t += std::string("\\") + c;
        else if (u < 32 || u > 126) {
            char hh[8];
            std::snprintf(hh, sizeof hh, "\\x%02x", u);
            t += hh;
        } else
            t += c;
    }
    return t;
}

// Checks every input up to length n over a with abweichung, which says what
// differs for one input ("" when nothing does). Prints the first ten
// differences, and how many inputs there were and how long they took;
// returns the number of differences.
template<class F> long pruefeJede(const std::string& a, std::size_t n, F abweichung)
{
    const auto anfang = std::chrono::steady_clock::now();
    long anzahl = 0;
    long abweichungen = 0;
    jedeEingabe(a, n, [&](const std::string& s) {
        ++anzahl;
        const std::string was = abweichung(s);
        if (!was.empty() && ++abweichungen <= 10)
            std::printf("FAIL: input \"%s\": %s\n", sichtbar(s).c_str(), was.c_str());
    });
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    std::printf(
        "%ld inputs up to length %zu over %zu characters: %.2f s\n", anzahl, n, a.size(), dauer.count());
    return abweichungen;
}

#endif
