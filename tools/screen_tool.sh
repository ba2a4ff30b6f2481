#!/usr/bin/env bash
# Runs one screen tool of tools/ under Xvfb with openbox and leaves its pictures in
# docs/screens/. With --store it runs in a throwaway home whose data folder the store
# generator fills with one sheet.
# Usage: bash tools/screen_tool.sh [--store] TOOL [build-dir] [tool arguments...]
set -euo pipefail
store=0
if [ "${1:-}" = "--store" ]; then store=1; shift; fi
tool=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
shift || true
targets=("$tool")
[ "$store" = 1 ] && targets+=(ovanta_store_generator_tool)
cmake --build "$build" --target "${targets[@]}"
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
home=""
cleanup() {
  stop_xvfb
  if [ -n "$home" ]; then rm -rf "$home"; fi
}
trap cleanup EXIT
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
if [ "$store" = 1 ]; then
  home=$(mktemp -d)
  export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
  mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  "$build/tools/ovanta_store_generator" "$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/Clip_Data" \
    --sheets 1 --history 0 >/dev/null
fi
mkdir -p "$root/docs/screens"
ASAN_OPTIONS=detect_leaks=0 "$build/tools/$tool" "$root/docs/screens" "$@"
