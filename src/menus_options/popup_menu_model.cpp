#include "menus_options/popup_menu_model.h"

#include <Qt>

#include <utility>

#include "menus_options/menuclips_model.h"

namespace ovanta::menus_options {

QString resultTextOf(const QString& caption) {
    QString text = caption;
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
    text = text.mid(blanks).toLower();
    const qsizetype amp = text.indexOf(u'&');
    if (amp >= 0) text.remove(amp, 1);
    return text;
}

core::TwipsPoint placePopupMenu(core::TwipsPoint pointer, QSizeF size, const core::MonitorInfo& monitor) {
    return placeMenuclips(pointer, size, monitor);
}

QSizeF popupMenuSize(const PopupMenuDesign& design) {
    const double items = double(design.captions.size());
    return {design.width + 2 * popup_menu::kItemLeft,
            items * popup_menu::kItemPitch + (popup_menu::kItemPitch - popup_menu::kItemHeight)};
}

PopupMenuModel::PopupMenuModel(PopupMenuDesign design, std::vector<bool> enabled)
    : design_(std::move(design)), enabled_(std::move(enabled)) {
    enabled_.resize(design_.captions.size(), false);
    if (design_.keyboardOrder.empty()) design_.keyboardOrder.push_back(0);
}

void PopupMenuModel::focusGained() {
    if (!design_.focusArrivalWalks || enabled(0)) return;
    step(+1);
    highlighted_ = keyboardItem();
}

void PopupMenuModel::hover(int item) {
    if (item >= 0 && item < int(enabled_.size())) highlighted_ = item;
}

void PopupMenuModel::release(int item) {
    if (item >= 0 && item < int(enabled_.size()) && enabled(item)) choose(item);
}

void PopupMenuModel::key(int qtKey) {
    if (closed_) return;
    if (qtKey == Qt::Key_Escape) {
        closed_ = true;
        return;
    }
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        if (enabled(keyboardItem())) choose(keyboardItem());
        return;
    }
    if (qtKey == Qt::Key_Down) step(+1);
    if (qtKey == Qt::Key_Up) step(-1);
    highlighted_ = keyboardItem();
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        const QChar letter(char16_t(u'A' + (qtKey - Qt::Key_A)));
        for (const auto& [key, item] : design_.letters)
            if (key == letter && enabled(item)) choose(item);
    }
}

void PopupMenuModel::watchPointer(core::TwipsPoint pointer, const core::TwipsBox& window) {
    if (pointer.Y < window.Top || pointer.Y > window.bottom() || pointer.X < window.Left ||
        pointer.X > window.right())
        closed_ = true;
}

void PopupMenuModel::step(int direction) {
    const int count = int(design_.keyboardOrder.size());
    for (int tried = 0; tried < count; ++tried) {
        position_ = (position_ + direction + count) % count;
        if (enabled(keyboardItem())) return;
    }
}

void PopupMenuModel::choose(int item) {
    result_ = resultTextOf(design_.captions[std::size_t(item)]);
    closed_ = true;
}

PopupMenuDesign menuCanvasDesign() {
    PopupMenuDesign design;
    design.captions = {"    Paste Graphic", "    P&aste Text", "    Change Color", "    C&opy Color",
                       "    Pa&ste Color"};
    design.keyboardOrder = {0, 1, 2, 3, 4};
    design.linesAfter = {1, 2};
    design.letters = {{u'P', 0}, {u'A', 1}, {u'C', 2}, {u'O', 3}, {u'S', 4}};
    return design;
}

PopupMenuDesign menuGraphicDesign() {
    PopupMenuDesign design;
    design.captions = {"    Copy Graphic",  "    C&hange Color", "    Pa&ttern",
                       "    C&opy Color",   "    Paste Colo&r",  "    Flood Paste Color To:-",
                       "    Paste Graphic", "    P&aste Text",   "    Edit Drawing"};
    design.keyboardOrder = {0, 6, 7, 1, 2, 3, 4, 5, 8};
    design.linesAfter = {7, 2, 5};
    design.letters = {{u'C', 0}, {u'H', 1}, {u'T', 2}, {u'O', 3}, {u'R', 4},
                      {u'F', 5}, {u'P', 6}, {u'A', 7}, {u'E', 8}};
    return design;
}

PopupMenuDesign menuTextDesign() {
    PopupMenuDesign design;
    design.captions = {"    Copy"};
    design.keyboardOrder = {0};
    design.focusArrivalWalks = false;
    design.width = 1500;
    return design;
}

std::vector<bool> menuCanvasEnabled(const EditorCopies& copies) {
    return {copies.GraphicCopied, copies.TextCopied, true, true, copies.ColorCopied};
}

std::vector<bool> menuGraphicEnabled(const EditorCopies& copies, bool itemIsDrawing) {
    return {true,
            true,
            true,
            true,
            copies.ColorCopied,
            copies.ColorCopied,
            copies.GraphicCopied,
            copies.TextCopied,
            itemIsDrawing};
}

}  // namespace ovanta::menus_options
