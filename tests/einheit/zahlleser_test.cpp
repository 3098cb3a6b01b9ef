// The reading of an integer with sieb's facet against libstdc++'s num_get,
// which takes characters as the C++ standard says: the same value, the same
// stream state and the same characters left unread, for every short input.
#include <climits>
#include <istream>
#include <string>

#include <gtest/gtest.h>

#include "../eingabepuffer.h"
#include "../jede_eingabe.h"
#include "sieb.h"

namespace {

// One stream reading with sieb's facet, one with the library's own num_get.
struct Leser {
    Eingabepuffer puffer {"", 0};
    std::istream strom {&puffer};
    explicit Leser(const std::locale& ort) { strom.imbue(ort); }

    // Reads a T from s with the base field b; gives the value, the state and
    // how many characters were consumed, as one text for the comparison.
    template<class T> std::string lies(const std::string& s, std::ios_base::fmtflags b)
    {
        puffer.neu(s.data(), s.size());
        strom.clear();
        strom.setf(b, std::ios_base::basefield);
        T v = 42; // stays when only white space comes
        strom >> v;
        return std::to_string(v) + " state " + std::to_string(strom.rdstate()) + " read " +
            std::to_string(puffer.verbraucht());
    }
};

Zahlleser zahlleser(1);

class ZahlleserWieLibstdcxx : public ::testing::Test {
protected:
    Leser facette {std::locale(std::locale::classic(), &zahlleser)};
    Leser bibliothek {std::locale::classic()};

    // Compares every input up to length n over a with the base field b.
    void alle(const std::string& a, std::size_t n, std::ios_base::fmtflags b)
    {
        EXPECT_EQ(pruefeJede(a, n,
                      [&](const std::string& s) {
                          const std::string soll = bibliothek.lies<int>(s, b);
                          const std::string ist = facette.lies<int>(s, b);
                          return ist == soll ? "" : "libstdc++ " + soll + ", facet " + ist;
                      }),
            0);
    }
};

} // namespace

TEST_F(ZahlleserWieLibstdcxx, JedeEingabeBisLaengeVierUeberDasGanzeAlphabet)
{
    alle(ganzesAlphabet, 4, std::ios_base::fmtflags());
}

TEST_F(ZahlleserWieLibstdcxx, JedeEingabeBisLaengeSechsUeberPraefixUndBasis)
{
    alle(praefixAlphabet, 6, std::ios_base::fmtflags());
}

// Every value of the base field: none, dec, oct and hex alone, and every
// combination of them, which the standard reads as decimal.
TEST_F(ZahlleserWieLibstdcxx, MitJederBasisVorgabe)
{
    const std::ios_base::fmtflags d = std::ios_base::dec;
    const std::ios_base::fmtflags o = std::ios_base::oct;
    const std::ios_base::fmtflags h = std::ios_base::hex;
    for (std::ios_base::fmtflags b : {std::ios_base::fmtflags(), d, o, h, d | o, d | h, o | h, d | o | h}) {
        SCOPED_TRACE(b);
        alle(ganzesAlphabet, 3, b);
    }
}

TEST_F(ZahlleserWieLibstdcxx, AnDenGrenzenVonIntUndLong)
{
    const std::string groesstes = std::to_string(LONG_MAX);
    const std::string kleinstes = std::to_string(LONG_MIN);
    for (const std::string& s : {std::string("2147483647"), std::string("2147483648"),
             std::string("-2147483648"), std::string("-2147483649"), groesstes, kleinstes, groesstes + "0",
             kleinstes + "0", std::string("18446744073709551615"), std::string("18446744073709551616"),
             std::string("0x7fffffffffffffff"), std::string("0x8000000000000000"),
             std::string("-0x8000000000000000"), std::string("-0x8000000000000001"),
             std::string("01777777777777777777777"), std::string("0x") + std::string(40, 'f') + "g",
             std::string(40, '9') + "x"}) {
        for (std::ios_base::fmtflags b :
            {std::ios_base::fmtflags(), std::ios_base::dec, std::ios_base::hex}) {
            SCOPED_TRACE(s);
            EXPECT_EQ(facette.lies<long>(s, b), bibliothek.lies<long>(s, b));
            EXPECT_EQ(facette.lies<int>(s, b), bibliothek.lies<int>(s, b));
        }
    }
}
