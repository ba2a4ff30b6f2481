#pragma once

#include "text_editor/mail_encryption.h"

namespace ovanta::core {
struct AppState;
class ClipboardGuard;
class OwnClipboardMarker;
class MainWindowFramePort;
class ProtectionPort;
}  // namespace ovanta::core
namespace ovanta::platform {
class FileSystem;
class Shell;
class Sound;
}  // namespace ovanta::platform
namespace ovanta::protection {
class MailEncryptionWindows;
}

namespace ovanta::app {

// What the editor's e-mail encryption asks of the program: the log-on of its road, the armour
// on the clipboard through the guard with the own marker, the mail client and the web page
// through the link launcher, the main window minimised, and the protection's two dialogs.
class ProgramMailEncryption : public text_editor::MailEncryptionHost {
public:
    struct Parts {
        core::AppState& app;
        platform::FileSystem& files;
        platform::Sound& sound;
        platform::Shell& shell;
        core::ProtectionPort& protection;
        core::ClipboardGuard& guard;
        core::OwnClipboardMarker& marker;
        core::MainWindowFramePort& mainWindow;
        protection::MailEncryptionWindows& windows;
    };
    explicit ProgramMailEncryption(Parts parts) : p_(parts) {}

    bool logOnForMail() override;
    bool putArmourOnClipboard(const QString& armour) override;
    bool OpenMailTo(const QString& address) override;
    bool OpenDocOrUrl(const QString& address) override;
    void minimiseMainWindow() override;
    void ShowCorrespondents(const QRect& editor, bool onTop) override;
    void ShowEEncryptOptions(const QRect& editor, bool onTop) override;

private:
    Parts p_;
};

}  // namespace ovanta::app
