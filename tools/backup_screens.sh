#!/usr/bin/env bash
# Makes docs/screens/backup_window.png, backup_recent.png, backup_type.png, backup_wipe_data.png,
# cloud_options.png and cloud_client_stopped.png under Xvfb with openbox.
# Usage: bash tools/backup_screens.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cmake --build "$build" --target backup_screens
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
trap stop_xvfb EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/backup_screens" "$root/docs/screens"
