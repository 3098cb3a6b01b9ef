// sieb: lists the primes from 2 through a limit read from standard input,
// found with a sieve over a table of flags.
#ifndef SIEB_H
#define SIEB_H

// The largest limit: the prompt announces it, and the sieve table ends at it.
const int max = 100000;

// Reads the limit from cin into p; the base follows from the prefix (0x or 0X
// hexadecimal, a leading 0 octal, else decimal) and whatever follows the
// number stays unread. Returns 0 when p holds the number as read, or 1 after
// telling cerr why p was replaced: 0 when no number could be read, max when
// the number is larger than max.
int eingabe(int& p);

// Writes the primes from 2 through p (at most max) on one line to cout.
void prim(int p);

#endif
