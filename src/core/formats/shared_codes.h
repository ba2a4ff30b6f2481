#pragma once

// The codes carried in AppState::DialogResult and AppState::RequestCode. Their numbers are read
// and written by other subsystems and by scripts, so they keep their values exactly. One number
// can mean different things to different readers; each meaning has its own name. 0 is no code.

namespace ovanta::core {

// AppState::DialogResult: the answer a dialog or routine leaves for its caller, or a code the
// caller leaves for the window or routine it runs next.
namespace dialog_result {

// The message box's answers: its button numbers.
inline constexpr int kAnswerOk = 0;  // OK, or the box closed without a button
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The user cancelled a dialog (the log-on for an encrypted clip): the caller drops its work.
inline constexpr int kCancelled = 1;
// The main window closes without asking (emergency exit, a second instance of the program).
inline constexpr int kCloseConfirmed = 1;
// A data file could not be deleted while a picture opened: the caller goes on.
inline constexpr int kDeleteFailed = 1;
// The year planner's next load puts it at its reset place.
inline constexpr int kPlannerPositionReset = 1;
// The main window's next resize does nothing: its scroll bars are being set while it loads.
inline constexpr int kIgnoreResize = 1;

// The script run ended because the script was stopped.
inline constexpr int kScriptStopped = 1;
// A view switch from Ctrl+F1..F10: the key was already taken, the switch need not swallow it.
inline constexpr int kViewKeyTaken = 1;

// The views are being read at start-up.
inline constexpr int kLoadingAtStartUp = 2;
// The user closes the main window (Alt+F4): the close road treats it as the close box.
inline constexpr int kClosedByUser = 2;

// Bulk Paste (Choose Options): the options dialog shows its clear-the-slots box.
inline constexpr int kBulkPasteClearBox = 3;

// The script checker's fault window goes to the text editor's top right.
inline constexpr int kAbortBesideEditor = 6;

// The script message waits for its answer by keyboard (Ctrl+F1 or Ctrl+F2).
inline constexpr int kAnswerByKeyboard = 5;
// Esc was released while the mouse recorder or the colour picker waits for it.
inline constexpr int kEscapePressed = 7;
// Ctrl+F1 and Ctrl+F2 were released while a script message waits for its keyboard answer.
inline constexpr int kCtrlF1Pressed = 20;
inline constexpr int kCtrlF2Pressed = 21;

// PasteClipById: a bad clip identifier, or a missing data file.
inline constexpr int kBadClipId = 8;
// The log-on asked for by the e-mail encryption: the password dialog goes beside the editor.
inline constexpr int kLogOnBesideEditor = 9;
// PasteClipById: the clip's description file is missing.
inline constexpr int kMissingClipDescription = 9;
// PasteClipById: the identifier is empty.
inline constexpr int kEmptyClipId = 10;

// A slot click deletes the marked slots without a question instead of pasting.
inline constexpr int kQuietSlotDeletion = 11;
// The final shutdown unloads the remaining windows.
inline constexpr int kFinalShutdown = 14;
// The sheet is reloaded because the cloud client replaced files.
inline constexpr int kCloudReload = 16;
// InsertBlank found no empty cell on the sheet.
inline constexpr int kSheetFull = 18;
// The form-filling or plain-text options are opened from the main window.
inline constexpr int kOptionsFromMainWindow = 37;
// A clip of a bulk Save As was not saved (cancelled, or the write failed): the run stops.
inline constexpr int kBulkSaveStopped = 76;
// A keystroke clip is typed by the script's Type command.
inline constexpr int kFromScriptType = 26;
// A keystroke clip copied or cut: the copy it made is not captured.
inline constexpr int kNoCapture = 99;
// The script message's second button or the debug window's Abort Script: the script stops.
inline constexpr int kAbortScript = 99;
// A view switch asks the clipboard watcher to rebuild the windows for the monitor the main
// window now lies on, whether the mouse button is down or not.
inline constexpr int kRebuildForMonitor = 99;

}  // namespace dialog_result

// AppState::RequestCode: set by a caller before it runs a routine, to choose the routine's mode.
namespace request_code {

// Any code but kLoadClipText: UseClip pastes a script clip as text instead of running it.
inline constexpr int kSkipScripts = 1;
// A decryption waits in the e-mail menu: the script checker keeps the editor's text box where
// it is.
inline constexpr int kMailDecryptionWaiting = 17;
// UseClip loads (and deciphers) the clip's text itself first.
inline constexpr int kLoadClipText = 14;
// The clip context menu's "Save As...." chosen with the right button: numbering starts again.
inline constexpr int kSaveAsRestart = 45;

}  // namespace request_code

}  // namespace ovanta::core
