#pragma once

#include <QString>
#include <QtGlobal>

namespace ovanta::core {

// The answer to the notice that the cloud client is not running.
enum class CloudClientAnswer {
    RestartIt,
    LeaveItOff,
    Closed,        // the close box: no answer
    RunningAgain,  // the client came back while the notice was up
};

// What the clip store, the shared services and the capture and paste engine use
// of the master password, log-on clips and the cloud options.
class ProtectionPort {
public:
    virtual ~ProtectionPort() = default;

    // Master password and encrypted clips.

    // The log-on dialog for encrypted clips; true when the user logged on (the clip key is set).
    virtual bool ShowGetPassword() = 0;
    // The dialog that creates the master password; true when it was made (the clip key is set).
    virtual bool ShowMainPasswordForm() = 0;
    // True while either password dialog is shown.
    virtual bool IsPasswordDialogOpen() = 0;
    // Closes the e-mail encryption options and the correspondents window if they are open.
    virtual void CloseEncryptionWindows() = 0;
    // Before a master password is made while "Keys.dat" is missing: when encrypted clips exist,
    // the user is told that a new password will not open them. True when there are none or the
    // user goes on.
    virtual bool ConfirmNewMasterPassword() = 0;
    // A "Keys.dat" of 0 bytes in a cloud data folder: the file has not arrived yet.
    virtual void SayPasswordFileNotArrived() = 0;

    // Log-on clips.

    // Shows the log-on clip window (not modal) for a log-on clip, plain or deciphered.
    virtual void ShowLogon(const QString& clipText, const QString& title) = 0;
    virtual bool IsLogonOpen() = 0;
    virtual void UnloadLogon() = 0;
    // True while the log-on window is the foreground window.
    virtual bool IsLogonActive() = 0;
    virtual void ActivateLogon() = 0;

    // Cloud folder.

    // The notice "One drive is not running!", shown modally.
    virtual CloudClientAnswer ShowHasODCrashed() = 0;
    // Unloads the cloud options dialog when it is open.
    virtual void UnloadCloudOptions() = 0;

    // Opening the windows of backup and options, all modal.

    // Backup: backup, restore and moving of the data folder; the focus goes back to ReturnWindow.
    // True when it replaced the data while the year planner was open (PlannerState 2): the
    // caller then reloads the planner.
    virtual bool ShowBackup(quint64 ReturnWindow) = 0;
    // EncryptOptions: the master password and encryption options; it saves its own settings.
    virtual void ShowEncryptOptions() = 0;
    // OD_settings: the cloud-folder options; it saves its own settings.
    virtual void ShowOD_settings() = 0;
};

}  // namespace ovanta::core
