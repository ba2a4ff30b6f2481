#!/usr/bin/env bash
# Makes docs/screens/script_*.png: the windows of a running script (cancel, error, pause, menu,
# the two input windows and the mouse-position window), under Xvfb with openbox.
# Usage: bash tools/script_screens.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" script_screens "$@"
