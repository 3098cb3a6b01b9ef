# Every setting of the build, in one place; -D<NAME>=<value> on the cmake
# command line sets it. BUILD_TESTING (CTest's) builds the tests, on by
# default.
option(SIEB_STATISCH "Link sieb statically where the toolchain can" ON)
option(SIEB_LLD "Link sieb with lld and its start order where lld is installed" ON)
option(SIEB_SANITIZER "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SIEB_FUZZER "Build the fuzzer for reading the limit (clang; with the sanitizers)" OFF)
option(SIEB_BENCHMARKS "Build the benchmarks (needs Google Benchmark)" OFF)
option(SIEB_GOOGLETEST "Build the tests that need GoogleTest (off for C++ libraries it was not built for)" ON)
option(SIEB_PRUEFUNGEN "Register CI's checks as ctest tests: those too slow or too heavy for the README's test \
command, each with the label of its check (ctest -L '^NAME$')" OFF)
set(SIEB_WINDOWS_BUILD "" CACHE PATH "A Windows build of sieb to run the end-to-end tests against (ctest -L windows)")
set(SIEB_WINDOWS_PROGRAMM "" CACHE FILEPATH "The sieb.exe to test, when not the Windows build's own")
set(SIEB_QEMU_BUILDS "" CACHE STRING "Builds of sieb for other processors to test under qemu-user (ctest -L qemu)")

# The options' former names, kept for one release: one given on the
# command line or left in the cache sets its new name and is dropped from
# the cache, with a warning.
foreach(paar STATIC:STATISCH SANITIZE:SANITIZER FUZZ:FUZZER BENCH:BENCHMARKS GTEST:GOOGLETEST)
  string(REPLACE ":" ";" paar "${paar}")
  list(GET paar 0 alt)
  list(GET paar 1 neu)
  if(DEFINED CACHE{SIEB_${alt}})
    message(DEPRECATION "SIEB_${alt} is now called SIEB_${neu}: -DSIEB_${neu}=${SIEB_${alt}}")
    set_property(CACHE SIEB_${neu} PROPERTY VALUE "${SIEB_${alt}}")
    unset(SIEB_${alt} CACHE)
  endif()
endforeach()

# Set elsewhere, and named here:
# - the toolchain files (cmake/toolchains/) set, for the build they
#   configure, CMAKE_CROSSCOMPILING_EMULATOR (the launcher: qemu-user or
#   Wine, found as SIEB_QEMU_PROGRAMM or SIEB_WINE) and, for Linux on other
#   processors, SIEB_LD_PREFIX (the target's library root, which
#   QEMU_LD_PREFIX gets for a dynamically linked build);
# - cmake/statisch.cmake records SIEB_IST_STATISCH, whether sieb came out
#   statically linked, for the package and the builds that test this one;
# - where a program is found is cached under its own name: SIEB_GZIP,
#   SIEB_DPKG_ARCHITECTURE, and SIEB_HAT_<program> for the tests' programs.
# Not a setting of the build: SIEB_FUZZ_SECONDS in the environment of
# `bash .ci/run fuzz` is how long that check fuzzes, in seconds (60 if
# unset).
