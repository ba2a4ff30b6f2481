#pragma once

#include <QString>
#include <QStringView>

namespace ovanta::script {

// The small text helpers of the script language. Positions count characters from 1, as the
// script's own functions do; 0 is "not found".
//
// Inside script values a double quote that belongs to the data is held as character 2 (the
// hidden quote) and an argument comma outside quotes as character 1 (the argument separator).

inline constexpr char16_t kArgumentSeparator = 0x0001;
inline constexpr char16_t kHiddenQuoteChar = 0x0002;

// True when an odd number of double quotes stands at positions 1..p and the text's first
// double quote stands before p: the characters between a pair of quotes are inside, the first
// opening quote and every closing quote are not, and an opening quote of a later pair is.
bool IsInQuotes(QStringView text, qsizetype p);
// True when the text before p holds fewer ")" than "("; quotes are not looked at.
bool IsInParentheses(QStringView text, qsizetype p);
// The first match of `what` at or after `start` that is not inside quotes, or 0.
qsizetype FindOutsideQuotes(QStringView text, QStringView what, qsizetype start);
// The same, passing over matches inside parentheses too.
qsizetype FindOutsideQuotesAndParens(QStringView text, QStringView what, qsizetype start);

// A text that begins and ends with a double quote loses both (so "\"\"" becomes empty); a
// text that is one double quote alone stays. Changes the caller's text and returns it.
QString StripQuotes(QString& text);
// Every double quote as character 2, and back; the length does not change.
QString HideQuotes(QString text);
QString RestoreQuotes(QString text);

// Simple one-to-one case mapping: the result always has the length of the text (no "SS" for
// "ß"). A surrogate pair maps only to another pair.
QString UpperCaseSameLength(QString text);
QString LowerCaseSameLength(QString text);

}  // namespace ovanta::script
