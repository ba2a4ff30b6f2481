#!/usr/bin/env bash
# Makes docs/screens/mail_correspondents.png, mail_options.png and mail_drop_down.png, the
# e-mail encryption's two dialogs and the editor's Encrypt Email drop-down, under Xvfb with openbox.
# Usage: bash tools/mail_encryption_screens.sh [build-dir]
exec bash "$(dirname "$0")/screen_tool.sh" mail_encryption_screens "$@"
