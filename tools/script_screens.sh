#!/usr/bin/env bash
# Makes docs/screens/script_*.png: the windows of a running script (cancel, error, pause, menu,
# the two input windows and the mouse-position window), under Xvfb with openbox.
# Usage: bash tools/script_screens.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target script_screens
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/script_screens" "$root/docs/screens"
