#!/usr/bin/env bash
# CTest fixture: starts (or stops) one Xvfb with openbox for the X11 tests.
# Writes the display to DIR/display, or the reason it could not start to DIR/skip.
set -u
action=$1
dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"

case "$action" in
start)
  rm -rf "$dir"; mkdir -p "$dir"
  if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed" > "$dir/skip"; echo "no X server: Xvfb is not installed"; exit 0
  fi
  if ! start_xvfb; then
    echo "Xvfb did not start" > "$dir/skip"; echo "no X server: Xvfb did not start"; exit 0
  fi
  echo "$DISPLAY" > "$dir/display"
  echo "$XVFB_PID $OPENBOX_PID" > "$dir/pids"
  echo "X server at $DISPLAY"
  # The processes must outlive this script.
  disown -a
  ;;
stop)
  if [ -f "$dir/pids" ]; then
    kill $(cat "$dir/pids") 2>/dev/null || true
  fi
  rm -rf "$dir"
  ;;
esac
exit 0
