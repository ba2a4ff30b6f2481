#pragma once

#include <QFont>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "core/ports/port_types.h"
#include "core/store/clip_store_paths.h"
#include "main_window/grid_layout.h"

namespace ovanta::main_window {

// What one cell shows.
struct CellLook {
    QString caption;
    core::ColorRef backColor = 0xFFFFFF;
    core::ColorRef foreColor = 0;
    bool enabled = true;
    bool rightToLeft = false;  // the caption is aligned right
};

// The captions and colours of the 25 slots and 533 sheet cells, and the cell numbers.
struct GridCells {
    std::array<CellLook, core::kSlotCount> slotLooks{};
    std::array<CellLook, core::kSheetCellCount> cellLooks{};
    QStringList numberCaptions;  // "001" .. "558"
    QStringList letterCaptions;  // the paste letters " A" .. " 9"
    core::ColorRef numberColor = 0x808080;
    bool numberBold = false;

    CellLook* find(core::CellRef cell);
    const CellLook* find(core::CellRef cell) const;
    // A new caption that is not empty aligns the cell by the direction of its text.
    void setCaption(core::CellRef cell, const QString& caption);
};

// What a cell number's label needs beside its text (pixels): its border and a pixel each side.
inline constexpr int kNumberRoomPixels = 4;
// The widest cell number in the numbers' font (the cell font, bold when they are), pixels.
int widestNumberPixels(const GridCells& cells, const QFont& cellFont);

// The grid's background: one widget that draws every cell of the layout, scrolled by `offset`,
// and reports mouse events on cells in the cells' own terms. It holds no rules.
class GridView : public QWidget {
    Q_OBJECT
public:
    GridView(const GridLayout& layout, const GridCells& cells, QWidget* parent = nullptr);
    // The cell shown under a screen point; none outside the grid's visible part.
    std::optional<core::CellRef> cellAtScreen(QPoint screenPixels) const;

    // The background's top-left within this view, twips (zero or negative when scrolled).
    void setOffset(QPointF offsetTwips);
    QPointF offset() const { return offset_; }
    void setCellFont(const QFont& font) { cellFont_ = font; }
    const QFont& cellFont() const { return cellFont_; }
    void repaintCell(core::CellRef cell);

    // The point of the background under a point of this view (twips).
    QPointF backgroundPoint(QPointF viewPixels) const;
    // Both the left and the right button were down at the last press.
    bool bothButtonsDown() const { return bothButtons_; }
    // While a drag is under way the mouse reports the cell under the pointer, whichever took
    // the press, and the release is the drop.
    void setDragging(bool dragging) { dragging_ = dragging; }
    bool dragging() const { return dragging_; }

signals:
    // button and shift as bit sets (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt); the point
    // in twips inside the cell.
    void cellPressed(core::CellRef cell, int button, int shift, QPointF point);
    void cellReleased(core::CellRef cell, int button, int shift, QPointF point);
    void cellDoubleClicked(core::CellRef cell);
    // A click on the number label of a grid position.
    void numberClicked(int position, int button);
    // The mouse moves over a cell, a number label or the background between them.
    void cellMoved(core::CellRef cell, int button, int shift, QPointF point);
    void numberMoved(int position, int shift);
    void backgroundMoved(int button, int shift);
    // The mouse moves over a hot-key label of the hot-key or macro view.
    void hotKeyLabelMoved(int label, int shift);
    // A click on a hot-key label; `bothButtons`: both buttons were down at its press.
    void hotKeyLabelClicked(int label, bool bothButtons);
    // During a drag: the cell under the pointer (`onCell` false: none), and the release.
    void dragMoved(core::CellRef cell, bool onCell);
    void dragReleased(core::CellRef cell, bool onCell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect pixelsOf(const core::TwipsBox& box) const;
    // A cell number stands centred in the room kNumberRoomPixels leaves; a caption from the left.
    void paintBox(QPainter& painter, const core::TwipsBox& box, const CellLook& look, bool border,
                  bool number = false);

    const GridLayout& layout_;
    const GridCells& cells_;
    QPointF offset_;
    QFont cellFont_;
    // The cell or number label that took the press; the release goes to it.
    GridLayout::Hit pressed_;
    bool doubleClicked_ = false;
    bool bothButtons_ = false;
    bool dragging_ = false;
    // The cell under a point of this view; Nothing outside the view.
    GridLayout::Hit visibleHit(QPointF viewPixels) const;
};

int buttonBits(Qt::MouseButtons buttons);
int shiftBits(Qt::KeyboardModifiers modifiers);

}  // namespace ovanta::main_window
