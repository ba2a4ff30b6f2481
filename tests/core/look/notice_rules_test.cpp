/*
 * Checks the text and timing rules behind the notice windows without building a widget: line
 * breaks in script messages, the keyboard answer codes, the debug listing and the version text.
 * Rules that fit text to a width take a measuring function, and fixedWidth makes the expected cuts
 * countable by hand.
 */
#include "core/look/notice_rules.h"

#include <gtest/gtest.h>

namespace ovanta::core {
namespace {

// Every character 100 twips wide.
double fixedWidth(const QString& text) {
    return text.size() * 100.0;
}

TEST(PrepareScriptMessage, BreaksInAnyCaseMakeLeftAlignedLines) {
    const ScriptMessageText two = prepareScriptMessage("First<br>Second", 1);
    EXPECT_EQ(two.Text, "First\r\nSecond");
    EXPECT_FALSE(two.Centred);
    EXPECT_EQ(two.ExtraHeight, 215);
    const ScriptMessageText one = prepareScriptMessage("Only one", 1.5);
    EXPECT_TRUE(one.Centred);
    EXPECT_EQ(one.ExtraHeight, 0);
    // Extra height follows the number of breaks, not lines: two breaks at scale 1.5 give 645
    // twips.
    EXPECT_EQ(prepareScriptMessage("a<BR>b<Br>c", 1.5).ExtraHeight, 2 * 215 * 1.5);
}

TEST(ScriptMessageTimer, KeyboardAnswerProtocol) {
    using Action = ScriptMessageTimer::Action;
    ScriptMessageTimer plain;
    qint32 result = 0;
    // With no code waiting, the first tick asks for the window to come to the front.
    EXPECT_EQ(plain.tick(result), Action::BringToFront);

    ScriptMessageTimer keyboard;
    result = 5;
    // A code of 5 on the first tick starts keyboard mode instead. The timer sets the result back
    // to 0 as it takes a code, so the next tick finds nothing and does not act on it twice.
    EXPECT_EQ(keyboard.tick(result), Action::EnterKeyboardMode);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(keyboard.tick(result), Action::None);
    result = 21;
    EXPECT_EQ(keyboard.tick(result), Action::PressSecond);
    EXPECT_EQ(result, 0);
    result = 20;
    EXPECT_EQ(keyboard.tick(result), Action::PressContinue);
}

TEST(DebugText, NamesFormAColumnAndValuesAreFitted) {
    // The column is 14 characters: a name is cut below it, then padded past it.
    EXPECT_EQ(SetLen("Name", fixedWidth), "Name           ");
    // The name is cut to 13 characters and padded to 15, so at least two spaces part it from the
    // value.
    EXPECT_EQ(SetLen("AVeryLongVariableName", fixedWidth), "AVeryLongVari  ");
    // The outer quotes and the spaces inside them go, and each \x02 turns into a quote mark.
    EXPECT_EQ(DeQuote("\"  Hello \x02you\x02\"", 10000, fixedWidth), "Hello \"you\"");
    EXPECT_EQ(DeQuote("\"a\r\nb\"", 10000, fixedWidth), "aCr$b");
    // Five characters take 500 twips and a sixth would take 600, more than the 530 allowed.
    EXPECT_EQ(DeQuote("\"abcdefghij\"", 530, fixedWidth), "abcde");
}

TEST(LoadDebugValues, ListsOnlySetVariablesAndFillsThePanel) {
    ScriptDebugData data;
    // Only Greeting has a value: a pair of quotes with nothing between them counts as empty, just
    // like no text at all. With Count from the counters, that leaves two rows.
    data.texts = {{"Greeting", "\"Hi\r\nthere\""}, {"Empty", ""}, {"Quotes", "\"\""}};
    data.counters = {{"Count", 3}, {"Zero", 0}};
    data.button = 2;
    data.namedWindows = {"\"notepad\""};
    DebugPanelValues values;
    values.SoundOnCapture = true;
    values.SoundOnPaste = true;
    values.LatestFirst = true;
    values.LastSlotIndex = 4;
    const DebugContent content =
        LoadDebugValues(data, values, 100000, fixedWidth, [](const QString& s) { return s.toUpper(); });
    ASSERT_EQ(content.VarList.size(), 2);
    EXPECT_TRUE(content.VarList[0].endsWith("HiCr$there"));
    EXPECT_TRUE(content.VarList[1].endsWith("3"));
    // The slot index counts from zero and is shown counted from one, so 4 becomes 5.
    EXPECT_EQ(content.Panel[1].Value, "5");
    EXPECT_EQ(content.Panel[6].Value, "2");
    EXPECT_EQ(content.Panel[7].Value, "Latest First");
    EXPECT_EQ(content.Panel[8].Value, "On Copy and Paste");
    // The name loses its quotes and passes through the function given by the caller, which here
    // turns it to capitals.
    EXPECT_EQ(content.NamedWindows, QStringList{"NOTEPAD"});
}

TEST(AboutVersionText, AlwaysTwoDecimals) {
    EXPECT_EQ(aboutVersionText(31.02), "31.02");
    EXPECT_EQ(aboutVersionText(31), "31.00");
    EXPECT_EQ(aboutVersionText(31.1), "31.10");
}

}  // namespace
}  // namespace ovanta::core
