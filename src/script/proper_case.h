#pragma once

#include <QString>

namespace ovanta::script {

// The program's one proper-case rule: every word begins with a capital and the rest is lower
// case, with the name rules for O'Neil, Jean-Luc, McDonald and MacDonald. Words are separated
// by NUL, tab, LF, vertical tab, form feed, CR and blank only. The result always has the
// length of the text.
QString ProperCase(const QString& text);

}  // namespace ovanta::script
