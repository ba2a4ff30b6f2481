#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <optional>

#include "core/look/window_chrome.h"
#include "year_planner/planner_days.h"
#include "year_planner/planner_layout.h"

class QPainter;

namespace ovanta::year_planner {

// What the planner window hands on; the rules behind it are YearPlanner's.
class PlannerWindowEvents {
public:
    virtual ~PlannerWindowEvents() = default;
    // Every resize of the window (the layout on resize).
    virtual void resized() = 0;
    // The month or row scroll bar changed.
    virtual void scrolled() = 0;
    // The close box.
    virtual void closeRequested() = 0;
    // A close asked by the window manager (its close button, Alt+F4 there).
    virtual void systemCloseRequested() = 0;
    virtual void minimiseRequested() = 0;
    // The mouse on a day cell (pixels within the grid); a drag keeps reporting the day under the
    // pointer, -1 off the days.
    virtual void dayPressed(int cell, int button, QPoint point) = 0;
    virtual void dayMoved(int cell, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          QPoint point) = 0;
    virtual void dayReleased(int cell, int button) = 0;
    virtual void dayDoubleClicked(int cell) = 0;
    // The window's keys (Qt key codes).
    virtual void keyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void keyUp(int key, Qt::KeyboardModifiers modifiers) = 0;
    // The pointer over a menu label, a click on it.
    virtual void labelHovered(int label) = 0;
    virtual void labelClicked(int label) = 0;
    // The window became the active one.
    virtual void activated() = 0;
    // The pointer moved over the title strip, the menu strip, a month name or the bottom border.
    virtual void chromeHovered(Qt::KeyboardModifiers modifiers) = 0;
};

class PlannerSelection;

// What the grid is drawn from: the days, the pitches and the first month and row shown.
struct GridPicture {
    const PlannerDays* days = nullptr;
    GridPitch pitch;
    int firstMonth = 0;  // HScroll's value
    int firstRow = 0;    // VScroll's value
    int markedCell = -1;
    const PlannerSelection* selection = nullptr;  // its days in the highlight colours
};

// Draws the month header strip and the day rows into a surface of `size` pixels: month names,
// weekday letters and day numbers (the weekend's in the button-face colour), and each day cell's
// caption on its colour. Rows scrolled above the header lie under it.
void paintDayGrid(QPainter& painter, const GridPicture& picture, QSize size);

// The grid in one widget: 12 month columns of day rows under the month names.
class DayGridView : public QWidget {
    Q_OBJECT
public:
    DayGridView(QWidget* parent, PlannerWindowEvents& events);
    GridPicture picture;
    // The day cell under a point of the widget (pixels); -1 for none.
    int cellAt(QPoint point) const;
    // The pixel rectangle of a day cell inside the widget.
    QRect cellRect(int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PlannerWindowEvents& events_;
};

// YP: the year planner window, frameless with its title strip, menu strip, drag borders, the size
// grip and the two scroll bars around the day grid.
class YP : public core::FramedWindow {
    Q_OBJECT
public:
    YP(core::LookEnvironment& env, PlannerWindowEvents& events, const PlannerDays& days);

    QWidget* NewMenu = nullptr;
    std::array<QLabel*, 3> MenuLabels{};  // "Year", "Edit", "Options"
    DayGridView* Background = nullptr;
    QWidget* HScrollFrame = nullptr;
    QScrollBar* HScroll = nullptr;
    QWidget* Sizer = nullptr;
    QWidget* VScrollFrame = nullptr;
    QScrollBar* VScroll = nullptr;
    QLabel* Pointer = nullptr;  // the today pointer

    // The monitor scale of the form look (the window's Tag).
    double scale() const;
    GridPitch pitch() const { return GridPitch::at(scale()); }
    void setYearCaption(int year);
    void setCaptionBold(bool bold);
    bool captionBold() const;
    // Places the grid, the scroll strips and the grip for the window's size.
    void placeControls();
    // The scroll bars' ranges from a layout.
    void setScrollRanges(const ResizeLayout& layout);
    // The grid shows from these values; false when a scroll bar refuses its value.
    bool setScrollValues(int hScroll, int vScroll);
    // The today pointer at the right end of a cell, or hidden (-1).
    void placePointer(int cell);
    int pointerCell() const { return pointerCell_; }
    // The strips in the caption colours; the label `hovered` white with black text (-1 none).
    void paintCaptionColors();
    void paintMenuLabels(int hovered);
    // The window's place in screen twips.
    core::TwipsBox placeTwips() const;
    // The edges the last press on a border or the grip began to move; cleared by the owner once
    // it has snapped the size, so that the snap keeps the opposite edges still.
    Qt::Edges draggedEdges() const { return draggedEdges_; }
    void clearDraggedEdges() { draggedEdges_ = {}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    PlannerWindowEvents& events_;
    int pointerCell_ = -1;
    int hoveredLabel_ = -2;
    bool closingByOwner_ = false;
    bool gripDragging_ = false;
    QPoint gripStart_;
    QSize gripSize_;
    // A drag by the menu strip where the window manager cannot move the window.
    std::optional<QPoint> stripDragFrom_;
    QPoint stripWindowFrom_;
    bool stripFilter(QObject* watched, QEvent* event);
    Qt::Edges draggedEdges_;

public:
    // The owner unloads the window: the close goes through without asking the events again.
    void closeByOwner();
};

}  // namespace ovanta::year_planner
