#!/usr/bin/env bash
# Makes docs/screens/year_planner_question.png: the end-to-end test of the planner's entry editor
# run under Xvfb with openbox saves the editor's change question over the editor, as the screen
# shows them.
# Usage: bash tools/year_planner_question_screen.sh [build-dir]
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
  "$build/tests/app_x11_tests" --gtest_filter='PlannerInUse.TheEditorsQuestionShowsItsCaptionsWholeAndAbandonKeepsTheFile'
mkdir -p "$root/docs/screens"
cp "$shots/year_planner_question.png" "$root/docs/screens/year_planner_question.png"
echo "$root/docs/screens/year_planner_question.png"
rm -rf "$shots"
