#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>

#include "core/formats/monitors.h"
#include "core/look/look_types.h"
#include "main_window/clip_menu_items.h"

namespace ovanta::menus_options {

// The clip context menu's design, in twips at scale 1.
namespace menuclips {
inline constexpr double kItemWidth = 2805;
inline constexpr double kItemHeight = 270;
inline constexpr double kLeftColumn = 30;
inline constexpr double kRightColumn = 2910;
inline constexpr double kVerticalLine = 2850;
inline constexpr double kBottomLine = 4080;  // Line1(2): the window ends here
// A frameless window's one-pixel border (WindowFrameMetrics.BorderWidth and BorderHeight).
inline constexpr double kBorder = 15;
// The menu opens this far up and left of the pointer; a flip keeps it this far inside.
inline constexpr double kPointerOffset = 100;
inline constexpr double kFlipInset = 200;
// Timer1: the window takes the mouse from its first tick, and closes once the pointer is
// further than the margin (scaled by the main window's monitor) outside it.
inline constexpr int kTimerMs = 300;
inline constexpr double kMargin = 100;
// The green tips: TipAltColor 10.
inline constexpr int kTipAltColor = 10;

// The items in keyboard order: left column top to bottom, then the right column; a row's two
// items are 15 places apart.
inline constexpr std::array<int, main_window::clip_menu::kItemCount> kKeyboardOrder = {
    0,  6,  7,  12, 1,  2,  3,  4,  11, 8,  9,  5,  10, 26, 27,
    18, 13, 14, 15, 23, 19, 16, 17, 24, 22, 20, 21, 25, 28, 29};
inline constexpr int kColumnLength = 15;

// The design top of each item (the right column's second row stands 15 twips lower).
double itemTop(int item);
// The design left of each item.
double itemLeft(int item);
// Items never shown: Insert Blank Cell and the column and sheet copies.
bool itemHidden(int item);
}  // namespace menuclips

// The window's size at a monitor's scale: two columns with the borders, ending at Line1(2).
QSizeF menuclipsSize(double scale);
// Where the menu stands for a pointer (screen twips) on its owner's monitor: up and left of
// the pointer, flipped above it near the bottom and left of it near the right edge.
core::TwipsPoint placeMenuclips(core::TwipsPoint pointer, QSizeF size, const core::MonitorInfo& monitor);
// Where Enter sends the pointer: into the "Save As...." row, from the menu's placement.
core::TwipsPoint saveAsRowPointer(core::TwipsPoint placement, double scale);
// The pointer is further than the margin outside the window (screen twips).
bool pointerLeftMenu(core::TwipsPoint pointer, const core::TwipsBox& window, double mainMonitorDpiScale);
// An item's green tip for its caption, lines joined by CR LF; empty when it has none.
QString menuclipsTip(int item, const QString& caption);

// The rules of the clip context menu Menuclips: the keyboard position and its walks, the letter
// keys, the choice of an item and the answer. The window draws the items and routes its events
// here.
class MenuclipsModel {
public:
    explicit MenuclipsModel(const main_window::ClipMenuItems& items);

    const main_window::ClipMenuItems& items() const { return items_; }
    // The keyboard position (0..29) and the item it stands on, painted highlighted.
    int keyboardPosition() const { return position_; }
    int highlightedItem() const { return menuclips::kKeyboardOrder[std::size_t(position_)]; }
    // False until the first tick of Timer1: a release before then chooses nothing.
    bool enabled() const { return enabled_; }
    // Closed by a choice, Esc or the pointer leaving; the answer is empty when nothing was chosen.
    bool closed() const { return closed_; }
    const main_window::ClipMenuAnswer& answer() const { return answer_; }

    // Timer1's tick: the window enabled; closed when the pointer left it by more than the margin.
    void tick(core::TwipsPoint pointer, const core::TwipsBox& window, double mainMonitorDpiScale);
    // The focus holder got the focus: with item 0 greyed, the first enabled item in keyboard order.
    void focusGained();
    // The pointer over an item: the keyboard position follows it.
    void hover(int item);
    // A mouse button released on an item (1 left, 2 right).
    void release(int item, int button);
    // A key released (Qt key codes). True when the pointer is to go into the "Save As...." row
    // (Enter chose an item).
    bool keyUp(int key);

private:
    bool itemEnabled(int item) const { return items_[std::size_t(item)].enabled; }
    bool enabledAt(int position) const;
    void choose(int item, int button);
    void step(int direction);
    void across(int direction);

    main_window::ClipMenuItems items_;
    int position_ = 0;
    bool enabled_ = false;
    bool closed_ = false;
    main_window::ClipMenuAnswer answer_;
};

}  // namespace ovanta::menus_options
