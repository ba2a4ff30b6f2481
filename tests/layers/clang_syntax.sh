#!/usr/bin/env bash
# Parses every translation unit of src/ and fuzz/ with the clang that the install script brings
# and that the fuzz build compiles with: g++ accepts some C++20 (a lambda capturing a structured
# binding, for one) that this clang refuses.
#   clang_syntax.sh BUILD_DIR
set -uo pipefail
build=$1
command -v clang++ >/dev/null || { echo "clang++ is missing: scripts/install-deps.sh installs it"; exit 1; }
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json"; exit 1; }

# One "directory<TAB>command" line per translation unit, the JSON escapes undone.
units=$(awk '
  /"directory":/ { sub(/^[^:]*: "/, ""); sub(/",?$/, ""); dir = $0 }
  /"command":/   { sub(/^[^:]*: "/, ""); sub(/",?$/, ""); cmd = $0 }
  /"file":/      { sub(/^[^:]*: "/, ""); sub(/",?$/, ""); file = $0
                   if (file ~ /\/(src|fuzz)\// && file !~ /_autogen\//) {
                     gsub(/\\"/, "\"", cmd); gsub(/\\\\/, "\\", cmd); print dir "\t" cmd } }
' "$build/compile_commands.json")
[ -n "$units" ] || { echo "no translation unit of src/ or fuzz/ found"; exit 1; }

check() {
  local dir=${1%%$'\t'*} cmd=${1#*$'\t'}
  # The same flags for clang, without the object file and the sanitizers.
  cmd=$(sed -E 's/^[^ ]+ /clang++ /; s/ -o [^ ]+/ /; s/ -c / /; s/ -fsanitize=[^ ]+/ /' <<<"$cmd")
  local out
  if ! out=$(cd "$dir" && eval "$cmd -fsyntax-only -w" 2>&1); then
    printf '%s\n' "$out" | grep -E 'error' | head -n 5
    return 1
  fi
}
export -f check

count=$(printf '%s\n' "$units" | wc -l)
if printf '%s\n' "$units" | tr '\n' '\0' | xargs -0 -P "$(nproc)" -n 1 bash -c 'check "$0"'; then
  echo "clang++ parses all $count translation units"
else
  echo "clang++ refuses translation units above"
  exit 1
fi
