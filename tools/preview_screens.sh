#!/usr/bin/env bash
# Makes docs/screens/preview_text.png and preview_thumbnail.png: the clip preview window for a
# text clip and a picture clip of a generated store, under Xvfb with openbox.
# Usage: bash tools/preview_screens.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target preview_screens
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/preview_screens" "$root/docs/screens"
