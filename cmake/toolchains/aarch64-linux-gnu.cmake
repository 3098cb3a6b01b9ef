# Cross-builds sieb for Linux on 64-bit Arm (arm64) with Debian's
# g++-aarch64-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-aarch64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake -DBUILD_TESTING=OFF
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SIEB_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
