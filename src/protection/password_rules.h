#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "core/look/look_types.h"
#include "core/store/master_keys.h"

namespace ovanta::protection {

// MainPasswordForm's refusals that have a message: the rule, CR LF, "Please re-enter."; empty
// for those that only sound.
QString refusalMessage(core::PasswordRefusal refusal);

// GetPassword's OK: an entry too short to be any password only sounds.
bool isPasswordEntryLongEnough(QStringView typed);

// The windows a password dialog may serve, where each lies; empty when it is not open.
struct PasswordHostWindows {
    std::optional<core::TwipsBox> editor;          // the text clip editor
    std::optional<core::TwipsBox> encryptOptions;  // the "Options" dialog of the encryption
    std::optional<core::TwipsBox> floatingColumn;
    core::TwipsBox mainWindow;
};

// Where a password dialog opens: centred on the monitor of `over`, or over the window itself.
struct PasswordPlacement {
    core::TwipsBox over;
    bool centreOverWindow = false;  // GetPassword asked from the e-mail road (DialogResult 9)
};

// GetPassword: the editor, else EncryptOptions, else the floating column when it asked
// (PasswordFromList 1), else the main window; with DialogResult 9, over the editor itself.
// Both shared values are reset when taken.
PasswordPlacement getPasswordPlacement(const PasswordHostWindows& hosts, qint32& passwordFromList,
                                       qint32& dialogResult);
// MainPasswordForm: the editor, else the floating column when it asked, else the main window.
PasswordPlacement mainPasswordPlacement(const PasswordHostWindows& hosts, qint32& passwordFromList);

// What a password dialog's 500-ms watcher sees on one tick.
struct PasswordWatchInput {
    bool otherPasswordDialogOpen = false;  // MainPasswordOpen for GetPassword and the reverse
    bool cloudDataFolder = false;
    bool inFront = false;  // the dialog is the foreground window
};
enum class PasswordWatchAction { Idle, FollowMonitor, Close };
// Idle while the other password dialog is up; in a cloud data folder a dialog that is not in
// front closes; otherwise the usual monitor watch runs.
PasswordWatchAction passwordWatchTick(const PasswordWatchInput& input);

// Overwrites a string's characters before it is let go.
void wipe(QString& text);

}  // namespace ovanta::protection
