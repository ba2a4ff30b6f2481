#pragma once

#include "main_window/preview.h"

namespace ovanta::main_window {

class EditWindowPort;

// What the preview needs of companions of the main window that other windows provide: the
// drop-down menus and the function buttons.
class PreviewCompanions {
public:
    virtual ~PreviewCompanions() = default;
    virtual bool MenuOpen() = 0;
    virtual void HideCellButtons() = 0;
    // The floating column as its preview placement sees it (PreviewHost's questions).
    virtual std::optional<core::TwipsBox> ListWindowBox() { return std::nullopt; }
    virtual double ListChromeHeight() { return 0; }
    virtual bool PointerOverList(QPoint) { return false; }
};

// The main window as the preview sees it. The cell in the preview colour is the selection's
// LastShownCell, the one the hover paints.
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
    // Through the main window's tip timer, the one the cells' tips use.
    void RequestTip(const core::TipRequest& request) override;
    std::optional<core::TwipsBox> ListWindowBox() override { return companions_.ListWindowBox(); }
    double ListChromeHeight() override { return companions_.ListChromeHeight(); }
    bool PointerOverList(QPoint pointer) override { return companions_.PointerOverList(pointer); }

private:
    EditWindowPort& window_;
    PreviewCompanions& companions_;
};

}  // namespace ovanta::main_window
