#include <climits>
#include <iostream>

#include "sieb.h"

Gelesen eingabe(int& p)
{
    p = 0;                                     // a read that fails before the first digit leaves p as it is
    std::cin.unsetf(std::ios_base::basefield); // no preset base: the prefix decides
    const bool gelesen = static_cast<bool>(std::cin >> p);
    if (p > max) { // also a number too large for int: the read then fails and stores INT_MAX
        p = max;
        return Gelesen::zuGross;
    }
    if (!gelesen && p != INT_MIN) { // INT_MIN: too small for int, an ordinary limit below 2; else p is 0
        return Gelesen::keineZahl;
    }
    return Gelesen::zahl;
}
