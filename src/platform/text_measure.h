#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ovanta::platform {

// The size a text takes in a font, in pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // Width of the widest line and height of all lines (CR LF, LF or CR between lines);
    // an empty text is one line high and 0 wide.
    virtual QSize textSize(const QString& text, const QFont& font) = 0;
};

// The lines of a text, split at CR LF, LF or CR.
QStringList splitTextLines(const QString& text);

}  // namespace ovanta::platform
