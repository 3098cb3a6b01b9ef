// sieb: lists the primes from 2 through a limit read from standard input,
// found with a sieve over a table of flags.
#ifndef SIEB_H
#define SIEB_H

// The largest limit: the prompt announces it, and the sieve table ends at it.
const int max = 100000;

// What reading the limit found: the number as typed, no number at all (p is
// then 0), or a number larger than max (p is then max).
enum class Gelesen { zahl, keineZahl, zuGross };

// Reads the limit from cin into p; the base follows from the prefix (0x or 0X
// hexadecimal, a leading 0 octal, else decimal) and whatever follows the
// number is left in the stream.
Gelesen eingabe(int& p);

// Writes the primes from 2 through p (at most max) on one line to cout.
void prim(int p);

// Whether standard output is a terminal (a console on Windows).
bool ausgabeIstTerminal();

#endif
