#!/usr/bin/env bash
# The system calls of a search through a small store, watched by strace: every clip file it
# reads is opened once, its size taken by at most one fstat (none for a short file that one read
# takes whole), its bytes read by at most one read and the file closed once; no fcntl and no
# other call names it.
set -u
runner=$1
if ! command -v strace >/dev/null || ! strace -f -o /dev/null true 2>/dev/null; then
  echo "strace is missing or cannot trace here: not checked"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$runner" make "$work/store" || fail "the store could not be made"
# The sanitizers' leak check stops the world with ptrace, which a traced process cannot.
ASAN_OPTIONS=detect_leaks=0 strace -f -y -qq -e trace=%file,%desc -o "$work/calls" \
  "$runner" search "$work/store" xylophonequartz > "$work/out" || fail "the search did not run through: $(cat "$work/out")"
grep -q "cells examined" "$work/out" || fail "the search examined nothing"

# One line a call: the call's kind and the clip file it names.
awk -v store="$work/store/Clip_Data/" '
  /resumed>/ { next }
  {
    line = $0
    sub(/^[0-9]+ +/, "", line)
    name = line; sub(/\(.*/, "", name)
    # The last path named: an open relative to a folder names the file only in its result.
    path = ""
    for (rest = line; (at = index(rest, store)) > 0; rest = substr(rest, at + 1)) path = substr(rest, at)
    if (path == "") next
    sub(/[>",].*/, "", path)
    if (path !~ /\/(Thumb|Group)\.[0-9]+$/) next
    kind = "other " name
    if (name == "open" || name == "openat") kind = "open"
    else if (name == "fstat" || ((name == "newfstatat" || name == "statx") && line ~ /AT_EMPTY_PATH/)) kind = "fstat"
    else if (name == "read" || name == "pread64") kind = "read"
    else if (name == "close") kind = "close"
    else if (name == "fcntl") kind = "fcntl"
    print kind "\t" path
  }' "$work/calls" | sort | uniq -c > "$work/counts"

files=$(awk -F'\t' '$1 ~ /open$/ { print $2 }' "$work/counts" | wc -l)
[ "$files" -ge 100 ] || fail "only $files clip files were opened: $(head -5 "$work/calls")"
bad=$(awk -F'\t' '{
    split($1, head, " "); count = head[1]; kind = substr($1, index($1, head[2]))
    if (kind == "open" || kind == "close") { if (count != 1) print }
    else if (kind == "fstat" || kind == "read") { if (count > 1) print }
    else print
  }' "$work/counts")
for kind in close; do
  n=$(awk -F'\t' -v kind="$kind" '{ split($1, head, " "); if (head[2] == kind) ++n } END { print n + 0 }' "$work/counts")
  [ "$n" -eq "$files" ] || bad="$bad
$kind for $n of $files opened files"
done
[ -z "$bad" ] || fail "calls beyond one open, at most one fstat, one read and one close a file:
$(echo "$bad" | head -20)"
measured=$(awk -F'\t' '{ split($1, head, " "); if (head[2] == "fstat") ++n } END { print n + 0 }' "$work/counts")
echo "$files clip files: each opened, read and closed once ($measured measured first), no fcntl"
