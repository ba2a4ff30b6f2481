// The planner's menus, find, keyboard marker and the mouse work on its days, driven by the
// events its window receives.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/ports/year_planner_port.h"
#include "year_planner/planner_fixture.h"
#include "year_planner/year_plan_def.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::PlannerFixture;

// Sends Qt events straight to the planner's widgets. QApplication::sendEvent returns only after
// the event is handled, so a test can check the result on its next line, and answers for menus and
// boxes must be set before the event that opens them.
class PlannerCommands : public PlannerFixture {
protected:
    // A failed ASSERT here only leaves open(), not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Tests that need entries add their files before calling it.
    void open() {
        planner.Load(core::WindowState::Normal);
        ASSERT_TRUE(planner.IsOpen());
    }
    // The tag is day_month_year and is looked up in the grid as it stands, so a day of 2025 is
    // asked for only once that year is drawn.
    int cellOf(const char* tag) const { return planner.days().grid().cellOfTag(QLatin1String(tag)); }
    QPoint centre(int cell) const { return planner.window()->Background->cellRect(cell).center(); }

    // `button` is the one that changed and `buttons` those still held, as Qt reports them: a move
    // has NoButton with the held ones, a release has its button with none held. `offset` is in
    // pixels from the cell's centre.
    void mouse(QEvent::Type type, int cell, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint offset = {}) {
        QWidget* grid = planner.window()->Background;
        const QPoint at = centre(cell) + offset;
        QMouseEvent event(type, at, grid->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(grid, &event);
    }
    // A press on one day, moves over the others and the release on the last, with `button`.
    void drag(std::initializer_list<int> cells, Qt::MouseButton button) {
        // The list must not be empty, as its first element is read without a check.
        const int first = *cells.begin();
        mouse(QEvent::MouseButtonPress, first, button, button);
        // This move lands 6 pixels right of the press, and the loop then goes back to the first
        // cell's centre, so the pressed day gets two moves before the next day gets one.
        mouse(QEvent::MouseMove, first, Qt::NoButton, button, Qt::NoModifier, QPoint(6, 0));
        int last = first;
        for (const int cell : cells) {
            mouse(QEvent::MouseMove, cell, Qt::NoButton, button);
            last = cell;
        }
        mouse(QEvent::MouseButtonRelease, last, button, Qt::NoButton);
    }
    // A right click on a day: its release opens the day menu.
    void rightClick(int cell) {
        mouse(QEvent::MouseButtonPress, cell, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, cell, Qt::RightButton, Qt::NoButton);
    }
    // Keys go to the planner's window itself, so no test depends on which widget has the focus.
    void key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, qtKey, modifiers);
        QApplication::sendEvent(planner.window(), &event);
    }
    // Only the key itself is pressed and released: a tap with AltModifier sends no events for the
    // Alt key.
    void tap(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        key(QEvent::KeyPress, qtKey, modifiers);
        key(QEvent::KeyRelease, qtKey, modifiers);
    }
    std::vector<int> selected() const { return planner.selection().cells(); }
    // Looks in the fake file system and not at what the planner shows, so a stale display can't
    // hide a file that was left or lost.
    bool exists(const char* name) const {
        return fake.files.contents(kGroup + QLatin1String(name)).has_value();
    }
    // A missing file is parsed as empty bytes instead of throwing on the empty optional. Use
    // exists() where missing and empty must be told apart.
    PlannerEntry entryOf(const char* name) const {
        return readPlannerEntry(fake.files.contents(kGroup + QLatin1String(name)).value_or(QByteArray()));
    }
};

