#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace ovanta::core {

// Blanks (" ") cut from both ends; a tab or a line end is kept, as it belongs to the text.
QString trimBlanks(const QString& text);
QStringView trimBlanks(QStringView text);

// The text before its first NUL; all of it when it has none.
QString cutAtNul(QString text);

// A stored text's CR LF (and a lone CR) as the LF that a Qt label or text box shows.
QString forDisplay(QString text);
// A Qt text box's LF back as the stored CR LF.
QString fromDisplay(QString text);

// Scripts hold a double quote inside a value as the character U+0002.
inline constexpr QChar kHiddenQuote = QChar(0x0002);

// Every double quote as U+0002, as a script keeps its texts.
QString hideQuotes(QString text);
// Every U+0002 back as a double quote.
QString restoreQuotes(QString text);

}  // namespace ovanta::core
