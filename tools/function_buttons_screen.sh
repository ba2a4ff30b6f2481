#!/usr/bin/env bash
# Makes docs/screens/function_buttons_*.png: the real program under Xvfb with openbox, on a data folder
# that the store generator fills, with the function buttons over a text, a picture and a web address.
# Usage: bash tools/function_buttons_screen.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" --store function_buttons_screen "$@"
