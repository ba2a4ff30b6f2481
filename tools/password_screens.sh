#!/usr/bin/env bash
# Makes docs/screens/password_main_form.png and password_get_password.png, the master
# password's two dialogs, and logon_window.png, the log-on clip window, under Xvfb with openbox.
# Usage: bash tools/password_screens.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" password_screens "$@"
