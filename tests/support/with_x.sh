#!/usr/bin/env bash
# Runs a test with the fixture's X server; exits 77 (skipped) when there is none.
dir=$1; shift
if [ ! -f "$dir/display" ]; then
  reason="no X server"
  [ -f "$dir/skip" ] && reason="no X server: $(cat "$dir/skip")"
  echo "SKIPPED: $reason"
  exit 77
fi
export DISPLAY=$(cat "$dir/display")
if ! xdpyinfo >/dev/null 2>&1; then
  echo "SKIPPED: the X server at $DISPLAY does not answer"
  exit 77
fi
# The window manager of a long run can be gone by the time a test needs it: start it again.
source "$(cd "$(dirname "$0")" && pwd)/../../scripts/xvfb.sh"
if ! window_manager_running; then
  start_window_manager
  [ -n "$OPENBOX_PID" ] && echo "$OPENBOX_PID" >> "$dir/pids"
  disown -a
fi
unset QT_QPA_PLATFORM
exec "$@"
