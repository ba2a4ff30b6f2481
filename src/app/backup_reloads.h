#pragma once

#include <memory>

#include "app/store_folder_holders.h"
#include "protection/backup_questions.h"

namespace ovanta::core {
struct AppState;
class ProtectionPort;
class StartUp;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::capture_paste {
class ClipboardWatcher;
class KeyboardHook;
}  // namespace ovanta::capture_paste

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

// What the backup actions reload, each through the program's own routine. The start-up and the
// watcher are made once the program starts; before that there is nothing of theirs to reload.
// The clip data folder resolved again is handed at once to every part that keeps its folders.
class ProgramBackupReloads : public protection::BackupReloads {
public:
    ProgramBackupReloads(core::AppState& app, platform::FileSystem& files, core::ProtectionPort& protection,
                         capture_paste::KeyboardHook& keyboardHook, main_window::EditWindowPort& mainWindow,
                         const std::unique_ptr<core::StartUp>& startUp,
                         const std::unique_ptr<capture_paste::ClipboardWatcher>& watcher,
                         StoreFolderHolders& holders)
        : app_(app),
          files_(files),
          protection_(protection),
          keyboardHook_(keyboardHook),
          mainWindow_(mainWindow),
          startUp_(startUp),
          watcher_(watcher),
          holders_(holders) {}

    void ForgetClipKeys() override;
    void ResolveClipDataFolder() override;
    void MakeSheetFolders() override;
    void LoadExcludeList() override;
    void LoadMacroKeys() override;
    void LoadSheet() override;

private:
    core::AppState& app_;
    platform::FileSystem& files_;
    core::ProtectionPort& protection_;
    capture_paste::KeyboardHook& keyboardHook_;
    main_window::EditWindowPort& mainWindow_;
    const std::unique_ptr<core::StartUp>& startUp_;
    const std::unique_ptr<capture_paste::ClipboardWatcher>& watcher_;
    StoreFolderHolders& holders_;
};

}  // namespace ovanta::app
