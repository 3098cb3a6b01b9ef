// The sieve and the list line: prim marks the numbers 2 through the limit
// in a table of flags, strikes every product of two factors, and writes the
// numbers left standing on one line. Through 100000 that is 9592 primes,
// the last 99991.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "sieb.h"

namespace {

// The table is read one byte per entry, and its storage takes the list text.
static_assert(sizeof(bool) == 1, "one byte per entry of the table");

// Whether a true is stored as the byte 1 and a false as the byte 0: then a
// mask can be gathered from the bytes themselves. Compilers fold this to a
// constant.
bool einsUndNull()
{
    const bool wahr = true;
    const bool falsch = false;
    unsigned char w = 0;
    unsigned char f = 1;
    std::memcpy(&w, &wahr, 1);
    std::memcpy(&f, &falsch, 1);
    return w == 1 && f == 0;
}

// Entries the list reads at a time: one bit each in a 64-bit mask.
const int block = 64;

// The eight bytes from b on as one word, byte k in bits 8k to 8k + 7:
// written out byte by byte, so that it is the same on big- and
// little-endian alike. On a 64-bit processor g++ makes it one load
// (byte-reversed where the processor is big-endian); on a 32-bit one it is
// two loads of four bytes, and the multiply in maske three multiplies.
std::uint64_t wort(const unsigned char* b)
{
    const auto byte = [b](unsigned k) { return static_cast<std::uint64_t>(b[k]) << (CHAR_BIT * k); };
    // NOLINTNEXTLINE(readability-magic-numbers,cppcoreguidelines-avoid-magic-numbers): the eight bytes
    return byte(0U) | byte(1U) | byte(2U) | byte(3U) | byte(4U) | byte(5U) | byte(6U) | byte(7U);
}

// The entries e[0] to e[anzahl - 1] (anzahl at most 64) as a mask, bit k
// for e[k]. A whole block, with `bytes` (a true is the byte 1, a false the
// byte 0), eight entries at a time: in their word the multiply moves bit 8k
// to bit 56 + k, and since every pair of a byte and a term of the factor
// lands on a bit of its own, nothing carries. Otherwise entry by entry,
// each read as a bool.
std::uint64_t maske(const bool* e, int anzahl, bool bytes)
{
    const std::uint64_t sammler = 0x0102040810204080U; // bit 56 - 7k for each byte k
    const unsigned oben = block - CHAR_BIT;            // where the multiply gathers the bits
    std::uint64_t m = 0;
    if (bytes && anzahl == block) {
        const auto* b = reinterpret_cast<const unsigned char*>(e);
        for (unsigned k = 0; k < block; k += sizeof m) {
            m |= (wort(b + k) * sammler >> oben) << k;
        }
    } else {
        for (int k = 0; k < anzahl; ++k) {
            m |= static_cast<std::uint64_t>(e[k]) << static_cast<unsigned>(k);
        }
    }
    return m;
}

// The index of the lowest set bit of m, which is not 0.
int niedrigstes(std::uint64_t m)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(m);
#else
    int k = 0;
    for (; (m & 1U) == 0; m >>= 1) {
        ++k;
    }
    return k;
#endif
}

// The two digits of 00 to 99, pair by pair.
const char paare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                     "8081828384858687888990919293949596979899";

// Writes q (2 to max) and a comma at e, and returns the end: two digits at
// a time from the table, the first alone where their count is odd. It
// stores the digits and the comma and no byte beyond them.
char* zahlUndKomma(char* e, int q)
{
    const int zehn = 10;
    const int hundert = 100;
    const int zehntausend = 10000;
    const int sechsstellig = 999999; // the largest number of six digits
    static_assert(max <= sechsstellig, "zahlUndKomma writes at most six digits");
    const auto paar = [](char* s, int d) { std::memcpy(s, paare + (2 * d), 2); };
    const auto eine = [](char* s, int d) { *s = static_cast<char>('0' + d); };
    // The digits above the last four or two: one alone, or a pair.
    const auto anfang = [&](int d) {
        if (d < zehn) {
            eine(e, d);
            e += 1;
        } else {
            paar(e, d);
            e += 2;
        }
    };
    if (q < hundert) {
        anfang(q);
    } else if (q < zehntausend) {
        anfang(q / hundert);
        paar(e, q % hundert);
        e += 2;
    } else {
        anfang(q / zehntausend); // 1 to max / 10000: two digits at most
        const int rest = q % zehntausend;
        paar(e, rest / hundert);
        paar(e + 2, rest % hundert);
        e += 4;
    }
    *e = ',';
    return e + 1;
}

} // namespace

