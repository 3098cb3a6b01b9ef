#!/bin/bash
# clang-tidy over the sources of the source tree $1, with the compile
# commands of the build $2 (configured with clang++ and
# -DCMAKE_EXPORT_COMPILE_COMMANDS=ON) and the checks of .clang-tidy, where
# every warning is an error.
. "$(dirname "$0")/quellbaum.sh"
set -o pipefail
b=$2
# Only what fails the check is shown: clang-tidy counts on standard error
# the warnings it found in system headers and suppressed.
clang-tidy --quiet -p "$b" src/*.cpp 2> >(grep -Ev '^[0-9]+ warnings? generated\.$' >&2) ||
    fail "clang-tidy found something (above)"
anzahl=$(clang-tidy --list-checks -p "$b" src/main.cpp | grep -c '^    ') || fail "clang-tidy lists no checks"
ende "clang-tidy: $anzahl checks, nothing found"
