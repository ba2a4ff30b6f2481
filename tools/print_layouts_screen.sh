#!/usr/bin/env bash
# Makes docs/screens/graphics_editor_print_panel.png: the end-to-end print layouts test run under
# Xvfb with openbox saves the editor with its print panel, quarters 3 and 6 chosen.
# Usage: bash tools/print_layouts_screen.sh [build-dir]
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
  "$build/tests/app_x11_tests" --gtest_filter='PrintLayoutsOnX11.*'
echo "$root/docs/screens/graphics_editor_print_panel.png"
