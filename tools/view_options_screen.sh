#!/usr/bin/env bash
# Makes docs/screens/view_options.png, program_font.png and display_scale.png: the real program
# under Xvfb with openbox, on a data
# folder that the store generator fills, with the view options opened by Ctrl+T and the two
# dialogs of the Font menu.
# Usage: bash tools/view_options_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store view_options_screen "$@"
