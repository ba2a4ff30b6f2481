#!/usr/bin/env bash
# Makes docs/screens/tray_popup.png, edge_form.png and screen_marker.png under Xvfb with openbox.
# Usage: bash tools/screen_windows_screens.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" screen_windows_screens "$@"
