# Cross-builds sieb for Linux on 64-bit RISC-V (riscv64) with Debian's
# g++-riscv64-linux-gnu; qemu-user runs it:
#   cmake -S . -B build-riscv64 --toolchain cmake/toolchains/riscv64-linux-gnu.cmake -DBUILD_TESTING=OFF
set(SIEB_TRIPLET riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
