#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "core/ports/port_types.h"

namespace ovanta::core {

// Twips per pixel: every window position and size is held in twips, 15 to a pixel. The
// program's own per-monitor scale multiplies the twips; nothing else scales.
inline constexpr double kLookTwipsPerPixel = 15.0;

// A rectangle in twips, as windows and controls hold their places.
struct TwipsBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double right() const { return Left + Width; }
    double bottom() const { return Top + Height; }
    bool operator==(const TwipsBox&) const = default;
};

// What the look needs of one monitor of the monitor table: its whole rectangle in twips
// and its scale factor. Handle 0 means no monitor has been recorded.
struct LookMonitor {
    qint64 Handle = 0;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Scale = 1.0;

    double right() const { return Left + Width; }
    double bottom() const { return Top + Height; }
    bool operator==(const LookMonitor&) const = default;
};

// The settings every window's look reads.
struct LookSettings {
    QString MainFontName = QStringLiteral("Arial");  // already decoded, trailing blanks removed
    int MainFontSizeStep = 1;                        // 0, 1, 2
    bool MainFontBold = false;
    ColorRef HeaderBackColor = 0x74747A;  // title strip of the dialogs
    ColorRef HeaderTextColor = 0xFFFFFF;
    ColorRef CaptionBackColor = 0xD77800;  // title strip of the large windows
    ColorRef CaptionTextColor = 0xFFFFFF;
};

// Caption and border thicknesses in twips that the window's outer size includes besides its
// designed inner area. Frameless windows have none.
struct FrameMetrics {
    double CaptionHeight = 0;
    double FrameThickness = 0;   // of a sizable border
    double BorderThickness = 0;  // of a thin border
};

// Colours are held as 0x00BBGGRR, red in the low byte.
QColor colorFromRef(ColorRef color);
ColorRef refFromColor(const QColor& color);

// A twips rectangle in whole pixels, each value rounded to the nearest pixel.
QRect twipsToPixels(const TwipsBox& box, double twipsPerPixel = kLookTwipsPerPixel);
TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixel = kLookTwipsPerPixel);
int twipsToPixel(double twips, double twipsPerPixel = kLookTwipsPerPixel);

// A box of the given size centred on the monitor's whole rectangle.
TwipsBox centredOnMonitor(double width, double height, const LookMonitor& monitor);

}  // namespace ovanta::core
