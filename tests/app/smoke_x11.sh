#!/usr/bin/env bash
# Starts the real program on the test X server: the frameless main window titled "Ovanta" and,
# on this first start, the welcome window beside it. Closed through the window manager, it
# asks "Shutdown ?"; "Shut Down" ends it with exit code 0.
set -u
binary=$1
source "$(dirname "$0")/../support/throwaway_home.sh"
trap 'rm -rf "$home"' EXIT
"$binary" > "$home/out.log" 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; cat "$home/out.log"; exit 1; }

find_window() {  # name pattern; prints the id of the first visible match within 10 s
  local wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}

wid=$(find_window '^Ovanta$') || fail "no visible window titled Ovanta"
find_window '^Ovanta - Welcome$' >/dev/null || fail "no welcome window on the first start"
count=$(xdotool search --all --onlyvisible --pid "$pid" --name '.' 2>/dev/null | wc -l)
[ "$count" -eq 2 ] || fail "expected the main and the welcome window, found $count"
# Frameless: the Motif hints ask the window manager for no decorations.
hints=$(xprop -id "$wid" _MOTIF_WM_HINTS)
echo "$hints"
echo "$hints" | grep -Eq '= (0x)?[23], 0x[0-9a-f]+, 0x0|= 2, 0, 0' || fail "window is not frameless"
if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT" 2>/dev/null || true; fi

wmctrl -i -c "$wid"
question=$(find_window '^Ovanta - Shutdown \?$') || fail "closing did not ask \"Shutdown ?\""
# The question is modal and takes the focus; Return presses its default button "Shut Down".
for _ in $(seq 1 50); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$question" ] && break
  xdotool windowactivate "$question" 2>/dev/null
  sleep 0.1
done
xdotool key --clearmodifiers Return
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running after \"Shut Down\""
wait "$pid"; rc=$?
cat "$home/out.log"
[ "$rc" -eq 0 ] || { echo "ovanta exited with $rc"; exit 1; }
echo "window shown beside the welcome window, closed by the window manager, confirmed, exit 0"
