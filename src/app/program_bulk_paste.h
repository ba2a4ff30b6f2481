#pragma once

#include <memory>

#include "core/formats/monitors.h"
#include "core/store/clip_files.h"
#include "main_window/edit_commands.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class FloatingColumnPort;
class LookEnvironment;
class MainWindowFramePort;
class OwnClipboardMarker;
class Sounds;
}  // namespace ovanta::core
namespace ovanta::platform {
class FileSystem;
struct Platform;
}  // namespace ovanta::platform
namespace ovanta::capture_paste {
class PasteRoad;
}

namespace ovanta::app {

// The name of a marked cell's clip, as the bulk paste's question and its name pastes show it:
// the main window's caption, or for a cell of the floating column (which the main window does
// not show) the name in the clip's description.
QString markedCellCaption(core::CellCaptionsPort& cells, core::FloatingColumnPort& column,
                          core::ClipFiles& clipFiles, int grid, int cell);

// The bulk paste of the Edit commands over the program's paste road: its options and its
// question for each clip as the program's dialogs, on the main window's monitor. Until the paste
// road is made there is no target to paste into.
class ProgramBulkPaste : public main_window::BulkPasteRun {
public:
    ProgramBulkPaste(core::AppState& app, platform::Platform& services, platform::FileSystem& dataFiles,
                     core::LookEnvironment& look, core::MainWindowFramePort& mainWindow,
                     core::CellCaptionsPort& cells, core::OwnClipboardMarker& marker, core::Sounds& sounds,
                     const std::unique_ptr<capture_paste::PasteRoad>& paste,
                     core::FloatingColumnPort& column);

    capture_paste::BulkPasteResult PasteToTarget(int mode, const capture_paste::CellMarks& marks,
                                                 capture_paste::BulkPasteSettings& settings) override;

private:
    bool showOptions(capture_paste::BulkPasteSettings& settings);
    capture_paste::BulkPasteChoiceAnswer choose(const QString& caption, int grid);
    core::MonitorInfo mainWindowMonitor();

    core::AppState& app_;
    platform::Platform& services_;
    platform::FileSystem& dataFiles_;
    core::LookEnvironment& look_;
    core::MainWindowFramePort& mainWindow_;
    core::CellCaptionsPort& cells_;
    // The open column, whose marked cells a bulk paste from its clip menu walks.
    core::FloatingColumnPort& column_;
    core::OwnClipboardMarker& marker_;
    core::Sounds& sounds_;
    const std::unique_ptr<capture_paste::PasteRoad>& paste_;
    core::ClipFiles clipFiles_;
};

}  // namespace ovanta::app
