#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace ovanta::core {

// Blanks (" ") cut from both ends; a tab or a line end is kept, as it belongs to the text.
QString trimBlanks(const QString& text);
QStringView trimBlanks(QStringView text);

// Scripts hold a double quote inside a value as the character U+0002.
inline constexpr QChar kHiddenQuote = QChar(0x0002);

// Every double quote as U+0002, as a script keeps its texts.
QString hideQuotes(QString text);
// Every U+0002 back as a double quote.
QString restoreQuotes(QString text);

}  // namespace ovanta::core
