#!/bin/bash
# clang-tidy over the sources of the source tree $1, with the compile
# commands of the build $2 (configured with clang++ and
# -DCMAKE_EXPORT_COMPILE_COMMANDS=ON) and the checks of .clang-tidy, where
# every warning is an error.
set -u
set -o pipefail
quelle=$1 b=$2
. "$(dirname "$0")/gemeinsam.sh"
cd "$quelle" || exit 1
# Only what fails the check is shown: clang-tidy counts on standard error
# the warnings it found in system headers and suppressed.
clang-tidy --quiet -p "$b" src/*.cpp 2> >(grep -Ev '^[0-9]+ warnings? generated\.$' >&2) ||
    fail "clang-tidy found something (above)"
anzahl=$(clang-tidy --list-checks -p "$b" src/main.cpp | grep -c '^    ') || fail "clang-tidy lists no checks"
ende "clang-tidy: $anzahl checks, nothing found"
