#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <QWidget>

#include <array>

#include "core/formats/floating_column_ini.h"
#include "core/look/window_chrome.h"
#include "main_window/paste_letters.h"

namespace ovanta::main_window {

// What the floating column's window hands on: its cells' mouse events, its scroll bar, its size
// and place, its boxes and its keys. The rules behind them are FloatingColumn's.
class ColumnWindowEvents {
public:
    virtual ~ColumnWindowEvents() = default;
    // button and shift as bit sets (mouse::, modifier::); point in twips inside the cell.
    virtual void cellPressed(int cell, int button, int shift, QPointF point) = 0;
    virtual void cellReleased(int cell, int button, int shift) = 0;
    // The pointer moves over a cell (buttons held as a bit set).
    virtual void cellMoved(int cell, int button, int shift, QPointF point) = 0;
    virtual void cellDoubleClicked(int cell) = 0;
    virtual void scrolled(int value) = 0;
    virtual void resized() = 0;
    virtual void closing() = 0;
    virtual void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) = 0;
    virtual void keyReleased(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) = 0;
    // While a drag has the mouse: the pointer moves, and the button is released (screen pixels).
    virtual void dragMoved(QPoint screenPixels) = 0;
    virtual void dragReleased(QPoint screenPixels, int button) = 0;
};

// "List": the floating column's own small window, always on top, with its title strip, drag
// borders, the scroll bar and the 62 cells stacked so that neighbours share one border line.
class FloatingColumnWindow : public core::FramedWindow {
    Q_OBJECT
public:
    FloatingColumnWindow(core::LookEnvironment& env, ColumnWindowEvents& events);

    std::array<QLabel*, core::kColumnCells> LibFrame{};
    QWidget* CellArea = nullptr;    // the part of the window that shows cells
    QWidget* Background = nullptr;  // holds the cells; moved up to scroll
    QWidget* VScrollFrame = nullptr;
    QScrollBar* VScroll = nullptr;
    // The keyboard marker and the paste letters " A" .. " 9", over the cells.
    QFrame* Marker = nullptr;
    std::array<QLabel*, kPasteLetterCount> MaskChar{};

    void setTitle(const QString& title);
    void setTitleBold(bool bold);
    void setCell(int cell, const QString& caption, QColor back);
    QString cellCaption(int cell) const;
    // The cell's colours as drawn (0x00BBGGRR): its highlight, the preview colour or a mark's.
    void setCellColors(int cell, core::ColorRef back, core::ColorRef fore);
    core::ColorRef cellBackColor(int cell) const { return back_.at(std::size_t(cell)); }
    core::ColorRef cellForeColor(int cell) const { return fore_.at(std::size_t(cell)); }
    // The cell pitch P and the height that shows cells, in twips at the window's scale.
    double pitchTwips() const;
    double innerHeightTwips() const;
    // Lays the cells, the scroll bar and the borders out for the window's size.
    void layOutCells();
    // The list moved up by `value` cells.
    void showFrom(int value);
    double scale() const;
    // A drag has the mouse: its moves and its release go to the drag, wherever the pointer is.
    void setDragging(bool dragging);
    bool dragging() const { return dragging_; }
    // The cell under a screen point, inside the part that shows cells; -1 for none.
    int cellAtScreen(QPoint screenPixels) const;

    // The marker on a cell (its tag), in front of the cells; shown or hidden apart from that.
    void placeMarker(int cell);
    int markerCell() const { return markerCell_; }
    // The screen point, pixels, that the pointer goes to on the marker: inside the marked cell,
    // 1200 twips from its left edge, at its middle.
    QPoint markerPointerPoint() const;
    // List.LoadmaskList: the window made wider by one letter label, for good.
    void loadLetters();
    bool lettersLoaded() const { return lettersLoaded_; }
    // List.MaskShowList and List.MaskHideList: the 35 letters beside the cells from `first` on,
    // each cell narrowed by a letter's width, its right edge kept; and all of them taken off.
    void showLetters(int first);
    void hideLetters();
    // The cell a letter stands beside (its tag); -1 while it is hidden.
    int letterCell(int label) const;
    int letterWidthPixels() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int cellOf(QObject* watched) const;

    ColumnWindowEvents& events_;
    bool closing_ = false;
    int markerCell_ = 0;
    bool lettersLoaded_ = false;
    int lettersFrom_ = -1;  // the cell beside " A"; -1 while the letters are hidden
    std::array<core::ColorRef, core::kColumnCells> back_{};
    std::array<core::ColorRef, core::kColumnCells> fore_{};
    bool dragging_ = false;
};

}  // namespace ovanta::main_window
