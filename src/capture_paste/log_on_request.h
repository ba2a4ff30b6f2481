#pragma once

#include <QString>

namespace ovanta::core {
struct AppState;
class ProtectionPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

// The roads that ask for the master password.
enum class LogOnRoad {
    Paste,             // the paste engine: the exclamation sound first
    Editor,            // opening or saving an encrypted clip in the text clip editor
    NewEncryptedClip,  // the cells' new-encrypted-clip item
    EncryptEmail,      // the editor's Encrypt Email menu: GetPassword centres over the editor
    EncryptOptions,    // the encryption options' Log On button
};

// The log-on request, the one way every road asks for the master password: when no clip key is
// set, GetPassword when "Keys.dat" holds a password, else (once the user has been warned about
// encrypted clips a new password cannot open) MainPasswordForm. A "Keys.dat" of 0 bytes is
// removed, except in a cloud data folder, where it is a file still on its way. True when a key
// is set afterwards; DialogResult is 1 when the request was cancelled.
bool EnsureClipKey(core::AppState& state, platform::FileSystem& files, platform::Sound& sound,
                   core::ProtectionPort& protection, LogOnRoad road = LogOnRoad::Paste);

}  // namespace ovanta::capture_paste
