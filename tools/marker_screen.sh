#!/usr/bin/env bash
# Makes docs/screens/keyboard_marker.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills, with the keyboard marker over the cell numbers and the jump box.
# Usage: bash tools/marker_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store marker_screen "$@"
