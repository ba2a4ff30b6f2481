// The Edit, Font, Tools and Help menu windows offscreen, on virtual time: the Edit menu's greying
// rules, the Tools ticks, its "Done" notes and skipped key, and each menu's items reaching their
// commands.
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_window_system.h"
#include "menus_options/edit_menu.h"
#include "menus_options/font_menu.h"
#include "menus_options/help_menu.h"
#include "menus_options/menu_doubles.h"
#include "menus_options/menu_windows.h"
#include "menus_options/sheet_menu.h"
#include "menus_options/tools_menu.h"
#include "menus_options/view_menu.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {
namespace {

namespace vk = platform::vk;

// Holds one set of doubles and the object that opens the menus over them. Tests set facts or
// settings, open a menu, send it keys or clicks and read the recorded calls. menus is declared
// last because it is built from the other members, and so it is also destroyed before them.
class DropDownMenusTest : public ::testing::Test {
protected:
    // No event loop runs here, so windows queued for deferred deletion would stay queued. They are
    // closed and deleted now, while the doubles they may use still exist.
    ~DropDownMenusTest() override {
        menus.UnloadDropDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cast is unchecked: label must belong to the Menu type asked for, and a window must
    // really have opened. The reference is good only as long as that window lives, so a test that
    // opens a menu again takes a new one.
    template <typename Menu>
    Menu& open(int label) {
        menus.ShowDropDown(label);
        return *static_cast<Menu*>(menus.openWindow());
    }
    // The labels are positions on the strip, counted from 0. OpenMenu() reports the label plus
    // one, so Edit gives 3, Font 4, Tools 5 and Help 9.
    EditMenu& openEdit() { return open<EditMenu>(2); }
    FontMenu& openFont() { return open<FontMenu>(3); }
    ToolsMenu& openTools() { return open<ToolsMenu>(4); }
    HelpMenu& openHelp() { return open<HelpMenu>(8); }
    bool isOpen() const { return menus.openWindow() != nullptr; }

    core::AppState state;
    ovanta::testing::FakeClock clock;
    ovanta::testing::FakeGlobalKeys keys;
    ovanta::testing::FakeWindowSystem windows;
    ovanta::testing::FakeFileSystem files;
    RecordingStrip strip;
    UnusedViewSheetHosts hosts;
    // The recorded commands share DialogResult with the menus, which is how a test's prepared
    // answer to a question gets back to the Tools menu. state must therefore be declared first.
    RecordingMenuCommands commands{state.DialogResult};
    RecordingEditHost editHost;
    RecordingToolsHost toolsHost;
    RecordingOptionsCopyCommands helpCommands;
    recording::RecordingCopyMenusHost copyHosts;
    MenuWindows menus{{state, clock, keys, windows, files, strip, hosts, hosts, commands, editHost, toolsHost,
                       helpCommands, copyHosts, copyHosts}};
};

// Rule A: marked cells, or method 1 with the marker on a cell that holds a clip.
TEST(EditMenuRules, RuleAEnablesCutCopyAndDelete) {
    struct Case {
        int marked;
        int method;
        MarkerCellKind cell;
        bool hasClip;
        bool enabled;
    };
    // Marks alone are enough: the rows with marks have no clip, and one has no marker cell either.
    // Without marks three things must hold together: method 1, a marker on a sheet cell or slot,
    // and a clip there.
    const Case cases[] = {
        {0, 0, MarkerCellKind::SheetCell, true, false},  // no marks, no keyboard marker
        {1, 0, MarkerCellKind::SheetCell, false, true},  // one mark is enough
        {3, 2, MarkerCellKind::None, false, true},
        {0, 1, MarkerCellKind::SheetCell, true, true},  // the marker on a clip
        {0, 1, MarkerCellKind::Slot, true, true},
        {0, 1, MarkerCellKind::SheetCell, false, false},  // on an empty cell
        {0, 1, MarkerCellKind::None, false, false},
        {0, 2, MarkerCellKind::SheetCell, true, false},  // paste letters are not the marker
        {0, 3, MarkerCellKind::Slot, true, false},
    };
    for (const Case& c : cases) {
        // The facts are built anew for each row, so nothing carries over from the row before.
        EditMenuFacts facts;
        facts.markedCount = c.marked;
        facts.keyboardMethod = c.method;
        facts.markerCell = c.cell;
        facts.markerCellHasClip = c.hasClip;
        EXPECT_EQ(editRuleA(facts), c.enabled) << "marked " << c.marked << " method " << c.method << " cell "
                                               << int(c.cell) << " clip " << c.hasClip;
    }
}

// Rule B: method 1, the marker on an empty cell of a kept sheet, and cells cut or copied.
TEST(EditMenuRules, RuleBEnablesPaste) {
    struct Case {
        int method;
        MarkerCellKind cell;
        int sheet;
        bool waiting;
        bool hasClip;
        bool enabled;
    };
    // The first row is allowed, and each refused row differs from it in a single fact, so a
    // failure points straight at the condition that broke. Sheets 0 and 19 are the two ends of the
    // kept range, and the hot-key sheet is accepted beside it.
    const Case cases[] = {
        {1, MarkerCellKind::SheetCell, 0, true, false, true},
        {1, MarkerCellKind::SheetCell, 19, true, false, true},
        {1, MarkerCellKind::SheetCell, core::kHotKeySheet, true, false, true},
        {0, MarkerCellKind::SheetCell, 0, true, false, false},  // no keyboard marker
        {2, MarkerCellKind::SheetCell, 0, true, false, false},
        {1, MarkerCellKind::Slot, 0, true, false, false},  // a slot is no place to paste
        {1, MarkerCellKind::None, 0, true, false, false},
        {1, MarkerCellKind::SheetCell, core::kDeletedSheet, true, false, false},
        {1, MarkerCellKind::SheetCell, core::kHistorySheet, true, false, false},
        {1, MarkerCellKind::SheetCell, 0, false, false, false},  // nothing cut or copied
        {1, MarkerCellKind::SheetCell, 0, true, true, false},    // the cell holds a clip
    };
    for (const Case& c : cases) {
        EditMenuFacts facts;
        facts.keyboardMethod = c.method;
        facts.markerCell = c.cell;
        facts.sheet = c.sheet;
        facts.cellsWaiting = c.waiting;
        facts.markerCellHasClip = c.hasClip;
        facts.markedCount = 2;  // marks play no part in pasting
        EXPECT_EQ(editRuleB(facts), c.enabled)
            << "method " << c.method << " cell " << int(c.cell) << " sheet " << c.sheet << " waiting "
            << c.waiting << " clip " << c.hasClip;
    }
}

TEST_F(DropDownMenusTest, EditMenuGreysAtOpeningAndHighlightsTheFirstEnabledItem) {
    // The greying is worked out when the menu opens, so facts must be set before openEdit().
    // Method 1 alone enables nothing here, because the marker is on no clip and no cells wait to
    // be pasted.
    editHost.facts.keyboardMethod = 1;
    EditMenu& edit = openEdit();
    EXPECT_EQ(menus.OpenMenu(), 3);
    EXPECT_TRUE(state.SwallowKeyPress) << "the marker's method swallows the key";
    // Opening always leaves these two calls in the record. Later tests count on it: a command's
    // own call is found at index 2, and a size of 2 means that no command ran.
    EXPECT_EQ(editHost.calls, (QStringList{"HideViewer", "DropCellJump"}));
    // Only Find (3) and Select All (5) depend on no fact. The highlight passes over the greyed
    // items 0 to 2 and starts on 3.
    for (const int item : {0, 1, 2, 4, 6, 7, 8, 9}) EXPECT_FALSE(edit.model().item(item).enabled) << item;
    EXPECT_TRUE(edit.model().item(3).enabled);
    EXPECT_TRUE(edit.model().item(5).enabled);
    EXPECT_EQ(edit.model().highlightItem(), 3);

    // Down from the last enabled item wraps to the first enabled one, Up the other way.
    edit.keyDown(vk::Down, 0);
    EXPECT_EQ(edit.model().highlightItem(), 5);
    edit.keyDown(vk::Down, 0);
    EXPECT_EQ(edit.model().highlightItem(), 3);
    edit.keyDown(vk::Up, 0);
    EXPECT_EQ(edit.model().highlightItem(), 5);
}

TEST_F(DropDownMenusTest, EditMenuSlotsSearchAndBulkOptionsEnableTheirItems) {
    // An index of 0 already counts as a slot, so it enables items 7 and 8, while the search under
    // way enables Find Next (4).
    editHost.facts.lastSlotIndex = 0;
    editHost.facts.searchActive = true;
    EditMenu& edit = openEdit();
    EXPECT_TRUE(edit.model().item(4).enabled);
    EXPECT_TRUE(edit.model().item(7).enabled);
    EXPECT_TRUE(edit.model().item(8).enabled);
    EXPECT_FALSE(edit.model().item(9).enabled) << "the bulk options were never chosen";
    // An open menu keeps the greying it was opened with, so the changed fact is checked on a new
    // one.
    menus.UnloadDropDown();
    editHost.facts.bulkOptionsChosen = true;
    EXPECT_TRUE(openEdit().model().item(9).enabled);
}

TEST_F(DropDownMenusTest, EditMenuLettersActOnlyOnEnabledItemsAndNotAfterFind) {
    EditMenu& edit = openEdit();
    // Letters are acted on when the key is released. Both of these belong to greyed items, so the
    // menu must stay open and the record must still hold just the two calls made at opening.
    edit.keyUp('N', 0);  // no search under way
    edit.keyUp('C', 0);  // nothing to cut
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(editHost.calls.size(), 2);

    edit.Clicked(3, 2);  // either button
    // The click has already closed the menu, yet edit is still read here. A closed window must
    // therefore not be deleted on the spot.
    EXPECT_TRUE(edit.ignoreKeys());
    EXPECT_TRUE(editHost.calls.contains("MenuEditFind"));
    EXPECT_FALSE(isOpen());
}

TEST_F(DropDownMenusTest, EditMenuItemsReachTheirCommands) {
    // These facts enable all ten items at once. One mark turns on Cut, Copy and Delete, while the
    // marker stays on a cell without a clip, since a clip there would grey Paste.
    editHost.facts.markedCount = 1;
    editHost.facts.keyboardMethod = 1;
    editHost.facts.markerCell = MarkerCellKind::SheetCell;
    editHost.facts.cellsWaiting = true;
    editHost.facts.searchActive = true;
    editHost.facts.lastSlotIndex = 2;
    editHost.facts.bulkOptionsChosen = true;
    const QStringList expected{
        "MenuEditCut",       "MenuEditCopy",   "MenuEditPaste",       "MenuEditFind",  "MenuEditFindNext",
        "MenuEditSelectAll", "MenuEditDelete", "MenuEditClearYellow", "MenuEditBulk1", "MenuEditBulk2"};
    // Each letter stands at the index of its item, in the same order as the expected calls: D is
    // letter 6 and Delete is item 6.
    const char letters[] = "COPFNSDYBU";
    for (int item = 0; item < kEditMenuItems; ++item) {
        editHost.calls.clear();
        strip.calls.clear();
        EditMenu& edit = openEdit();
        edit.keyUp(letters[item], 0);
        // Indexes 0 and 1 hold the calls made at opening. value() gives an empty string when the
        // command is missing, so the check fails without an out-of-range access.
        EXPECT_EQ(editHost.calls.value(2), expected[item]) << item;
        EXPECT_FALSE(isOpen()) << item;
        // Only the last two items, 8 and 9, may close the strip's copy; the strip's record is
        // cleared in each round so that an earlier item cannot satisfy this.
        EXPECT_EQ(strip.calls.contains("UnloadStripCopy"), item >= 8)
            << "the bulk pastes close the strip's copy";
    }
}

TEST_F(DropDownMenusTest, EditCommandsRunWithTheMenuHiddenAndItsTimerOff) {
    editHost.facts.markedCount = 1;
    EditMenu& edit = openEdit();
    // Both flags start false, so the test also fails if the command never runs the hook.
    bool hidden = false;
    bool timerOff = false;
    // The hook runs inside the command, the only moment at which the menu's state during it can be
    // seen; after keyUp returns it would be too late.
    editHost.duringCommand = [&] {
        hidden = !edit.isVisible();
        timerOff = !edit.timer1Active();
    };
    edit.keyUp('D', 0);
    EXPECT_TRUE(editHost.calls.contains("MenuEditDelete"));
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(timerOff) << "a click into the command's question must not close the menu under it";
}

// A button released over a row, as the window receives it.
void release(MenuWindow& menu, int item, Qt::MouseButton button) {
    // The middle of the row keeps the release clear of its neighbours.
    const QPointF at = menu.rowRect(item).center();
    // The last button argument is empty because no button is still held once this one is released.
    QMouseEvent event(QEvent::MouseButtonRelease, at, menu.mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &event);
}

TEST_F(DropDownMenusTest, TheRightButtonRunsItemsOnlyInTheMenusThatTakeIt) {
    // A right click in the Tools menu runs nothing and does not close it either, so the test has
    // to close it before going on.
    release(openTools(), 0, Qt::RightButton);
    EXPECT_TRUE(commands.calls.isEmpty());
    EXPECT_TRUE(isOpen());
    menus.UnloadDropDown();
    // Below the heading of the text sizes.
    release(openFont(), 3, Qt::RightButton);
    // Rows 3, 4 and 5 are the text sizes 0, 1 and 2, so row 3 passes 0 to the command.
    EXPECT_EQ(commands.calls, QStringList{"MenuFontSML 0"});
    release(openHelp(), kAboutItem, Qt::LeftButton);
    EXPECT_EQ(helpCommands.calls, QStringList{"MnuAbout_Click"});
}

TEST_F(DropDownMenusTest, FontMenuTicksAndItems) {
    // Bold is stored as -1 when on and ticks item 2. Size step 1 ticks item 3 + 1 = 4 and leaves
    // the other sizes unticked.
    state.Settings.Record.MainFontBold = -1;
    state.Settings.Record.MainFontSizeStep = 1;
    FontMenu& font = openFont();
    EXPECT_EQ(menus.OpenMenu(), 4);
    EXPECT_TRUE(font.tickShown(2));
    EXPECT_FALSE(font.tickShown(3));
    EXPECT_TRUE(font.tickShown(4));
    EXPECT_FALSE(font.tickShown(5));
    font.Clicked(5, 2);  // either button
    EXPECT_EQ(commands.calls, QStringList{"MenuFontSML 2"});
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(strip.calls.contains("UnloadStripCopy"));

    const std::pair<int, const char*> keys[] = {{'C', "MenuFontChangeFont"},
                                                {'F', "MenuFontFontSize"},
                                                {'U', "MenuFontBold"},
                                                {'S', "MenuFontSML 0"}};
    for (const auto& [key, call] : keys) {
        // Each command closes the menu, so every key gets a new one, and the record is cleared to
        // hold that key's call alone.
        commands.calls.clear();
        openFont().keyUp(key, 0);
        EXPECT_EQ(commands.calls, QStringList{call});
    }
}

// Every menu but Edit opens on its first item, so Enter at once runs that item ("Backup and
// Restore" in the Tools menu, never its last, "Import Sheet").
TEST_F(DropDownMenusTest, EveryMenuButEditOpensOnItsFirstItem) {
    // Label 2, the Edit menu, is left out because its first item may be greyed and its highlight
    // then starts lower down.
    for (const int label : {0, 1, 3, 4, 5, 6, 7, 8}) {
        menus.ShowDropDown(label);
        // This check stops the test on failure, since the next lines use the pointer.
        ASSERT_NE(menus.openWindow(), nullptr) << "label " << label;
        EXPECT_EQ(menus.openWindow()->model().keyItem(), 0) << "label " << label;
        EXPECT_EQ(menus.openWindow()->model().highlightItem(), 0) << "label " << label;
        menus.UnloadDropDown();
    }
    openTools().keyUp(vk::Enter, 0);
    EXPECT_EQ(commands.calls, QStringList{"MenuToolsBackup"});
}

// ClipboardClearMinutes ticks 11 + minutes, PlannerAtStart ticks 8 + mode; out of range ticks nothing.
TEST_F(DropDownMenusTest, ToolsTicksFollowTheSettingsAlarmAndMarker) {
    struct Case {
        qint16 minutes;
        qint16 planner;
        QList<int> ticked;
    };
    // With 5 minutes and mode 2 the ticks are 11 + 5 = 16 and 8 + 2 = 10. Zero minutes ticks
    // nothing, though mode 0 does tick item 8. The range must be checked before adding: 6 minutes
    // would reach item 17, mode 3 item 11, and -1 items 10 and 7, none of which belong to the
    // value.
    const Case cases[] = {
        {0, 0, {8}}, {1, 1, {9, 12}}, {5, 2, {10, 16}}, {3, 0, {8, 14}}, {6, 3, {}}, {-1, -1, {}},
    };
    for (const Case& c : cases) {
        state.Settings.Record.ClipboardClearMinutes = c.minutes;
        state.Settings.Record.PlannerAtStart = c.planner;
        ToolsMenu& tools = openTools();
        QList<int> ticked;
        // Items are gathered from the lowest up, so each expected list must be in rising order.
        for (int i = 0; i < kToolsMenuItems; ++i)
            if (tools.tickShown(i)) ticked << i;
        EXPECT_EQ(ticked, c.ticked) << "minutes " << c.minutes << " planner " << c.planner;
        menus.UnloadDropDown();
    }

    state.Settings.Record.ClipboardClearMinutes = 0;
    state.Settings.Record.PlannerAtStart = 0;
    // Both facts come from the host and not from the settings, and they too are set before the
    // menu opens.
    toolsHost.alarmSet = true;
    toolsHost.markerOpen = true;
    ToolsMenu& tools = openTools();
    EXPECT_TRUE(tools.tickShown(kReminderItem));
    EXPECT_TRUE(tools.tickShown(kPlaceMarkerItem));
}

TEST_F(DropDownMenusTest, ToolsIdleChoiceTicksAndStaysOpen) {
    ToolsMenu& tools = openTools();
    EXPECT_EQ(menus.OpenMenu(), 5);
    // The command double only records its call, so the test stores the new value itself, before
    // the click. The menu must then read the setting again after the command, or the tick would
    // stay where it was at opening.
    state.Settings.Record.ClipboardClearMinutes = 3;  // what the command stores
    tools.Clicked(14, 1);
    EXPECT_EQ(commands.calls, QStringList{"MenuToolsClearClipboardAuto 3"});
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(tools.tickShown(14));
    state.Settings.Record.ClipboardClearMinutes = 1;
    // A keypad digit gives the minutes directly: 1 picks item 11 + 1 = 12, and the highlight moves
    // there too.
    tools.keyUp(vk::Numpad0 + 1, 0);  // keypad 1
    EXPECT_EQ(commands.calls.last(), "MenuToolsClearClipboardAuto 1");
    EXPECT_TRUE(tools.tickShown(12));
    EXPECT_FALSE(tools.tickShown(14));
    EXPECT_EQ(tools.model().highlightItem(), 12);
    tools.Clicked(14, 2);
    EXPECT_EQ(commands.calls.size(), 2) << "the right button does nothing";
}

TEST_F(DropDownMenusTest, ToolsAutoSavingBlinksItsTick) {
    state.Settings.Record.AutoSavePictures = 1;
    ToolsMenu& tools = openTools();
    EXPECT_TRUE(tools.flashTimerActive());
    EXPECT_TRUE(tools.tickShown(kScreenshotsItem));
    // The tick flips every 500 on the fake clock: shown at opening, gone at 500 and back at 1000.
    clock.advance(500);
    EXPECT_FALSE(tools.tickShown(kScreenshotsItem));
    clock.advance(500);
    EXPECT_TRUE(tools.tickShown(kScreenshotsItem));

    tools.keyUp('S', 0);
    EXPECT_EQ(commands.calls, QStringList{"MenuToolsSaveScreenShots"});
    // The host is asked to put the caption back when the item is chosen, and the menu closes,
    // unlike after the idle choices.
    EXPECT_EQ(toolsHost.calls, QStringList{"PutToolsCaptionBack"});
    EXPECT_FALSE(isOpen());
}

TEST_F(DropDownMenusTest, ToolsClearingShowsDoneOnlyAfterYes) {
    ToolsMenu& tools = openTools();
    // 7 is the answer No and 6 is Yes. Only 6 may put "Done" in the item's shortcut column; after
    // either answer the menu stays open.
    commands.clearAnswer = 7;
    tools.Clicked(kClearHistoryItem, 1);
    EXPECT_EQ(tools.model().item(kClearHistoryItem).shortcut, QString());
    EXPECT_TRUE(tools.timer1Active()) << "Timer1 runs again after the question";
    commands.clearAnswer = 6;
    tools.Clicked(kClearDeletedItem, 1);
    EXPECT_EQ(tools.model().item(kClearDeletedItem).shortcut, "Done");
    // The answer is reset once it has been read, so that a later question cannot pick up an old
    // Yes.
    EXPECT_EQ(state.DialogResult, 0) << "the answer is taken";
    EXPECT_EQ(commands.calls, (QStringList{"MenuToolsClearHist", "MenuToolsClearDel"}));
    EXPECT_TRUE(isOpen());

    tools.Clicked(kClearNowItem, 1);
    EXPECT_EQ(tools.model().item(kClearNowItem).shortcut, "Done");
    EXPECT_TRUE(isOpen());
}

TEST_F(DropDownMenusTest, ToolsKeyAfterHIsSkipped) {
    ToolsMenu& tools = openTools();
    commands.clearAnswer = 6;
    // The key that answers the question can still reach the menu when it is released, and there B
    // would start a backup. The flag raised by H drops exactly one key and then clears itself.
    tools.keyUp('H', 0);
    EXPECT_EQ(commands.calls, QStringList{"MenuToolsClearHist"});
    EXPECT_TRUE(tools.skipNextKey());
    tools.keyUp('B', 0);  // the key that answered the question
    EXPECT_EQ(commands.calls.size(), 1);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(tools.skipNextKey());
    // The next key works again: M picks planner mode 2. The menu stays open after it, which the
    // Esc check below needs.
    tools.keyUp('M', 0);
    EXPECT_EQ(commands.calls.last(), "MenuToolsYPStart 2");
    tools.keyUp(vk::Escape, 0);
    EXPECT_FALSE(isOpen()) << "Esc still closes";
}

TEST_F(DropDownMenusTest, ToolsImportIsGreyedOffTheKeptSheets) {
    // 20 and 21 lie just past 19, the last sheet that allows the import, and the two special
    // sheets are refused as well.
    for (const int sheet : {20, 21, core::kDeletedSheet, core::kHistorySheet}) {
        state.Views.CurrentView.Sheet = qint16(sheet);
        ToolsMenu& tools = openTools();
        EXPECT_FALSE(tools.model().item(kImportGraphicsItem).enabled) << sheet;
        // The letter of a greyed item must do nothing, just like a click on it. The record is not
        // cleared between rounds because no round may add to it.
        tools.keyUp('I', 0);
        EXPECT_TRUE(commands.calls.isEmpty()) << sheet;
        menus.UnloadDropDown();
    }
    state.Views.CurrentView.Sheet = 19;
    openTools().keyUp('I', 0);
    EXPECT_EQ(commands.calls, QStringList{"MenuToolsImport"});
}

TEST_F(DropDownMenusTest, ToolsPlaceMarkerClosesOrStaysOpenByItsTick) {
    ToolsMenu& tools = openTools();
    tools.Clicked(kPlaceMarkerItem, 1);
    EXPECT_EQ(commands.calls, QStringList{"MenuToolsPlaceMark"});
    // With no marker open the item is unticked, and choosing it closes the menu.
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(strip.calls.contains("UnloadStripCopy")) << "the strip's copy stays";

    // The marker is open when the menu opens, so the item starts ticked. Choosing a ticked item
    // leaves the menu open, and the tick is then read again from the host.
    toolsHost.markerOpen = true;
    ToolsMenu& again = openTools();
    toolsHost.markerOpen = false;  // the command removes the marker
    again.Clicked(kPlaceMarkerItem, 1);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(again.tickShown(kPlaceMarkerItem));
}

TEST_F(DropDownMenusTest, ToolsItemsThatCloseReachTheirCommands) {
    const std::pair<int, const char*> keys[] = {{'B', "MenuToolsBackup"},
                                                {'C', "MenuToolsColorPick"},
                                                {'R', "MenuToolsRemind"},
                                                {'O', "MenuToolsBrowsePasteGraphics"},
                                                {'Y', "MenuToolsYPStartNow"}};
    for (const auto& [key, call] : keys) {
        commands.calls.clear();
        // Every one of these items closes its menu, so each key is sent to a newly opened one.
        openTools().keyUp(key, 0);
        EXPECT_EQ(commands.calls, QStringList{call});
        EXPECT_FALSE(isOpen());
    }
    openTools().keyUp('E', 0);
    openTools().keyUp('T', 0);
    // Export and import go to the tools host and not to the menu commands. Its record was never
    // cleared, so the exact match also shows that the five items above did not touch it.
    EXPECT_EQ(toolsHost.calls, (QStringList{"ExportSheet", "ImportSheet"}));
}

TEST_F(DropDownMenusTest, HelpItemsReachTheirCommands) {
    HelpMenu& help = openHelp();
    EXPECT_EQ(menus.OpenMenu(), 9);
    EXPECT_EQ(help.model().item(kAboutItem).text, "About Ovanta");
    EXPECT_EQ(help.model().highlightItem(), 0);
    // The right button is tried on the first item, which the left button or V would run.
    help.Clicked(0, 2);
    EXPECT_TRUE(helpCommands.calls.isEmpty()) << "the right button does nothing";

    const std::pair<int, const char*> keys[] = {
        {'V', "MnuVid_Click"},        {'H', "MnuForum_Click"},          {'Q', "MNUQuickStart_Click"},
        {'M', "MnuHelpTopics_Click"}, {'W', "MNUVersionHistory_Click"}, {'A', "MnuAbout_Click"}};
    for (const auto& [key, call] : keys) {
        helpCommands.calls.clear();
        strip.calls.clear();
        openHelp().keyUp(key, 0);
        EXPECT_EQ(helpCommands.calls, QStringList{call});
        EXPECT_FALSE(isOpen());
        // About is the only help item that closes the strip's copy; for the other five the strip
        // must record no such call.
        EXPECT_EQ(strip.calls.contains("UnloadStripCopy"), key == 'A')
            << "About closes the strip's copy first";
    }

    openHelp().keyUp(vk::Right, 0);
    // The menu does not handle the Right key itself but hands it on to the strip.
    EXPECT_EQ(strip.calls.last(), "MoveToNeighbour 0 R");
}

}  // namespace
}  // namespace ovanta::menus_options
