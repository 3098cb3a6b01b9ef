// Differential fuzzer for reading the limit: feeds arbitrary bytes to the
// dialogue as standard input and compares what sieb does (the limit handed
// to prim, the list line, what the reading reports, how much input was
// read) with a model of the reading rules that works character by
// character, without stream extraction. Any difference aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "../modellvergleich.h"
#include "../primzahlen.h"
#include "sieb.h"

namespace {

// The list line for limit p, cut from the one for max, which is built once
// from primes found by trial division.
std::string erwarteteListe(int p)
{
    static const std::string ganz = listenzeile(max); // every prime through max, each with its comma
    static const std::vector<std::size_t> ende = [] { // ende[q]: where the list through q ends
        std::vector<std::size_t> v(max + 1, 0);
        std::size_t nach = 0; // after the comma of the last prime seen
        for (int q = 2; q <= max; ++q) {
            const std::string eintrag = std::to_string(q) + ",";
            if (ganz.compare(nach, eintrag.size(), eintrag) == 0)
                nach += eintrag.size();
            v[static_cast<std::size_t>(q)] = nach;
        }
        return v;
    }();
    return ganz.substr(0, p < 2 ? 0 : ende[static_cast<std::size_t>(p)]) + "\b \n";
}

void abbruch(const char* was, const std::string& soll, const std::string& ist)
{
    std::fprintf(
        stderr, "difference in %s\nexpected: [%s]\nactual:   [%s]\n", was, soll.c_str(), ist.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // prim must see a pipe, not a terminal; libFuzzer reports on stderr.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string s(reinterpret_cast<const char*>(daten), n);
    std::stringbuf aus;
    std::stringbuf fehler;
    std::streambuf* cout0 = std::cout.rdbuf(&aus);
    std::streambuf* cerr0 = std::cerr.rdbuf(&fehler);
    int p = 0;
    const std::string abweichung = abweichungVomModell(s, p);
    if (abweichung.empty())
        prim(p);
    std::cout.rdbuf(cout0);
    std::cerr.rdbuf(cerr0);

    if (!abweichung.empty())
        abbruch("the reading", "the model's", abweichung);
    if (!fehler.str().empty())
        abbruch("standard error", "", fehler.str());
    if (aus.str() != erwarteteListe(p))
        abbruch("list line", erwarteteListe(p), aus.str());
    return 0;
}
