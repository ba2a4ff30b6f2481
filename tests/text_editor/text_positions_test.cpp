#include <gtest/gtest.h>

#include "text_editor/text_positions.h"

namespace ovanta::testing {
namespace {

using text_editor::mapPosition;
using text_editor::PositionTo;

TEST(TextPositions, TheTextBoxGetsOneLineFeedPerBreak) {
    EXPECT_EQ(text_editor::shownText(u"a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(text_editor::storedText(u"a\nb\n"), QStringLiteral("a\r\nb\r\n"));
}

TEST(TextPositions, PositionsMapBothWays) {
    const QString emoji = QStringLiteral("\U0001F600");  // two UTF-16 units on both sides
    struct Case {
        QString stored;
        int storedPosition;
        int shownPosition;
    } cases[] = {
        {"ab\r\ncd", 0, 0},
        {"ab\r\ncd", 2, 2},
        {"ab\r\ncd", 4, 3},
        {"ab\r\ncd", 6, 5},
        {"\r\n\r\nx", 4, 2},
        {"a\rb", 2, 2},  // a lone CR stays one character
        {"a\nb", 2, 2},  // so does a lone LF
        {emoji + "\r\n" + emoji, 4, 3},
        {emoji + "\r\n" + emoji, 6, 5},
    };
    for (const Case& c : cases) {
        const std::string what = c.stored.toStdString() + " @" + std::to_string(c.storedPosition);
        EXPECT_EQ(mapPosition(c.stored, c.storedPosition, PositionTo::Shown), c.shownPosition) << what;
        EXPECT_EQ(mapPosition(c.stored, c.shownPosition, PositionTo::Stored), c.storedPosition) << what;
    }
}

TEST(TextPositions, APositionInsideABreakOrPastTheEndIsHeld) {
    EXPECT_EQ(mapPosition(u"ab\r\ncd", 3, PositionTo::Shown), 2);
    EXPECT_EQ(mapPosition(u"ab\r\ncd", 99, PositionTo::Shown), 5);
    EXPECT_EQ(mapPosition(u"ab\r\ncd", 99, PositionTo::Stored), 6);
    EXPECT_EQ(mapPosition(u"ab", -3, PositionTo::Stored), 0);
}

}  // namespace
}  // namespace ovanta::testing
