#!/usr/bin/env bash
# Makes docs/screens/floating_column.png: the real program under Xvfb with openbox, on a data
# folder that the store generator fills, with a floating column opened beside the main window.
# Usage: bash tools/floating_column_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store floating_column_screen "$@"
