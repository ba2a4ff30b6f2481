#!/usr/bin/env bash
# Runs one GoogleTest binary in SHARDS parts at once, each part under its own Xvfb with openbox,
# so the end-to-end tests, which mostly wait, share the time. Exits 77 (skipped) when no part
# had an X server, 1 when any part failed.
# Usage: x_shards.sh SHARDS BINARY [ARGS...]
set -u
shards=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ovanta-x-shards.XXXXXX")
cleanup() {
  local i
  for ((i = 0; i < shards; i++)); do bash "$here/xserver.sh" stop "$work/x$i" >/dev/null 2>&1; done
  rm -rf "$work"
}
trap cleanup EXIT

pids=()
for ((i = 0; i < shards; i++)); do
  bash "$here/xserver.sh" start "$work/x$i" >/dev/null
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    bash "$here/with_x.sh" "$work/x$i" "$@" > "$work/out$i" 2>&1 &
  pids+=($!)
done

failed=0
skipped=0
for ((i = 0; i < shards; i++)); do
  wait "${pids[$i]}"; rc=$?
  echo "=== part $((i + 1)) of $shards: exit $rc"
  cat "$work/out$i"
  if [ "$rc" -eq 77 ]; then skipped=$((skipped + 1)); elif [ "$rc" -ne 0 ]; then failed=1; fi
done
[ "$failed" -ne 0 ] && exit 1
[ "$skipped" -eq "$shards" ] && exit 77
exit 0
