/*
 * Checks the sizing, title and placement rules of the floating column with tables of inputs and
 * worked results. fitCells turns a height and a cell pitch into a cell count, the surplus to give
 * back and the scroll bar's range. The drag and rescale rules work on heights that scale with the
 * monitor, and placeOnScreen tests a saved rectangle against the monitor table.
 */
#include "main_window/floating_column_rules.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

using namespace ovanta;
using namespace ovanta::main_window;

TEST(FloatingColumnRules, TheHeightSettlesOnWholeCellsHalvesToEven) {
    const double pitch = 300;
    // Ties go to the even count, so 2.5 settles on 2 but 3.5 on 4, and nothing settles above 62.
    // The surplus is signed: 3.6 cells are 1080 high, settle on 1200 and so have a surplus of
    // -120.
    const struct {
        double cells;
        int settled;
    } cases[] = {{3.4, 3}, {3.6, 4}, {2.5, 2}, {3.5, 4}, {62.4, 62}, {62.6, 62}, {70.0, 62}, {100.25, 62}};
    for (const auto& c : cases) {
        const CellFit fit = fitCells(c.cells * pitch, pitch);
        const double settledHeight = c.cells * pitch - fit.surplus;
        EXPECT_NEAR(settledHeight / pitch, c.settled, 0.01) << c.cells;
        // Fitting the settled height again must give the same count; otherwise one resize would
        // set off another.
        EXPECT_EQ(settledCells(fitCells(settledHeight, pitch).cells), c.settled) << c.cells;
    }
}

TEST(FloatingColumnRules, TheScrollBarCoversTheCellsOutOfSight) {
    // Ten cells in view leave 62 - 10 = 52 to scroll. A page is one cell less than the view but at
    // least 1, and a view taller than the list gives a range of 0, not -8.
    const CellFit ten = fitCells(3000, 300);
    EXPECT_EQ(ten.scrollMax, 52);
    EXPECT_EQ(ten.largeChange, 9);
    const CellFit all = fitCells(62 * 300, 300);
    EXPECT_EQ(all.scrollMax, 0);
    const CellFit one = fitCells(300, 300);
    EXPECT_EQ(one.largeChange, 1);
    EXPECT_EQ(fitCells(70 * 300, 300).scrollMax, 0);
}

TEST(FloatingColumnRules, BorderDragsStopAtTheMinimumHeight) {
    EXPECT_EQ(minimumListHeight(1.0), 3000);
    EXPECT_EQ(minimumListHeight(1.5), 4500);
    const VerticalSpan start{.top = 1000, .height = 5000};
    EXPECT_EQ(dragBottomBorder(start, -1000, 1.0), (VerticalSpan{1000, 4000}));
    EXPECT_EQ(dragBottomBorder(start, -4000, 1.0), (VerticalSpan{1000, 3000}));
    EXPECT_EQ(dragBottomBorder(start, -1000, 1.5), (VerticalSpan{1000, 4500}));
    // Dragging the top keeps the bottom at 1000 + 5000 = 6000: down by 1500 gives 2500 + 3500.
    EXPECT_EQ(dragTopBorder(start, 1500, 1.0), (VerticalSpan{2500, 3500}));
    // Past the minimum the top stays where it was and only the height is held.
    EXPECT_EQ(dragTopBorder(start, 2500, 1.0), (VerticalSpan{1000, 3000}));
    EXPECT_EQ(dragTopBorder(start, -500, 1.0), (VerticalSpan{500, 5500}));
}

TEST(FloatingColumnRules, AMoveToAnotherScaleScalesTheCellsButNotTheFrame) {
    const double caption = 0, frame = 60;
    // (H - C - 2F) x 1.5 + C + 2F
    EXPECT_EQ(rescaledListHeight(6120, 1.0, 1.5, caption, frame), 9120);
    EXPECT_EQ(rescaledListHeight(9120, 1.5, 1.0, caption, frame), 6120);
    // Only the cells scale: 6121 - 300 - 120 = 5701, times 1.5 is 8551.5, plus the 420 again.
    EXPECT_EQ(rescaledListHeight(6121, 1.0, 1.5, 300, 60), 8972);  // 8971.5, to even
    EXPECT_EQ(rescaledListHeight(6000, 1.0, 1.0, 300, 60), 6000);
}

TEST(FloatingColumnRules, TheTitleDecidesCloseOnFirstTick) {
    // A recreation falls back on the saved title when no new text came, and leaves the saved one
    // alone. The window is to close exactly when the resulting title is empty.
    const struct {
        bool recreation;
        const char* resultText;
        const char* saved;
        const char* title;
        const char* savedAfter;
        bool closes;
    } cases[] = {
        {false, "Phrases", "Old", "Phrases", "", false},
        {false, "", "Old", "", "", true},  // an ordinary load forgets the saved title
        {true, "", "Old", "Old", "Old", false},
        {true, "New", "Old", "New", "Old", false},
        {true, "", "", "", "", true},
    };
    for (const auto& c : cases) {
        const ListTitle t =
            loadTitle(c.recreation, QString::fromLatin1(c.resultText), QString::fromLatin1(c.saved));
        EXPECT_EQ(t.title, QString::fromLatin1(c.title)) << c.resultText << c.saved;
        EXPECT_EQ(t.savedTitle, QString::fromLatin1(c.savedAfter));
        EXPECT_EQ(t.closeOnFirstTick, c.closes);
    }
}

TEST(FloatingColumnRules, TheQuestionButtonShowsThePasteChoice) {
    const struct {
        int mixed;
        const char* caption;
    } cases[] = {{0, "?"}, {1, "G"}, {2, "T"}, {3, "U"}, {5, "x"}, {-1, "x"}};
    // Values outside 0 to 3 give back the caption passed in.
    for (const auto& c : cases) {
        EXPECT_EQ(qButtonCaption(c.mixed, QStringLiteral("x")), QString::fromLatin1(c.caption)) << c.mixed;
    }
}

TEST(FloatingColumnRules, ASavedRectangleOnNoMonitorGoesToTheMainWindowsMonitor) {
    core::MonitorTable monitors;
    monitors.RebuildMonitorTable(
        {core::ScreenGeometry{.PixelRect = QRect(0, 0, 1920, 1080), .IsPrimary = true}});
    const core::MonitorInfo main = monitors.primary();
    const core::FloatingColumnIni onScreen{
        .Top = 1500, .Left = 3000, .Height = 6000, .Width = 2970, .ScrollPos = 4};
    EXPECT_EQ(placeOnScreen(onScreen, monitors, main), onScreen);
    // The first is 900000 / 15 = 60000 pixels out, far off the 1920 wide monitor; the others start
    // on it but have no height or a negative width. The bad record goes into the default as well,
    // which is how ScrollPos 4 survives.
    for (const core::FloatingColumnIni& bad :
         {core::FloatingColumnIni{
              .Top = 900000, .Left = 900000, .Height = 6000, .Width = 2970, .ScrollPos = 4},
          core::FloatingColumnIni{.Top = 1500, .Left = 3000, .Height = 0, .Width = 2970, .ScrollPos = 4},
          core::FloatingColumnIni{.Top = 1500, .Left = 3000, .Height = 6000, .Width = -5, .ScrollPos = 4}}) {
        const core::FloatingColumnIni placed = placeOnScreen(bad, monitors, main);
        EXPECT_EQ(placed, core::defaultFloatingColumnRect(main, bad));
        EXPECT_EQ(placed.ScrollPos, 4);
    }
}
