/*
 * Sizes text by its longest line and its line count.
 */
#include "doubles/fake_text_measure.h"

#include <QStringList>

namespace ovanta::testing {

QSize FakeTextMeasure::textSize(const QString& text, const QFont&) {
    const QStringList lines = platform::splitTextLines(text);
    qsizetype widest = 0;
    for (const QString& line : lines) widest = std::max(widest, line.size());
    // Lines of 2 and 4 characters at 8 by 16 give 32 by 32.
    return {int(widest) * charWidth_, int(lines.size()) * lineHeight_};
}

}  // namespace ovanta::testing
