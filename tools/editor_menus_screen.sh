#!/usr/bin/env bash
# Makes docs/screens/editor_menu_{file,edit,tab_key,format}.png: the real program under Xvfb
# with openbox, on a data folder that the store generator fills, with the text clip editor open
# on a sheet clip and each of its drop-downs open in turn.
# Usage: bash tools/editor_menus_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store editor_menus_screen "$@"
