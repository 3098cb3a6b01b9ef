# Sourced by the tests that need an X display: starts Xvfb on a free
# display, exports DISPLAY, and stops it on exit. $dir is a temporary
# directory of the test's own, removed on exit too.
dir=$(mktemp -d "${TMPDIR:-/tmp}/sieb-x.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$dir/display")
