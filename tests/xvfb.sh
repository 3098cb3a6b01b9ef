# Sourced by the tests that need an X display: starts Xvfb on a free
# display and exports DISPLAY; Xvfb ends with the test. $dir is a temporary
# directory of the test's own, removed at the end.
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"
verzeichnis dir x
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
beim_ende 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null'
warte_bis 60 test -s "$dir/display" ||
    { echo "FAIL: expected Xvfb to name its display within 60 s; its log:"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$dir/display")
