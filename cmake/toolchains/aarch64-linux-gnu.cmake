# Cross-builds sieb for Linux on 64-bit Arm (arm64) with Debian's
# g++-aarch64-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-arm64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
