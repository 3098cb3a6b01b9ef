# Where the strike's loops lie: its inner loops run a million times a run,
# and with their heads at some offsets from a 32-byte boundary the whole
# run took 3 % longer. Any change elsewhere in the program moves them, so
# prim.cpp aligns its loop heads to 32 bytes, where the compiler takes the
# flag (g++, clang++; not MSVC).
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-falign-loops=32 sieb_align_loops)
if(sieb_align_loops)
  set_source_files_properties(src/prim.cpp PROPERTIES COMPILE_OPTIONS -falign-loops=32)
endif()
