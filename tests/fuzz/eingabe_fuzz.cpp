// Differential fuzzer for reading the limit: reads each input's bytes with
// sieb's own reading (eingabe, on cin from a string buffer; main's dialogue
// around it is not run) and compares what it gives, the limit, what it
// reports and how many bytes it consumed, with a model of the reading rules
// that works character by character, without stream extraction. It also
// checks that the reading writes nothing to standard error. Any difference
// aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "../modellvergleich.h"

namespace {

// What the reading writes to cerr, collected for the whole run; the
// reports below go to stderr through stdio, past it.
std::stringbuf cerrPuffer;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::cerr.rdbuf(&cerrPuffer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    static std::string s; // keeps its storage from one input to the next
    s.assign(reinterpret_cast<const char*>(daten), n);
    int p = 0;
    const std::string abweichung = abweichungVomModell(s, p);
    if (!abweichung.empty()) {
        std::fprintf(stderr, "the reading differs from the model: %s\n", abweichung.c_str());
        std::abort();
    }
    if (cerrPuffer.in_avail() != 0) {
        std::fprintf(stderr, "the reading wrote to standard error: [%s]\n", cerrPuffer.str().c_str());
        std::abort();
    }
    return 0;
}
