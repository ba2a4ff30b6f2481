#pragma once

#include <QChar>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

#include "core/formats/monitors.h"
#include "core/look/look_types.h"

namespace ovanta::menus_options {

// The design of one of the small pop-up menus of the graphics editor and the year planner: label
// items 4515 x 270 twips, one below the other, captions with four leading blanks and an "&" before
// the access letter.
struct PopupMenuDesign {
    std::vector<QString> captions;   // by item index
    std::vector<int> keyboardOrder;  // the items as Up and Down visit them, also their order on screen
    std::vector<int> linesAfter;     // a separator line under each of these items
    std::vector<std::pair<QChar, int>> letters;  // an upper-case letter key and the item it chooses
    bool focusArrivalWalks = true;  // item 0 disabled: the keyboard position walks on at the start
    double width = 4515;
};

namespace popup_menu {
inline constexpr double kItemHeight = 270;
inline constexpr double kItemPitch = 300;
inline constexpr double kItemLeft = 30;
inline constexpr int kTimerMs = 100;               // the pointer watch
inline constexpr unsigned kBackColour = 0xFEECDD;  // a Windows colour: red 221, green 236, blue 254
}  // namespace popup_menu

// The answer of a chosen item: its caption without the leading blanks, in lower case, without its
// first "&" ("    C&opy Color" gives "copy color").
QString resultTextOf(const QString& caption);

// Where the menu stands for a pointer (screen twips) on its owner's monitor: the clip context
// menu's placement, up and left of the pointer and flipped at the monitor's edges.
core::TwipsPoint placePopupMenu(core::TwipsPoint pointer, QSizeF size, const core::MonitorInfo& monitor);
// The window's size at scale 1: the items at their pitch.
QSizeF popupMenuSize(const PopupMenuDesign& design);

// The rules of a pop-up menu: the keyboard position and highlight, the mouse and the keys, the
// pointer watch, and `ResultText` once it closed. The window draws it and routes its events here.
class PopupMenuModel {
public:
    PopupMenuModel(PopupMenuDesign design, std::vector<bool> enabled);

    const PopupMenuDesign& design() const { return design_; }
    bool enabled(int item) const { return enabled_[std::size_t(item)]; }
    // The item Enter chooses.
    int keyboardItem() const { return design_.keyboardOrder[std::size_t(position_)]; }
    // The item painted highlighted; none until the mouse, a key or the focus arrival shows one.
    std::optional<int> highlighted() const { return highlighted_; }
    bool closed() const { return closed_; }
    // "" while nothing was chosen.
    const QString& ResultText() const { return result_; }

    // The shown menu took the focus: with item 0 disabled the keyboard position walks forward to
    // the next enabled item, which is highlighted.
    void focusGained();
    // The pointer over an item highlights it, enabled or not.
    void hover(int item);
    // A mouse button released on an item chooses it when it is enabled.
    void release(int item);
    // A key (Qt key code): Esc closes, Enter chooses the keyboard item, Up and Down walk the enabled
    // items, a letter chooses its enabled item; any key but Esc and Enter shows the keyboard item.
    void key(int qtKey);
    // The pointer watch: a pointer outside the window closes it without a choice.
    void watchPointer(core::TwipsPoint pointer, const core::TwipsBox& window);

private:
    void step(int direction);
    void choose(int item);

    PopupMenuDesign design_;
    std::vector<bool> enabled_;
    int position_ = 0;  // in the keyboard order
    std::optional<int> highlighted_;
    bool closed_ = false;
    QString result_;
};

// The editor's menus. MenuCanvas: a right click on the canvas background.
namespace menu_canvas {
enum Item { PasteGraphic = 0, PasteText = 1, ChangeColor = 2, CopyColor = 3, PasteColor = 4 };
}
PopupMenuDesign menuCanvasDesign();
// MenuGraphic: a right click on a graphic item.
namespace menu_graphic {
enum Item {
    CopyGraphic = 0,
    ChangeColor = 1,
    Pattern = 2,
    CopyColor = 3,
    PasteColor = 4,
    FloodPaste = 5,
    PasteGraphic = 6,
    PasteText = 7,
    EditDrawing = 8,
};
}
PopupMenuDesign menuGraphicDesign();
// MenuText: a right click on a text item; its one item answers "copy".
PopupMenuDesign menuTextDesign();

// What the editor's menus are enabled by.
struct EditorCopies {
    bool GraphicCopied = false;
    bool TextCopied = false;
    bool ColorCopied = false;
};
std::vector<bool> menuCanvasEnabled(const EditorCopies& copies);
std::vector<bool> menuGraphicEnabled(const EditorCopies& copies, bool itemIsDrawing);

}  // namespace ovanta::menus_options
