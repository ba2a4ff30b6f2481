/*
 * Checks the rules behind the script's run-time windows without opening any of them. Text and
 * numbers go in, and menu items, window sizes, visible script lines or a position text come out.
 * Sizes are in twips, while pointer and window rectangles are in pixels, so several cases work out
 * a conversion or a monitor's scale. The tests share nothing but two small builders, one for a
 * monitor table and one for a script state.
 */
#include "script/run_time_rules.h"

#include <gtest/gtest.h>

#include "script/script_state.h"

namespace ovanta::script {
namespace {

// Two monitors side by side, the main one at scale 1.0 and the right one, from x = 1920, at 1.5.
// The table is filled first, as the two scaling steps work on its rows.
core::MonitorTable twoMonitors() {
    core::MonitorTable table;
    table.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1920, 1080), false, 1.5}});
    table.SetupDpiScaling();
    table.LoadMonitorScales({});
    return table;
}

// One empty piece at the end is dropped, so "A;B;C;" gives three items, but an empty piece in the
// middle is kept. A lone quote gives no items, the same as an empty pair.
TEST(MenuItems, SplitAtSemicolonsWithoutTheQuotesOrALastEmptyPiece) {
    const struct {
        const char* line;
        QStringList items;
    } cases[] = {
        {"\"A;B;C\"", {"A", "B", "C"}},
        {"\"A;B;C;\"", {"A", "B", "C"}},
        {"\"A;;B\"", {"A", "", "B"}},
        {"\"Only\"", {"Only"}},
        {"\"\"", {}},
        {"\"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(menuItems(QString::fromUtf8(c.line)), c.items) << c.line;
}

// Positions count from 1, and 0 means there is nothing to select. Hovering over a fourth item out
// of three is ignored, not pulled back to the third.
TEST(MenuSelection, UpAndDownStayWithinTheItems) {
    MenuSelection selection(3);
    EXPECT_EQ(selection.selected(), 1);
    selection.up();
    EXPECT_EQ(selection.selected(), 1);
    selection.down();
    selection.down();
    selection.down();
    EXPECT_EQ(selection.selected(), 3);
    selection.hover(2);
    EXPECT_EQ(selection.selected(), 2);
    selection.hover(4);
    EXPECT_EQ(selection.selected(), 2);
    EXPECT_EQ(MenuSelection(0).selected(), 0);
}

TEST(MenuGeometry, TheWidestTextOrExitButtonSetsTheWidthsAndTheItemsTheHeight) {
    // The exit button's 1500 beats the widest text, 600, and 100 is added: items 1600, window
    // 1800. The button is centred, (1800 - 1500) / 2 = 150, with half its height of 360 free above
    // and below it.
    const MenuGeometry narrow = menuGeometry({300, 600}, 285, 1500, 360, 375, 0);
    EXPECT_EQ(narrow.ItemWidth, 1600);
    EXPECT_EQ(narrow.WindowWidth, 1800);
    EXPECT_EQ(narrow.WindowHeight, 375 + 2 * 285 + 2 * 360);
    EXPECT_EQ(narrow.ExitTop, 375 + 2 * 285 + 180);
    EXPECT_EQ(narrow.ExitLeft, 150);
    const MenuGeometry wide = menuGeometry({3000}, 285, 1500, 360, 375, 15);
    EXPECT_EQ(wide.ItemWidth, 3100);
    EXPECT_EQ(wide.WindowWidth, 3300);
    EXPECT_EQ(wide.WindowHeight, 375 + 15 + 285 + 720);
}

// Backspace is dropped because its text is a control character that is no digit, yet Delete and
// Tab pass although they carry one too. Keys without text, such as the arrows, pass as well.
TEST(NumberMode, TakesDigitsOnly) {
    const struct {
        int key;
        const char* text;
        bool dropped;
    } cases[] = {
        {Qt::Key_5, "5", false},   {Qt::Key_A, "a", true},        {Qt::Key_Minus, "-", true},
        {Qt::Key_Period, ".", true}, {Qt::Key_Backspace, "\b", true}, {Qt::Key_Delete, "\x7f", false},
        {Qt::Key_Tab, "\t", false}, {Qt::Key_Left, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberModeDrops(c.key, QString::fromUtf8(c.text)), c.dropped) << c.key;
}

TEST(AbortFormFit, LineBreaksAlignLeftAndGrowByLinesThenUntilTheTextFits) {
    // A one-line message that fits stays centred and does not grow.
    const AbortFit one = abortFormFit("One line", 1.0, 240, 510, 1620, 16200);
    EXPECT_FALSE(one.LeftAligned);
    EXPECT_EQ(one.Growth, 0);
    for (const double scale : {1.0, 1.5}) {
        const AbortFit three = abortFormFit("A\r\nB\r\nC", scale, 3 * 240 * scale, 510 * scale, 1620 * scale, 16200);
        EXPECT_TRUE(three.LeftAligned);
        // Two line breaks call for at least two steps of 215, each multiplied by the monitor's
        // scale.
        EXPECT_GE(three.Growth, 2 * 215 * scale);
        // Grown until the text is shorter than the label less one step.
        EXPECT_LT(3 * 240 * scale, 510 * scale + three.Growth - 215 * scale);
        EXPECT_FALSE(three.Scrolls);
        // Lines that do not fit grow it further.
        const AbortFit wrapped = abortFormFit("A\r\nB", scale, 6 * 240 * scale, 510 * scale, 1620 * scale, 16200);
        // One line break alone would add 215. At scale 1.0 the text is 1440 high and the label
        // 510, so 510 + growth - 215 has to exceed 1440, which takes a growth of more than 1145.
        EXPECT_GT(wrapped.Growth, 215 * scale);
        EXPECT_LT(6 * 240 * scale, 510 * scale + wrapped.Growth - 215 * scale);
    }
}

TEST(AbortFormFit, NeverGrowsPastTheMonitorAndScrollsInstead) {
    const AbortFit fit = abortFormFit("Long", 1.0, 200 * 240, 510, 1620, 16200);
    // The text needs 48000, but a form of 1620 on a monitor of 16200 can grow by 14580 at most;
    // the rest is reached by scrolling.
    EXPECT_EQ(fit.Growth, 16200 - 1620);
    EXPECT_TRUE(fit.Scrolls);
}

// The two lists run in parallel: commands are recognised in the prepared lines and shown from the
// source lines. The current line counts from 1.
ScriptState scriptOf(const QStringList& prepared, const QStringList& source, int current) {
    ScriptState state;
    state.ScriptLines = prepared;
    state.ScriptSourceLines = source;
    state.ScriptCurrentLine = current;
    return state;
}

TEST(PauseLayout, APauseShowsItsLineAndTheNextThreeThatAreNotPauses) {
    const ScriptState state = scriptOf({"PAUSE", "WAIT", "TYPE A", "WAIT", "TYPE B", "TYPE C", "TYPE D"},
                                       {"Pause", "WAIT", "Type a", "WAIT", "Type b", "Type c", "Type d"}, 1);
    const PauseLayout layout = pauseLayout(state);
    EXPECT_FALSE(layout.Loop);
    // Counts from 0, unlike the script's current line: row 1 is "Type a", the line that runs next,
    // while the pause itself stands in row 0.
    EXPECT_EQ(layout.Highlighted, 1);
    EXPECT_EQ(layout.SLine, (std::array<QString, 4>{"Pause", "Type a", "Type b", "Type c"}));
    // Lines left empty when the script ends.
    const PauseLayout last = pauseLayout(scriptOf({"TYPE A", "PAUSE", "TYPE B"}, {"Type a", "Pause", "Type b"}, 2));
    EXPECT_EQ(last.SLine, (std::array<QString, 4>{"Pause", "Type b", "", ""}));
}

TEST(PauseLayout, AnEndLoopIsHighlightedBetweenItsNeighbours) {
    const ScriptState state =
        scriptOf({"LOOP 3", "TYPE A", "WAIT", "ENDLOOP", "WAIT", "TYPE Z"},
                 {"Loop 3", "Type a", "WAIT", "EndLoop", "WAIT", "Type z"}, 4);
    const PauseLayout layout = pauseLayout(state);
    EXPECT_TRUE(layout.Loop);
    EXPECT_EQ(layout.Highlighted, 2);
    EXPECT_EQ(layout.SLine, (std::array<QString, 4>{"Loop 3", "Type a", "EndLoop", "Type z"}));
}

TEST(OwnPlace, ReopensThereOnlyOnTheSameMainMonitorAndOnAMonitor) {
    const core::MonitorTable table = twoMonitors();
    // A remembered place carries the index of the main monitor it was saved under. It is used
    // again only if that index still matches and the point lies on a monitor; -90000 twips is 6000
    // pixels left of the origin.
    const OwnPlace place{core::TwipsPoint{3000, 3000}, 0};
    EXPECT_EQ(ownPlaceToOpen(place, 0, 5000, 2400, table), (core::TwipsPoint{3000, 3000}));
    EXPECT_EQ(ownPlaceToOpen(place, 1, 5000, 2400, table), std::nullopt);
    EXPECT_EQ(ownPlaceToOpen({core::TwipsPoint{-90000, 3000}, 0}, 0, 5000, 2400, table), std::nullopt);
    EXPECT_EQ(ownPlaceToOpen({}, 0, 5000, 2400, table), std::nullopt);
}

TEST(MousePositionText, ScreenPixelsOrTheOffsetInTheActiveWindowByItsMonitorsScale) {
    const core::MonitorTable table = twoMonitors();
    const QRect onScaled(2000, 100, 800, 600);  // on the monitor of scale 1.5
    const QRect onPlain(100, 100, 800, 600);
    // Worked for the scaled window: 2150 - 2000 = 150 and 400 - 100 = 300, each divided by 1.5,
    // give 100,200. Screen positions stay in raw pixels. A pointer outside the window, or no
    // window at all, gives no text.
    const struct {
        MouseOption option;
        QPoint pointer;
        std::optional<QRect> window;
        std::optional<QString> text;
    } cases[] = {
        {MouseOption::Screen, {2150, 400}, onScaled, QStringLiteral("2150,400 S")},
        {MouseOption::Screen, {5, 7}, std::nullopt, QStringLiteral("5,7 S")},
        {MouseOption::ActiveWindow, {2150, 400}, onScaled, QStringLiteral("100,200 W")},
        {MouseOption::ActiveWindow, {250, 400}, onPlain, QStringLiteral("150,300 W")},
        {MouseOption::ActiveWindow, {50, 400}, onPlain, std::nullopt},
        {MouseOption::ActiveWindow, {250, 400}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mousePositionText(c.option, c.pointer, c.window, table), c.text)
            << c.pointer.x() << "," << c.pointer.y();
}

}  // namespace
}  // namespace ovanta::script
