#!/usr/bin/env bash
# Starts the real program offscreen, lets it run, ends the session and expects exit 0.
set -u
binary=$1
source "$(dirname "$0")/../support/throwaway_home.sh"
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen
"$binary" > "$home/out.log" 2>&1 &
pid=$!
# Running once it holds its data folder's instance lock (a loaded machine may take a while).
for _ in $(seq 1 200); do
  [ -n "$(find "$home" -name Instance.lock -print -quit 2>/dev/null)" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"; rc=$?
  echo "ovanta ended early with $rc"; cat "$home/out.log"; exit 1
fi
kill -TERM "$pid"
wait "$pid"; rc=$?
cat "$home/out.log"
[ "$rc" -eq 0 ] || { echo "ovanta exited with $rc after the session ended"; exit 1; }
echo "ovanta ran offscreen and exited 0"
