#!/usr/bin/env bash
# Makes the pictures in docs/screens: builds look_screens and runs it under Xvfb with openbox.
# Usage: bash tools/look_screens.sh [build-dir [window-name...]]
#   The window names (Rename, Recolor, OverwriteForm, ConfDelForm, FFOptionsForm, SlotNosColorForm, SettingsForm, Colors,
#   FileTypeForm, ExcludeForm, GetAutoClipName, TxtSettings, AutoTxtSettings, TabsForm, Helperform) make only those dialogs' pictures; with none, every picture is made.
exec bash "$(dirname "$0")/screen_tool.sh" look_screens "$@"
