#!/usr/bin/env bash
# Makes docs/screens/backup_window.png, backup_recent.png, backup_type.png, backup_wipe_data.png,
# cloud_options.png and cloud_client_stopped.png under Xvfb with openbox.
# Usage: bash tools/backup_screens.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" backup_screens "$@"