TEST_F(PlannerCommands, LeftAndRightMoveBetweenTheOpenMenusAndHoverSwitchesThem) {
    ASSERT_NO_FATAL_FAILURE(open());
    // No menu open: the arrows do nothing.
    planner.Arrows(true);
    EXPECT_EQ(windows.open, PlannerMenu::None);
    planner.OpenMenu(PlannerMenu::Options);
    planner.Arrows(true);
    EXPECT_EQ(windows.open, PlannerMenu::Year);
    planner.Arrows(false);
    EXPECT_EQ(windows.open, PlannerMenu::Options);
    planner.Arrows(false);
    EXPECT_EQ(windows.open, PlannerMenu::Edit);
    // Moving from the open menu onto "Options" opens it with its Setup values.
    planner.OpenMenu(PlannerMenu::Year);
    planner.labelHovered(2);
    EXPECT_EQ(windows.open, PlannerMenu::Options);
    // The window is asked for its values while the menu is open: the year offered for deletion is
    // the one before the year shown, 2024 - 1.
    EXPECT_EQ(windows.planner->DeletePreYear(), 2023);
    EXPECT_EQ(windows.planner->AlignIndex(), 1);
    EXPECT_EQ(windows.planner->ShownYear(), 2024);
    // Closed, a hover only lights the label.
    planner.menuClosed();
    // menuClosed() tells only the planner. The fake's own record is reset by hand, or the check
    // after the hover would still see Options.
    windows.open = PlannerMenu::None;
    planner.labelHovered(0);
    EXPECT_EQ(windows.open, PlannerMenu::None);
    EXPECT_EQ(planner.PlannerMenuOpen(), PlannerMenu::None);
}

