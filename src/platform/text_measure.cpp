#include "platform/text_measure.h"

namespace ovanta::platform {

QStringList splitTextLines(const QString& text) {
    // By hand: a regular expression is compiled at its first use, which every start pays for.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r') continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start));
    return lines;
}

}  // namespace ovanta::platform
