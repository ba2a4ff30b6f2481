#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "main_window/edit_commands.h"

namespace ovanta::core {
struct AppState;
class ClipboardSlots;
class FloatingColumnPort;
class Icons;
class LookEnvironment;
class OwnClipboardMarker;
class PreviewPort;
}  // namespace ovanta::core
namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

// The main window as the Edit commands use it: its grid, its scroll bars, the preview, the
// floating column and the search's steps shown on its cells.
class EditCommandsWindowOfProgram : public main_window::EditCommandsWindow {
public:
    // showMoveResult: the program's one way of showing what a move changed.
    EditCommandsWindowOfProgram(core::AppState& state, main_window::EditWindowPort& window,
                                core::PreviewPort& preview, core::FloatingColumnPort& column,
                                core::Icons& icons, core::OwnClipboardMarker& marker,
                                core::LookEnvironment& look,
                                const std::unique_ptr<core::ClipboardSlots>& slotRow,
                                std::function<void(const core::MoveResult&)> showMoveResult);

    int PositionMap(int position) override;
    int CurrentClipKind() override;
    int LastSlotIndex() override;
    core::TwipsPoint BackgroundOffset() override;
    std::array<int, 2> ScrollValues() override;
    void Redraw() override;
    void PlayExclamation() override;
    void HideViewer() override;
    void PutOwnClipboardMarker() override;
    void ShowMoveResult(const core::MoveResult& result) override;
    void FollowSearch(const core::SearchEvent& event) override;
    void ReturnFromSearch(int sheet, std::array<int, 2> scroll) override;
    void StartTemporaryPreviewTimer() override;

private:
    // The cell painted as being examined gets its colours back.
    void endExamining();

    core::AppState& state_;
    main_window::EditWindowPort& window_;
    core::PreviewPort& preview_;
    core::FloatingColumnPort& column_;
    core::Icons& icons_;
    core::OwnClipboardMarker& marker_;
    core::LookEnvironment& look_;
    const std::unique_ptr<core::ClipboardSlots>& slots_;
    std::function<void(const core::MoveResult&)> showMoveResult_;
    struct Examined {
        core::CellRef cell;
        core::ColorRef back = 0;
    };
    std::optional<Examined> examined_;
};

}  // namespace ovanta::app
