#!/usr/bin/env bash
# The command `ovanta` on a terminal: --help and --version print and end without starting the
# program or reaching a running one; a word that is no command is named on the terminal and
# still handed to the running program, which shows its own message.
set -u
binary=$1
source "$(dirname "$0")/../support/throwaway_home.sh"
first=""
cleanup() {
  [ -n "$first" ] && kill -TERM "$first" 2>/dev/null && wait "$first" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; for f in "$home"/*.log "$home"/*.out "$home"/*.err; do [ -f "$f" ] && { echo "== $f"; cat "$f"; }; done; exit 1; }
data_folder="$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/"

# Runs the command with its arguments; its output in $home/<name>.out and .err, its status in rc.
run() {
  local name=$1; shift
  timeout 20 "$binary" "$@" > "$home/$name.out" 2> "$home/$name.err"
  rc=$?
}

# With nothing running: printed, ended, nothing started.
run help --help
[ "$rc" -eq 0 ] || fail "--help exited with $rc"
grep -q "^Usage: ovanta" "$home/help.out" || fail "--help printed no usage"
grep -q "  show " "$home/help.out" || fail "the usage names no show"
grep -q "Z1 to Z25" "$home/help.out" || fail "the usage names no clip"
grep -qF "Data folder: $data_folder" "$home/help.out" || fail "the usage does not say where the data folder is"
[ -s "$home/help.err" ] && fail "--help wrote to stderr"
[ -e "$XDG_DATA_HOME" ] && fail "--help started the program: the data folder was made"
run version --version
[ "$rc" -eq 0 ] || fail "--version exited with $rc"
grep -Eq "^Ovanta [0-9]+\.[0-9]+\.[0-9]+$" "$home/version.out" || fail "--version printed no version"
[ -e "$XDG_DATA_HOME" ] && fail "--version started the program"
echo "--help and --version print and end"

# With a copy running: it hears of neither.
"$binary" > "$home/first.log" 2>&1 &
first=$!
for _ in $(seq 1 100); do
  ls "$XDG_RUNTIME_DIR"/Ovanta-*.socket >/dev/null 2>&1 && break
  sleep 0.1
done
ls "$XDG_RUNTIME_DIR"/Ovanta-*.socket >/dev/null 2>&1 || fail "the first instance does not serve"
run help2 --help
[ "$rc" -eq 0 ] && grep -q "^Usage: ovanta" "$home/help2.out" || fail "--help beside a running copy"
run version2 A1 --version
[ "$rc" -eq 0 ] && grep -q "^Ovanta " "$home/version2.out" || fail "--version beside a running copy"

# A clip identifier is a command: quiet on the terminal. A word that is none is named there.
run clip a 1 t
[ "$rc" -eq 0 ] || fail "A1T exited with $rc"
[ -s "$home/clip.err" ] && fail "a clip identifier was called no command"
run bogus --bogus
[ "$rc" -eq 0 ] || fail "--bogus exited with $rc"
grep -qF '"--bogus" is not a command' "$home/bogus.err" || fail "the terminal was not told of --bogus"
for _ in $(seq 1 50); do
  grep -q "Command received: --bogus" "$home/first.log" && break
  sleep 0.1
done
grep -q "Command received: --bogus" "$home/first.log" || fail "the running copy did not get --bogus"
grep -q "Command received: a1t" "$home/first.log" || fail "the running copy did not get a1t"
grep -q "Command received: --help\|Command received: A1--version" "$home/first.log" &&
  fail "the running copy heard of --help or --version"
kill -0 "$first" 2>/dev/null || fail "the running copy ended"
echo "the running copy heard of neither; a word that is no command is named on the terminal"
