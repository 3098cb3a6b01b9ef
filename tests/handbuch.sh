#!/bin/bash
# The manual page $1 renders without a warning.
if ! command -v man >/dev/null; then
    echo "SKIP: man is not installed (Debian: apt-get install man-db)"
    exit 77
fi
warnungen=$(MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
if [ -n "$warnungen" ]; then
    echo "FAIL: man --warnings:"
    echo "$warnungen"
    exit 1
fi
MANWIDTH=80 man -l "$1" 2>/dev/null | grep -q RUECKGABEWERT || { echo "FAIL: page does not render"; exit 1; }
echo "manual page renders without warnings"
