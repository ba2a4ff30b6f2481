#!/usr/bin/env bash
# Makes docs/screens/menu_view.png, menu_sheet.png, menu_edit.png, menu_tools.png, menu_copy.png and
# menu_paste.png: the real program under Xvfb with openbox, on a data folder that the store generator
# fills, with each menu open under the strip in turn.
# Usage: bash tools/drop_down_menus_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store drop_down_menus_screen "$@"
