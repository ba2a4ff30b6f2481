#pragma once

#include <QString>

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
struct StartUpServices;

// Fills the start-up step that finishes a cell sort the program stopped in, before anything
// reads the clip store. `dataFiles` is the file system the stores write through.
void AddMovingSteps(StartUpServices& services, AppState& state, platform::FileSystem& dataFiles);

// CellSort::FinishInterruptedSort over the usual folders of these data folders; false when
// a journal is left that could not be finished (it stays for a later start).
bool FinishInterruptedSortIn(platform::FileSystem& files, const QString& dataFolder,
                             const QString& clipDataFolder);

}  // namespace ovanta::core
