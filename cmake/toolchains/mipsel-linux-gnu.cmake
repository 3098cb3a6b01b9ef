# Cross-builds sieb for Linux on 32-bit MIPS, little-endian (mipsel), with
# Debian's g++-mipsel-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-mipsel --toolchain cmake/toolchains/mipsel-linux-gnu.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET mipsel-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
