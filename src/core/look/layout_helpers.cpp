#include "core/look/layout_helpers.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>

#include <cmath>

#include "core/formats/text_helpers.h"

namespace ovanta::core {

DialButtonCaption dialButtonCaption(int keyboardMethod, bool wideCaptions) {
    if (keyboardMethod == 1) return {wideCaptions ? QStringLiteral("D&ial") : QStringLiteral("&i"), true};
    return {wideCaptions ? QStringLiteral("Dial") : QStringLiteral("D"), false};
}

ViewerPlacement PlaceViewerOnListMonitor(int viewerMonitorIndex, int listMonitorIndex, int viewerMode,
                                         const MonitorInfo& listMonitor) {
    if (viewerMonitorIndex == listMonitorIndex || viewerMode == 3) return {};
    return {true, double(listMonitor.Top + 60), double(listMonitor.Left + 60)};
}

std::optional<QPointF> pointerPlace(const std::optional<PointerCell>& cell, bool pointerOption,
                                    QSizeF pointerSize, double cell0Height) {
    if (!cell || !pointerOption || cell->Caption.isEmpty()) return std::nullopt;
    const double top = cell->Cell.Top - std::nearbyint((pointerSize.height() - cell0Height) / 2);
    const double left = cell->Cell.Left + cell->Cell.Width - pointerSize.width();
    return QPointF(left, top);
}

TwipsBox FitPictureToBox(QSizeF picture, QSizeF box) {
    TwipsBox fit{0, 0, picture.width(), picture.height()};
    if (picture.width() <= 0 || picture.height() <= 0 || box.width() <= 0 || box.height() <= 0) return fit;
    if (box.width() > fit.Width) {
        const double oldWidth = fit.Width;
        fit.Width = box.width();
        fit.Height = fit.Width * fit.Height / oldWidth;
    }
    if (box.height() > fit.Height) {
        const double oldHeight = fit.Height;
        fit.Height = box.height();
        fit.Width = fit.Height * fit.Width / oldHeight;
    }
    if (box.width() < fit.Width) fit.Left = (box.width() - fit.Width) / 2;
    if (box.height() < fit.Height) fit.Top = (box.height() - fit.Height) / 2;
    return fit;
}

void PrintUnicodeText(QPainter& painter, PrintPosition& position, const QString& text) {
    const QString lines = forDisplay(text);
    const QRect surface = painter.window();
    const QRectF area(position.CurrentX, position.CurrentY,
                      std::max(0.0, surface.width() - position.CurrentX),
                      std::max(0.0, surface.height() - position.CurrentY));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextDontClip;
    QRectF used;
    painter.drawText(area, flags, lines, &used);
    // An empty text still takes one line, as a line of printing does.
    const double height = lines.isEmpty() ? painter.fontMetrics().height() : used.height();
    position.CurrentY = area.top() + height;
    position.CurrentX = position.ScaleLeft;
}

QStringList EnumerateFonts() {
    return QFontDatabase::families();
}

void FillFontListBox(QListWidget& list) {
    list.clear();
    list.addItems(EnumerateFonts());
}

void FillFontComboBox(QComboBox& combo) {
    combo.clear();
    combo.addItems(EnumerateFonts());
}

bool PointOutsideControl(double width, double height, double x, double y) {
    return x < 0 || y < 0 || x > width || y > height;
}

}  // namespace ovanta::core
