#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/look/look_types.h"

class QComboBox;
class QListWidget;
class QPainter;

namespace ovanta::core {

// The main window's dial button by the keyboard method of the view and the width of the
// function-button captions; the selection marker shows with the arrow-key method only.
struct DialButtonCaption {
    QString Caption;
    bool MarkerShown = false;
    bool operator==(const DialButtonCaption&) const = default;
};
DialButtonCaption dialButtonCaption(int keyboardMethod, bool wideCaptions);

// Where the preview goes when the floating column opens: it is reloaded on the floating
// column's monitor, 60 twips inside its top-left corner, unless it is placed by hand or
// already there.
struct ViewerPlacement {
    bool Reload = false;
    double ViewerTop = 0;
    double ViewerLeft = 0;
    bool operator==(const ViewerPlacement&) const = default;
};
ViewerPlacement PlaceViewerOnListMonitor(int viewerMonitorIndex, int listMonitorIndex, int viewerMode,
                                         const MonitorInfo& listMonitor);

// The pointer picture beside the selected cell: its right edge on the cell's right edge,
// centred on the cell's height by sheet cell 0; none when there is no cell, the pointer
// option is off or the cell has no caption.
struct PointerCell {
    TwipsBox Cell;
    QString Caption;
};
std::optional<QPointF> pointerPlace(const std::optional<PointerCell>& cell, bool pointerOption,
                                    QSizeF pointerSize, double cell0Height);

// The picture covers the box, keeping its proportions, with the overflow centred (negative Left
// and Top). A picture or box without area stays as it is at 0, 0.
TwipsBox FitPictureToBox(QSizeF picture, QSizeF box);

// Where the next text of PrintUnicodeText starts, in pixels of the surface.
struct PrintPosition {
    double CurrentX = 0;
    double CurrentY = 0;
    double ScaleLeft = 0;
};

// Draws the text at the current position without clipping, tabs expanded, lines at CR LF, LF
// or CR; the next text starts at the left margin below it.
void PrintUnicodeText(QPainter& painter, PrintPosition& position, const QString& text);

// Every installed font family, none left out.
QStringList EnumerateFonts();
void FillFontListBox(QListWidget& list);
void FillFontComboBox(QComboBox& combo);

// A mouse release at (x, y), relative to a control of this size, happened outside it. The right
// and bottom edges still count as inside.
bool PointOutsideControl(double width, double height, double x, double y);

}  // namespace ovanta::core
