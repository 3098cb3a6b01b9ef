#!/bin/bash
# cppcheck over the sources of the source tree $1.
set -u
quelle=$1
. "$(dirname "$0")/gemeinsam.sh"
cd "$quelle" || exit 1
cppcheck --enable=warning,style,performance,portability --std=c++17 --error-exitcode=1 --quiet -I src src/ ||
    fail "cppcheck found something (above)"
ende "cppcheck: nothing found"
