#include "core/look/look_types.h"

#include <cmath>

namespace ovanta::core {

QColor colorFromRef(ColorRef color) {
    const auto value = quint32(color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorRef refFromColor(const QColor& color) {
    return ColorRef(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

LookSettings lookSettingsOf(const SettingsRecord& record) {
    LookSettings settings;
    settings.MainFontName =
        decodeFontName(QByteArrayView(record.MainFontName.data(), qsizetype(record.MainFontName.size())));
    settings.MainFontSizeStep = record.MainFontSizeStep;
    settings.MainFontBold = record.MainFontBold != 0;
    settings.HeaderBackColor = record.HeaderBackColor;
    settings.HeaderTextColor = record.HeaderTextColor;
    settings.CaptionBackColor = record.CaptionBackColor;
    settings.CaptionTextColor = record.CaptionTextColor;
    return settings;
}

TwipsBox centredOnMonitor(double width, double height, const MonitorInfo& monitor) {
    return {monitor.Left + (monitor.Width - width) / 2, monitor.Top + (monitor.Height - height) / 2, width,
            height};
}

}  // namespace ovanta::core
