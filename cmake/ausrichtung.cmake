# Where the strike's loops lie: its inner loops are the sieve's busiest
# code, and their speed depends on where their heads fall from a 32-byte
# boundary, which any change elsewhere in the program moves (bench/README.md
# has the figures). So prim.cpp aligns its loop heads to 32 bytes, where the
# compiler takes the flag (g++, clang++; not MSVC).
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-falign-loops=32 sieb_align_loops)
if(sieb_align_loops)
  set_source_files_properties(src/prim.cpp PROPERTIES COMPILE_OPTIONS -falign-loops=32)
endif()
