#!/usr/bin/env bash
# Makes docs/screens/graphics_editor_drawing_surface.png and graphics_editor_shape_panel.png: the
# end-to-end test of the editor's drawn items run under Xvfb with openbox saves the drawing surface
# with a closed figure and the editor with a shape item in its shape panel.
# Usage: bash tools/graphics_editor_drawing_screen.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target app_x11_tests
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
mkdir -p "$root/docs/screens"
unset QT_QPA_PLATFORM
OVANTA_SCREENSHOTS="$root/docs/screens" ASAN_OPTIONS=detect_leaks=0 \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  "$build/tests/app_x11_tests" --gtest_filter='EditorDrawingOnX11.*'
echo "$root/docs/screens/graphics_editor_drawing_surface.png"
echo "$root/docs/screens/graphics_editor_shape_panel.png"
