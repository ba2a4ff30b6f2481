#include "main_window/edit_preview_host.h"

#include <QApplication>

#include "main_window/edit_window_port.h"

namespace ovanta::main_window {

namespace {

constexpr core::ColorRef kPreviewColour = 0xFEECDD;

}  // namespace

std::optional<core::TwipsBox> EditPreviewHost::MainWindowBox() {
    EditWindow* w = window_.window();
    if (!w) return std::nullopt;
    return core::pixelsToTwips(w->geometry());
}

double EditPreviewHost::MainChromeHeight() {
    EditWindow* w = window_.window();
    if (!w) return 0;
    const EditFrameParts& parts = w->parts();
    return parts.BorderTop + parts.Mover + parts.NewMenu;
}

int EditPreviewHost::VisibleColumns() {
    EditWindow* w = window_.window();
    return w ? w->frame().VisibleColumns : 0;
}

bool EditPreviewHost::PointerOverGrid(QPoint pointer) {
    EditWindow* w = window_.window();
    if (!w || !w->isVisible()) return false;
    const QWidget* under = QApplication::widgetAt(pointer);
    return under && under != w && under->window() == w;
}

QString EditPreviewHost::CellCaption(core::CellRef cell) {
    return window_.CellCaption(cell);
}

int EditPreviewHost::LastSlotIndex() {
    EditWindow* w = window_.window();
    return w ? w->sheet().LastSlotIndex : -1;
}

void EditPreviewHost::SetCellCaption(core::CellRef cell, const QString& caption) {
    window_.SetCellCaption(cell, caption);
}

void EditPreviewHost::PaintShownCell(core::CellRef cell) {
    RestoreMarkedCell();
    savedBackColor_ = window_.CellBackColor(cell);
    shownCell_ = cell;
    window_.SetCellBackColor(cell, kPreviewColour);
}

void EditPreviewHost::RestoreMarkedCell() {
    if (!shownCell_) return;
    if (window_.CellBackColor(*shownCell_) == kPreviewColour)
        window_.SetCellBackColor(*shownCell_, savedBackColor_);
    shownCell_.reset();
}

}  // namespace ovanta::main_window
