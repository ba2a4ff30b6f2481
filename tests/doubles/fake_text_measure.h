#pragma once

#include "platform/text_measure.h"

namespace ovanta::testing {

// A fixed-pitch font of the test's choosing, whatever font is asked for: every character
// is charWidth wide and every line lineHeight high. Sizes are exact, so layout tests
// need no fonts installed.
class FakeTextMeasure : public platform::TextMeasure {
public:
    void setMetrics(int charWidth, int lineHeight) {
        charWidth_ = charWidth;
        lineHeight_ = lineHeight;
    }

    QSize textSize(const QString& text, const QFont& font) override;

private:
    int charWidth_ = 8;
    int lineHeight_ = 16;
};

}  // namespace ovanta::testing
