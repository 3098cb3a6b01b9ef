// The one comparison of the reading of the limit with its model, which the
// enumeration of short inputs and the fuzzer share: the program's own
// reading (eingabe, on cin) against the model, on the same bytes.
#ifndef MODELLVERGLEICH_H
#define MODELLVERGLEICH_H

#include <iostream>
#include <string>

#include "eingabepuffer.h"
#include "modell.h"
#include "sieb.h"

// Reads the limit from the bytes s as the program does, into p, and gives
// what differs from the model in the limit, what the reading reports and
// how many bytes it consumed, or "" when nothing does.
inline std::string abweichungVomModell(const std::string& s, int& p)
{
    const Erwartung soll = modell(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    Eingabepuffer puffer(s.data(), s.size());
    std::streambuf* vorher = std::cin.rdbuf(&puffer);
    std::cin.clear();
    p = -7; // eingabe must give p a value whatever the input
    const Gelesen gelesen = eingabe(p);
    std::cin.rdbuf(vorher);
    if (p == soll.grenze && gelesen == soll.gelesen && puffer.verbraucht() == soll.verbraucht)
        return "";
    const auto text = [](int grenze, Gelesen g, std::size_t verbraucht) {
        return std::to_string(grenze) + ", " + std::to_string(static_cast<int>(g)) + ", " +
            std::to_string(verbraucht);
    };
    return "model limit, result, consumed " + text(soll.grenze, soll.gelesen, soll.verbraucht) +
        "; program " + text(p, gelesen, puffer.verbraucht());
}

#endif
