// The reading of the limit, as the program does it, against the model of
// the reading rules, for every short input: the limit, what the reading
// reports and how many characters it consumed. It needs no test framework,
// so that it also runs with C++ libraries that GoogleTest was not built for.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "eingaben.h"
#include "modell.h"
#include "sieb.h"

namespace {

long unterschiede = 0;

void alle(const std::string& a, std::size_t n)
{
    const auto anfang = std::chrono::steady_clock::now();
    long anzahl = 0;
    Eingabe puffer("", 0);
    std::streambuf* cin0 = std::cin.rdbuf(&puffer);
    jedeEingabe(a, n, [&](const std::string& s) {
        ++anzahl;
        const Erwartung soll = modell(reinterpret_cast<const unsigned char*>(s.data()), s.size());
        puffer.neu(s.data(), s.size());
        std::cin.clear();
        int p = -7;
        const Gelesen ergebnis = eingabe(p);
        if ((p != soll.grenze || ergebnis != soll.ergebnis || puffer.gelesen() != soll.gelesen) &&
            ++unterschiede <= 10) {
            std::printf("FAIL: input \"%s\": model limit %d, result %d, read %zu; program %d, %d, %zu\n",
                s.c_str(), soll.grenze, static_cast<int>(soll.ergebnis), soll.gelesen, p,
                static_cast<int>(ergebnis), puffer.gelesen());
        }
    });
    std::cin.rdbuf(cin0);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    std::printf(
        "%ld inputs up to length %zu over %zu characters: %.2f s\n", anzahl, n, a.size(), dauer.count());
}

} // namespace

int main()
{
    alle(ganzesAlphabet, 4);
    alle(praefixAlphabet, 6);
    std::printf("%ld differences from the model\n", unterschiede);
    return unterschiede == 0 ? 0 : 1;
}
