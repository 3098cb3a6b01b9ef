#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>

#include "sieb.h"

void prim(int p)
{
    // z[n] is true while n is a candidate and false once it is struck out as
    // a product. Only the entries 2 through p are written, and before they are read.
    bool z[max + 1];

    if (p > max) { // callers keep to max; the table ends there whatever they pass
        p = max;
    }
    if (p >= 2) {
        std::fill_n(z + 2, p - 1, true); // entries 2 through p
    }

    // Strike every product i*j with 2 <= i <= p/2 and 2 <= j <= p/i, whether
    // i is prime or not, i outer and j inner. The stores bound the time:
    // four products a step while the fourth is <= p, then one at a time.
    // Once p/i is below 9 it takes each value m from 8 down to 2 for a run of
    // i, and the inner loop runs j from 2 through m, a count the branch
    // predictor learns, where a varying count would miss at every exit.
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
    for (int m = wenige; m >= 2; --m) {
        for (; i <= p / m; ++i) { // here p/i is m
#pragma GCC unroll 8
            for (int j = 2; j <= m; ++j) {
                z[i * j] = false;
            }
        }
    }

    // Each prime goes out followed by a comma, and the line ends "\b \n" so a
    // terminal hides the last comma. A terminal itself gets the line without
    // that comma and without the backspace: at the right margin the cursor
    // stays on the comma's column and the backspace would hit the last digit.
    const bool terminal = ausgabeIstTerminal();
    const std::size_t puffer = 16384; // bytes handed to cout at a time
    const std::ptrdiff_t platz = 16;  // room for a number, its comma and the line end
    char a[puffer];                   // list text not yet handed to cout
    char* e = a;                      // end of that text
    // memchr finds the next candidate faster than a loop. It looks for the
    // byte that a true is stored as, which compilers fold to a constant.
    static_assert(sizeof(bool) == 1, "the table is scanned byte by byte");
    unsigned char wahr = 0;
    const bool t = true;
    std::memcpy(&wahr, &t, 1);
    const bool* const ende = z + std::max(p + 1, 2);
    const bool* q = z + 2;
    while ((q = static_cast<const bool*>(std::memchr(q, wahr, ende - q))) != nullptr) {
        if (a + puffer - e < platz) {
            std::cout.write(a, e - a);
            e = a;
        }
        e = std::to_chars(e, a + puffer, q - z).ptr;
        *e++ = ',';
        ++q;
    }
    if (!terminal) {
        *e++ = '\b';
        *e++ = ' ';
    } else if (e != a) {
        --e; // the comma after the last prime
    }
    *e++ = '\n';
    std::cout.write(a, e - a);
}
