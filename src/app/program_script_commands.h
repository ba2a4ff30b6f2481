/*
 * Declares the script commands' host and the bundle of program parts it works through. The host is
 * made once with the bundle and turns each command into a call on one or more of those parts,
 * which it does not own.
 */
#pragma once

#include <functional>
#include <memory>

#include "script/script_commands.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class ClipRings;
class MenuCommandsPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class ClipboardWatcher;
class PasteRoad;
}  // namespace ovanta::capture_paste

namespace ovanta::main_window {
class EditCommands;
}

namespace ovanta::app {

// What the script commands ask of the program, over the parts that start-up makes.
struct ScriptCommandsOfProgram {
    core::AppState& app;
    // A reference to the owner's pointer, as with the next three: a part made or replaced after
    // this bundle is seen at the next call, and the owning pointers must outlive the host.
    const std::unique_ptr<capture_paste::ClipboardWatcher>& watcher;
    const std::unique_ptr<capture_paste::PasteRoad>& paste;
    const std::unique_ptr<main_window::EditCommands>& edit;
    const std::unique_ptr<core::ClipRings>& rings;
    core::CellCaptionsPort& cells;
    core::MenuCommandsPort& menus;
    // Must hold a function, since calling an empty one throws.
    std::function<void()> refreshTopRowCells;
};

class ProgramScriptCommandsHost : public script::ScriptCommandsHost {
public:
    explicit ProgramScriptCommandsHost(ScriptCommandsOfProgram parts) : p_(std::move(parts)) {}

    void RunClipboardWatcher() override;
    void SendKeyClip(const QString& clipText) override;
    void ClearClipboardSlots() override;
    void MenuCopyCopyWhat(int mode) override;
    void HistoryCleared() override;
    void RefreshTopRowCells() override;

private:
    ScriptCommandsOfProgram p_;
};

}  // namespace ovanta::app
