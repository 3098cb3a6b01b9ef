#include <climits>
#include <iostream>

#include "sieb.h"

int eingabe(int& p)
{
    p = 0;                                     // a read that fails before the first digit leaves p as it is
    std::cin.unsetf(std::ios_base::basefield); // no preset base: the prefix decides
    const bool gelesen = static_cast<bool>(std::cin >> p);
    if (p > max) { // also a number too large for int: the read then fails and stores INT_MAX
        p = max;
        std::cerr << "Fehler: Die Zahl ist groesser als " << max << "; ausgegeben werden die Primzahlen bis "
                  << max << ".\n";
        return 1;
    }
    if (!gelesen && p != INT_MIN) { // INT_MIN: too small for int, an ordinary limit below 2; else p is 0
        std::cerr << "Fehler: keine gueltige Zahl eingegeben.\n";
        return 1;
    }
    return 0;
}
