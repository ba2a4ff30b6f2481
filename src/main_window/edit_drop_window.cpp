/*
 * Answers the requests a cell drop makes of the main window by passing them to the window port,
 * the dialogs or the stored callback. It keeps references, so the environment, port and dialogs
 * must outlive it. The window itself is fetched from the port on each call that needs it, and may
 * be null.
 */
#include "main_window/edit_drop_window.h"

#include "capture_paste/paste_choice.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "main_window/edit_window_port.h"

namespace ovanta::main_window {

using core::CellGrid;

EditDropWindow::EditDropWindow(core::LookEnvironment& env, EditWindowPort& window,
                               ConfirmationDialogs& dialogs,
                               std::function<void(const core::MoveResult&)> showResult)
    : env_(env), window_(window), dialogs_(dialogs), showResult_(std::move(showResult)) {}

QStringList EditDropWindow::SheetCaptions() {
    QStringList captions;
    captions.reserve(core::kSheetCellCount);
    for (int cell = 0; cell < core::kSheetCellCount; ++cell)
        captions.append(window_.CellCaption({CellGrid::Sheet, cell}));
    return captions;
}

OverwriteAnswer EditDropWindow::AskOverwrite(int cell) {
    EditWindow* window = window_.window();
    // With no window there is no cell box to place the question by, so the answer is Cancel.
    if (!window) return OverwriteAnswer::Cancel;
    const core::TwipsBox box = window->cellScreenBox({CellGrid::Sheet, cell});
    const core::TwipsBox outer = window->chrome().windowTwips();
    // The two boxes are captured by value, so placing the dialog does not reach back to the
    // window.
    return dialogs_.ShowOverwriteForm(
        [box, outer](const core::TwipsBox& dialog) { return overwritePlace(box.topLeft(), dialog, outer); },
        dialogs_.mainWindowMonitor());
}

BlankResult EditDropWindow::InsertBlank(int cell) {
    EditWindow* window = window_.window();
    return window ? window->InsertBlank(cell) : BlankResult{};
}

void EditDropWindow::ShowMessage(const QString& text) {
    env_.messages().show(text, platform::MessageStyle::Ok);
}

void EditDropWindow::WarnTooFewCells(int count) {
    // Set before the dialog is made, so the count stands in DialogResult as well as in the
    // constructor's argument.
    env_.DialogResult() = count;
    core::ShowDialog<capture_paste::PasteWarn>(
        env_, dialogs_.mainWindowMonitor(),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::PasteWarn>(env_, count, monitor);
        },
        [](capture_paste::PasteWarn&) { return 0; });
}

void EditDropWindow::SetDropBusy(bool busy) {
    window_.SetBusyPointer(busy);
    window_.SetRedrawFrozen(busy);
}

void EditDropWindow::ShowMoveResult(const core::MoveResult& result) {
    showResult_(result);
}

void EditDropWindow::SetCellLook(int cell, const QString& caption, core::ColorRef colour) {
    // The caption is cut to the cell's width first, because EditWindow::SetCellCaption stores the
    // text as it gets it.
    window_.SetCellCaption({CellGrid::Sheet, cell}, window_.FitCellCaption(caption));
    window_.SetCellBackColor({CellGrid::Sheet, cell}, colour);
}

}  // namespace ovanta::main_window
