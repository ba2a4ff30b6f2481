/*
 * Runs the planner window as a whole against fake files, a fake clock and a fake tray, all reached
 * through PlannerFixture. A test puts its files, settings and time in place first, because Load
 * reads them, then opens the planner and acts on its window. Work that the window puts off, such
 * as settling a size, saving its place or moving the today pointer, happens only when the test
 * advances the clock. `buttonDown` tells the window whether the mouse button is held, and much of
 * that work waits for its release.
 */
#include "year_planner/year_planner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <gtest/gtest.h>

#include "core/formats/twips.h"
#include "year_planner/planner_fixture.h"
#include "year_planner/year_plan_def.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::FileOp;
using ovanta::testing::PlannerFixture;

// Shares its name with the stored record, which it hides in this namespace. The record must
// therefore be written year_planner::YearPlannerWindow below.
class YearPlannerWindow : public PlannerFixture {};

TEST_F(YearPlannerWindow, OpensOnTheYearWithEveryDaysEntry) {
    // A name without a year stands for that day in every year. It wins over an entry of the shown
    // year alone, so 25 December must read "Christmas".
    addEntry(QStringLiteral("4_3_2024"), QStringLiteral("Dentist"), 0xC0FFC0);
    addEntry(QStringLiteral("25_12"), QStringLiteral("Christmas"), 0x8080FF);
    addEntry(QStringLiteral("25_12_2024"), QStringLiteral("Hidden by every year"), 0xFFFFC0);
    addEntry(QStringLiteral("1_1_2024"), QStringLiteral("Too dark"), 0x202020);
    // Another year's entry is not this year's.
    addEntry(QStringLiteral("4_3_2023"), QStringLiteral("Last year"), 0xC0FFC0);

    planner.Load(core::WindowState::Normal);
    ASSERT_TRUE(planner.IsOpen());
    EXPECT_EQ(state.PlannerState, 1);
    YP& window = *planner.window();
    EXPECT_EQ(window.chrome().MoverLabel->text(), QStringLiteral(" Year Planner 2024"));
    const PlannerDays& days = planner.days();
    EXPECT_EQ(days.grid().LastCell(), 365);
    // Looks a day up by its full tag, with the year, even when the entry shown comes from a file
    // named without one.
    const auto shown = [&](const char* tag) { return days.shown(days.grid().cellOfTag(QLatin1String(tag))); };
    EXPECT_EQ(shown("4_3_2024").Caption, QStringLiteral("Dentist"));
    EXPECT_EQ(shown("4_3_2024").BackColor, 0xC0FFC0);
    EXPECT_EQ(shown("25_12_2024").Caption, QStringLiteral("Christmas"));
    EXPECT_EQ(shown("25_12_2024").BackColor, 0x8080FF);
    EXPECT_EQ(shown("1_1_2024").Caption, QStringLiteral("Too dark"));
    // Only the colour is replaced, by white. The caption of the entry that is too dark is kept.
    EXPECT_EQ(shown("1_1_2024").BackColor, 0xFFFFFF);
    EXPECT_EQ(shown("5_3_2024").Caption, QString());
    // A new "YearPlan.def" is written at once: 11760 x 8805 centred, rows by day of month.
    const std::optional<QByteArray> def = fake.files.contents(kDef);
    ASSERT_TRUE(def);
    EXPECT_EQ(readYearPlanDef(*def),
              (year_planner::YearPlannerWindow{
                  .Width = 11760, .Height = 8805, .Top = 3698, .Left = 8520, .Align = 1}));
    // The stored twips at 15 to the pixel: 8520 / 15 = 568, and 3698 / 15 = 246.5, rounded to 247.
    EXPECT_EQ(window.pos(), QPoint(568, 247));
    EXPECT_EQ(days.grid().align(), RowAlign::ByDayOfMonth);

    planner.Unload();
    EXPECT_FALSE(planner.IsOpen());
    EXPECT_EQ(state.PlannerState, 0);
}

