#!/usr/bin/env bash
# Makes docs/screens/picture_browser_photo_enhance.png: the end-to-end touch-up test run under Xvfb
# with openbox saves the folder browser's single view with the photo-enhance panel, its
# brightness slider moved.
# Usage: bash tools/picture_touch_up_screen.sh [build-dir]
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
  "$build/tests/app_x11_tests" --gtest_filter='PictureTouchUpOnX11.*'
echo "$root/docs/screens/picture_browser_photo_enhance.png"
