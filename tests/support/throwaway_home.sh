# Sourced by the scripts that run the real program: a home of their own in $home, with HOME and
# the XDG data, config and runtime folders in it (the runtime folder owner-only). The script
# removes $home when it ends.
home=$(mktemp -d)
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
