#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace ovanta::core {

// Marks stored text as UTF-16LE. Text without it is the older ANSI form.
inline constexpr QByteArrayView kUnicodeMarker = "$$Unicode$$";
inline constexpr qsizetype kUnicodeMarkerSize = 11;
static_assert(kUnicodeMarker.size() == kUnicodeMarkerSize);

// Leading form: the marker, then the text as UTF-16LE.
QByteArray toMarkedUnicode(QStringView text);

// True when the bytes are longer than the marker and begin with it. The marker alone is not
// the leading form: it is read as the ANSI text "$$Unicode$$".
bool hasLeadingUnicodeMarker(QByteArrayView bytes);

// Reads either form: with a leading marker, the rest as UTF-16LE; otherwise the whole as ANSI.
QString fromMarkedUnicodeOrAnsi(QByteArrayView bytes);

// Trailing form (clip descriptions): true when the bytes end with the marker, which needs at
// least its 11 bytes. Only the last 11 bytes decide.
bool hasTrailingUnicodeMarker(QByteArrayView bytes);

}  // namespace ovanta::core
