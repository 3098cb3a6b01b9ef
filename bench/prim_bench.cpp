// prim alone, in process: the sieve and the formatting of the list line,
// with cout writing into a buffer that discards everything.
#include <iostream>

#include <benchmark/benchmark.h>

#include "sieb.h"

namespace {

class Weg : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_prim(benchmark::State& state)
{
    Weg weg;
    std::streambuf* vorher = std::cout.rdbuf(&weg);
    const int p = static_cast<int>(state.range(0));
    for (auto _ : state)
        prim(p);
    std::cout.rdbuf(vorher);
}

} // namespace

BENCHMARK(BM_prim)->Arg(100)->Arg(1000)->Arg(10000)->Arg(max)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
