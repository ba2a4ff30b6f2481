#!/usr/bin/env bash
# Makes the pictures in docs/screens: builds look_screens and runs it under Xvfb with openbox.
# Usage: bash tools/look_screens.sh [build-dir [window-name...]]
#   The window names (Rename, Recolor, OverwriteForm, ConfDelForm, FFOptionsForm, SlotNosColorForm,
#   FileTypeForm, TxtSettings, AutoTxtSettings, TabsForm, Helperform) make only those dialogs' pictures; with none, every picture is made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
shift || true
cmake --build "$build" --target look_screens
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/look_screens" "$root/docs/screens" "$@"
