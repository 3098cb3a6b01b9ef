#!/bin/bash
# cppcheck over the sources of the source tree $1.
. "$(dirname "$0")/quellbaum.sh"
# From 2.11 on, cppcheck limits its analysis of branches unless told
# otherwise, and says so in a line that fails the check; 2.10 (Debian 12)
# has no limit and does not know the option.
niveau=()
cppcheck --help | grep -q -e '--check-level' && niveau=(--check-level=exhaustive)
cppcheck --enable=warning,style,performance,portability --std=c++17 "${niveau[@]}" --error-exitcode=1 --quiet -I src src/ ||
    fail "cppcheck found something (above)"
ende "cppcheck: nothing found"
