# Shared by the toolchain files for Linux on other processors, which set
# CMAKE_SYSTEM_PROCESSOR and SIEB_QEMU before they include it: Debian's
# cross compilers (g++-<processor>-linux-gnu), their libraries under
# /usr/<processor>-linux-gnu, and qemu-user as the launcher for running
# what is built, named directly, since binfmt_misc need not be mounted:
# qemu-<processor> from Debian's qemu-user (static programs from Debian 13
# on), else qemu-<processor>-static from Debian 12's qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(SIEB_QEMU_PROGRAMM NAMES ${SIEB_QEMU} ${SIEB_QEMU}-static NO_CMAKE_FIND_ROOT_PATH)
if(SIEB_QEMU_PROGRAMM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SIEB_QEMU_PROGRAMM} CACHE FILEPATH "What runs the programs built here")
endif()
# Where a dynamically linked sieb finds its libraries under the emulator.
set(SIEB_LD_PREFIX /usr/${triplet} CACHE PATH "The target's library root, for QEMU_LD_PREFIX")
