# Cross-builds sieb for Linux on 64-bit POWER, little-endian (ppc64el),
# with Debian's g++-powerpc64le-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-ppc64el --toolchain cmake/toolchains/powerpc64le-linux-gnu.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
