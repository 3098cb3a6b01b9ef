// Reading the limit: eingabe reads one integer from cin, its base given by
// its prefix, with sieb's own num_get facet (src/sieb.h says why).
#include <climits>
#include <cstdio>
#include <iostream>

#include "sieb.h"

namespace {

const int oktal = 8;
const int dezimal = 10;
const int hexadezimal = 16;

// The value of c as a digit of base 16 or below, or 16 when c is none.
int ziffer(char c)
{
    const char* const klein = "0123456789abcdef";
    const char* const gross = "0123456789ABCDEF";
    int d = 0;
    while (d < hexadezimal && c != klein[d] && c != gross[d]) {
        ++d;
    }
    return d;
}

// The base that io's basefield gives, as the C++ standard's table for
// num_get has it: oct alone 8, hex alone 16, none at all 0 (the prefix
// decides, as %i), and every other value, dec and every combination,
// decimal.
int basisVon(const std::ios_base& io)
{
    const std::ios_base::fmtflags feld = io.flags() & std::ios_base::basefield;
    if (feld == std::ios_base::oct) {
        return oktal;
    }
    if (feld == std::ios_base::hex) {
        return hexadezimal;
    }
    return feld == std::ios_base::fmtflags() ? 0 : dezimal;
}

// The long of that sign and magnitude; -(betrag - 1) - 1 stays inside long
// for the magnitude of LONG_MIN.
long mitVorzeichen(bool minus, unsigned long betrag)
{
    return minus && betrag > 0 ? -static_cast<long>(betrag - 1) - 1 : static_cast<long>(betrag);
}

// Takes the next character when it is a or b, and says whether it did.
bool nimm(Zahlleser::iter_type& in, Zahlleser::iter_type end, char a, char b)
{
    if (in != end && (*in == a || *in == b)) {
        ++in;
        return true;
    }
    return false;
}

} // namespace

// The field as the C++ standard's stage 2 of num_get takes it, in the base
// that io's basefield gives (none: the prefix decides): an optional sign,
// then 0 or 0x where the base allows the prefix, then digits of the base,
// one character at a time, stopping at the first that cannot belong to the
// number. "0x" alone or before no hexadecimal digit fails, as with num_get
// (strtol would read 0). A value beyond long stores LONG_MAX or LONG_MIN
// with failbit, no digit stores 0 with failbit.
Zahlleser::iter_type Zahlleser::do_get(
    iter_type in, iter_type end, std::ios_base& io, std::ios_base::iostate& err, long& v) const
{
    int basis = basisVon(io);
    const bool minus = in != end && *in == '-';
    nimm(in, end, '-', '+');
    bool ziffern = false; // a digit of the number has been taken
    if ((basis == 0 || basis == hexadezimal) && nimm(in, end, '0', '0')) {
        const bool x = nimm(in, end, 'x', 'X');
        ziffern = !x; // "0x" needs a hexadecimal digit after it
        basis = x || basis == hexadezimal ? hexadezimal : oktal;
    }
    basis = basis == 0 ? dezimal : basis;

    // The magnitude is gathered unsigned, up to that of LONG_MIN or LONG_MAX.
    const unsigned long schranke = minus ? 0UL - static_cast<unsigned long>(LONG_MIN) : LONG_MAX;
    const auto b = static_cast<unsigned long>(basis);
    unsigned long betrag = 0;
    bool ueberlauf = false;
    for (int d = 0; in != end && (d = ziffer(*in)) < basis; ++in) {
        ziffern = true;
        const auto u = static_cast<unsigned long>(d);
        ueberlauf = ueberlauf || betrag > (schranke - u) / b;
        betrag = ueberlauf ? schranke : (betrag * b) + u;
    }
    if (!ziffern) {
        v = 0;
    } else if (ueberlauf) {
        v = minus ? LONG_MIN : LONG_MAX;
    } else {
        v = mitVorzeichen(minus, betrag);
    }
    err = ziffern && !ueberlauf ? std::ios_base::goodbit : std::ios_base::failbit;
    if (in == end) {
        err |= std::ios_base::eofbit;
    }
    return in;
}

Gelesen eingabe(int& p)
{
    static Zahlleser leser(1); // one reference held here: no locale deletes it
    std::cin.imbue(std::locale(std::cin.getloc(), &leser));
    p = 0; // stays where the read stores nothing: an input that ends, or ends after white space
    std::cin.unsetf(std::ios_base::basefield); // no preset base: the prefix decides
    const bool gelungen = static_cast<bool>(std::cin >> p);
    // A failed read ends the number as the end of input does, and cin's
    // state is the same for both: eofbit, and failbit where no digit came.
    // cin reads through the C stream stdin, which keeps the two apart: a
    // failed read sets its error indicator. That holds while cin stays
    // synchronised with stdio (sync_with_stdio, true unless a program turns
    // it off, as sieb never does); unsynchronised, cin would read through a
    // buffer of its own and stdin would see no error.
    if (std::ferror(stdin) != 0) {
        p = 0;
        return Gelesen::lesefehler;
    }
    if (p > max) { // also a number too large for int: the read then fails and stores INT_MAX
        p = max;
        return Gelesen::zuGross;
    }
    if (!gelungen && p != INT_MIN) { // INT_MIN: too small for int, an ordinary limit below 2; else p is 0
        return Gelesen::keineZahl;
    }
    return Gelesen::zahl;
}
