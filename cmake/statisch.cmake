# How sieb is linked. Statically, the program starts without loading and
# relocating the C++ library (bench/README.md has what that saves).
# static-pie keeps address randomisation; dropping the library's unused
# sections keeps fewer pages to map. Each flag is used only where the
# toolchain takes it (Apple's linker takes neither, and macOS links
# dynamically; so do the cross builds whose C library has no rcrt1.o,
# static-pie's start: on Debian 12 all but arm64 and i386); the sanitizers
# cannot take them. With mingw-w64, -static leaves sieb.exe
# needing only the DLLs that every Windows has.
#
# SIEB_IST_STATISCH says whether sieb came out statically linked: the
# package reads it, and so do the builds that test this one (a cached
# result). sieb_statisch_linken(TARGET) links another program as sieb is
# linked, without sieb's start order and the program's own hardening: the
# model test and korpus, so that they run on the other platforms without
# their libraries. The code of siebkern they test is compiled as in sieb.
include(CheckLinkerFlag)
include(CheckCXXSourceCompiles)
include(CMakePushCheckState)
set(sieb_statisch_optionen "")
set(SIEB_IST_STATISCH OFF CACHE INTERNAL "sieb is linked statically")
set(SIEB_STARTREIHENFOLGE "" CACHE INTERNAL "the start order that lld links sieb with")
function(sieb_statisch_linken ziel)
  set_target_properties(${ziel} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_options(${ziel} PRIVATE ${sieb_statisch_optionen})
endfunction()

# The probes are quiet, since a probe that fails reads like an error;
# configure says in one line how sieb is linked where that is not the usual.
if(SIEB_STATISCH AND NOT (SIEB_SANITIZER OR SIEB_FUZZER) AND NOT MSVC)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_QUIET ON)
  if(WIN32)
    check_linker_flag(CXX -static sieb_static)
  else()
    check_linker_flag(CXX -static-pie sieb_static_pie)
  endif()
  check_linker_flag(CXX -Wl,--gc-sections sieb_gc_sections)
  if(sieb_static)
    set(sieb_statisch_optionen -static)
  elseif(sieb_static_pie)
    set_target_properties(siebkern PROPERTIES POSITION_INDEPENDENT_CODE ON)
    set(sieb_statisch_optionen -static-pie)
  endif()
  if(sieb_statisch_optionen)
    set(SIEB_IST_STATISCH ON CACHE INTERNAL "sieb is linked statically")
  else()
    message(STATUS "this toolchain does not link statically: sieb links dynamically")
  endif()
  if(sieb_gc_sections)
    list(APPEND sieb_statisch_optionen -Wl,--gc-sections)
  endif()

  # Where lld is installed, it links sieb with the start order
  # (cmake/startreihenfolge/README.md says what it is, why, and which file
  # configure takes). Code and read-only data stay on separate pages, as with
  # GNU ld. Configure says in one line which linker links.
  if(SIEB_LLD AND sieb_static_pie)
    check_linker_flag(CXX -fuse-ld=lld sieb_lld)
    if(NOT sieb_lld)
      message(STATUS "lld not found (-fuse-ld=lld): GNU ld links sieb, without the start order")
    else()
      string(REGEX MATCH "^[0-9]+" version "${CMAKE_CXX_COMPILER_VERSION}")
      set(ordner ${CMAKE_CURRENT_LIST_DIR}/startreihenfolge)
      set(SIEB_STARTREIHENFOLGE_DATEI ${ordner}/${CMAKE_CXX_COMPILER_ID}-${version}.txt
          CACHE INTERNAL "the start order of this toolchain, which erzeugen.sh writes")
      set(startreihenfolge ${SIEB_STARTREIHENFOLGE_DATEI})
      if(NOT EXISTS ${startreihenfolge})
        file(GLOB dateien RELATIVE ${ordner} ${ordner}/${CMAKE_CXX_COMPILER_ID}-*.txt)
        set(abstand "")
        if(NOT dateien)
          file(GLOB dateien RELATIVE ${ordner} ${ordner}/GNU-*.txt)
          set(version 1000)
        endif()
        foreach(datei ${dateien})
          string(REGEX MATCH "[0-9]+" v ${datei})
          math(EXPR d "${version} - ${v}")
          string(REGEX REPLACE "^-" "" d ${d})
          if(abstand STREQUAL "" OR d LESS abstand OR (d EQUAL abstand AND v GREATER naechste))
            set(abstand ${d})
            set(naechste ${v})
            set(startreihenfolge ${ordner}/${datei})
          endif()
        endforeach()
        get_filename_component(eigene ${SIEB_STARTREIHENFOLGE_DATEI} NAME)
        get_filename_component(genommen ${startreihenfolge} NAME)
        message(STATUS "no start order ${eigene} for this toolchain: lld links sieb with ${genommen}")
      endif()
      set(SIEB_STARTREIHENFOLGE ${startreihenfolge} CACHE INTERNAL "the start order that lld links sieb with")
      target_link_options(sieb PRIVATE -fuse-ld=lld -Wl,-z,separate-code -Wl,--symbol-ordering-file=${startreihenfolge}
                          -Wl,--no-warn-symbol-ordering)
      set_property(TARGET sieb APPEND PROPERTY LINK_DEPENDS ${startreihenfolge})
      # Relative relocations packed (DT_RELR): the start reads the addresses
      # it relocates from a bitmap instead of one 24-byte entry each, fewer
      # pages to read. A static-pie relocates itself with the C library's
      # code, which reads DT_RELR from glibc 2.36 on; the probe checks the
      # library's version, not only the link.
      cmake_push_check_state(RESET)
      set(CMAKE_REQUIRED_QUIET ON)
      set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie -fuse-ld=lld -Wl,--pack-dyn-relocs=relr)
      check_cxx_source_compiles([[
        #include <cstdio>
        #if !defined(__GLIBC__) || __GLIBC__ < 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ < 36)
        #error "this C library's static-pie start does not read DT_RELR"
        #endif
        int main() { return std::puts(""); }
      ]] sieb_relr)
      cmake_pop_check_state()
      if(sieb_relr)
        target_link_options(sieb PRIVATE -Wl,--pack-dyn-relocs=relr)
        message(STATUS "lld links sieb, with the start order and packed relocations (RELR)")
      else()
        message(STATUS "lld links sieb, with the start order; this C library takes no packed relocations (RELR)")
      endif()
    endif()
  elseif(sieb_static_pie)
    message(STATUS "SIEB_LLD is OFF: GNU ld links sieb, without the start order")
  endif()
  cmake_pop_check_state()
endif()
sieb_statisch_linken(sieb)
