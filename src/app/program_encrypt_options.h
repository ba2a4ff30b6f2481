#pragma once

#include <QPointer>

#include <optional>

#include "core/look/look_types.h"
#include "protection/encrypt_options.h"
#include "protection/protection_windows.h"

namespace ovanta::core {
struct AppState;
class CloudSync;
class LookEnvironment;
class MainWindowFramePort;
class MasterKeys;
class ProtectionPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class IdleTime;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::app {

// The encryption options as the program opens them: on the main window's monitor, with the cloud
// client paused while they are open, over the master keys, the log-on request and the display's
// idle time.
class ProgramEncryptOptions : public protection::EncryptOptionsWindow, public protection::EncryptOptionsHost {
public:
    struct Parts {
        core::LookEnvironment& look;
        core::AppState& state;
        platform::FileSystem& files;
        platform::Sound& sound;
        platform::IdleTime& idleTime;
        core::CloudSync& cloud;
        core::MasterKeys& keys;
        core::ProtectionPort& protection;  // the log-on request's dialogs
        core::MainWindowFramePort& mainWindow;
    };
    explicit ProgramEncryptOptions(Parts parts) : p_(parts) {}

    void ShowEncryptOptions() override;
    // Where the open options lie (screen twips), for the password dialogs they open.
    std::optional<core::TwipsBox> openPlace() const;
    protection::EncryptOptions* openDialog() const { return open_; }

    bool loggedOn() override;
    bool keysFileExists() override;
    void logOn() override;
    void ForgetClipKeys() override;
    void saveSettings() override;
    bool idleTimeKnown() override;
    bool cloudDataFolder() override;
    bool passwordDialogOpen() override;
    void swallowKeyPress() override;
    int CountEFiles() override;
    core::OldPasswordCheck CheckOldPassword(const QString& typed) override;
    core::ChangePasswordResult ChangePassword(const QString& typed,
                                              core::ReencryptionProgress& progress) override;

private:
    Parts p_;
    QPointer<protection::EncryptOptions> open_;
};

}  // namespace ovanta::app
