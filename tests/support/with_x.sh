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
# With no session bus to name, the first window's accessibility would launch one, forking from
# Qt's D-Bus thread; under the sanitizers a child forked while another thread holds their
# allocator's lock never gets to run, and the test waits on it for good. No test needs the bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/ovanta-tests-session-bus
fi
exec "$@"
