#pragma once

namespace ovanta::platform {
class FileSystem;
class Screens;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
struct StartUpServices;

// The title strip's height in twips, which decides whether a stored window can still be
// grabbed on some monitor.
inline constexpr double kCaptionHeightTwips = 345;

// Fills the start-up steps that build the monitor table and load the settings record, the
// picture counter and the current view. `dataFiles` is the file system the stores write
// through (the file layer's, in the program).
void AddRecordSteps(StartUpServices& services, AppState& state, platform::FileSystem& dataFiles,
                    platform::Screens& screens);

}  // namespace ovanta::core
