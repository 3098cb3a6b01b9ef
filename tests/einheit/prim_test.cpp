// prim's list line, byte for byte, against primes found by trial division.
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../primzahlen.h"
#include "sieb.h"

// Every call of a global operator new in this program is counted. Each
// replaceable form is replaced, plain, array, nothrow and aligned, so that
// every delete frees with free what a new here took with malloc or
// posix_memalign, whichever forms the libraries call.
static long aufrufeVonNew = 0;

namespace {

void* nimm(std::size_t n, std::size_t ausrichtung) noexcept
{
    ++aufrufeVonNew;
    n = n == 0 ? 1 : n;
    if (ausrichtung <= alignof(std::max_align_t))
        return std::malloc(n);
    void* q = nullptr;
    return posix_memalign(&q, ausrichtung, n) == 0 ? q : nullptr;
}
void* nimmOderWirf(std::size_t n, std::size_t ausrichtung)
{
    if (void* q = nimm(n, ausrichtung))
        return q;
    throw std::bad_alloc();
}
std::size_t zahl(std::align_val_t a) { return static_cast<std::size_t>(a); }

} // namespace

void* operator new(std::size_t n) { return nimmOderWirf(n, 0); }
void* operator new[](std::size_t n) { return nimmOderWirf(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return nimmOderWirf(n, zahl(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return nimmOderWirf(n, zahl(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return nimm(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return nimm(n, 0); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return nimm(n, zahl(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return nimm(n, zahl(a));
}
void operator delete(void* q) noexcept { std::free(q); }
void operator delete[](void* q) noexcept { std::free(q); }
void operator delete(void* q, std::size_t) noexcept { std::free(q); }
void operator delete[](void* q, std::size_t) noexcept { std::free(q); }
void operator delete(void* q, std::align_val_t) noexcept { std::free(q); }
void operator delete[](void* q, std::align_val_t) noexcept { std::free(q); }
void operator delete(void* q, std::size_t, std::align_val_t) noexcept { std::free(q); }
void operator delete[](void* q, std::size_t, std::align_val_t) noexcept { std::free(q); }
void operator delete(void* q, const std::nothrow_t&) noexcept { std::free(q); }
void operator delete[](void* q, const std::nothrow_t&) noexcept { std::free(q); }
void operator delete(void* q, std::align_val_t, const std::nothrow_t&) noexcept { std::free(q); }
void operator delete[](void* q, std::align_val_t, const std::nothrow_t&) noexcept { std::free(q); }

namespace {

// A stream buffer that collects what is written into storage reserved up
// front, so that writing to it allocates nothing.
class Sammler : public std::streambuf {
public:
    Sammler() { text.reserve(1 << 20); }
    std::string text;

protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof())
            text.push_back(static_cast<char>(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }
};

// Runs routine(p) (prim, unless another is given) with cout collected and
// file descriptor 1 pointing at `ziel`, which decides whether it sees a
// terminal.
std::string ausgabe(int p, int ziel, long* neu = nullptr, void (*routine)(int) = prim)
{
    std::cout.flush();
    const int alt = dup(STDOUT_FILENO);
    dup2(ziel, STDOUT_FILENO);
    Sammler s;
    std::streambuf* vorher = std::cout.rdbuf(&s);
    const long vor = aufrufeVonNew;
    routine(p);
    if (neu != nullptr)
        *neu = aufrufeVonNew - vor;
    std::cout.rdbuf(vorher);
    dup2(alt, STDOUT_FILENO);
    close(alt);
    return s.text;
}

// prim with the table read 64 entries at a time from its bytes, or one bool
// at a time, whatever prim itself would take here.
void ausBytes(int p) { prim(p, true); }
void jeBool(int p) { prim(p, false); }

const int limits[] = {-2147483647 - 1, -5, 0, 1, 2, 3, 4, 10, 17, 30, 97, 100, 99991, max};

// prim's output with file descriptor 1 on /dev/null: not a terminal.
class Prim : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GE(datei, 0); }
    void TearDown() override { close(datei); }
    std::string ausgabe(int p, long* neu = nullptr, void (*routine)(int) = prim) const
    {
        return ::ausgabe(p, datei, neu, routine);
    }
    const int datei = open("/dev/null", O_WRONLY);
};

} // namespace

TEST_F(Prim, ListetJedePrimzahlBisZurGrenzeMitKommaUndSchluss)
{
    for (int p : limits) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ausgabe(p), listenzeile(p));
    }
}

// Every limit through max, byte for byte. The strike changes loops where
// p/i drops below 9, and for small limits those last loops strike products
// that no other pair of factors does (49 is only 7*7); the list reads blocks
// of 64 entries and then the rest one by one, and writes its text into the
// table behind its reading, which holds only while the primes through p
// with their commas take at most p + 1 bytes.
TEST_F(Prim, JedeGrenzeBisMax)
{
#ifdef SIEB_SANITIZED
    const int jede = 7; // the sanitizers slow every call: all through 2000, then a sample
#else
    const int jede = 1;
#endif
    std::string soll;
    for (int p = 0; p <= max; ++p) {
        if (istPrim(p))
            soll += std::to_string(p) + ",";
        ASSERT_LE(soll.size(), static_cast<std::size_t>(p) + 1)
            << "the list text overtakes the table at " << p;
        if (p <= 2000 || p % jede == 0 || p == max) {
            ASSERT_EQ(ausgabe(p), soll + "\b \n") << "limit " << p;
        }
    }
}

// The table read one bool at a time, as where a true is not stored as the
// byte 1, gives the same line as from its bytes.
TEST_F(Prim, JedeArtDieTabelleZuLesenGibtDieselbeZeile)
{
    std::string soll;
    for (int p = 0; p <= 2000; ++p) {
        if (istPrim(p))
            soll += std::to_string(p) + ",";
        ASSERT_EQ(ausgabe(p, nullptr, jeBool), soll + "\b \n") << "limit " << p;
        ASSERT_EQ(ausgabe(p, nullptr, ausBytes), soll + "\b \n") << "limit " << p;
    }
    for (int p : limits) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ausgabe(p, nullptr, jeBool), listenzeile(p));
    }
}

TEST_F(Prim, UeberMaxBleibtDieTabelleBeiMax)
{
    for (int p : {max + 1, 2147483647}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ausgabe(p), listenzeile(max));
    }
}

TEST_F(Prim, BisMaxSind9592PrimzahlenDieLetzte99991)
{
    const std::string s = ausgabe(max);
    ASSERT_GE(s.size(), 3U);
    ASSERT_EQ(s.substr(s.size() - 3), "\b \n");
    int anzahl = 0;
    long vorige = 0;
    for (std::size_t a = 0; a < s.size() - 3;) {
        const std::size_t komma = s.find(',', a);
        ASSERT_NE(komma, std::string::npos);
        const long n = std::stol(s.substr(a, komma - a));
        EXPECT_GT(n, vorige); // ascending, none twice
        vorige = n;
        ++anzahl;
        a = komma + 1;
    }
    EXPECT_EQ(anzahl, 9592);
    EXPECT_EQ(vorige, 99991);
}

TEST(PrimTerminal, OhneLetztesKommaUndOhneRuecktaste)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_WRONLY | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    for (int p : limits) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ausgabe(p, terminal), listenzeile(p, true));
    }
    close(terminal);
    close(master);
}

TEST_F(Prim, AllokiertNichts)
{
    const long vor = aufrufeVonNew;
    int* volatile probe = new int(1); // the counter does see allocations
    delete probe;
    ASSERT_EQ(aufrufeVonNew, vor + 1);
    long neu = -1;
    const std::string s = ausgabe(max, &neu);
    EXPECT_EQ(neu, 0);
    EXPECT_EQ(s, listenzeile(max));
}
