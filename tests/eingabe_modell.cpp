// The reading of the limit, as the program does it, against the model of
// the reading rules, for every short input: the limit, what the reading
// reports and how many characters it consumed. It needs no test framework,
// so that it also runs with C++ libraries that GoogleTest was not built for.
#include <cstdio>
#include <iostream>
#include <string>

#include "eingaben.h"
#include "modell.h"
#include "sieb.h"

namespace {

// The program's reading of s against the model's: what differs, or "".
std::string vergleiche(Eingabe& puffer, const std::string& s)
{
    const Erwartung soll = modell(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    puffer.neu(s.data(), s.size());
    std::cin.clear();
    int p = -7;
    const Gelesen ergebnis = eingabe(p);
    if (p == soll.grenze && ergebnis == soll.ergebnis && puffer.gelesen() == soll.gelesen)
        return "";
    const auto text = [](int grenze, Gelesen g, std::size_t gelesen) {
        return std::to_string(grenze) + ", " + std::to_string(static_cast<int>(g)) + ", " +
            std::to_string(gelesen);
    };
    return "model limit, result, read " + text(soll.grenze, soll.ergebnis, soll.gelesen) + "; program " +
        text(p, ergebnis, puffer.gelesen());
}

} // namespace

int main()
{
    Eingabe puffer("", 0);
    std::streambuf* cin0 = std::cin.rdbuf(&puffer);
    const auto pruefe = [&](const std::string& s) { return vergleiche(puffer, s); };
    const long unterschiede = pruefeJede(ganzesAlphabet, 4, pruefe) + pruefeJede(praefixAlphabet, 6, pruefe);
    std::cin.rdbuf(cin0);
    std::printf("%ld differences from the model\n", unterschiede);
    return unterschiede == 0 ? 0 : 1;
}
