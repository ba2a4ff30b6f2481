#include "core/formats/text_helpers.h"

#include <utility>

namespace ovanta::core {

namespace {

// Where the text starts and ends without its outer blanks.
std::pair<qsizetype, qsizetype> withoutOuterBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    return {start, end};
}

}  // namespace

QString trimBlanks(const QString& text) {
    const auto [start, end] = withoutOuterBlanks(text);
    return text.mid(start, end - start);
}

QStringView trimBlanks(QStringView text) {
    const auto [start, end] = withoutOuterBlanks(text);
    return text.mid(start, end - start);
}

QString cutAtNul(QString text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    return text;
}

QString forDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString fromDisplay(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString hideQuotes(QString text) {
    return text.replace(QLatin1Char('"'), kHiddenQuote);
}

QString restoreQuotes(QString text) {
    return text.replace(kHiddenQuote, QLatin1Char('"'));
}

}  // namespace ovanta::core
