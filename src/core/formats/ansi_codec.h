#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace ovanta::core {

// "ANSI" is Windows-1252 through our own table, so files written on Windows read the same here.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252; they decode to the
// C1 controls of the same number and those controls encode back to them, so every byte survives
// a decode and re-encode unchanged.

// One byte per character; a code point outside Windows-1252 (a surrogate pair counts as one)
// becomes "?".
QByteArray toAnsi(QStringView text);
// The same written at `out`, which has room for text.size() bytes; returns the end.
char* toAnsi(QStringView text, char* out);

// One character per byte; never fails.
QString fromAnsi(QByteArrayView bytes);

// True when toAnsi(text) loses nothing, i.e. fromAnsi(toAnsi(text)) == text.
bool isAnsiEncodable(QStringView text);

}  // namespace ovanta::core
