#include "app/edit_commands_window.h"

#include <QCoreApplication>
#include <QCursor>

#include "capture_paste/marked_cells.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/look/look_environment.h"
#include "core/ports/floating_column_port.h"
#include "core/session/icons.h"
#include "core/store/app_state.h"
#include "core/store/clipboard_slots.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/grid_windows.h"

namespace ovanta::app {

EditCommandsWindowOfProgram::EditCommandsWindowOfProgram(
    core::AppState& state, main_window::EditWindowPort& window, core::PreviewPort& preview,
    core::FloatingColumnPort& column, core::Icons& icons, core::OwnClipboardMarker& marker,
    core::LookEnvironment& look, const std::unique_ptr<core::ClipboardSlots>& slotRow,
    std::function<void(const core::MoveResult&)> showMoveResult)
    : state_(state),
      window_(window),
      preview_(preview),
      column_(column),
      icons_(icons),
      marker_(marker),
      look_(look),
      slots_(slotRow),
      showMoveResult_(std::move(showMoveResult)) {}

int EditCommandsWindowOfProgram::PositionMap(int position) {
    const main_window::EditWindow* window = window_.window();
    return window ? window->gridLayout().PositionMap(position) : -1;
}

int EditCommandsWindowOfProgram::CurrentClipKind() {
    main_window::EditWindow* window = window_.window();
    return window ? int(window->hover().selectedClip().grid) : 0;
}

int EditCommandsWindowOfProgram::LastSlotIndex() {
    return slots_ ? slots_->row().lastSlotIndex : -1;
}

core::TwipsPoint EditCommandsWindowOfProgram::BackgroundOffset() {
    const main_window::EditWindow* window = window_.window();
    return window ? window->BackgroundOffset() : core::TwipsPoint();
}

std::array<int, 2> EditCommandsWindowOfProgram::ScrollValues() {
    const main_window::EditWindow* window = window_.window();
    if (!window) return {};
    const main_window::GridScroll scroll = window->ScrollValues();
    return {scroll.row, scroll.column};
}

void EditCommandsWindowOfProgram::Redraw() {
    if (main_window::EditWindow* window = window_.window()) window->update();
}

void EditCommandsWindowOfProgram::PlayExclamation() {
    look_.sound().playExclamation();
}

void EditCommandsWindowOfProgram::HideViewer() {
    main_window::HideViewer(preview_);
}

void EditCommandsWindowOfProgram::PutOwnClipboardMarker() {
    marker_.PutOwnClipboardMarker();
}

void EditCommandsWindowOfProgram::ShowMoveResult(const core::MoveResult& result) {
    showMoveResult_(result);
}

void EditCommandsWindowOfProgram::endExamining() {
    if (!examined_) return;
    window_.SetCellBackColor(examined_->cell, examined_->back);
    window_.SetCellForeColor(examined_->cell, 0);
    examined_.reset();
}

void EditCommandsWindowOfProgram::FollowSearch(const core::SearchEvent& event) {
    endExamining();
    main_window::EditWindow* window = window_.window();
    switch (event.kind) {
        case core::SearchEventKind::ShowSheet:
            if (!window) return;
            window_.SetRedrawFrozen(true);
            window->ChangeSheet(event.sheet);
            window_.SetRedrawFrozen(false);
            return;
        case core::SearchEventKind::Examine:
            if (event.cell.grid == core::CellGrid::Sheet) {
                examined_ = Examined{event.cell, window_.CellBackColor(event.cell)};
                const capture_paste::HighlightColours highlight;
                window_.SetCellBackColor(event.cell, highlight.back);
                window_.SetCellForeColor(event.cell, highlight.text);
            }
            // Esc may end the search meanwhile.
            QCoreApplication::processEvents();
            return;
        case core::SearchEventKind::OpenColumn:
            if (column_.IsFloatingColumnOpen()) column_.CloseFloatingColumn();
            column_.OpenFloatingColumn(event.columnFolder, event.columnIniName, event.columnTitle);
            return;
        case core::SearchEventKind::CloseColumn:
        case core::SearchEventKind::Cancelled:
            if (column_.IsFloatingColumnOpen()) column_.CloseFloatingColumn();
            return;
        case core::SearchEventKind::Hit: {
            if (!window || event.cell.grid != core::CellGrid::Sheet) return;
            const int position = window->CellPosition(event.cell);
            const main_window::CellMetrics& metrics = window->gridLayout().metrics();
            const std::array<int, 2> scroll = main_window::searchHitScroll(
                position, ScrollValues(), metrics.VisibleRows, metrics.VisibleColumns);
            window->SetScrollValues({scroll[1], scroll[0]});
            window->ShowSearchMarker(position);
            // The pointer on the cell lets the hover show it in the preview.
            QCursor::setPos(window->mapToGlobal(window->cellCentre(event.cell)));
            window_.Activate();
            return;
        }
        case core::SearchEventKind::Complete:
            return;
    }
}

void EditCommandsWindowOfProgram::ReturnFromSearch(int sheet, std::array<int, 2> scroll) {
    endExamining();
    main_window::EditWindow* window = window_.window();
    if (!window) return;
    if (state_.Views.CurrentView.Sheet != sheet) window->ChangeSheet(sheet);
    window->SetScrollValues({scroll[1], scroll[0]});
}

void EditCommandsWindowOfProgram::StartTemporaryPreviewTimer() {
    icons_.Enable(core::IconsTimer::TimerEndShow);
}

}  // namespace ovanta::app
