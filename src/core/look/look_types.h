#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "core/formats/display_scale.h"
#include "core/formats/monitors.h"
#include "core/formats/settings_record.h"
#include "core/ports/port_types.h"

namespace ovanta::core {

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

// The same place as the monitor table's lookups take it.
TwipsRect toTwipsRect(const TwipsBox& box);

// The settings every window's look reads, taken from the settings record.
struct LookSettings {
    QString MainFontName = QStringLiteral("Arial");  // already decoded, trailing blanks removed
    int MainFontSizeStep = 1;                        // 0, 1, 2
    bool MainFontBold = false;
    ColorRef HeaderBackColor = 0x74747A;  // title strip of the dialogs
    ColorRef HeaderTextColor = 0xFFFFFF;
    ColorRef CaptionBackColor = 0xD77800;  // title strip of the large windows
    ColorRef CaptionTextColor = 0xFFFFFF;
};

LookSettings lookSettingsOf(const SettingsRecord& record);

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
QRect twipsToPixels(const TwipsBox& box, double twipsPerPixel = kTwipsPerPixel);
TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixel = kTwipsPerPixel);
int twipsToPixel(double twips, double twipsPerPixel = kTwipsPerPixel);

// A box of the given size centred on the monitor's whole rectangle.
TwipsBox centredOnMonitor(double width, double height, const MonitorInfo& monitor);

}  // namespace ovanta::core
