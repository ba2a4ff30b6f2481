#!/usr/bin/env bash
# Makes docs/screens/context_menu.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills, with the clip context menu of a sheet cell open over it.
# Usage: bash tools/context_menu_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store context_menu_screen "$@"
