#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace ovanta::core {

// Two bytes per UTF-16 code unit, low byte first, no byte-order mark.
QByteArray toUtf16Le(QStringView text);

// The inverse of toUtf16Le. A trailing odd byte is ignored; code units are kept as stored,
// so a text that was written with a lone surrogate reads back the same.
QString fromUtf16Le(QByteArrayView bytes);

// The text cut, or padded with blanks, to exactly `width` UTF-16 code units, as fixed-width
// fields hold it. A cut never splits a surrogate pair: a pair that would be split is dropped
// whole and a blank takes its place. A negative width counts as 0.
QString fitText(QStringView text, qsizetype width);

// The text without its trailing blanks (U+0020 only), as fixed-width fields are read back.
// Leading blanks, tabs and other white space are kept.
QString trimTrailingBlanks(QStringView text);

}  // namespace ovanta::core
