#!/usr/bin/env bash
# Makes docs/screens/find_dialog.png, replace_dialog.png and spelling_dialog.png: the editor's
# find dialog, its Replace dialog and the spelling dialog, under Xvfb with openbox.
# Usage: bash tools/find_spell_screens.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target find_spell_screens
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/find_spell_screens" "$root/docs/screens"
