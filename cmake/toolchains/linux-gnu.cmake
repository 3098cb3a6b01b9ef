# Shared by the toolchain files for Linux on other processors, each named
# after the triplet of Debian's cross compiler for it and setting
# SIEB_TRIPLET to that before it includes this file: the compilers
# (g++-<triplet>), their libraries under /usr/<triplet>, and qemu-user as
# the launcher for running what is built, named directly, since
# binfmt_misc need not be mounted: qemu-<processor> from Debian's qemu-user
# (static programs from Debian 13 on), else qemu-<processor>-static from
# Debian 12's qemu-user-static.
#
# Each triplet with CMake's name for its processor, Debian's name for the
# architecture (the tests and the package are named after it) and the
# qemu-user program that runs it; armhf and armel both run under qemu-arm,
# the name Debian 12 and 13 both have. A triplet missing here stops
# configure.
set(sieb_linux_ziele
    "aarch64-linux-gnu aarch64 arm64 qemu-aarch64"
    "arm-linux-gnueabi armv5tel armel qemu-arm"
    "arm-linux-gnueabihf armv7l armhf qemu-arm"
    "i686-linux-gnu i686 i386 qemu-i386"
    "mips64el-linux-gnuabi64 mips64 mips64el qemu-mips64el"
    "mipsel-linux-gnu mips mipsel qemu-mipsel"
    "powerpc64le-linux-gnu ppc64le ppc64el qemu-ppc64le"
    "riscv64-linux-gnu riscv64 riscv64 qemu-riscv64"
    "s390x-linux-gnu s390x s390x qemu-s390x")
set(ziel "")
foreach(eintrag IN LISTS sieb_linux_ziele)
  string(REPLACE " " ";" eintrag "${eintrag}")
  list(GET eintrag 0 t)
  if(t STREQUAL "${SIEB_TRIPLET}")
    set(ziel "${eintrag}")
  endif()
endforeach()
if(NOT ziel)
  message(FATAL_ERROR "cmake/toolchains/linux-gnu.cmake knows no processor for the triplet '${SIEB_TRIPLET}' "
                      "(SIEB_TRIPLET): add it to sieb_linux_ziele there, with Debian's architecture and qemu-user's program.")
endif()
list(GET ziel 1 CMAKE_SYSTEM_PROCESSOR)
list(GET ziel 2 debian)
list(GET ziel 3 qemu)
set(SIEB_DEBIAN_ARCHITEKTUR ${debian} CACHE INTERNAL "Debian's name for the architecture built for")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${SIEB_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${SIEB_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${SIEB_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(SIEB_QEMU_PROGRAMM NAMES ${qemu} ${qemu}-static NO_CMAKE_FIND_ROOT_PATH)
if(SIEB_QEMU_PROGRAMM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SIEB_QEMU_PROGRAMM} CACHE FILEPATH "What runs the programs built here")
endif()
# Where a dynamically linked sieb finds its libraries under the emulator.
set(SIEB_LD_PREFIX /usr/${SIEB_TRIPLET} CACHE PATH "The target's library root, for QEMU_LD_PREFIX")
