# The language and the warnings: standard C++17 with no compiler extensions,
# so that what builds here builds with every platform's usual toolchain, and
# the warnings of -Wall -Wextra -Wpedantic (MSVC: /W4).
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(MSVC)
  # One standalone sieb.exe: the C and C++ runtime linked in.
  set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
endif()

# sieb_warnungen: the warnings, for every target of sieb's own (the program,
# its tests, the fuzzer and the benchmarks) and for nothing else, such as the
# probes of the checks below. siebkern passes them on to what links it.
add_library(sieb_warnungen INTERFACE)
if(MSVC)
  target_compile_options(sieb_warnungen INTERFACE /W4 /wd4068) # 4068: the unroll hint in prim is for g++ and clang
else()
  target_compile_options(sieb_warnungen INTERFACE -Wall -Wextra -Wpedantic)
endif()
