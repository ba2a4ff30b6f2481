#!/usr/bin/env bash
# Makes docs/screens/reminder_get.png, reminder_show.png and remind_form.png: the end-to-end
# tests of the daily alarm run under Xvfb with openbox save the alarm's dialog with a time typed,
# its notice at that minute, and the slots-full notice. The alarm's test waits for the coming
# minute, so this takes up to two minutes.
# Usage: bash tools/daily_alarm_screens.sh [build-dir]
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
  "$build/tests/app_x11_tests" --gtest_filter='DailyAlarmOnX11.*'
mkdir -p "$root/docs/screens"
for name in reminder_get reminder_show remind_form; do
  cp "$shots/$name.png" "$root/docs/screens/$name.png"
  echo "$root/docs/screens/$name.png"
done
rm -rf "$shots"
