#pragma once

#include "platform/text_measure.h"

namespace ovanta::platform {

// QFontMetrics.
class LinuxTextMeasure : public TextMeasure {
public:
    QSize textSize(const QString& text, const QFont& font) override;
};

}  // namespace ovanta::platform
