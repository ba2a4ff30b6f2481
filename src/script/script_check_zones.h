#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace ovanta::script {

// What each character of a script text is, read as the runner reads it: a double quote opens
// a text that may run over lines; an apostrophe outside quotes starts a remark that ends at
// the line's end, and quotes inside it do not count.
enum class Zone : unsigned char { Code, Quoted, Remark };
std::vector<Zone> scriptZones(QStringView text);

// The same, with the arguments of Open, Open2, Type and [Key] lines counted as quoted: the
// tidy passes never change them.
std::vector<Zone> tidyZones(QStringView text);

// The first word of the line that starts at `lineStart` ends with ":" (after leading blanks).
bool isLabelLineAt(QStringView text, qsizetype lineStart);

QString lowerSameLength(QStringView text);

}  // namespace ovanta::script
