# Cross-builds sieb for Linux on 32-bit x86 (i386), where long has 32 bits, with Debian's
# g++-i686-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-i386 --toolchain cmake/toolchains/i686-linux-gnu.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
