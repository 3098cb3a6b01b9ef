// A stream buffer that feeds a stream (cin, in the tests) from bytes in
// memory and tells how many of them were consumed.
#ifndef EINGABEPUFFER_H
#define EINGABEPUFFER_H

#include <cstddef>
#include <streambuf>

class Eingabepuffer : public std::streambuf {
public:
    Eingabepuffer(const char* s, std::size_t n) { neu(s, n); }
    void neu(const char* s, std::size_t n)
    {
        char* b = const_cast<char*>(s);
        setg(b, b, b + n);
    }
    std::size_t verbraucht() const { return static_cast<std::size_t>(gptr() - eback()); }
};

#endif
