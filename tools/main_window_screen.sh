#!/usr/bin/env bash
# Makes docs/screens/main_window.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills (25 slots and a full first sheet), its window enlarged so that
# it snaps to whole cells.
# Usage: bash tools/main_window_screen.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target ovanta ovanta_store_generator_tool
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
home=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  stop_xvfb
  rm -rf "$home"
}
trap cleanup EXIT
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
"$build/tools/ovanta_store_generator" "$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/Clip_Data" \
  --sheets 1 --history 0 >/dev/null
ASAN_OPTIONS=detect_leaks=0 "$build/src/app/ovanta" >"$home/out.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --pid "$pid" --name '^Ovanta$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window" >&2; cat "$home/out.log" >&2; exit 1; }
xdotool windowmove "$wid" 20 20 windowsize "$wid" 1100 700
sleep 1.5
mkdir -p "$root/docs/screens"
import -window "$wid" "$root/docs/screens/main_window.png"
echo "$root/docs/screens/main_window.png"
