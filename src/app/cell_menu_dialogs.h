#pragma once

#include <functional>
#include <memory>

#include "app/cell_menu_work.h"
#include "core/formats/monitors.h"

namespace ovanta::core {
struct AppState;
class ColorChoosers;
class FloatingColumnPort;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class ConfirmationDialogs;
class EditWindowPort;
class FloatingColumn;
}  // namespace ovanta::main_window

namespace ovanta::app {

// The cell commands' dialogs as the program's windows, on the main window's monitor or, for a
// clip of the floating column, on the column's.
class ProgramCellMenuDialogs : public CellMenuDialogs {
public:
    ProgramCellMenuDialogs(core::LookEnvironment& look, core::AppState& app, platform::FileSystem& files,
                           platform::Clock& clock, main_window::EditWindowPort& mainWindow,
                           main_window::ConfirmationDialogs& confirmations,
                           const std::unique_ptr<core::ColorChoosers>& colors,
                           std::function<void()> saveSettings, main_window::FloatingColumn& column);

    bool ShowSplitOptions(bool forColumn) override;
    bool ShowJoinOptions(int grid) override;
    void ShowDateStamp(const core::ClipFileSet& files, int cell) override;
    QWidget* SaveDialogOwner(bool forColumn) override;

private:
    bool onTop() const;
    core::MonitorInfo monitorFor(bool forColumn);

    core::LookEnvironment& look_;
    core::AppState& app_;
    platform::FileSystem& files_;
    platform::Clock& clock_;
    main_window::EditWindowPort& mainWindow_;
    main_window::ConfirmationDialogs& confirmations_;
    const std::unique_ptr<core::ColorChoosers>& colors_;
    std::function<void()> saveSettings_;
    main_window::FloatingColumn& column_;
};

}  // namespace ovanta::app
