#!/bin/bash
# wine.sh LAUNCHER SIEB_EXE start|stop, with WINEPREFIX set: starts one Wine
# server for all the runs of a test and makes the prefix with a first run of
# sieb.exe, or ends the server. The server's streams go to /dev/null: one
# that held a test's pipe open would make every run wait for it.
set -u
wine=$1 exe=$2
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
case $3 in
start)
    "$server" -p </dev/null >/dev/null 2>&1
    # The first start makes the prefix and may stall right after the
    # server's: one more try.
    for versuch in 1 2; do
        if echo 30 | timeout 120 "$wine" "$exe" 2>/dev/null | grep -q '29,'; then
            echo "Wine ready in $WINEPREFIX (try $versuch)"
            exit 0
        fi
    done
    echo "FAIL: $exe does not run under $wine"
    exit 1
    ;;
stop)
    "$server" -k 2>/dev/null
    exit 0
    ;;
esac
