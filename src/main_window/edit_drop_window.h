#pragma once

#include <functional>

#include "main_window/cell_drops.h"

namespace ovanta::core {
class LookEnvironment;
}

namespace ovanta::main_window {

class EditWindowPort;

// The main window as a drop on its cells needs it: its captions, its questions and warnings,
// InsertBlank and the frozen drawing. `showResult` paints the cells a move changed and tells
// its message.
class EditDropWindow : public DropWindow {
public:
    EditDropWindow(core::LookEnvironment& env, EditWindowPort& window, ConfirmationDialogs& dialogs,
                   std::function<void(const core::MoveResult&)> showResult);

    QStringList SheetCaptions() override;
    OverwriteAnswer AskOverwrite(int cell) override;
    BlankResult InsertBlank(int cell) override;
    void ShowMessage(const QString& text) override;
    void WarnTooFewCells(int count) override;
    void SetDropBusy(bool busy) override;
    void ShowMoveResult(const core::MoveResult& result) override;
    void SetCellLook(int cell, const QString& caption, core::ColorRef colour) override;

private:
    core::LookEnvironment& env_;
    EditWindowPort& window_;
    ConfirmationDialogs& dialogs_;
    std::function<void(const core::MoveResult&)> showResult_;
};

}  // namespace ovanta::main_window
