#!/usr/bin/env bash
# Makes docs/screens/menu_view.png and menu_sheet.png: the real program under Xvfb with openbox,
# on a data folder that the store generator fills, with the View and then the Sheet menu open
# under the strip.
# Usage: bash tools/drop_down_menus_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store drop_down_menus_screen "$@"
