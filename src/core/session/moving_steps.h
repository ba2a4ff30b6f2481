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

}  // namespace ovanta::core