TEST_F(PlannerCommands, AltAloneOpensTheYearMenuButNotRightAfterAltPrintScreen) {
    ASSERT_NO_FATAL_FAILURE(open());
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    key(QEvent::KeyPress, Qt::Key_Print, Qt::AltModifier);
    key(QEvent::KeyRelease, Qt::Key_Print, Qt::AltModifier);
    key(QEvent::KeyRelease, Qt::Key_Alt);
    // This first Alt tap after Alt+Print is still ignored, and the menu opens only on the next
    // one. The None check has to stand between the two taps to show that.
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    key(QEvent::KeyRelease, Qt::Key_Alt);
    EXPECT_EQ(windows.open, PlannerMenu::None);
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    key(QEvent::KeyRelease, Qt::Key_Alt);
    EXPECT_EQ(windows.open, PlannerMenu::Year);
    // The count covers all the taps so far, so the ignored ones did not hide the preview either.
    EXPECT_EQ(companions.log.count("HidePreview"), 1);
    // Alt+O opens Options; Alt with another key is no Alt alone.
    tap(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(windows.open, PlannerMenu::Options);
}

TEST_F(PlannerCommands, TheYearShownChangesNothingAnotherYearIsDrawn) {
    addEntry(QStringLiteral("5_3_2025"), QStringLiteral("Next year"), 0xC0FFC0);
    ASSERT_NO_FATAL_FAILURE(open());
    // Loading reads files too. The record is emptied here so that any call seen next comes from
    // the year change, which must touch no file for the year already shown.
    fake.files.clearCalls();
    planner.MenuYearChange(2024);
    EXPECT_TRUE(fake.files.calls().isEmpty());
    EXPECT_EQ(planner.ShownYear(), 2024);
    planner.MenuYearChange(2025);
    EXPECT_EQ(planner.window()->chrome().MoverLabel->text(), QStringLiteral(" Year Planner 2025"));
    EXPECT_EQ(planner.days().shown(cellOf("5_3_2025")).Caption, QStringLiteral("Next year"));
    // Cells count from 0, so the 365 days of 2025 end at 364, while the leap year 2024 ends at
    // 365.
    EXPECT_EQ(planner.days().grid().LastCell(), 364);
}

TEST_F(PlannerCommands, TheAlignmentIsWrittenAndTheMarkerGoesToJanuaryFirst) {
    state.Views.CurrentView.Keyboard = 1;
    ASSERT_NO_FATAL_FAILURE(open());
    // Moved away from 1 January first, so that the 0 checked below can only come from the change
    // of alignment.
    planner.MarkerCell = 100;
    planner.MenuOptionsAlign(0);
    EXPECT_EQ(planner.days().grid().align(), RowAlign::ByWeekday);
    // Read back from the definition file to show that the choice is stored and not just drawn. The
    // dereferences need that file to exist and to parse.
    EXPECT_EQ(readYearPlanDef(*fake.files.contents(kDef))->Align, 0);
    EXPECT_TRUE(planner.markerShown());
    EXPECT_EQ(planner.MarkerCell, 0);
}

TEST_F(PlannerCommands, TheKeyboardMethodShowsAndHidesTheMarkerAndTheKeysMoveIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    core::YearPlannerPort& port = planner;
    state.Views.CurrentView.Keyboard = 1;
    port.ShowMarker(true);
    EXPECT_TRUE(planner.markerShown());
    // The picture keeps its own copy of the marked cell, with -1 for none. It has to follow
    // MarkerCell, or the marker is drawn on the wrong day.
    EXPECT_EQ(planner.window()->Background->picture.markedCell, planner.MarkerCell);
    tap(Qt::Key_Home);
    EXPECT_EQ(planner.MarkerCell, 0);
    // Down goes to the next day and Right to the same day of the next month: 1 January, 2 January,
    // 2 February.
    tap(Qt::Key_Down);
    tap(Qt::Key_Right);
    EXPECT_EQ(planner.days().grid().cell(planner.MarkerCell).Tag, QStringLiteral("2_2_2024"));
    tap(Qt::Key_End);
    EXPECT_EQ(planner.MarkerCell, 365);
    // Brought into sight: December's column and the last row are scrolled to.
    const QRect box = planner.window()->Background->cellRect(365);
    EXPECT_TRUE(planner.window()->Background->rect().contains(box)) << box.x() << "," << box.y();
    state.Views.CurrentView.Keyboard = 0;
    port.ShowMarker(false);
    EXPECT_FALSE(planner.markerShown());
    EXPECT_EQ(planner.window()->Background->picture.markedCell, -1);
    // Without the method the arrows leave it.
    tap(Qt::Key_Home);
    // Hiding the marker doesn't reset its cell: it stays at 365, where End put it, although the
    // picture no longer marks it.
    EXPECT_EQ(planner.MarkerCell, 365);
}

TEST_F(PlannerCommands, MOpensTheDayMenuAtTheMarker) {
    state.Views.CurrentView.Keyboard = 1;
    ASSERT_NO_FATAL_FAILURE(open());
    planner.ShowMarker(true);
    tap(Qt::Key_Home);
    tap(Qt::Key_Down);
    tap(Qt::Key_M);
    EXPECT_EQ(windows.log.count("ShowDayMenu"), 1);
    // Home and Down lead to 2 January, and the menu's day must be the marker's, as no mouse event
    // has named one.
    EXPECT_EQ(planner.PlannerEditTag, QStringLiteral("2_1_2024"));
    // Without a marker M does nothing.
    planner.ShowMarker(false);
    tap(Qt::Key_M);
    EXPECT_EQ(windows.log.count("ShowDayMenu"), 1);
}

TEST_F(PlannerCommands, ADragFromAnEmptyDaySelectsTheDaysItPassesAndPassingBackDeselects) {
    ASSERT_NO_FATAL_FAILURE(open());
    const int d5 = cellOf("5_3_2024");
    drag({d5, d5 + 1, d5 + 2, d5 + 3, d5 + 2}, Qt::LeftButton);
    // 6 and 8 March stay selected. 7 March is passed on the way out and again on the way back, so
    // it is toggled twice, and the pressed 5 March is not in the result.
    EXPECT_EQ(selected(), (std::vector<int>{d5 + 1, d5 + 3}));
    EXPECT_FALSE(planner.selection().SelectDragActive);
    EXPECT_TRUE(planner.selection().highlighted(d5 + 1));
    // Esc clears the selection first, and only then closes the planner.
    tap(Qt::Key_Escape);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(planner.IsOpen());
    tap(Qt::Key_Escape);
    EXPECT_FALSE(planner.IsOpen());
}

TEST_F(PlannerCommands, AMoveOverADayServesThePreviewAndTheTipAndCtrlKeepsThePreviewsText) {
    ASSERT_NO_FATAL_FAILURE(open());
    const int d = cellOf("5_3_2024");
    mouse(QEvent::MouseMove, d, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(companions.log.count("PreviewDayHovered"), 1);
    EXPECT_EQ(companions.log.count("ShowPreviewDay"), 1);
    // Asserted because front() on an empty list is undefined. `tip` refers into that list, so its
    // checks come before the next move, which may add another tip.
    ASSERT_EQ(windows.tips.size(), 1);
    const core::TipAsk& tip = windows.tips.front();
    EXPECT_EQ(tip.Text, QStringLiteral("Right click for options "));
    EXPECT_EQ(tip.AltColor, 30);
    // The source index carries the day: a fixed base plus the cell, so each cell's tip has an
    // index of its own.
    EXPECT_EQ(tip.TabIndex, YearPlanner::kDayTipSourceBase + d);
    DayGridView* grid = planner.window()->Background;
    const QRect cell = grid->cellRect(d);
    // The tip's rectangle is in twips and in screen coordinates. Turned into pixels it must match
    // the whole cell, not the point under the mouse.
    EXPECT_EQ(core::twipsToPixels(tip.Rect), QRect(grid->mapToGlobal(cell.topLeft()), cell.size()));

    // Ctrl held: the preview is served but keeps its text.
    mouse(QEvent::MouseMove, d + 1, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(companions.log.count("PreviewDayHovered"), 2);
    EXPECT_EQ(companions.log.count("ShowPreviewDay"), 1);
    // DragCopies follows the Ctrl state of the latest move, and the preview's frame must pass on
    // the same value. The plain move below clears it again.
    EXPECT_TRUE(planner.DragCopies);
    ASSERT_TRUE(planner.previewFrame(QPoint()));
    EXPECT_TRUE(planner.previewFrame(QPoint())->DragCopies);
    mouse(QEvent::MouseMove, d + 2, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(companions.log.count("ShowPreviewDay"), 2);
    EXPECT_FALSE(planner.DragCopies);
}

TEST_F(PlannerCommands, AMoveOverTheStripsMonthNamesOrBottomBorderWithoutShiftHidesThePreview) {
    ASSERT_NO_FATAL_FAILURE(open());
    YP& yp = *planner.window();
    QWidget* const places[] = {yp.chrome().Mover, yp.chrome().MoverLabel, yp.NewMenu, yp.chrome().Borders[1],
                               yp.Background};
    for (QWidget* place : places) {
        for (const Qt::KeyboardModifiers keys :
             {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers()}) {
            // Emptied before each event, so the counts below belong to one place and one key
            // state.
            companions.log.clear();
            // The month names lie at the grid's top.
            const QPoint at(2, 2);
            QMouseEvent event(QEvent::MouseMove, at, place->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                              keys);
            QApplication::sendEvent(place, &event);
            // With Shift held neither call is made. Without it the preview is hidden and its timer
            // stopped, once each.
            const int hidden = keys == Qt::ShiftModifier ? 0 : 1;
            EXPECT_EQ(companions.log.count("HidePreview"), hidden) << place->objectName().toStdString();
            EXPECT_EQ(companions.log.count("ViewerTimer off"), hidden) << place->objectName().toStdString();
        }
    }
}

TEST_F(PlannerCommands, ShiftHoverTogglesEachDayOnce) {
    ASSERT_NO_FATAL_FAILURE(open());
    const int d = cellOf("10_3_2024");
    // The first two days get two moves each, as happens when the mouse travels inside a cell. If
    // the second move toggled too, d and d + 1 would end up deselected.
    for (const int cell : {d, d, d + 1, d + 1, d + 2})
        mouse(QEvent::MouseMove, cell, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (std::vector<int>{d, d + 1, d + 2}));
    EXPECT_EQ(planner.selection().SelectionCount(), 3);
    // Back over the last toggled day: nothing; over another: deselected.
    mouse(QEvent::MouseMove, d + 1, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    // The last toggled day was d + 2, so d + 1 counts as a new day again and is taken out, which
    // leaves two selected days for the menu check.
    EXPECT_EQ(selected(), (std::vector<int>{d, d + 2}));
    // "Edit" is disabled with two days selected.
    rightClick(d);
    // The value is set only once the day menu has been shown, so this also proves that the right
    // click opened it.
    ASSERT_TRUE(windows.dayMenuEditEnabled);
    EXPECT_FALSE(*windows.dayMenuEditEnabled);
}

TEST_F(PlannerCommands, ALeftDragMovesAnEntryAndARightDragCopiesIt) {
    addEntry(QStringLiteral("5_3_2024"), QStringLiteral("Dentist"), 0xC0FFC0, QStringLiteral("Teeth"));
    // A name without a year stands for that day in every year, so this entry is found at 20_3_2024
    // once 2024 is drawn.
    addEntry(QStringLiteral("20_3"), QStringLiteral("Every year"), 0xC0C0FF);
    ASSERT_NO_FATAL_FAILURE(open());
    drag({cellOf("5_3_2024"), cellOf("6_3_2024"), cellOf("7_3_2024")}, Qt::LeftButton);
    EXPECT_FALSE(exists("5_3_2024"));
    EXPECT_EQ(entryOf("7_3_2024").Text, QStringLiteral("Teeth"));
    EXPECT_EQ(planner.days().shown(cellOf("7_3_2024")).Caption, QStringLiteral("Dentist"));
    EXPECT_EQ(planner.days().shown(cellOf("5_3_2024")).Caption, QString());
    EXPECT_TRUE(selected().empty());

    // The copy keeps the yearless kind of its source: it is written as 22_3, not 22_3_2024.
    drag({cellOf("20_3_2024"), cellOf("22_3_2024")}, Qt::RightButton);
    EXPECT_TRUE(exists("20_3"));
    EXPECT_EQ(entryOf("22_3").Caption, QStringLiteral("Every year"));
    EXPECT_EQ(windows.log.count("ShowDayMenu"), 0) << "a drag's release opens no menu";
    // A drop on a day with an entry does nothing.
    drag({cellOf("22_3_2024"), cellOf("7_3_2024")}, Qt::LeftButton);
    EXPECT_TRUE(exists("22_3"));
    EXPECT_EQ(entryOf("7_3_2024").Caption, QStringLiteral("Dentist"));
}

// A quick drag: the first move already lies on an empty day, some rows or a month away. The day
// pressed decides, so the entry is dragged and no day is selected.
TEST_F(PlannerCommands, AQuickDragOfAnEntryMovesItWhereverItsFirstMoveLies) {
    struct Case {
        const char* target;
        Qt::MouseButton button;
    };
    for (const Case& jump : {Case{"7_3_2024", Qt::LeftButton}, Case{"9_3_2024", Qt::LeftButton},
                             Case{"5_4_2024", Qt::LeftButton}, Case{"9_3_2024", Qt::RightButton}}) {
        SCOPED_TRACE(jump.target);
        // A drop on a taken day does nothing, and 9_3_2024 is the target twice, so the file left
        // by the earlier turn must go before this one. The source is added again because a left
        // drag has moved it away.
        fake.files.removeFile(kGroup + QLatin1String(jump.target));
        addEntry(QStringLiteral("5_3_2024"), QStringLiteral("Dentist"), 0xC0FFC0, QStringLiteral("Teeth"));
        ASSERT_NO_FATAL_FAILURE(open());
        const int from = cellOf("5_3_2024");
        const int to = cellOf(jump.target);
        mouse(QEvent::MouseButtonPress, from, jump.button, jump.button);
        mouse(QEvent::MouseMove, to, Qt::NoButton, jump.button);
        // While an entry is dragged, the pressed day alone is the selection. Had the day under the
        // first move decided, that empty day would have started a selection drag.
        EXPECT_TRUE(selected() == std::vector<int>{from}) << "the entry is not what is dragged";
        mouse(QEvent::MouseButtonRelease, to, jump.button, Qt::NoButton);
        EXPECT_EQ(entryOf(jump.target).Text, QStringLiteral("Teeth"));
        EXPECT_EQ(planner.days().shown(to).Caption, QStringLiteral("Dentist"));
        // The source file survives only the right drag, which copies.
        EXPECT_EQ(exists("5_3_2024"), jump.button == Qt::RightButton);
        EXPECT_FALSE(planner.selection().SelectDragActive);
        EXPECT_TRUE(selected().empty());
        // Closed so that the next turn's open() loads the planner anew from the files as they are
        // then.
        planner.Unload();
    }
}

TEST_F(PlannerCommands, ThreeSelectedDaysDroppedBeforeATakenDayMoveOnlyTheFirst) {
    // Each caption repeats its tag, so the caption found at the target tells which day was moved
    // there.
    for (const char* tag : {"1_4_2024", "2_4_2024", "3_4_2024", "11_4_2024"})
        addEntry(QLatin1String(tag), QLatin1String(tag), 0xC0FFC0);
    ASSERT_NO_FATAL_FAILURE(open());
    for (const char* tag : {"1_4_2024", "2_4_2024", "3_4_2024"})
        mouse(QEvent::MouseMove, cellOf(tag), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    ASSERT_EQ(planner.selection().SelectionCount(), 3);
    // The drag grabs the second selected day, yet 1 April lands on 10 April: the selection is laid
    // out from its first day. 2 April would then need 11 April, which is taken, and the move ends
    // there, so 3 April does not go on to 12 April.
    drag({cellOf("2_4_2024"), cellOf("10_4_2024")}, Qt::LeftButton);
    EXPECT_EQ(entryOf("10_4_2024").Caption, QStringLiteral("1_4_2024"));
    EXPECT_FALSE(exists("1_4_2024"));
    EXPECT_TRUE(exists("2_4_2024"));
    EXPECT_TRUE(exists("3_4_2024"));
}

TEST_F(PlannerCommands, DeleteRemovesBothFilesOfEverySelectedDayAndTheClickedOne) {
    const char* tags[] = {"1_5_2024", "2_5_2024", "3_5_2024", "4_5_2024", "5_5_2024", "9_5_2024"};
    for (const char* tag : tags) addEntry(QLatin1String(tag), QStringLiteral("e"), 0xC0FFC0);
    // 2 May now has a dated and a yearly file. Both must go, or the yearly entry would still be
    // there for that day after the delete.
    addEntry(QStringLiteral("2_5"), QStringLiteral("every year"), 0xC0FFC0);
    addEntry(QStringLiteral("20_5_2024"), QStringLiteral("kept"), 0xC0FFC0);
    ASSERT_NO_FATAL_FAILURE(open());
    // Selects only the first five tags. The sixth, 9 May, is left out so that the right click
    // alone brings it into the delete.
    for (int i = 0; i < 5; ++i)
        mouse(QEvent::MouseMove, cellOf(tags[i]), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    windows.dayMenuAnswer = QStringLiteral("delete");
    rightClick(cellOf("9_5_2024"));
    for (const char* tag : tags) EXPECT_FALSE(exists(tag)) << tag;
    EXPECT_FALSE(exists("2_5"));
    EXPECT_TRUE(exists("20_5_2024"));
    EXPECT_EQ(planner.days().shown(cellOf("9_5_2024")).Caption, QString());
    EXPECT_TRUE(selected().empty());
}

TEST_F(PlannerCommands, RenameHighlightPatchesEverySelectedDayAndShowsWhatWasWritten) {
    addEntry(QStringLiteral("1_6_2024"), QStringLiteral("One"), 0xC0FFC0, QStringLiteral("first"));
    addEntry(QStringLiteral("2_6_2024"), QStringLiteral("Two"), 0xC0C0FF, QStringLiteral("second"));
    ASSERT_NO_FATAL_FAILURE(open());
    // Only 1 June is selected; 2 June joins through the right click, so one answer has to reach
    // both files.
    mouse(QEvent::MouseMove, cellOf("1_6_2024"), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    windows.dayMenuAnswer = QStringLiteral("rename / highlight");
    // No colour chosen: only the captions change.
    windows.recolorAnswer = {QStringLiteral("Both"), 0};
    rightClick(cellOf("2_6_2024"));
    // The box starts from the clicked day's caption and colour, not from those of the selected
    // day.
    EXPECT_EQ(windows.recolorCaption, QStringLiteral("Two"));
    EXPECT_EQ(windows.recolorColor, 0xC0C0FFu);
    // Compares the whole entry, so a rename that lost the text, the form or the old colour would
    // fail here too.
    EXPECT_EQ(entryOf("1_6_2024"),
              (PlannerEntry{EntryForm::Current, QStringLiteral("first"), QStringLiteral("Both"), 0xC0FFC0}));
    EXPECT_EQ(entryOf("2_6_2024").Color, 0xC0C0FFu);
    EXPECT_EQ(planner.days().shown(cellOf("1_6_2024")).Caption, QStringLiteral("Both"));
    // An emptied caption box: only the colour changes.
    windows.recolorAnswer = {QString(), 0xFFC0C0};
    rightClick(cellOf("2_6_2024"));
    EXPECT_EQ(entryOf("2_6_2024").Caption, QStringLiteral("Both"));
    EXPECT_EQ(entryOf("2_6_2024").Color, 0xFFC0C0u);
    EXPECT_EQ(planner.days().shown(cellOf("2_6_2024")).BackColor, 0xFFC0C0u);
    // On an empty day: a new file of the current form.
    windows.recolorAnswer = {QStringLiteral("New"), 0xC0FFFF};
    rightClick(cellOf("3_6_2024"));
    EXPECT_EQ(entryOf("3_6_2024").Form, EntryForm::Current);
    EXPECT_EQ(entryOf("3_6_2024").Caption, QStringLiteral("New"));
}

TEST_F(PlannerCommands, FindGoesByCaptionThenTextSkipsEmptyCaptionsAndWrapsAfterSearchComplete) {
    // The earliest match by text, but its caption is empty. If it were not skipped, the first find
    // would stop on 3 January.
    addEntry(QStringLiteral("3_1_2024"), QString(), 0xFFFFFF, QStringLiteral("lunch without a caption"));
    addEntry(QStringLiteral("10_2_2024"), QStringLiteral("Team LUNCH"), 0xC0FFC0);
    addEntry(QStringLiteral("4_4"), QStringLiteral("Dentist"), 0xC0FFC0, QStringLiteral("then lunch"));
    addEntry(QStringLiteral("5_4_2024"), QStringLiteral("Gym"), 0xC0FFC0, QStringLiteral("nothing"));
    ASSERT_NO_FATAL_FAILURE(open());
    // Cancel searches nothing.
    windows.findAnswer.reset();
    planner.MenuEditFind();
    EXPECT_EQ(fake.messageBox.shown().size(), 0);
    // The next search still starts at cell 0, so cancelling has not moved it.
    EXPECT_EQ(planner.findState().NextCell, 0);

    state.FindText = QStringLiteral("Lunch");
    windows.findAnswer = QStringLiteral("Lunch");
    planner.MenuEditFind();
    EXPECT_EQ(planner.MarkerCell, cellOf("10_2_2024"));
    EXPECT_TRUE(planner.markerShown());
    // Goes on after 10 February to 4 April, whose caption lacks the word but whose text has it.
    // The yearly file 4_4 is found on its day of the year shown, and case doesn't matter in either
    // match.
    planner.MenuEditFindNext();
    EXPECT_EQ(planner.MarkerCell, cellOf("4_4_2024"));
    planner.MenuEditFindNext();
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{QStringLiteral("Search complete")});
    // Running out of matches shows the message and sets the start back to cell 0, which is why the
    // next call finds 10 February again.
    EXPECT_EQ(planner.findState().NextCell, 0);
    planner.MenuEditFindNext();
    EXPECT_EQ(planner.MarkerCell, cellOf("10_2_2024"));
    // The marker a find shows goes after its time.
    fake.clock.advance(YearPlanner::kFoundMarkerMs);
    EXPECT_FALSE(planner.markerShown());
}

TEST_F(PlannerCommands, DeletePreRemovesTheOldEntriesAndNotTheOthers) {
    // The contents are all the same, so the names decide. With 2023 as the limit, the first two
    // lie on either side of it: 31 December 2022 goes and 1 January 2023 stays. "5_3" has no year
    // to compare, and the last is kept despite its 2021 because of what follows the year.
    for (const char* name : {"31_12_2022", "1_1_2023", "5_3", "5_3_2021 (2)"})
        fake.files.addFile(kGroup + QLatin1String(name), "x");
    ASSERT_NO_FATAL_FAILURE(open());
    planner.MenuOptionsDelete();
    EXPECT_FALSE(exists("31_12_2022"));
    EXPECT_TRUE(exists("1_1_2023"));
    EXPECT_TRUE(exists("5_3"));
    EXPECT_TRUE(exists("5_3_2021 (2)"));
}

TEST_F(PlannerCommands, ADoubleClickOnAnEmptyDayMinimisesThePlanner) {
    addEntry(QStringLiteral("5_3_2024"), QStringLiteral("Dentist"), 0xC0FFC0);
    ASSERT_NO_FATAL_FAILURE(open());
    // The day with an entry comes first: it must leave the window Normal, which could not be seen
    // once the empty day had minimised it.
    mouse(QEvent::MouseButtonDblClick, cellOf("5_3_2024"), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Normal);
    mouse(QEvent::MouseButtonDblClick, cellOf("6_3_2024"), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(planner.PlannerWindowState(), core::WindowState::Minimized);
}

}  // namespace