void prim(int p) { prim(p, einsUndNull()); }

void prim(int p, bool bytes)
{
    // z[n] is true while n is a candidate and false once it is struck out as
    // a product. The sieve sets the entries 2 through p before it reads
    // them and touches no other; the list then writes its text over the
    // table's storage from z[0] on (below).
    bool z[max + 1];

    // An if, not std::min: for the if, g++ gives a limit above max its own
    // copy of the loops below, with max as a constant; std::min would change
    // how it compiles them.
    // NOLINTNEXTLINE(readability-use-std-min-max)
    if (p > max) { // callers keep to max; the table ends there whatever they pass
        p = max;
    }
    if (p >= 2) {
        std::fill_n(z + 2, p - 1, true); // entries 2 through p
    }

    // Strike every product i*j with 2 <= i <= p/2 and 2 <= j <= p/i, whether
    // i is prime or not, i outer and j inner. The stores bound the time:
    // four products a step while the fourth is <= p, then one at a time.
    // Once p/i is below 9 it takes each value quotient from 8 down to 2 for
    // a run of i, and the inner loop runs j from 2 through quotient, a count
    // the branch predictor learns, where a varying count would miss at every
    // exit.
    const int wenige = 8; // the largest p/i that the last loops take
    int i = 2;
    for (; i <= p / (wenige + 1); ++i) {
        int j = 2;
        for (; i * (j + 3) <= p; j += 4) {
            z[i * j] = z[i * (j + 1)] = z[i * (j + 2)] = z[i * (j + 3)] = false;
        }
        for (; i * j <= p; ++j) {
            z[i * j] = false;
        }
    }
    for (int quotient = wenige; quotient >= 2; --quotient) {
        for (; i <= p / quotient; ++i) { // here p/i is quotient
#pragma GCC unroll 8
            for (int j = 2; j <= quotient; ++j) {
                z[i * j] = false;
            }
        }
    }

    // List: the table is read in blocks of 64 entries from entry 2 on (0 and
    // 1 are never read), each gathered into a mask whose set bits are the
    // primes, lowest first. The text goes into the table's own storage, from
    // z[0] on, behind the reading, and is handed to cout in one call (glibc
    // writes it in three: 4096, 49152 and 2881 bytes through 100000). The
    // primes through n with their commas take at most n + 1 bytes (equal at
    // n = 3, 5, 7, 13 and 19, less for every other n through max), so the
    // text for the entries before n ends at or before z[n - 1], and each
    // entry is read before the text reaches it. That holds only while no
    // store goes past the comma just written, and while a block's mask is
    // complete before its text is written. The closing three bytes always
    // fit: below 2 they are z[0] to z[2].
    char* const text = reinterpret_cast<char*>(z); // char may alias the table
    char* e = text;                                // end of the text
    for (int n = 2; n <= p; n += block) {
        const int anzahl = std::min(block, p - n + 1); // fewer only in the last block
        for (std::uint64_t m = maske(z + n, anzahl, bytes); m != 0; m &= m - 1) {
            e = zahlUndKomma(e, n + niedrigstes(m));
        }
    }

    // Each prime goes out followed by a comma, and the line ends "\b \n" so a
    // terminal hides the last comma. A terminal itself gets the line without
    // that comma and without the backspace: at the right margin the cursor
    // stays on the comma's column and the backspace would hit the last digit.
    if (!ausgabeIstTerminal()) {
        *e++ = '\b';
        *e++ = ' ';
    } else if (e != text) {
        --e; // the comma after the last prime
    }
    *e++ = '\n';
    std::cout.write(text, e - text);
}
