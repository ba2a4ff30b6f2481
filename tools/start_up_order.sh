#!/usr/bin/env bash
# Writes src/app/start_up_order.txt: the functions of ovanta-program that run from its launch
# until its window has settled and the start's later work (icon, hot keys, sweeps of a full
# store) is done, in a first start that shows the window and in a later one that starts
# minimised. The release link lays these out first, so a start pages in the code it runs and not
# the code around it. Run it again after large changes to the start; names it lists that are
# gone do no harm, code it misses only costs memory.
# Needs valgrind, Xvfb, openbox and xdotool. Usage: bash tools/start_up_order.sh [release-build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target ovanta ovanta-program ovanta_store_generator_tool
program="$build/src/app/ovanta-program"
# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
# shellcheck source=../tests/support/throwaway_home.sh
source "$root/tests/support/throwaway_home.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  stop_xvfb
  rm -rf "$home"
}
trap cleanup EXIT
start_xvfb || { echo "No X server could be started" >&2; exit 1; }
unset QT_QPA_PLATFORM
"$build/tools/ovanta_store_generator" "$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/Clip_Data" >/dev/null

# One start under callgrind, ended once its process has used under 0.1 s of processor time in
# 5 s (its once-a-second timers go on costing a little under valgrind).
profile() {
  local out=$1
  valgrind --tool=callgrind --demangle=no --dump-instr=no --callgrind-out-file="$out" \
    "$program" >"$home/valgrind.log" 2>&1 &
  pid=$!
  local ticks=()
  for _ in $(seq 1 240); do
    sleep 0.5
    local now
    now=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo gone)
    [ "$now" = gone ] && break
    ticks+=("$now")
    local n=${#ticks[@]}
    [ "$n" -gt 10 ] && [ $((now - ticks[n - 11])) -lt 10 ] && break
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  [ -s "$out" ] || { echo "no profile" >&2; cat "$home/valgrind.log" >&2; exit 1; }
}

profile "$home/first.out"   # shows the window and saves "start minimised"
profile "$home/later.out"   # the usual start: minimised

# The functions callgrind saw run in ovanta-program's own code, by their linker names.
{
  echo "# Functions the program's start runs, laid out first in the release link."
  echo "# Written by tools/start_up_order.sh; do not edit by hand."
  for out in "$home/first.out" "$home/later.out"; do
    awk -v target="/ovanta-program" '
      # Names are given once, on their first ob=, cob=, fn= or cfn= line, then only by number.
      function named(line, prefix,   id, name) {
        id = line; sub("^" prefix "=", "", id); sub(/ .*/, "", id)
        if (line ~ / /) { name = line; sub(/^[a-z]+=\([0-9]+\) /, "", name); names[prefix, id] = name }
        return names[prefix, id]
      }
      /^ob=\(/ { current = named($0, "ob"); next }
      /^cob=\(/ { named(substr($0, 2), "ob"); next }
      /^cfn=\(/ { named(substr($0, 2), "fn"); next }
      /^fn=\(/ {
        name = named($0, "fn")
        if (substr(current, length(current) - length(target) + 1) == target) {
          sub(/'\''[0-9]+$/, "", name)
          if (name !~ /^0x/ && name !~ /[ ()]/) print name
        }
      }' "$out"
  done | LC_ALL=C sort -u
} >"$root/src/app/start_up_order.txt"
echo "$(grep -vc '^#' "$root/src/app/start_up_order.txt") functions in $root/src/app/start_up_order.txt"
