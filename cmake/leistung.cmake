# The figures the test leistung (tests/binaer/leistung.sh) sets its
# instruction budget and its bound on the page faults from, one pair per
# toolchain: the compiler with its major version, and the C library, each
# measured on the Debian release named with the README's build: the
# instructions the test counted, and the highest median of its page faults
# seen. SIEB_LEISTUNG is the pair of this toolchain, or empty where none was
# measured (the test then skips: another toolchain's program would be held
# to figures it was not measured at); SIEB_WERKZEUG names the toolchain.
# bench/run.sh reads both from the cache.
set(leistung_GNU-12_glibc-2.36 2858230 84) # Debian 12
set(leistung_GNU-14_glibc-2.41 2825955 82) # Debian 13

string(REGEX MATCH "^[0-9]+" version "${CMAKE_CXX_COMPILER_VERSION}")
set(glibc "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  execute_process(COMMAND getconf GNU_LIBC_VERSION OUTPUT_VARIABLE glibc OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
set(SIEB_WERKZEUG "${CMAKE_CXX_COMPILER_ID} ${version} with ${glibc}"
    CACHE INTERNAL "the toolchain, as the figures of leistung name it")
string(REPLACE " " "-" schluessel "${CMAKE_CXX_COMPILER_ID}-${version}_${glibc}")
set(SIEB_LEISTUNG "${leistung_${schluessel}}" CACHE INTERNAL "the figures of leistung for this toolchain")
