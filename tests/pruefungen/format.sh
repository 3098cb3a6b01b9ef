#!/bin/bash
# The C and C++ files of the source tree $1 are formatted as .clang-format
# says.
. "$(dirname "$0")/quellbaum.sh"
dateien=(src/*.cpp src/*.h tests/*.h tests/*.cpp tests/*/*.cpp bench/*.cpp bench/*.c)
clang-format --dry-run --Werror "${dateien[@]}" || fail "clang-format would change the files above"
ende "clang-format: all ${#dateien[@]} files formatted"
