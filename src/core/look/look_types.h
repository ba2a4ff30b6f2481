#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "core/formats/display_scale.h"
#include "core/formats/monitors.h"
#include "core/formats/settings_record.h"
#include "core/formats/twips.h"
#include "core/ports/port_types.h"

namespace ovanta::core {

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

// A box of the given size centred on the monitor's whole rectangle.
TwipsBox centredOnMonitor(double width, double height, const MonitorInfo& monitor);

}  // namespace ovanta::core