// The caption and colour lie at the end of the file, whatever its length: a long entry is never
// taken for the older form by a reader that stopped early.
TEST_F(YearPlannerWindow, ADayShowsTheCaptionAndColourOfAnEntryOfAnyLength) {
    const QString tenMegabytes = ovanta::testing::longEntryText(5 * 1024 * 1024);
    addEntry(QStringLiteral("6_3_2024"), QStringLiteral("Ten megabytes"), 0xC0FFC0, tenMegabytes);
    addEntry(QStringLiteral("7_3"), QStringLiteral("One long line"), 0x8080FF,
             ovanta::testing::longEntryText(500000, true));
    // The older form: Windows-1252 text, the 46-byte caption, the colour.
    QByteArray older(6 * 1024 * 1024, 'x');
    // The caption field has a fixed width and is filled up with spaces, which must be gone from
    // the caption shown.
    older += QByteArray("Older form").leftJustified(46, ' ');
    // The length is given because the last byte is zero, where a plain string would end. Read low
    // byte first, the four bytes are 0x00FFC0C0.
    older += QByteArray("\xC0\xC0\xFF\x00", 4);
    fake.files.addFile(kGroup + QStringLiteral("8_3_2024"), older);

    planner.Load(core::WindowState::Normal);
    const PlannerDays& days = planner.days();
    const auto shown = [&](const char* tag) { return days.shown(days.grid().cellOfTag(QLatin1String(tag))); };
    EXPECT_EQ(shown("6_3_2024").Caption, QStringLiteral("Ten megabytes"));
    EXPECT_EQ(shown("6_3_2024").BackColor, 0xC0FFC0);
    EXPECT_EQ(shown("7_3_2024").Caption, QStringLiteral("One long line"));
    EXPECT_EQ(shown("7_3_2024").BackColor, 0x8080FF);
    EXPECT_EQ(shown("8_3_2024").Caption, QStringLiteral("Older form"));
    EXPECT_EQ(shown("8_3_2024").BackColor, 0xFFC0C0);
}

TEST_F(YearPlannerWindow, TheResetPlaceAndAStoredPlace) {
    fake.files.addFile(kDef, yearPlanDefBytes({.Width = 9000,
                                               .Height = 6000,
                                               .Top = 1500,
                                               .Left = 3000,
                                               .Align = 0,
                                               .HScrollPos = 2,
                                               .VScrollPos = 3}));
    planner.Load(core::WindowState::Normal);
    // 3000, 1500, 9000 and 6000 twips divided by 15 give these pixels. The record names Top before
    // Left, while QRect takes x first.
    EXPECT_EQ(planner.window()->geometry(), QRect(200, 100, 600, 400));
    EXPECT_EQ(planner.days().grid().align(), RowAlign::ByWeekday);
    EXPECT_EQ(planner.window()->HScroll->value(), 2);
    EXPECT_EQ(planner.window()->VScroll->value(), 3);
    planner.Unload();

    // The tray's reset: DialogResult 1 gives 60, 60 with 11760 x 8565, written at once.
    state.DialogResult = core::dialog_result::kPlannerPositionReset;
    planner.Load(core::WindowState::Normal);
    // Load uses the request up, so the next Load does not reset the place again.
    EXPECT_EQ(state.DialogResult, 0);
    // 60 / 15 = 4, 11760 / 15 = 784 and 8565 / 15 = 571.
    EXPECT_EQ(planner.window()->geometry(), QRect(4, 4, 784, 571));
    // Align is still the stored 0, unlike the 1 of a newly made file, so a reset does not touch
    // the row alignment.
    EXPECT_EQ(
        readYearPlanDef(*fake.files.contents(kDef)),
        (year_planner::YearPlannerWindow{.Width = 11760, .Height = 8565, .Top = 60, .Left = 60, .Align = 0}));
}

TEST_F(YearPlannerWindow, ScrollValuesTheBarsRefuseBecomeZero) {
    fake.files.addFile(kDef, yearPlanDefBytes({.Width = 9000,
                                               .Height = 6000,
                                               .Top = 1500,
                                               .Left = 3000,
                                               .Align = 1,
                                               .HScrollPos = 40,
                                               .VScrollPos = 3}));
    planner.Load(core::WindowState::Normal);
    // 40 lies far beyond a year of twelve month columns. Both bars must end at 0, the vertical one
    // as well, although 3 was stored for it.
    EXPECT_EQ(planner.window()->HScroll->value(), 0);
    EXPECT_EQ(planner.window()->VScroll->value(), 0);
}

