# Cross-builds sieb for Linux on 32-bit Arm with soft floating point
# (armel, ARMv5) with Debian's g++-arm-linux-gnueabi; qemu-user runs it:
#   cmake -S . -B build-armel --toolchain cmake/toolchains/arm-linux-gnueabi.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
