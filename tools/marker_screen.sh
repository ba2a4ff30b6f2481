#!/usr/bin/env bash
# Makes docs/screens/keyboard_marker.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills, with the keyboard marker over the cell numbers and the jump box.
# Usage: bash tools/marker_screen.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target marker_screen ovanta_store_generator_tool
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
home=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$home"
}
trap cleanup EXIT
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
"$build/tools/ovanta_store_generator" "$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/Clip_Data" \
  --sheets 1 --history 0 >/dev/null
mkdir -p "$root/docs/screens"
ASAN_OPTIONS=detect_leaks=0 "$build/tools/marker_screen" "$root/docs/screens"