TEST_F(YearPlannerWindow, TheTodayPointerFollowsMidnight) {
    struct Case {
        QDateTime before;
        const char* todayBefore;
        const char* todayAfter;  // nullptr: another year is shown, the pointer hides
    };
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59)), "4_3_2024", "5_3_2024"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), "31_12_2024", nullptr},
    };
    for (const Case& c : cases) {
        // Set before Load, which takes both the year to show and the place of the pointer from the
        // clock.
        fake.clock.setNow(c.before);
        planner.Load(core::WindowState::Normal);
        YP& window = *planner.window();
        const YearGrid& grid = planner.days().grid();
        EXPECT_EQ(window.pointerCell(), grid.cellOfTag(QLatin1String(c.todayBefore)));
        EXPECT_FALSE(window.Pointer->isHidden());
        EXPECT_EQ(window.Pointer->toolTip(), QStringLiteral(" Today "));
        // Placed at load, 1 s before midnight; placed again 10.5 s later.
        fake.clock.advance(10500);
        if (c.todayAfter) {
            EXPECT_EQ(window.pointerCell(), grid.cellOfTag(QLatin1String(c.todayAfter)));
            EXPECT_FALSE(window.Pointer->isHidden());
        } else {
            // The planner goes on showing 2024 after the year has turned. 1 January 2025 has no
            // cell in that grid, hence -1 and a hidden pointer.
            EXPECT_EQ(window.pointerCell(), -1);
            EXPECT_TRUE(window.Pointer->isHidden());
        }
        // Closes the planner so that the next case loads afresh from its own clock.
        planner.Unload();
    }
}

TEST_F(YearPlannerWindow, ADragWritesThePlaceAtMostOnceASecondAndOnceSettled) {
    planner.Load(core::WindowState::Normal);
    YP& window = *planner.window();
    // Load has already written the new file once, so the writes are counted from here.
    const int before = fake.files.callCount(FileOp::WriteAtomic, kDef);
    buttonDown = true;
    // Three seconds of moves, one every 100 ms.
    for (int step = 1; step <= 30; ++step) {
        window.move(window.pos() + QPoint(3, 2));
        fake.clock.advance(100);
    }
    const int whileDragging = fake.files.callCount(FileOp::WriteAtomic, kDef) - before;
    // Three seconds of dragging at one write a second at most. Where the first write falls within
    // them is left open, so 2 and 3 both pass.
    EXPECT_GE(whileDragging, 2);
    EXPECT_LE(whileDragging, 3);
    buttonDown = false;
    fake.clock.advance(2000);
    // One more write, and just one, after the release: it holds the final place, which the last
    // write during the drag may have missed.
    EXPECT_EQ(fake.files.callCount(FileOp::WriteAtomic, kDef) - before, whileDragging + 1);
    const std::optional<year_planner::YearPlannerWindow> stored = readYearPlanDef(*fake.files.contents(kDef));
    ASSERT_TRUE(stored);
    // Compared with the window itself and not with a fixed number, so this holds wherever the
    // moves ended.
    EXPECT_EQ(stored->Left, core::pixelToTwips(window.x()));
    EXPECT_EQ(stored->Top, core::pixelToTwips(window.y()));
    // Nothing changes: nothing is written.
    fake.clock.advance(5000);
    EXPECT_EQ(fake.files.callCount(FileOp::WriteAtomic, kDef) - before, whileDragging + 1);
}

