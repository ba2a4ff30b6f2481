#pragma once

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <QWidget>

#include <array>

#include "core/formats/floating_column_ini.h"
#include "core/look/window_chrome.h"

namespace ovanta::main_window {

// What the floating column's window hands on: its cells' mouse events, its scroll bar, its size
// and place, its boxes and its keys. The rules behind them are FloatingColumn's.
class ColumnWindowEvents {
public:
    virtual ~ColumnWindowEvents() = default;
    // button and shift as bit sets (mouse::, modifier::); point in twips inside the cell.
    virtual void cellPressed(int cell, int button, int shift, QPointF point) = 0;
    virtual void cellReleased(int cell, int button, int shift) = 0;
    virtual void cellDoubleClicked(int cell) = 0;
    virtual void scrolled(int value) = 0;
    virtual void resized() = 0;
    virtual void closing() = 0;
    virtual void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) = 0;
    virtual void keyReleased(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) = 0;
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

    void setTitle(const QString& title);
    void setTitleBold(bool bold);
    void setCell(int cell, const QString& caption, QColor back);
    QString cellCaption(int cell) const;
    // The cell pitch P and the height that shows cells, in twips at the window's scale.
    double pitchTwips() const;
    double innerHeightTwips() const;
    // Lays the cells, the scroll bar and the borders out for the window's size.
    void layOutCells();
    // The list moved up by `value` cells.
    void showFrom(int value);
    double scale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int cellOf(QObject* watched) const;

    ColumnWindowEvents& events_;
    bool closing_ = false;
};

}  // namespace ovanta::main_window
