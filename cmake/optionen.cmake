# Every setting of the build, in one place; -D<NAME>=<value> on the cmake
# command line sets it. BUILD_TESTING (CTest's) builds the tests, on by
# default.
option(SIEB_STATIC "Link sieb statically where the toolchain can" ON)
option(SIEB_LLD "Link sieb with lld and its start order where lld is installed" ON)
option(SIEB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SIEB_FUZZ "Build the fuzzer for reading the limit (clang; with the sanitizers)" OFF)
option(SIEB_BENCH "Build the benchmarks (needs Google Benchmark)" OFF)
option(SIEB_GTEST "Build the tests that need GoogleTest (off for C++ libraries it was not built for)" ON)
option(SIEB_PRUEFUNGEN "Register CI's checks as ctest tests: those too slow or too heavy for the README's test \
command, each with the label of its check (ctest -L '^NAME$')" OFF)
set(SIEB_WINDOWS_BUILD "" CACHE PATH "A Windows build of sieb to run the end-to-end tests against (ctest -L windows)")
set(SIEB_WINDOWS_PROGRAMM "" CACHE FILEPATH "The sieb.exe to test, when not the Windows build's own")
set(SIEB_QEMU_BUILDS "" CACHE STRING "Builds of sieb for other processors to test under qemu-user (ctest -L qemu)")
