// sieb: lists the primes from 2 through a limit read from standard input,
// found with a sieve over a table of flags.
#ifndef SIEB_H
#define SIEB_H

#include <cstdint>
#include <ios>
#include <locale>

// The largest limit: the prompt announces it, and the sieve table ends at it.
const int max = 100000;

// What reading the limit found: a number (p is the number typed, or INT_MIN
// for one below int's range), no number at all (p is then 0), a number
// larger than max (p is then max), or standard input that could not be read
// (p is then 0, even where digits came before the error: the number may
// have been cut off).
enum class Gelesen : std::uint8_t { zahl, keineZahl, zuGross, lesefehler };

// Reads the limit from cin into p; the base follows from the prefix (0x or 0X
// hexadecimal, a leading 0 octal, else decimal) and whatever follows the
// number is left in the stream.
Gelesen eingabe(int& p);

// How cin reads a long, and so an int: a character is taken only while it
// can still belong to the number, and the base follows the basefield as
// the C++ standard has num_get do it.
// Why a facet of sieb's own: some C++ libraries (libc++'s num_get among
// them) take every digit and letter of any base into the field first and
// then reject it whole, so that "12abc" or "09" would be no number, where
// the standard's num_get reads 12 and 0. With this facet in cin's locale,
// sieb reads the same on every library.
class Zahlleser : public std::num_get<char> {
public:
    using std::num_get<char>::num_get;

protected:
    using std::num_get<char>::do_get;
    iter_type do_get(
        iter_type in, iter_type end, std::ios_base& io, std::ios_base::iostate& err, long& v) const override;
};

// Writes the primes from 2 through p (at most max) on one line to cout.
void prim(int p);

// prim with the way its list reads the table given: 64 entries at a time
// from their bytes (`bytes`, which needs a true stored as the byte 1 and a
// false as 0; prim checks that and takes it where it holds) or one bool at a
// time. Both write the same line.
void prim(int p, bool bytes);

// Whether standard output is a terminal (a console on Windows).
bool ausgabeIstTerminal();

// On Windows, in a console window made for sieb alone, asks for Enter and
// waits for it, so that the window does not close over the list; elsewhere
// nothing.
void fensterHalten();

#endif
