#!/usr/bin/env bash
# Makes docs/screens/paste_letters_*.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills, with the paste letters shown down a column and across.
# Usage: bash tools/paste_letters_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store paste_letters_screen "$@"
