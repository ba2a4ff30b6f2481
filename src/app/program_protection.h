#pragma once

#include <memory>

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class ProtectionPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::protection {
class LogonWindowOperations;
class ProtectionWindows;
}  // namespace ovanta::protection

namespace ovanta::app {

// The master password's part of the program: its keys over the data files and its dialogs,
// which open over the main window (the text clip editor, the encryption options and the
// floating column give no place until they are built). Built in its own unit, apart from the
// file layer's names.
class ProgramProtection {
public:
    ProgramProtection(core::LookEnvironment& look, core::AppState& state, platform::FileSystem& dataFiles,
                      main_window::EditWindowPort& mainWindow, protection::LogonWindowOperations& logon,
                      protection::ProtectionWindows& others);
    ~ProgramProtection();

    core::ProtectionPort& port();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace ovanta::app
