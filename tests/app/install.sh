#!/usr/bin/env bash
# `cmake --install` into a prefix of its own: the command and the program in bin/, the printing
# module, the program's own files in share/ovanta/, the desktop entry and the icon. The
# installed program starts on the test X server and opens its help page, found in share/ovanta/,
# through xdg-open.
set -u
build=$1
source "$(dirname "$0")/../support/throwaway_home.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; for f in "$home"/*.log; do echo "== $f"; cat "$f"; done; exit 1; }
prefix="$home/prefix with blank"

cmake --install "$build" --prefix "$prefix" > "$home/install.log" 2>&1 || fail "cmake --install failed"
for file in bin/ovanta bin/ovanta-program lib/ovanta/libovanta_printing.so \
    share/ovanta/Green.jpg share/ovanta/HelpClipIdentifier.png share/ovanta/HelpMousePosition.png \
    share/ovanta/ping.wav share/ovanta/pop.wav share/ovanta/Help/1.htm share/ovanta/Help/2.htm \
    share/ovanta/Help/sloppy.htm share/ovanta/ClipArt/0.gif share/ovanta/ClipArt/22.gif \
    share/applications/ovanta.desktop share/icons/hicolor/scalable/apps/ovanta.svg; do
  [ -f "$prefix/$file" ] || fail "the install has no $file"
done
entry="$prefix/share/applications/ovanta.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" > "$home/validate.log" 2>&1 || fail "the desktop entry is not valid"
fi
grep -qxF "Exec=\"$prefix/bin/ovanta\"" "$entry" || fail "the entry does not start the installed command"
grep -qx "Icon=ovanta" "$entry" || fail "the entry names no icon"
echo "installed: program, printing module, share/ovanta, desktop entry and icon"

# An xdg-open that notes what it is given, first on PATH.
mkdir "$home/tools"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/opened"\n' "$home" > "$home/tools/xdg-open"
chmod +x "$home/tools/xdg-open"
export PATH="$home/tools:$PATH"

"$prefix/bin/ovanta" > "$home/program.log" 2>&1 &
pid=$!
find_window() {  # name pattern; prints the id of the first visible match within 20 s
  local wid=""
  for _ in $(seq 1 200); do
    wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_for_opened() {  # the line xdg-open is to be given
  for _ in $(seq 1 100); do
    grep -qxF "$1" "$home/opened" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
main=$(find_window '^Ovanta$') || fail "the installed program shows no main window"
find_window '^Ovanta - Welcome$' >/dev/null || fail "the installed program shows no welcome window"
[ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/ovanta-program" ] || fail "not the installed program that runs"

# Help, "Main Help Index", from the keyboard.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers m
wait_for_opened "file://$(printf '%s' "$prefix" | sed 's/ /%20/g')/share/ovanta/Help/1.htm" ||
  fail "Help's \"Main Help Index\" did not open the installed help page"
echo "the installed program opens its help page from share/ovanta"