TEST_F(YearPlannerWindow, ASizeSettlesOnWholeColumnsOnceTheButtonIsUp) {
    planner.Load(core::WindowState::Normal);
    YP& window = *planner.window();
    const double s = window.scale();
    // The width in pixels that shows this many month columns: 2670 twips for each, plus 390 beside
    // them, all scaled. At scale 1, 3 columns take 8010 + 390 = 8400 twips, or 560 pixels.
    const auto widthFor = [&](double months) {
        return core::twipsToPixel(months * 2670 * s + (60 + 270 + 60) * s);
    };
    struct Case {
        double months;
        double settles;
    };
    // 3.6 and 3.4 go to the nearest whole column. 12.6 would round to 13, but the year has only
    // 12.
    for (const Case c : {Case{12.6, 12}, Case{3.6, 4}, Case{3.4, 3}}) {
        buttonDown = true;
        window.resize(widthFor(c.months), window.height());
        fake.clock.advance(500);
        EXPECT_EQ(window.width(), widthFor(c.months)) << "no snap while the button is down";
        buttonDown = false;
        fake.clock.advance(200);
        // A pixel either way is allowed, since twips do not divide evenly into pixels at each
        // width.
        EXPECT_NEAR(window.width(), widthFor(c.settles), 1) << c.months;
    }
    // Narrower than a column, lower than 10 rows: set back at once, then settled.
    window.resize(50, 50);
    fake.clock.advance(200);
    EXPECT_NEAR(window.width(), widthFor(1), 1);
    // Only a lower limit, because the height may settle on more than the smallest 10 rows.
    EXPECT_GE(window.height(), core::twipsToPixel(10 * 225 * s));
}

