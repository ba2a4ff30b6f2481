#!/usr/bin/env bash
# Makes docs/screens/graphics_editor_crop_panel.png and graphics_editor_crop_hands.png: the
# end-to-end crop test run under Xvfb with openbox saves the editor with its crop panel and the
# four lines around the picture, and the three hand pointers of the crop zones.
# Usage: bash tools/graphics_editor_crop_screen.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target app_x11_tests
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
mkdir -p "$root/docs/screens"
OVANTA_SCREENS_DIR="$root/docs/screens" ASAN_OPTIONS=detect_leaks=0 \
  "$build/tests/app_x11_tests" --gtest_filter='EditorCropOnX11.*'
echo "$root/docs/screens/graphics_editor_crop_panel.png"
echo "$root/docs/screens/graphics_editor_crop_hands.png"
