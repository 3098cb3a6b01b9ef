// A model of reading the limit that works character by character, with no
// stream extraction and no C++ library behind it: what the program must
// make of an input, to compare the real reading with.
#ifndef MODELL_H
#define MODELL_H

#include <climits>
#include <cstddef>

#include "sieb.h"

// What the model expects of one input.
struct Erwartung {
    int grenze = 0;                  // the limit handed to prim
    Gelesen gelesen = Gelesen::zahl; // what the reading reports
    std::size_t verbraucht = 0;      // characters consumed from the input
};

inline bool leer(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

inline int ziffer(unsigned char c, int basis)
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
inline Erwartung modell(const unsigned char* s, std::size_t n)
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
    e.verbraucht = k;
    if (!ziffern) {
        e.grenze = 0;
        e.gelesen = Gelesen::keineZahl;
        return e;
    }
    if (minus)
        wert = -wert;
    if (wert > max) {
        e.grenze = max;
        e.gelesen = Gelesen::zuGross;
    } else if (wert < INT_MIN) {
        e.grenze = INT_MIN;
    } else {
        e.grenze = static_cast<int>(wert);
    }
    return e;
}

#endif
