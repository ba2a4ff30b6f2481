#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "core/formats/monitors.h"

namespace ovanta::script {

struct ScriptState;

// ---- MenuForm ----

// The items of a menu line: the text without its first and last character (the quotes), split
// at ";"; a last empty piece is dropped.
QStringList menuItems(const QString& quotedItems);

// The highlighted item of the menu window, from 1; Up and Down stay within the items.
class MenuSelection {
public:
    explicit MenuSelection(int count) : count_(count), selected_(count > 0 ? 1 : 0) {}
    int selected() const { return selected_; }
    int count() const { return count_; }
    void up();
    void down();
    void hover(int item);

private:
    int count_;
    int selected_;
};

// The menu window's sizes in twips, from the widths of the item texts and of Exit Script.
struct MenuGeometry {
    double ItemWidth = 0;    // each item label
    double WindowWidth = 0;  // the widest + 300
    double WindowHeight = 0;
    double ItemLeft = 60;
    double ExitTop = 0;  // half Exit Script's height below the last item
    double ExitLeft = 0;
};
MenuGeometry menuGeometry(const QList<double>& itemTextWidths, double itemHeight, double exitWidth,
                          double exitHeight, double stripHeight, double borderWidth);

// ---- InputForm and InputForm2 ----

// Number mode takes the digits only: every other typed character, Backspace too, is dropped.
// Delete, Tab and the moving keys are no typed characters and still work.
bool numberModeDrops(int key, const QString& typedText);

// ---- AbortForm ----

// How the error window fits its message: left-aligned when it has a line break; the growth of
// the window and the message (twips), by the line breaks and then by 215 x scale at a time
// until the text fits; never past the monitor's height, where the message scrolls.
struct AbortFit {
    bool LeftAligned = false;
    double Growth = 0;
    bool Scrolls = false;
};
AbortFit abortFormFit(const QString& message, double scale, double textHeight, double labelHeight,
                      double windowHeight, double monitorHeight);

// ---- PauseForm ----

// The four lines the pause window shows and which of them is highlighted.
struct PauseLayout {
    bool Loop = false;  // an EndLoop line: Repeat and Exit Loop show
    std::array<QString, 4> SLine;
    int Highlighted = 1;
};
PauseLayout pauseLayout(const ScriptState& state);

// ---- Places ----

// Where PauseForm and MouseForm last stood (twips), with the main window's monitor then.
struct OwnPlace {
    std::optional<core::TwipsPoint> TopLeft;
    int MainMonitorIndex = 0;
};
// The remembered place when the main window is still on that monitor and the window's
// rectangle there lies on a monitor; otherwise none (the window is centred).
std::optional<core::TwipsPoint> ownPlaceToOpen(const OwnPlace& place, int mainMonitorIndex, double width,
                                               double height, const core::MonitorTable& monitors);

// ---- MouseForm ----

enum class MouseOption { ActiveWindow, Screen };

// The text the mouse-position window answers: "x,y W" from the active window's top-left
// corner, divided by the DPI scale of the monitor at that corner (1 when none or 0), or
// "x,y S" in screen pixels. None when the pointer is outside the active window (or there is
// no active window) with the active-window option.
std::optional<QString> mousePositionText(MouseOption option, QPoint pointer, const std::optional<QRect>& window,
                                         const core::MonitorTable& monitors);

inline constexpr char kMouseOutsideWindow[] =
    "The mouse position was not within the active window !  Please try again or select the screen option.";

}  // namespace ovanta::script
