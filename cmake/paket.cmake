# The packages, made by cpack in the build tree: on Windows a zip of the
# installed folder (cpack -G ZIP), elsewhere the Debian package
# (cpack -G DEB). packaging/cpack.cmake finishes them when cpack runs.
set(CPACK_PACKAGE_NAME sieb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The sieb developers <sieb@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list the primes up to a limit with the sieve of Eratosthenes")
set(CPACK_STRIP_FILES ON)
set(CPACK_SIEB_PROGRAMM ${CMAKE_CURRENT_BINARY_DIR}/sieb${CMAKE_EXECUTABLE_SUFFIX})
set(CPACK_SIEB_BUILD ${CMAKE_CURRENT_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack.cmake)
set(CPACK_SIEB_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog)
# The modes in both packages are Debian's, not the umask's.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/modi.cmake)

if(WIN32)
  # sieb-<version>-win64.zip, its files at the top.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_SIEB_PROGRAMM_IM_PAKET sieb.exe)
  # Made again in a fixed order and time zone: the same bytes from any build.
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/zip.cmake)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR DEB)
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Asks in German for a limit, reads one integer from standard input and\n"
       "writes every prime from 2 through it, at most 100000, on one line,\n"
       "separated by commas. The primes are found with the sieve of\n"
       "Eratosthenes. The limit may be written in decimal, in octal with a\n"
       "leading 0 or in hexadecimal with 0x. Through a pipe the list stands on\n"
       "the last line, after the prompt; the manual page, sieb(1), is in German.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SIEB_PROGRAMM_IM_PAKET usr/${CMAKE_INSTALL_BINDIR}/sieb)

# The package's architecture is the one sieb is built for, which in a cross
# build is not the machine's own: Debian's name for the compiler's target
# (aarch64-linux-gnu is arm64). Where it cannot be told, cpack stops.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE ziel OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
find_program(SIEB_DPKG_ARCHITECTURE dpkg-architecture)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "")
if(ziel AND SIEB_DPKG_ARCHITECTURE)
  execute_process(COMMAND ${SIEB_DPKG_ARCHITECTURE} -t ${ziel} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(CPACK_SIEB_ZIEL "${ziel}")

# Linked statically, the package carries the C library in its binary: its
# control file names the library's source in Built-Using, which CPack
# cannot write itself, so packaging/built-using.cmake adds it to the built
# package (from the libc.a this compiler links).
if(SIEB_IST_STATISCH)
  set(CPACK_SIEB_CXX ${CMAKE_CXX_COMPILER})
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/built-using.cmake)
endif()

# A dynamically linked cross build needs the target's libraries in Depends,
# and dpkg-shlibdeps knows only the libraries installed for this machine's
# architecture. The cross toolchain's libraries belong to packages named
# after the target (libc6-s390x-cross); their shlibs files give the
# dependencies, under the names of the target's own packages (libc6).
if(CMAKE_CROSSCOMPILING AND NOT SIEB_IST_STATISCH)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_SIEB_FREMDE_BIBLIOTHEKEN ON)
  set(CPACK_SIEB_OBJDUMP ${CMAKE_OBJDUMP})
  set(CPACK_SIEB_BIBLIOTHEKEN ${CMAKE_FIND_ROOT_PATH})
endif()
include(CPack)
