// Differential fuzzer for reading the limit: feeds arbitrary bytes to the
// dialogue as standard input and compares what sieb does (the limit handed
// to prim, the list line, what the reading reports, how much input was
// read) with a model of the reading rules that works character by
// character, without stream extraction. Any difference aborts.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "../primzahlen.h"
#include "sieb.h"

namespace {

// What the model expects of one input.
struct Erwartung {
    int grenze = 0;                   // the limit handed to prim
    Gelesen ergebnis = Gelesen::zahl; // what the reading reports
    std::size_t gelesen = 0;          // characters consumed from the input
};

bool leer(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

int ziffer(unsigned char c, int basis)
{
    int d = 99;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < basis ? d : -1;
}

// The reading rules, step by step: white space, an optional sign, the base
// from the prefix, the digits; the value saturates far beyond int's range.
Erwartung modell(const unsigned char* s, std::size_t n)
{
    Erwartung e;
    std::size_t k = 0;
    while (k < n && leer(s[k]))
        ++k;
    bool minus = false;
    if (k < n && (s[k] == '+' || s[k] == '-'))
        minus = s[k++] == '-';
    int basis = 10;
    bool ziffern = false; // at least one digit of the number seen
    if (k < n && s[k] == '0') {
        ++k;
        ziffern = true;
        if (k < n && (s[k] == 'x' || s[k] == 'X')) {
            ++k;
            basis = 16;
            ziffern = false;
        } else {
            basis = 8;
        }
    }
    long long wert = 0;
    while (k < n && ziffer(s[k], basis) >= 0) {
        if (wert < (1LL << 40))
            wert = wert * basis + ziffer(s[k], basis);
        ziffern = true;
        ++k;
    }
    e.gelesen = k;
    if (!ziffern) {
        e.grenze = 0;
        e.ergebnis = Gelesen::keineZahl;
        return e;
    }
    if (minus)
        wert = -wert;
    if (wert > max) {
        e.grenze = max;
        e.ergebnis = Gelesen::zuGross;
    } else if (wert < INT_MIN) {
        e.grenze = INT_MIN;
    } else {
        e.grenze = static_cast<int>(wert);
    }
    return e;
}

// Standard input read from the fuzzer's bytes.
class Eingabe : public std::streambuf {
public:
    Eingabe(const char* s, std::size_t n)
    {
        char* b = const_cast<char*>(s);
        setg(b, b, b + n);
    }
    std::size_t gelesen() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// The list line for limit p, cut from the one for max, which is built once
// from primes found by trial division.
std::string erwarteteListe(int p)
{
    static const std::string ganz = listenzeile(max); // every prime through max, each with its comma
    static const std::vector<std::size_t> ende = [] { // ende[q]: where the list through q ends
        std::vector<std::size_t> v(max + 1, 0);
        std::size_t nach = 0; // after the comma of the last prime seen
        for (int q = 2; q <= max; ++q) {
            const std::string eintrag = std::to_string(q) + ",";
            if (ganz.compare(nach, eintrag.size(), eintrag) == 0)
                nach += eintrag.size();
            v[static_cast<std::size_t>(q)] = nach;
        }
        return v;
    }();
    return ganz.substr(0, p < 2 ? 0 : ende[static_cast<std::size_t>(p)]) + "\b \n";
}

void abbruch(const char* was, const std::string& soll, const std::string& ist)
{
    std::fprintf(
        stderr, "difference in %s\nexpected: [%s]\nactual:   [%s]\n", was, soll.c_str(), ist.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // prim must see a pipe, not a terminal; libFuzzer reports on stderr.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const Erwartung soll = modell(daten, n);

    Eingabe ein(reinterpret_cast<const char*>(daten), n);
    std::stringbuf aus;
    std::stringbuf fehler;
    std::streambuf* cin0 = std::cin.rdbuf(&ein);
    std::streambuf* cout0 = std::cout.rdbuf(&aus);
    std::streambuf* cerr0 = std::cerr.rdbuf(&fehler);
    std::cin.clear();
    int p = -7; // eingabe must give p a value whatever the input
    const Gelesen ergebnis = eingabe(p);
    prim(p);
    std::cin.rdbuf(cin0);
    std::cout.rdbuf(cout0);
    std::cerr.rdbuf(cerr0);
    const auto name = [](Gelesen g) { return std::to_string(static_cast<int>(g)); };

    if (p != soll.grenze)
        abbruch("limit", std::to_string(soll.grenze), std::to_string(p));
    if (!fehler.str().empty())
        abbruch("standard error", "", fehler.str());
    if (ergebnis != soll.ergebnis)
        abbruch("what the reading reports", name(soll.ergebnis), name(ergebnis));
    if (ein.gelesen() != soll.gelesen)
        abbruch("characters read", std::to_string(soll.gelesen), std::to_string(ein.gelesen()));
    if (aus.str() != erwarteteListe(soll.grenze))
        abbruch("list line", erwarteteListe(soll.grenze), aus.str());
    return 0;
}
