#!/usr/bin/env bash
# Starts the real program offscreen, lets it run, ends the session and expects exit 0.
set -u
binary=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
"$binary" > "$home/out.log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"; rc=$?
  echo "ovanta ended early with $rc"; cat "$home/out.log"; exit 1
fi
kill -TERM "$pid"
wait "$pid"; rc=$?
cat "$home/out.log"
[ "$rc" -eq 0 ] || { echo "ovanta exited with $rc after the session ended"; exit 1; }
echo "ovanta ran offscreen and exited 0"
