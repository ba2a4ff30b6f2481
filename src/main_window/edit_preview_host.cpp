/*
 * Gives the preview its view of the main window: boxes in twips, captions, the preview colour and
 * the tips. Captions and colours go through the port, while the other questions ask the window
 * itself and get empty, 0, false or -1 when there is none. Painting keeps one cell at a time in
 * the preview colour, its own colour saved in the selection's marks.
 */
#include "main_window/edit_preview_host.h"

#include <QApplication>

#include "core/look/tip_timer.h"
#include "main_window/edit_window_port.h"
#include "main_window/hover_rules.h"

namespace ovanta::main_window {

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
    // widgetAt gives the innermost widget, so a hit on the window itself is its bare frame and
    // does not count; a hit on one of its children does.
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
    CellSelection& selection = window_.selection();
    // The previous cell gets its colour back before LastShownCell is overwritten. The order also
    // matters when the same cell is painted again: its own colour is then read, not the preview
    // colour.
    selection.RestoreMarkedCell();
    capture_paste::ShownCell& last = selection.marks().LastShownCell;
    last.Grid = int(cell.grid);
    last.Cell = cell.index;
    last.SavedBackColor = window_.CellBackColor(cell);
    window_.SetCellBackColor(cell, kPreviewColor);
}

void EditPreviewHost::RestoreMarkedCell() {
    window_.selection().RestoreMarkedCell();
}

void EditPreviewHost::RequestTip(const core::TipRequest& request) {
    EditWindow* w = window_.window();
    if (!w) return;
    core::TipAsk ask;
    ask.TabIndex = request.TipSourceTabIndex;
    ask.Top = request.TipSourceTop;
    ask.Text = request.TipText;
    ask.Rect = request.TipTargetRect;
    ask.AltColor = request.TipAltColor;
    w->RequestControlTip(ask);
}

}  // namespace ovanta::main_window
