#pragma once

#include <QString>
#include <QtGlobal>

#include "core/formats/clip_cipher.h"
#include "core/formats/monitors.h"
#include "core/formats/shared_codes.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "platform/window_system.h"

namespace ovanta::core {

// The values the whole program shares for the life of the process, held in one object
// that is passed to whoever needs it. Later subsystems add their own.
struct AppState {
    // Folders; every one ends in "/".
    QString ProgramFolder;      // the folder of the program file
    QString UserProfileFolder;  // the user's home folder, without a final "/"
    QString DataFolder;         // root data folder: settings, views, monitors
    QString ClipDataFolder;     // the clip store
    QString TempFolder;         // private (0700) temporary folder

    QString ProgramTitle = QStringLiteral("Ovanta");

    // The main window has finished loading.
    bool StartupDone = false;
    // A data file stayed unreachable: nothing is written any more and the program ends.
    bool EmergencyExit = false;
    // From the first temp-folder check until the settings are loaded: a data file that
    // cannot be opened then shows the permissions window instead of the error message.
    bool StartupFolderPhase = false;
    // A cloud-folder refresh is running; the file layer lets the cloud client run while it waits.
    bool CloudRefreshRunning = false;

    // The shared answer of dialogs and routines; its codes are in core/shared_codes.h.
    qint32 DialogResult = 0;
    qint32 TextLocaleId = 0;
    // 1 while the floating column asks for the master password: the dialog opens on its monitor.
    qint32 PasswordFromList = 0;
    // 1 while the year planner is open, 2 when it is to be made again over changed data.
    int PlannerState = 0;
    // The graphics editor is open: the main window may not close, and a second instance's
    // command waits until the editor is left.
    bool PictureEditorOpen = false;

    // The clipboard watcher and the capture.
    quint64 TargetWindow = 0;          // the last foreground window not of this program: pastes go there
    quint64 PreviousTargetWindow = 0;  // TargetWindow before its last change
    QString TargetWindowTitle;         // its title in upper case, compared with the exclusions
    quint64 ReturnWindow = 0;          // the foreground window at the last tick
    quint64 MenuShownWindow = 0;       // the foreground window when the tray menu opened
    quint64 EditorTargetWindow = 0;    // the target to give back when the text clip editor closes
    bool OwnWindowInFront = false;
    QString LastCapturedText;  // for the repeat filter
    bool SwallowKeyPress = false;
    bool FullReminderShown = false;  // the full-slots notice was shown since the slots last had room
    bool ScreenshotPending = false;  // Print Screen was seen; the next capture may be saved
    bool GatherSkipNext = false;     // the gathering window's own text passes to a slot once
    bool CopyIntoFinished = false;   // the filled copy-into text passes to a slot once
    int OpenOptionsRequest = 0;      // 1 general options, 2 this view's options, on the next tick
    int OptionsDialogsOpen = 0;      // options dialogs shown: the preview stays out of their way
    int ScriptCaptureState = 0;      // 1 a script waits for the capture of its text, 2 it happened
    QString ScriptLastCopy;          // the clipboard text of the last change, quotes as character 2
    int PastePlainMode = 0;          // > 0: pastes are cleaned plain text; 2: copied text is cleaned too
    QString CurrentPicturePath;      // a picture browser's file, the source of its next capture
    // The clipboard's sequence number once the browser set that picture: the path is the source
    // of a capture of that very content only, never of a later unrelated clip.
    quint32 CurrentPictureSequence = 0;

    int CopyIntoIndex = -1;  // no pre-defined copy-into text active
    int MarkedGrid = -1;     // no cells marked
    int DragStartPos = -1;
    int DragStartCell = -1;

    // The paste switches. A paste that starts while PasteBusy is set is dropped, not queued.
    bool PasteBusy = false;
    int PasteIntoTarget = 1;      // 1: send the paste keystroke; 0: only fill the clipboard
    int AltPasteFlag = 0;         // 1 while the form-filling button pastes
    int PasteSpecialMode = 0;     // the Paste menu's standing variant (1..17), 0 none
    int KeepEncryptedOnce = 0;    // 1: the next encrypted text clip is pasted as stored
    bool InvertMinimize = false;  // invert the view's minimise-after-paste once
    // A sheet cell was clicked with Ctrl: the log-on clip window it opens opens no web page.
    // The window reads and clears it.
    bool CtrlClickInverted = false;

    // The text of the clip being used, the text answer of a routine, and the request code
    // that a caller sets before it runs one (request_code in core/shared_codes.h).
    QString ClipText;
    QString ResultText;
    qint32 RequestCode = 0;
    // The last search text of every find dialog, offered again by the next one.
    QString FindText;
    // Where the editor's and the planner's next search starts (1-based); 0 after their find
    // dialog was cancelled.
    int FindStart = 0;

    // The JPEG made for the current picture paste ("OL<n>.jpg").
    QString PastedPicturePath;

    // The keys of encrypted clips while the user is logged on.
    ClipKeys Keys;
    // A change of master password is moving the encrypted files to the new key: saving an
    // encrypted clip waits until it is done.
    bool PasswordChangeRunning = false;

    SettingsState Settings;  // "ClipNimbal.def" and the values taken from it
    ViewState Views;         // the current view's records
    MonitorTable Monitors;   // up to eleven monitors with their scales
};

}  // namespace ovanta::core
