# Cross-builds sieb for Linux on 64-bit MIPS, little-endian, 64-bit ABI
# (mips64el) with Debian's g++-mips64el-linux-gnuabi64; qemu-user runs it:
#   cmake -S . -B build-mips64el --toolchain cmake/toolchains/mips64el-linux-gnuabi64.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
