#include "core/clipboard/gathering_end.h"

#include <gtest/gtest.h>

#include "core/clipboard/clipboard_guard.h"
#include "doubles/fake_clipboard.h"
#include "doubles/fake_clock.h"
#include "platform/clipboard.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::ClipboardBlock;
using ovanta::platform::fromUnicodeTextFormat;
using ovanta::platform::toUnicodeTextFormat;
namespace clipboard_format = ovanta::platform::clipboard_format;

TEST(GatheringEnd, SeparatorFromSplitHeader) {
    using Kind = GatherSeparator::Kind;
    const std::pair<QString, Kind> cases[] = {
        {QStringLiteral(","), Kind::Character},
        {QStringLiteral("\r"), Kind::NewLine},
        {QStringLiteral("P"), Kind::Paragraph},
        {QStringLiteral("N"), Kind::Nothing},
        {QString(), Kind::Nothing},
        {QStringLiteral("\t"), Kind::Character},
    };
    for (const auto& [header, kind] : cases) {
        SCOPED_TRACE(header.toStdString());
        EXPECT_EQ(GatherSeparator::fromSplitHeader(header).kind, kind);
    }
    EXPECT_EQ(GatherSeparator::fromSplitHeader(QStringLiteral(";")).character, QLatin1Char(';'));
}

TEST(GatheringEnd, RemoveTrailingSeparator) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a,b,c,"), QStringLiteral("a,b,c")},
        {QStringLiteral("x,,y,"), QStringLiteral("x,,y")},
        {QStringLiteral("a,\r\n"), QStringLiteral("a\r\n")},       // line breaks after it stay
        {QStringLiteral("a,,"), QStringLiteral("a,")},             // only the last one
        {QStringLiteral("a,b"), QStringLiteral("a,b")},            // another character first
        {QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n\r\n")},  // no separator at all
        {QStringLiteral(","), QString()},
    };
    for (const auto& [text, result] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(removeTrailingSeparator(text, QLatin1Char(',')), result);
    }
}

TEST(GatheringEnd, Pattern) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a,b,c"), QString()},  // no empty field
        {QStringLiteral("x,,y"), QStringLiteral("%%,,%%,")},
        {QStringLiteral("\"1,5\",2"), QString()},  // a quoted separator is part of its field
        {QStringLiteral("\"1,5\",,2"), QStringLiteral("%%,,%%,")},
        {QStringLiteral("“1,5”,,2"), QStringLiteral("%%,,%%,")},  // curly quotes
        {QStringLiteral("name,,\r\ncity,x"), QStringLiteral("%%,,\r\n%%,%%,")},
        {QStringLiteral(",,"), QString()},  // no field
        {QStringLiteral("abc def,,"), QStringLiteral("%%,,,")},
    };
    for (const auto& [text, pattern] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(gatherPattern(text, QLatin1Char(',')), pattern);
    }
}

TEST(GatheringEnd, FillCopyIntoText) {
    EXPECT_EQ(fillCopyIntoText(QStringLiteral("Dear %%, thank you %%"), QStringLiteral("Sam\r\n")),
              QStringLiteral("Dear Sam, thank you Sam"));
    // The text put in is not searched again.
    EXPECT_EQ(fillCopyIntoText(QStringLiteral("[%%]"), QStringLiteral("%%")), QStringLiteral("[%%]"));
    EXPECT_EQ(fillCopyIntoText(QStringLiteral("%%%"), QStringLiteral("x")), QStringLiteral("x%"));
    EXPECT_EQ(fillCopyIntoText(QStringLiteral("no marker"), QStringLiteral("x")),
              QStringLiteral("no marker"));
}

class FinishGatherTest : public ::testing::Test {
protected:
    QString clipboardText() {
        return clipboard.contents().isEmpty() ? QString()
                                              : fromUnicodeTextFormat(clipboard.contents().first().data);
    }
    bool finish(const GatherOptions& options) {
        return end.FinishGather({buffer, copyIntoText, lastCaptured}, options);
    }

