#!/usr/bin/env bash
# Makes the folder browser's pictures in docs/screens: the page of thumbnails, the marked one's
# button strip close up, the single view and its control panel, and the folder chooser. The
# browsers' end-to-end tests run under Xvfb with openbox and save them.
# Usage: bash tools/picture_browser_screens.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target app_x11_tests
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
mkdir -p "$root/docs/screens"
OVANTA_SCREENSHOTS="$root/docs/screens" ASAN_OPTIONS=detect_leaks=0 \
  "$build/tests/app_x11_tests" \
  --gtest_filter='PictureBrowsersOnX11.TheToolsMenuBrowsesATypedFolderAndKeepsItFirstInTheRecentList:PictureBrowsersOnX11.KeysOpenStepAndWorkTheSingleViewAndARightClickCopiesAPath'
for name in picture-browser-chooser picture-browser-page picture-browser-strip picture-browser-single-view \
            picture-browser-control-panel; do
  echo "$root/docs/screens/$name.png"
done
