# Cross-builds sieb for Linux on IBM Z (s390x), big-endian, with Debian's
# g++-s390x-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-s390x --toolchain cmake/toolchains/s390x-linux-gnu.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
