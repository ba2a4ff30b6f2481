#pragma once

#include <memory>

namespace ovanta::core {
struct AppState;
class CloudSync;
class LookEnvironment;
class ProtectionPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class IdleTime;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class EditWindowPort;
class FloatingColumn;
}  // namespace ovanta::main_window

namespace ovanta::protection {
class EncryptOptionsWindow;
class LogonWindowOperations;
class ProtectionWindows;
}  // namespace ovanta::protection

namespace ovanta::text_editor {
class EditorWindows;
}

namespace ovanta::app {

// The master password's part of the program: its keys over the data files, its dialogs, which
// open over the text clip editor, the main window, the encryption options or the floating column
// that asked for them, and the encryption options. Built in its own unit, apart from the file
// layer's names.
class ProgramProtection {
public:
    // `platformFiles`: the platform's own file system, on which a change of master password
    // writes from another thread.
    ProgramProtection(core::LookEnvironment& look, core::AppState& state, platform::FileSystem& dataFiles,
                      platform::FileSystem& platformFiles, main_window::EditWindowPort& mainWindow,
                      protection::LogonWindowOperations& logon, protection::ProtectionWindows& others,
                      platform::Sound& sound, platform::IdleTime& idleTime, core::CloudSync& cloud,
                      main_window::FloatingColumn& column, text_editor::EditorWindows& editor);
    ~ProgramProtection();

    core::ProtectionPort& port();
    protection::EncryptOptionsWindow& encryptOptions();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace ovanta::app