    ovanta::testing::FakeClipboard clipboard;
    ovanta::testing::FakeClock clock;
    int timerSwitchedOn = 0;
    GatheringEnd end{clipboard, clock, [this] { ++timerSwitchedOn; }};
    QString buffer;
    QString copyIntoText = QStringLiteral("old pattern");
    QString lastCaptured = QStringLiteral("last");
};

TEST_F(FinishGatherTest, CommaSeparatedWithoutEmptyFields) {
    buffer = QStringLiteral("a,b,c,");
    EXPECT_TRUE(finish({QStringLiteral(","), QString(), false, 250}));
    EXPECT_EQ(clipboardText(), QStringLiteral("a,b,c"));
    ASSERT_EQ(clipboard.contents().size(), 1);  // Unicode text alone, without the own marker
    EXPECT_EQ(clipboard.contents().first().format, clipboard_format::UnicodeText);
    EXPECT_EQ(copyIntoText, QString());
    EXPECT_EQ(lastCaptured, QString());
    EXPECT_EQ(clock.pauses(), QList<int>({250}));
    EXPECT_EQ(timerSwitchedOn, 1);
}

TEST_F(FinishGatherTest, EmptyFieldKeepsThePattern) {
    buffer = QStringLiteral("x,,y,");
    finish({QStringLiteral(","), QString(), false, 0});
    EXPECT_EQ(clipboardText(), QStringLiteral("x,,y"));
    EXPECT_EQ(copyIntoText, QStringLiteral("%%,,%%,"));
}

TEST_F(FinishGatherTest, SelfSplittingMarkerIsAppended) {
    buffer = QStringLiteral("a,b,c,");
    finish({QStringLiteral(","), QStringLiteral("%SPLITA+,%"), true, 0});
    EXPECT_EQ(clipboardText(), QStringLiteral("a,b,c%SPLITA+,%"));
    EXPECT_EQ(buffer, QStringLiteral("a,b,c%SPLITA+,%"));
}

TEST_F(FinishGatherTest, NewLineSeparatorKeepsTheLastBreakAndEmptiesThePattern) {
    buffer = QStringLiteral("one\r\ntwo\r\n");
    finish({QStringLiteral("\r"), QString(), false, 0});
    EXPECT_EQ(clipboardText(), QStringLiteral("one\r\ntwo\r\n"));
    EXPECT_EQ(copyIntoText, QString());
}

TEST_F(FinishGatherTest, EmptyBufferDoesNothing) {
    EXPECT_TRUE(finish({QStringLiteral(","), QString(), false, 100}));
    EXPECT_TRUE(clipboard.calls().isEmpty());
    EXPECT_EQ(copyIntoText, QStringLiteral("old pattern"));
    EXPECT_EQ(timerSwitchedOn, 0);
}

TEST_F(FinishGatherTest, BusyClipboardIsRetriedThenGivenUp) {
    buffer = QStringLiteral("a,");
    clipboard.setBusyFor(3);
    EXPECT_TRUE(finish({QStringLiteral(","), QString(), false, 0}));
    EXPECT_EQ(clipboardText(), QStringLiteral("a"));
    EXPECT_EQ(clipboard.calls().size(), 4);

    clipboard.clearCalls();
    buffer = QStringLiteral("b,");
    clipboard.setBusyFor(1000);
    EXPECT_FALSE(finish({QStringLiteral(","), QString(), false, 0}));
    EXPECT_EQ(clipboard.calls().size(), ovanta::platform::kClipboardTries);
    EXPECT_EQ(timerSwitchedOn, 2);  // the watcher runs again even so
}

TEST_F(FinishGatherTest, FillTemplateFromClipboard) {
    clipboard.otherProgramSets(
        {ClipboardBlock{clipboard_format::UnicodeText, toUnicodeTextFormat("Sam\r\n")}});
    bool finished = false;
    EXPECT_TRUE(end.FillTemplateFromClipboard(QStringLiteral("Dear %%, thank you %%"), finished));
    EXPECT_EQ(clipboardText(), QStringLiteral("Dear Sam, thank you Sam"));
    EXPECT_TRUE(finished);

    finished = false;
    clipboard.setBusyFor(2);
    EXPECT_FALSE(end.FillTemplateFromClipboard(QStringLiteral("%%"), finished));
    EXPECT_FALSE(finished);
}

}  // namespace
