#include <algorithm>
#include <charconv>
#include <iostream>

#include <unistd.h>

#include "sieb.h"

void prim(int p)
{
    // z[n] is true while n is a candidate and false once it is struck out as
    // a product. Only the entries 2 through p are written, and before they are read.
    bool z[max + 1];

    if (p >= 2)
        std::fill(z + 2, z + p + 1, true);

    // Strike every product i*j with 2 <= i <= p/2 and 2 <= j <= p/i, whether
    // i is prime or not: k steps through i*2, i*3, ... while it stays <= p.
    for (int i = 2; i <= p / 2; ++i)
        for (int k = 2 * i; k <= p; k += i)
            z[k] = false;

    // Each prime goes out followed by a comma, and the line ends "\b \n" so a
    // terminal hides the last comma. A terminal itself gets the line without
    // that comma and without the backspace: at the right margin the cursor
    // stays on the comma's column and the backspace would hit the last digit.
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    char a[16384]; // list text not yet handed to cout
    char* e = a;   // end of that text
    for (int i = 2; i <= p; ++i) {
        if (!z[i])
            continue;
        if (a + sizeof a - e < 16) { // keep room for a number, its comma and the line end
            std::cout.write(a, e - a);
            e = a;
        }
        e = std::to_chars(e, a + sizeof a, i).ptr;
        *e++ = ',';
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