// The frame's zones: which edges a press on each border's start, middle and far segment sizes,
// and the pointer over each end and the middle.
TEST_F(YearPlannerWindow, EachBordersSegmentsSizeTheirEdgesUnderTheirPointers) {
    planner.Load(core::WindowState::Normal);
    YP& window = *planner.window();
    core::WindowChrome& chrome = window.chrome();
    using E = Qt::Edge;
    struct Case {
        const char* border;
        QWidget* widget;
        bool horizontal;
        Qt::Edges start, middle, far;
        Qt::CursorShape startPointer, middlePointer, farPointer;
    };
    // The chrome keeps its borders in the order top, bottom, left, right. Start means the left end
    // of a horizontal border and the top end of a vertical one. The two diagonal pointers change
    // places between opposite borders: the bottom left corner shares its pointer with the top
    // right.
    const Case cases[] = {
        {"BorderBottom", chrome.Borders[1], true, E::BottomEdge | E::LeftEdge, E::BottomEdge,
         E::BottomEdge | E::RightEdge, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor},
        {"BorderTop", chrome.Borders[0], true, E::TopEdge | E::LeftEdge, E::TopEdge,
         E::TopEdge | E::RightEdge, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor},
        {"BorderLeft", chrome.Borders[2], false, E::TopEdge | E::LeftEdge, E::LeftEdge,
         E::BottomEdge | E::LeftEdge, Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor},
        {"BorderRight", chrome.Borders[3], false, E::TopEdge | E::RightEdge, E::RightEdge,
         E::BottomEdge | E::RightEdge, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor},
    };
    for (const Case& c : cases) {
        const int length = c.horizontal ? window.width() : window.height();
        // 5 pixels from either end lie in both the pointer's corner (100 twips) and the press's (200).
        const int alongs[] = {5, length / 2, length - 5};
        const Qt::Edges edges[] = {c.start, c.middle, c.far};
        const Qt::CursorShape pointers[] = {c.startPointer, c.middlePointer, c.farPointer};
        for (int segment = 0; segment < 3; ++segment) {
            // The point inside the border widget, which lies along the window's edge.
            const QPoint inWindow = c.horizontal ? QPoint(alongs[segment], c.widget->y() + 1)
                                                 : QPoint(c.widget->x() + 1, alongs[segment]);
            // Positions are measured along the whole window, but a mouse event needs them within
            // the border widget, which may begin elsewhere.
            const QPoint at = c.widget->mapFrom(&window, inWindow);
            // A move with no button held: the pointer's shape must change on hovering, before
            // anything is pressed.
            QMouseEvent move(QEvent::MouseMove, at, c.widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(c.widget, &move);
            EXPECT_EQ(c.widget->cursor().shape(), pointers[segment])
                << c.border << " segment " << segment + 1;
            QMouseEvent press(QEvent::MouseButtonPress, at, c.widget->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c.widget, &press);
            // Read before the release is sent, while the press is still in effect.
            EXPECT_EQ(window.draggedEdges(), edges[segment]) << c.border << " segment " << segment + 1;
            QMouseEvent release(QEvent::MouseButtonRelease, at, c.widget->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(c.widget, &release);
        }
    }
}

// Sized by a border that moves its left or top edge, the window settles with its right and bottom
// edges where the user left them; by the right border or the grip, with its left edge still.
TEST_F(YearPlannerWindow, TheSettledSizeKeepsTheEdgesTheDragDidNotMove) {
    planner.Load(core::WindowState::Normal);
    YP& window = *planner.window();
    window.setGeometry(300, 100, window.width(), window.height());
    // Lets the window settle on whole columns and rows first, so that each case starts from a
    // settled size.
    fake.clock.advance(200);
    const double s = window.scale();
    const int column = core::twipsToPixel(2670 * s);
    struct Case {
        const char* name;
        QWidget* pressed;
        QPoint at;  // inside the pressed widget
        bool keepsRight;
        bool keepsBottom;
    };
    core::WindowChrome& chrome = window.chrome();
    // The left end of the top border moves two edges at once, so both opposite edges, right and
    // bottom, must stay still. The right border and the grip move neither the left nor the top
    // edge.
    const Case cases[] = {
        {"left border, middle", chrome.Borders[2], QPoint(2, 200), true, false},
        {"top border, left end", chrome.Borders[0], QPoint(3, 2), true, true},
        {"right border, middle", chrome.Borders[3], QPoint(2, 200), false, false},
        {"the grip", window.Sizer, QPoint(3, 3), false, false},
    };
    for (const Case& c : cases) {
        const QRect before = window.geometry();
        QMouseEvent press(QEvent::MouseButtonPress, c.at, c.pressed->mapToGlobal(c.at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Only this press tells the window which edges are being moved. The size changes after the
        // release, so the window must remember those edges until it settles.
        QApplication::sendEvent(c.pressed, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, c.at, c.pressed->mapToGlobal(c.at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.pressed, &release);
        // As the window manager leaves it: 0.4 of a column narrower, from the dragged edge.
        QRect sized = before.adjusted(0, 0, -column * 4 / 10, 0);
        // Taking the width off has moved the right edge in. Shifting the whole rectangle back out
        // makes the left edge the one that moved, as a drag from the left does.
        if (c.keepsRight) sized.moveRight(before.right());
        window.setGeometry(sized);
        fake.clock.advance(200);
        EXPECT_NEAR(window.width(), before.width(), 1) << c.name << ": settled on the whole columns";
        if (c.keepsRight) {
            EXPECT_EQ(window.geometry().right(), before.right()) << c.name;
        } else {
            EXPECT_EQ(window.geometry().left(), before.left()) << c.name;
        }
        // Compared with the size as dragged and not with the start, since settling on whole rows
        // may change the height.
        if (c.keepsBottom) EXPECT_EQ(window.geometry().bottom(), sized.bottom()) << c.name;
        // Puts the starting place back and lets it settle, so that one case does not shift the
        // next.
        window.setGeometry(before);
        fake.clock.advance(200);
    }
}

TEST_F(YearPlannerWindow, ReDrawYearReadsTheEntriesAgain) {
    planner.Load(core::WindowState::Normal);
    const int cell = planner.days().grid().cellOfTag(QStringLiteral("5_3_2024"));
    EXPECT_EQ(planner.days().shown(cell).Caption, QString());
    // Added after Load, so the planner knows nothing of it until it is told to read again. The
    // cell number stays good, because the year shown is the same.
    addEntry(QStringLiteral("5_3"), QStringLiteral("Synced"), 0xC0E0FF);
    planner.ReDrawYear();
    EXPECT_EQ(planner.days().shown(cell).Caption, QStringLiteral("Synced"));
}

TEST_F(YearPlannerWindow, MinimisedAtStartIsLoadedButHidden) {
    planner.Load(core::WindowState::Minimized);
    ASSERT_TRUE(planner.IsOpen());
    // Loaded and counted as open, but not on the screen: IsOpen says nothing about visibility.
    EXPECT_FALSE(planner.window()->isVisible());
    EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Minimized);
    EXPECT_EQ(state.PlannerState, 1);
    // No Unload comes between: Load on an open planner has to bring back the window it already
    // has.
    planner.Load(core::WindowState::Normal);
    EXPECT_TRUE(planner.window()->isVisible());
    EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Normal);
}

TEST_F(YearPlannerWindow, TheCompanionsGetWhatIsNotTheWindows) {
    planner.SetTimerEnabled(core::YearPlannerTimer::TimerViewer, false);
    planner.HidePreview();
    planner.ShowReminderGet();
    // The log is compared as a list, so the order of the calls counts as well as their text.
    EXPECT_EQ(companions.log.calls(),
              (std::vector<std::string>{"ViewerTimer off()", "HidePreview()", "ShowReminderGet()"}));
}

TEST_F(YearPlannerWindow, OnAMonitorOfAnotherScaleItIsLaidOutAgainInPlace) {
    // Both monitors have the same pixels, so only the scale can make the window change after its
    // move.
    state.Monitors.RebuildMonitorTable(
        {{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1920, 1080), false, 1.5}});
    state.Monitors.setUserScale(1, false, 1.5);
    planner.Load(core::WindowState::Normal);
    YP& window = *planner.window();
    fake.clock.advance(1000);
    const QSize before = window.size();
    // The number of columns shown, after taking off the 390 twips beside them. It is compared
    // again after the move.
    const double monthsBefore = (core::pixelToTwips(before.width()) - 390) / 2670;
    buttonDown = true;
    // x = 2000 lies past 1920, where the second monitor begins.
    window.move(2000, 100);
    fake.clock.advance(1000);
    EXPECT_EQ(window.scale(), 1.0) << "nothing is laid out while the button is down";
    // The contents are disabled while the new layout is pending, and enabled again once it is
    // done.
    EXPECT_FALSE(window.Background->isEnabled());
    buttonDown = false;
    fake.clock.advance(1000);
    EXPECT_EQ(window.scale(), 1.5);
    EXPECT_TRUE(window.Background->isEnabled());
    // 2670 x 1.5 = 4005.
    EXPECT_EQ(window.pitch().MonthWidth, 4005);
    // The window grows from its top left corner, which stays where the user dropped it.
    EXPECT_EQ(window.pos(), QPoint(2000, 100));
    const double monthsAfter = (core::pixelToTwips(window.width()) - 390 * 1.5) / 4005;
    // The width has grown with the scale, so about as many months are in view as before.
    EXPECT_NEAR(monthsAfter, monthsBefore, 0.05);
    EXPECT_NEAR(window.height(), before.height() * 1.5, 8);
}

TEST_F(YearPlannerWindow, PaintCapGivesTheStripsTheNewCaptionColours) {
    planner.Load(core::WindowState::Normal);
    state.Settings.Record.CaptionBackColor = 0x203040;  // &H203040: blue 0x20, green 0x30, red 0x40
    state.Settings.Record.CaptionTextColor = 0xFFFFFF;
    // The window is open already, so changing the settings does nothing by itself; PaintCap
    // carries the new colours over.
    planner.PaintCap();
    YP& window = *planner.window();
    // A style sheet names red first, while the stored number has red in its lowest byte. The pairs
    // therefore appear in reverse: 0x203040 becomes #403020.
    EXPECT_TRUE(window.NewMenu->styleSheet().contains(QStringLiteral("#403020")))
        << window.NewMenu->styleSheet().toStdString();
    EXPECT_TRUE(window.Sizer->styleSheet().contains(QStringLiteral("#403020")));
}

}  // namespace

namespace {

using ovanta::testing::PlannerFixture;

class PlannerClose : public PlannerFixture {};

TEST_F(PlannerClose, TheWindowManagersCloseMinimisesWhenTheSettingsSaySoTheCloseBoxAlwaysUnloads) {
    // The setting is a 16-bit number in which -1 means yes and 0 means no.
    for (const qint16 closeMinimizes : {qint16(-1), qint16(0)}) {
        state.Settings.Record.CloseMinimizes = closeMinimizes;
        planner.Load(core::WindowState::Normal);
        ASSERT_TRUE(planner.IsOpen());
        // The ordinary close of a Qt window, as when the window manager asks for it. It obeys the
        // setting, while the title strip's own box does not.
        planner.window()->close();
        if (closeMinimizes == -1) {
            EXPECT_TRUE(planner.IsOpen());
            EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Minimized);
            EXPECT_FALSE(planner.window()->isVisible());
            // "X" unloads.
            planner.window()->chrome().closeClicked();
        }
        // Both passes end here unloaded: with -1 by way of the close box, with 0 by the close
        // itself. The next Load therefore starts from a closed planner.
        EXPECT_FALSE(planner.IsOpen()) << closeMinimizes;
        EXPECT_EQ(state.PlannerState, 0);
    }
}

}  // namespace

