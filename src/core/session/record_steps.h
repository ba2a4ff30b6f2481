#pragma once

namespace ovanta::platform {
class FileSystem;
class MessageBox;
class Screens;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
class FileLayer;
struct StartUpServices;

// The title strip's height in twips, which decides whether a stored window can still be
// grabbed on some monitor.
inline constexpr double kCaptionHeightTwips = 345;

// Fills the start-up steps that build the monitor table and load the settings record, the
// picture counter and the current view. `dataFiles` is the file system the stores write
// through (the file layer's, in the program). A record file that is there but cannot be read
// (no rights, a folder, a FIFO or device) is refused through `layer`: never taken as empty, so
// never replaced by defaults. A settings file that reads but holds a damaged record is told
// through `messages` and replaced by the defaults; the start goes on.
void AddRecordSteps(StartUpServices& services, AppState& state, FileLayer& layer,
                    platform::FileSystem& dataFiles, platform::Screens& screens,
                    platform::MessageBox& messages);

}  // namespace ovanta::core
