# Cross-builds sieb.exe for 64-bit Windows with Debian's mingw-w64
# (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-mingw --toolchain cmake/toolchains/mingw-w64-x86_64.cmake -DBUILD_TESTING=OFF
# Wine, where it is installed, is the launcher for running what is built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# ld writes the time of the link into the PE header; without it, two builds
# of one commit give the same sieb.exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(SIEB_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(SIEB_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SIEB_WINE} CACHE FILEPATH "What runs the Windows programs here")
endif()
