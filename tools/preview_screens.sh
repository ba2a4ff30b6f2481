#!/usr/bin/env bash
# Makes docs/screens/preview_text.png and preview_thumbnail.png: the clip preview window for a
# text clip and a picture clip of a generated store, under Xvfb with openbox.
# Usage: bash tools/preview_screens.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" preview_screens "$@"
