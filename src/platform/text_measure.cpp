#include "platform/text_measure.h"

#include <QRegularExpression>

namespace ovanta::platform {

QStringList splitTextLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

}  // namespace ovanta::platform
