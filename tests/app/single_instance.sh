#!/usr/bin/env bash
# Two real processes on one data folder: a second start hands its clip identifier to the
# running one and exits 0; two started at the same moment leave exactly one running.
set -u
binary=$1
source "$(dirname "$0")/../support/throwaway_home.sh"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; for f in "$home"/*.log; do echo "== $f"; cat "$f"; done; exit 1; }

# Waits until the socket of a running instance is there.
wait_for_socket() {
  for _ in $(seq 1 100); do
    ls "$XDG_RUNTIME_DIR"/Ovanta-*.socket >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

"$binary" > "$home/first.log" 2>&1 &
first=$!
pids+=("$first")
wait_for_socket || fail "the first instance does not serve"
[ -d "$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/Clip_Data" ] || fail "no clip data folder"

# The second start needs no window system for its hand-over: with the X platform asked for and
# no display to open, it still hands over.
timeout 20 env QT_QPA_PLATFORM=xcb DISPLAY= "$binary" A 12 > "$home/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || fail "the second instance exited with $rc"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
for _ in $(seq 1 50); do
  grep -q "Command received: A12" "$home/first.log" && break
  sleep 0.1
done
grep -q "Command received: A12" "$home/first.log" || fail "the first instance did not receive A12"

# A command that is not plain ASCII is handed over by the program itself, not its front door.
timeout 20 "$binary" "Ré" > "$home/third.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || fail "the third instance exited with $rc"
for _ in $(seq 1 50); do
  grep -q "Command received: Ré" "$home/first.log" && break
  sleep 0.1
done
grep -q "Command received: Ré" "$home/first.log" || fail "the first instance did not receive Ré"

kill -TERM "$first"
wait "$first"; rc=$?
[ "$rc" -eq 0 ] || fail "the first instance exited with $rc"
pids=()
echo "second start handed A12 over and exited 0"

# Two at the same moment, on a fresh data folder.
rm -rf "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"/*
"$binary" > "$home/a.log" 2>&1 &
a=$!
"$binary" > "$home/b.log" 2>&1 &
b=$!
pids+=("$a" "$b")
wait_for_socket || fail "neither instance serves"
# The one that hands over may still be ending on a loaded machine: give it time, then make sure
# the other stays.
count_running() {
  running=0
  for p in "$a" "$b"; do kill -0 "$p" 2>/dev/null && running=$((running + 1)); done
}
for _ in $(seq 1 200); do
  count_running
  [ "$running" -le 1 ] && break
  sleep 0.1
done
sleep 1
count_running
[ "$running" -eq 1 ] || fail "$running instances run"
for p in "$a" "$b"; do
  if ! kill -0 "$p" 2>/dev/null; then
    wait "$p"; rc=$?
    [ "$rc" -eq 0 ] || fail "the instance that handed over exited with $rc"
  fi
done
cat "$home/a.log" "$home/b.log" | grep -q "Command received: show" || fail "the running instance got no show"

echo "two started together: exactly one runs"
