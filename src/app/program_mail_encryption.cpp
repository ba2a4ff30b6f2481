#include "app/program_mail_encryption.h"

#include "capture_paste/link_clips.h"
#include "capture_paste/log_on_request.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "platform/clipboard.h"
#include "core/store/app_state.h"
#include "core/ports/main_window_frame_port.h"
#include "protection/mail_encryption_windows.h"

namespace ovanta::app {

bool ProgramMailEncryption::logOnForMail() {
    return capture_paste::EnsureClipKey(p_.app, p_.files, p_.sound, p_.protection,
                                        capture_paste::LogOnRoad::EncryptEmail);
}

bool ProgramMailEncryption::putArmourOnClipboard(const QString& armour) {
    return p_.guard.setContents({{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(armour)},
                                 p_.marker.markerBlock()}) == platform::ClipboardError::None;
}

bool ProgramMailEncryption::OpenMailTo(const QString& address) {
    return capture_paste::LinkLauncher(p_.shell, p_.app.UserProfileFolder).OpenMailTo(address);
}

bool ProgramMailEncryption::OpenDocOrUrl(const QString& address) {
    return capture_paste::LinkLauncher(p_.shell, p_.app.UserProfileFolder).OpenDocOrUrl(address);
}

void ProgramMailEncryption::minimiseMainWindow() {
    p_.mainWindow.SetState(core::WindowState::Minimized);
}

void ProgramMailEncryption::ShowCorrespondents(const QRect& editor, bool onTop) {
    p_.windows.ShowCorrespondents(editor, onTop);
}

void ProgramMailEncryption::ShowEEncryptOptions(const QRect& editor, bool onTop) {
    p_.windows.ShowEEncryptOptions(editor, onTop);
}

}  // namespace ovanta::app
