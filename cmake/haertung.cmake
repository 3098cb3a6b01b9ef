# Hardening. Debian 12's dpkg-buildflags (1.21) gives by default
# -fstack-protector-strong, -Wformat -Werror=format-security,
# -D_FORTIFY_SOURCE=2 and -Wl,-z,relro, and with hardening=+all also
# -Wl,-z,now (PIE is g++'s default). Beyond Debian 12: probes for a frame
# larger than a guard page (-fstack-clash-protection; prim's is) and
# indirect branch tracking (-fcf-protection). Each is used where the
# toolchain builds and links a probe with it, so that other toolchains
# (Apple's, mingw-w64's) build with what they take. SIEB_GEHAERTET says
# whether this build is hardened at all: the sanitizer builds are not.
# tests/binaer/haertung.sh reads each flag off the program, for every
# processor, and names a flag a compiler takes but does not apply there.
#
# sieb_haerten(TARGET) hardens the program and the library of its code
# (siebkern), and nothing else: the tests, the fuzzer and the benchmarks
# are compiled without it. A program that links siebkern links with the
# flags whose runtime its hardened objects need (libssp for mingw-w64's
# canaries), and no more.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CMakePushCheckState)
set(SIEB_GEHAERTET OFF)
set(sieb_haertung_uebersetzen "") # compiling the code
set(sieb_haertung_laufzeit "")    # linking objects compiled so
set(sieb_haertung_binden "")      # linking the program
if(NOT (SIEB_SANITIZER OR SIEB_FUZZER OR MSVC))
  set(SIEB_GEHAERTET ON)
  set(flags -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  if(WIN32)
    # Windows probes every frame larger than a page itself (___chkstk_ms),
    # and mingw-w64's g++ 12 fails with an internal error on prim's frame
    # under the flag.
    list(REMOVE_ITEM flags -fstack-clash-protection)
  endif()
  set(probe [[
    #include <cstring>
    int main(int argc, char** argv) { char b[64]; std::strcpy(b, argv[0]); return b[argc % 64]; }
  ]])
  set(abgelehnt "argument unused|unknown|unrecognized|not supported|ignoring")
  foreach(flag ${flags})
    string(MAKE_C_IDENTIFIER "sieb${flag}" ok)
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_FLAGS "-O2 ${flag}")
    check_cxx_source_compiles("${probe}" ${ok} FAIL_REGEX "${abgelehnt}")
    cmake_pop_check_state()
    if(${ok})
      # Also when linking: there the compiler driver adds the runtime a flag
      # needs.
      list(APPEND sieb_haertung_uebersetzen ${flag})
      list(APPEND sieb_haertung_laufzeit ${flag})
    endif()
  endforeach()
  # A format string that is not a literal, with no arguments, is an error,
  # as in Debian's builds.
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_FLAGS "-Wformat -Werror=format-security")
  check_cxx_source_compiles("${probe}" sieb_format_security FAIL_REGEX "${abgelehnt}")
  # Checked string functions need optimisation: not in Debug builds.
  set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2")
  check_cxx_source_compiles("${probe}" sieb_fortify FAIL_REGEX "${abgelehnt}")
  cmake_pop_check_state()
  if(sieb_format_security)
    list(APPEND sieb_haertung_uebersetzen -Wformat -Werror=format-security)
  endif()
  if(sieb_fortify)
    list(APPEND sieb_haertung_uebersetzen $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
         $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  foreach(flag -Wl,-z,relro -Wl,-z,now)
    string(MAKE_C_IDENTIFIER "sieb${flag}" ok)
    check_linker_flag(CXX ${flag} ${ok})
    if(${ok})
      list(APPEND sieb_haertung_binden ${flag})
    endif()
  endforeach()
endif()

# In the cache too, where the qemu tests of another build read it.
set(SIEB_GEHAERTET ${SIEB_GEHAERTET} CACHE INTERNAL "whether sieb is built hardened")

function(sieb_haerten ziel)
  target_compile_options(${ziel} PRIVATE ${sieb_haertung_uebersetzen})
  get_target_property(art ${ziel} TYPE)
  if(art STREQUAL "STATIC_LIBRARY")
    target_link_options(${ziel} INTERFACE ${sieb_haertung_laufzeit})
  else()
    target_link_options(${ziel} PRIVATE ${sieb_haertung_laufzeit} ${sieb_haertung_binden})
  endif()
endfunction()
