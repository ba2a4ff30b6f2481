#!/usr/bin/env bash
# SIGTERM to the real program takes the shutdown road: exit code 0, the temp folder and the
# copy buffers emptied, the settings and views whole, no half-written file left; the next
# start finds a consistent data folder (no first run again) and ends the same way.
set -u
binary=$1
source "$(dirname "$0")/../support/throwaway_home.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
data="$XDG_DATA_HOME/Nimbal Software/Tolvane_Data"
temp="$XDG_RUNTIME_DIR/Ovanta_Temp_Files"
fail() { echo "FAIL: $*"; for f in "$home"/*.log; do echo "== $f"; cat "$f"; done; exit 1; }

# Starts the program and waits until it serves (its instance socket is there).
start() {
  "$binary" > "$home/$1.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    ls "$XDG_RUNTIME_DIR"/Ovanta-*.socket >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "the program did not come up"
}

# SIGTERM, then the exit code within 10 s.
terminate() {
  kill -TERM "$pid"
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running 10 s after SIGTERM"
  wait "$pid"; rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"
}

size_of() { stat -c %s "$1" 2>/dev/null || echo missing; }

# 16-bit fields of "ClipNimbal.def": StartMinimized at byte 19, SettingsExisted at byte 27.
field16() { od -An -t d2 -j "$1" -N 2 "$data/ClipNimbal.def" | tr -d ' '; }
settings_existed() { field16 27; }

check_consistent() {
  [ "$(size_of "$data/ClipNimbal.def")" = 1004 ] || fail "ClipNimbal.def is $(size_of "$data/ClipNimbal.def") bytes"
  [ "$(size_of "$data/Views.dat")" = 740 ] || fail "Views.dat is $(size_of "$data/Views.dat") bytes"
  [ "$(settings_existed)" = 1 ] || fail "the first run was not recorded: SettingsExisted $(settings_existed)"
  [ "$(field16 19)" = 1 ] || fail "StartMinimized is $(field16 19) after the first run"
  [ ! -e "$temp" ] || fail "the temp folder is still there: $(ls -A "$temp")"
  leftovers=$(find "$data" -name '.*.tmp')
  [ -z "$leftovers" ] || fail "half-written files left: $leftovers"
  [ -z "$(ls -A "$data/CopySheet" 2>/dev/null)" ] || fail "the sheet copy buffer was not emptied"
  ls "$XDG_RUNTIME_DIR"/Ovanta-*.socket >/dev/null 2>&1 && fail "the instance socket is still there"
  return 0
}

start first
[ -d "$temp" ] || mkdir -p "$temp"
echo scratch > "$temp/temp.img"
mkdir -p "$data/CopySheet"
echo copied > "$data/CopySheet/Group.4"
terminate
check_consistent
echo "first start: SIGTERM took the shutdown road and left the data folder consistent"

start second
echo scratch > "$temp/temp.img"
terminate
check_consistent
echo "second start: the same"
