#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ovanta::core {

// Utils.TimeDateText. Flag -1 (the main window's caption): where the weekday names hold
// characters above code 255, "14:07    01-22-2026". Otherwise, and always for flag 0 (a
// captured clip's source line): "9:05 pm - Mon Jan 5th  2026", the ordinal suffix only where
// the weekday names are English.
QString TimeDateText(const QDateTime& now, int flag, const QLocale& locale = QLocale());

}  // namespace ovanta::core
