# Cross-builds sieb for Linux on 32-bit Arm with hardware floating point
# (armhf, ARMv7) with Debian's g++-arm-linux-gnueabihf; qemu-user runs it:
#   cmake -S . -B build-armhf --toolchain cmake/toolchains/arm-linux-gnueabihf.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
