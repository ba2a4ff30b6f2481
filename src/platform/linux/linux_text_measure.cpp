#include "platform/linux/linux_text_measure.h"

#include <QFontMetrics>

namespace ovanta::platform {

QSize LinuxTextMeasure::textSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = splitTextLines(text);
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, int(lines.size()) * metrics.height()};
}

}  // namespace ovanta::platform
