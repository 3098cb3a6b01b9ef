#!/bin/bash
# wine.sh LAUNCHER SIEB_EXE start|stop, with WINEPREFIX set: the Wine warm-up
# of every test that runs sieb.exe. start ends a server that an earlier run
# left in that prefix (a window of its own would take a test's keys),
# starts one server for all the runs of the test and makes the prefix with
# a first run of sieb.exe; when sieb.exe does not run, it ends the server
# again, and so does a start that is interrupted. stop ends the server and
# every Wine process of the prefix, and removes the directory of the
# server's socket. The server's streams go to /dev/null: one that held a
# test's pipe open would make every run wait for it.
set -u
wine=$1 exe=$2
. "$(dirname "$0")/../gemeinsam.sh"
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
# Debian's Wine keeps the server's socket in $TMPDIR/wine-XXXXXX, whose name
# it writes into the prefix's file "wineserver", and leaves that directory
# behind when the server ends; the next server makes it again.
server_ende() {
    "$server" -k 2>/dev/null
    local name
    name=$(cat "$WINEPREFIX/wineserver" 2>/dev/null)
    case $name in wine-??????) rm -rf -- "${TMPDIR:-/tmp}/$name" ;; esac
}
case $3 in
start)
    server_ende
    bereit=0
    beim_ende '[ $bereit = 1 ] || server_ende'
    "$server" -p </dev/null >/dev/null 2>&1
    # The first start makes the prefix and may stall right after the
    # server's: one more try.
    for versuch in 1 2; do
        if echo 30 | timeout 120 "$wine" "$exe" 2>/dev/null | grep -q '29,'; then
            echo "Wine ready in $WINEPREFIX (try $versuch)"
            bereit=1
            exit 0
        fi
    done
    echo "FAIL: $exe does not run under $wine"
    exit 1
    ;;
stop)
    server_ende
    exit 0
    ;;
esac
echo "FAIL: wine.sh $3: start or stop?"
exit 1