namespace {

using ovanta::testing::PlannerFixture;

class PlannerTray : public PlannerFixture {};

TEST_F(PlannerTray, ItsIconIsAddedAtLoadRestoresTheMinimisedPlannerAndGoesAtUnload) {
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    // Set before Load, which hands the icon on to both the tray and the window.
    look.ProgramIcon = QIcon(picture);
    planner.Load(core::WindowState::Normal);
    ASSERT_TRUE(fake.plannerTray.visible());
    EXPECT_EQ(fake.plannerTray.toolTip(), QStringLiteral("Nimbal Year Planner"));
    // The tray shows the picture of the planner's title strip.
    ASSERT_FALSE(fake.plannerTray.icon().isNull());
    // Compares one pixel near the middle of the picture, which is a single colour throughout.
    EXPECT_EQ(fake.plannerTray.icon().pixmap(16, 16).toImage().pixel(8, 8), QColor(Qt::blue).rgb());
    // Equal cache keys mean that both hold the same icon, not just two that look alike.
    EXPECT_EQ(planner.window()->windowIcon().cacheKey(), fake.plannerTray.icon().cacheKey());
    YP& window = *planner.window();
    window.chrome().minimiseClicked();
    EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Minimized);
    // The first click since Load, so the guard against a quick second click does not hold it back
    // and the clock need not move.
    fake.plannerTray.rightClick(QPoint());
    EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Normal);
    EXPECT_TRUE(window.isVisible());
    planner.Unload();
    EXPECT_FALSE(fake.plannerTray.visible());
}

