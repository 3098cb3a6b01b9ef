# The language and the warnings: standard C++17 with no compiler extensions,
# so that what builds here builds with every platform's usual toolchain, and
# every warning that -Wall -Wextra -Wpedantic (MSVC: /W4) knows.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(MSVC)
  add_compile_options(/W4 /wd4068) # 4068: the unroll hint in prim is for g++ and clang
  # One standalone sieb.exe: the C and C++ runtime linked in.
  set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
else()
  add_compile_options(-Wall -Wextra -Wpedantic)
endif()
