#!/usr/bin/env bash
# Starts the real program on the test X server: one frameless window titled "Ovanta",
# closed through the window manager, exit code 0.
set -u
binary=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
"$binary" > "$home/out.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --pid "$pid" --name '^Ovanta$' 2>/dev/null | head -n1)
  [ -n "$wid" ] && break
  sleep 0.1
done
if [ -z "$wid" ]; then
  echo "no visible window titled Ovanta"; kill "$pid"; cat "$home/out.log"; exit 1
fi
count=$(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | wc -l)
[ "$count" -eq 1 ] || { echo "expected one visible window, found $count"; kill "$pid"; exit 1; }
# Frameless: the Motif hints ask the window manager for no decorations.
hints=$(xprop -id "$wid" _MOTIF_WM_HINTS)
echo "$hints"
echo "$hints" | grep -Eq '= (0x)?[23], 0x[0-9a-f]+, 0x0|= 2, 0, 0' || { echo "window is not frameless"; kill "$pid"; exit 1; }
if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT" 2>/dev/null || true; fi
wmctrl -i -c "$wid"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "ovanta did not end within 10 s of the close request"; kill -9 "$pid"; cat "$home/out.log"; exit 1
fi
wait "$pid"; rc=$?
cat "$home/out.log"
[ "$rc" -eq 0 ] || { echo "ovanta exited with $rc"; exit 1; }
echo "window shown, closed by the window manager, exit 0"
