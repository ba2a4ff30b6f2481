#pragma once

#include "main_window/preview.h"

namespace ovanta::main_window {

class EditWindowPort;

// What the preview needs of companions of the main window that other windows provide: the
// drop-down menus, the function buttons and the tip timer.
class PreviewCompanions {
public:
    virtual ~PreviewCompanions() = default;
    virtual bool MenuOpen() = 0;
    virtual void HideCellButtons() = 0;
    virtual void RequestTip(const core::TipRequest& request) = 0;
};

// The main window as the preview sees it.
class EditPreviewHost : public PreviewHost {
public:
    EditPreviewHost(EditWindowPort& window, PreviewCompanions& companions)
        : window_(window), companions_(companions) {}

    std::optional<core::TwipsBox> MainWindowBox() override;
    double MainChromeHeight() override;
    int VisibleColumns() override;
    bool PointerOverGrid(QPoint pointer) override;
    bool MenuOpen() override { return companions_.MenuOpen(); }
    QString CellCaption(core::CellRef cell) override;
    int LastSlotIndex() override;
    void SetCellCaption(core::CellRef cell, const QString& caption) override;
    void PaintShownCell(core::CellRef cell) override;
    void RestoreMarkedCell() override;
    void HideCellButtons() override { companions_.HideCellButtons(); }
    void RequestTip(const core::TipRequest& request) override { companions_.RequestTip(request); }

private:
    EditWindowPort& window_;
    PreviewCompanions& companions_;
    // The cell painted in the preview colour and its own colour.
    std::optional<core::CellRef> shownCell_;
    core::ColorRef savedBackColor_ = 0;
};

}  // namespace ovanta::main_window
