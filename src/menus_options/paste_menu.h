#pragma once

#include <array>

#include "menus_options/menu_window.h"

namespace ovanta::core {
class OptionsCopyCommandsPort;
}

namespace ovanta::menus_options {

inline constexpr int kPasteMenuItems = 21;
inline constexpr int kFirstSpecialItem = 4;
inline constexpr int kSpecialPastes = 17;

// Where the Paste menu's one highlight stands: a main item (0..20), or a cell (0..16) of the red,
// green or blue column beside the special pastes.
enum class PasteColumn { Main, Red, Green, Blue };
struct PasteFocus {
    PasteColumn column = PasteColumn::Main;
    int row = 0;
    bool operator==(const PasteFocus&) const = default;
};

// The arrows of Form_KeyDown: Up and Down wrap within the column; Right goes from a special
// paste into its red cell and on to green and blue; Left walks back to the item.
PasteFocus pasteArrow(PasteFocus focus, int keyCode);

std::vector<MenuItem> pasteMenuItems();

// NewMenuPaste: the standing paste choices, and the special pastes of the red, green and blue
// custom function buttons.
class PasteMenu : public MenuWindow {
    Q_OBJECT
public:
    PasteMenu(MenuWindowServices services, core::OptionsCopyCommandsPort& commands,
              QWidget* parent = nullptr);

    // The ticks of the main items and of the three columns, and the blinks.
    void Setup();
    void Clicked(int index, int button) override;
    // A main item highlighted: the cells' highlights go.
    void Highlight(int index) override;
    // HighlightRed, HighlightGreen, HighlightBlue: the main item's and the other columns'
    // highlights go.
    void HighlightCell(PasteColumn column, int cell);
    void ClearMain();
    void ClearCell(PasteColumn column);
    // A click on cell `cell` of a colour column: its special paste for that custom button.
    void CellClick(PasteColumn column, int cell);
    void keyDown(int keyCode, int shift) override;
    void keyUp(int keyCode, int shift) override;

    PasteColumn activeColumn() const { return active_; }
    // The highlighted cell of a colour column, -1 none.
    int cellItem(PasteColumn column) const;
    bool cellTicked(PasteColumn column, int cell) const;
    QRect cellRect(PasteColumn column, int cell) const;

protected:
    void layOut() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<PasteFocus> cellAt(QPoint pos) const;
    PasteFocus focus() const;

    core::OptionsCopyCommandsPort& commands_;
    PasteColumn active_ = PasteColumn::Main;
    std::array<int, 3> cellItems_{-1, -1, -1};
    std::array<int, 3> cellTicks_{-1, -1, -1};
    int columnsLeft_ = 0;
    int cellWidth_ = 0;
};

}  // namespace ovanta::menus_options
