#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts Ovanta.
# With no display, starts Xvfb with openbox and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Configure once: afterwards Ninja runs CMake again by itself whenever a CMake file changes.
if [ ! -f "$root/build/release/build.ninja" ]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$root/build/release" --target ovanta
binary="$root/build/release/src/app/ovanta"

if [ -n "${DISPLAY:-}" ]; then
  exec "$binary" "$@"
fi

source "$root/scripts/xvfb.sh"
start_xvfb || { echo "Xvfb could not be started" >&2; exit 1; }
echo "No display: Ovanta runs on Xvfb at DISPLAY=$DISPLAY with openbox."
trap stop_xvfb EXIT
"$binary" "$@"