TEST_F(PlannerTray, WithoutATrayHostThereIsNoIcon) {
    // Set before Load, which is when the icon would be added. Its absence must not keep the
    // planner from opening.
    fake.plannerTray.setAvailable(false);
    planner.Load(core::WindowState::Normal);
    EXPECT_TRUE(planner.IsOpen());
    EXPECT_FALSE(fake.plannerTray.visible());
    EXPECT_FALSE(planner.trayIcon().shown());
}

}  // namespace

namespace {

using ovanta::testing::PlannerFixture;

class PlannerTaskbar : public PlannerFixture {};

TEST_F(PlannerTaskbar, ItsOwnEntryFollowsShowOnTaskbar) {
    // -1 means yes. A plain Qt::Window normally gets a taskbar entry of its own, while a Qt::Tool
    // window normally does not.
    state.Settings.Record.ShowOnTaskbar = -1;
    planner.Load(core::WindowState::Normal);
    EXPECT_EQ(planner.window()->windowType(), Qt::Window);
    // The window manager keeps it at least one month column by 10 rows.
    EXPECT_EQ(planner.window()->minimumSize(), plannerMinimumSize(planner.window()->pitch()));
    // Changes the type of a window that is already open. Qt hides a window when its flags change,
    // so it has to be shown again, which the visibility check below confirms.
    planner.SetTaskbarShown(false);
    EXPECT_EQ(planner.window()->windowType(), Qt::Tool);
    EXPECT_TRUE(planner.window()->isVisible());
    planner.Unload();
    state.Settings.Record.ShowOnTaskbar = 0;
    // The same type must also come from the setting at load, without a call to SetTaskbarShown.
    planner.Load(core::WindowState::Normal);
    EXPECT_EQ(planner.window()->windowType(), Qt::Tool);
}

}  // namespace
