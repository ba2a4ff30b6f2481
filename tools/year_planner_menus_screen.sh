#!/usr/bin/env bash
# Makes docs/screens/year_planner_options.png and year_planner_highlight.png: the end-to-end test
# of the planner's menus run under Xvfb with openbox saves the planner with its Options menu open
# and the highlight dialog of a day.
# Usage: bash tools/year_planner_menus_screen.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target app_x11_tests
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
shots=$(mktemp -d)
unset QT_QPA_PLATFORM
OVANTA_SCREENSHOTS="$shots" ASAN_OPTIONS=detect_leaks=0 \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  "$build/tests/app_x11_tests" --gtest_filter='YearPlannerOnX11.EntriesAreDraggedRenamedEditedAndFound'
mkdir -p "$root/docs/screens"
for name in year_planner_options year_planner_highlight; do
  cp "$shots/$name.png" "$root/docs/screens/$name.png"
  echo "$root/docs/screens/$name.png"
done
rm -rf "$shots"
