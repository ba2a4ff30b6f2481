#!/usr/bin/env bash
# Makes docs/screens/editor.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills, with the text clip editor open on a sheet clip.
# Usage: bash tools/editor_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store editor_screen "$@"
