#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
struct StartUpServices;

// Fills the start-up step that finishes a cell sort the program stopped in, before anything
// reads the clip store. `dataFiles` is the file system the stores write through.
// `backupFolders` gives the recent backup folders of a root data folder: besides the store, the
// only places where a stopped backup or restore may have worked.
using BackupFoldersOf = std::function<QStringList(const QString& dataFolder)>;
void AddMovingSteps(StartUpServices& services, AppState& state, platform::FileSystem& dataFiles,
                    BackupFoldersOf backupFolders);

}  // namespace ovanta::core
