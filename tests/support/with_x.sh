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
unset QT_QPA_PLATFORM
exec "$@"
