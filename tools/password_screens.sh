#!/usr/bin/env bash
# Makes docs/screens/password_main_form.png and password_get_password.png, the master
# password's two dialogs, and logon_window.png, the log-on clip window, under Xvfb with openbox.
# Usage: bash tools/password_screens.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target password_screens
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/password_screens" "$root/docs/screens"
