// The View and Sheet menu windows offscreen, on virtual time: their keys, clicks, blinking ticks,
// the press outside, and the files their renaming writes.
#include "menus_options/menu_windows.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include "core/ports/main_menu_commands_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/sheet_names.h"
#include "core/store/view_names.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_window_system.h"
#include "menus_options/menu_doubles.h"
#include "menus_options/sheet_menu.h"
#include "menus_options/view_menu.h"
#include "menus_options/options_copy_doubles.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {
namespace {

namespace vk = platform::vk;

class RecordingHosts : public ViewMenuHost, public SheetMenuHost {
public:
    QStringList names;
    QStringList calls;
    bool buttonsShown = false;

    QStringList& ViewNames() override { return names; }
    void SaveView() override { calls << "SaveView"; }
    void SaveToggles() override { calls << "SaveToggles"; }
    void SaveSettings() override { calls << "SaveSettings"; }
    void MovePasteLetters(int method) override { calls << QStringLiteral("MovePasteLetters %1").arg(method); }
    void ShowSlotNumberLabels() override { calls << "ShowSlotNumberLabels"; }
    bool AnyFunctionButtonShown() override { return buttonsShown; }
    void HideFunctionButtons() override { calls << "HideFunctionButtons"; }
    bool RestoreFunctionButtons() override {
        calls << "RestoreFunctionButtons";
        return buttonsShown;
    }
    void CloseTips() override { calls << "CloseTips"; }
    void MovePreview() override { calls << "MovePreview"; }
    void SetMainTopMost(bool topMost) override { calls << QStringLiteral("SetMainTopMost %1").arg(topMost); }
    void SetTaskbarShown(bool shown) override { calls << QStringLiteral("SetTaskbarShown %1").arg(shown); }
    void RefreshCaption() override { calls << "RefreshCaption"; }
    void SetViewToEditRequest(int request) override { calls << QStringLiteral("ViewToEditRequest %1").arg(request); }
    void ExitFromMenu() override { calls << "ExitFromMenu"; }

    void ShowSheetOfLetter(int keyCode) override { calls << QStringLiteral("ShowSheetOfLetter %1").arg(QChar(keyCode)); }
    void SheetRenamed(const QString& name) override { calls << QStringLiteral("SheetRenamed %1").arg(name); }
    void SetBusyPointer(bool busy) override { calls << QStringLiteral("SetBusyPointer %1").arg(busy); }

};

class RecordingCommands : public core::MainMenuCommandsPort {
public:
    QStringList calls;
    void MenuCopyCopyWhat(int mode) override { calls << QStringLiteral("MenuCopyCopyWhat %1").arg(mode); }
    void MenuViewChangeView(int view) override { calls << QStringLiteral("MenuViewChangeView %1").arg(view); }
    void MenuOptionsOptionsGeneral() override { calls << "MenuOptionsOptionsGeneral"; }
    void MenuOptionsThisView() override { calls << "MenuOptionsThisView"; }
    void MnuShowClick(int index) override { calls << QStringLiteral("MnuShowClick %1").arg(index); }
    void MenuViewBookmark() override { calls << "MenuViewBookmark"; }
    void MenuViewLastUsed() override { calls << "MenuViewLastUsed"; }
    void MenuViewBrowseGraphics() override { calls << "MenuViewBrowseGraphics"; }
    void MenuFontChangeFont() override {}
    void MenuFontFontSize() override {}
    void MenuFontBold() override {}
    void MenuFontSML(int) override {}
    void MenuToolsBackup() override {}
    void MenuToolsColorPick() override {}
    void MenuToolsRemind() override {}
    void MenuToolsPlaceMark() override {}
    void MenuToolsSaveScreenShots() override {}
    void MenuToolsImport() override {}
    void MenuToolsBrowsePasteGraphics() override {}
    void MenuToolsYPStartNow() override {}
    void MenuToolsYPStart(int) override {}
    void MenuToolsClearWinClipboard() override {}
    void MenuToolsClearClipboardAuto(int) override {}
    void MenuToolsClearHist() override {}
    void MenuToolsClearDel() override {}
};

class MenuWindowsTest : public ::testing::Test {
protected:
    MenuWindowsTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/clips/");
        files.addFolder(state.ClipDataFolder);
        hosts.names = core::LoadViewNames(files, state.DataFolder);
    }
    ~MenuWindowsTest() override {
        menus.UnloadDropDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ViewMenu& openView() {
        menus.ShowDropDown(0);
        return *static_cast<ViewMenu*>(menus.openWindow());
    }
    SheetMenu& openSheet() {
        menus.ShowDropDown(1);
        return *static_cast<SheetMenu*>(menus.openWindow());
    }
    QByteArray file(const QString& name) { return files.contents(name).value_or(QByteArray()); }

    core::AppState state;
    testing::FakeClock clock;
    testing::FakeGlobalKeys keys;
    testing::FakeWindowSystem windows;
    testing::FakeFileSystem files;
    RecordingStrip strip;
    RecordingHosts hosts;
    RecordingCommands commands;
    RecordingEditHost editHost;
    RecordingToolsHost toolsHost;
    recording::RecordingOptionsCopyCommands optionsCopy;
    recording::RecordingCopyMenusHost copyHost;
    MenuWindows menus{{state, clock, keys, windows, files, strip, hosts, hosts, commands, editHost, toolsHost,
                       optionsCopy, copyHost, copyHost}};
};

TEST_F(MenuWindowsTest, OpeningAMenuSetsOpenMenuAndPlacesItUnderItsLabel) {
    ViewMenu& view = openView();
    EXPECT_EQ(menus.OpenMenu(), 1);
    EXPECT_EQ(view.geometry().topLeft(), QPoint(101, 61));
    EXPECT_EQ(view.model().highlightItem(), 0);
    menus.ShowDropDown(1);
    EXPECT_EQ(menus.OpenMenu(), 2);
    menus.ShowDropDown(5);
    EXPECT_EQ(menus.OpenMenu(), 6);
    ASSERT_NE(menus.openWindow(), nullptr);
    EXPECT_EQ(menus.openWindow()->label(), 5);
}

TEST_F(MenuWindowsTest, DigitThreeHighlightsAtOnceAndSwitchesViews200MsLater) {
    ViewMenu& view = openView();
    view.keyUp('3', 0);
    EXPECT_EQ(view.model().highlightItem(), 2);
    clock.advance(199);
    EXPECT_TRUE(commands.calls.isEmpty());
    clock.advance(1);
    EXPECT_EQ(commands.calls, QStringList{"MenuViewChangeView 2"});
    EXPECT_EQ(menus.OpenMenu(), 0);
}

TEST_F(MenuWindowsTest, ZeroOnTheKeypadChoosesView10) {
    ViewMenu& view = openView();
    view.keyUp(vk::Numpad0, 0);
    clock.advance(200);
    EXPECT_EQ(commands.calls, QStringList{"MenuViewChangeView 9"});
}

TEST_F(MenuWindowsTest, APressOutsideClosesTheMenuWithin200Ms) {
    ViewMenu& view = openView();
    windows.setCursorPosition(view.geometry().center());
    keys.setKeyHeld(vk::LeftButton, true);
    clock.advance(400);
    EXPECT_EQ(menus.OpenMenu(), 1) << "a press inside keeps it";
    windows.setCursorPosition({5, 900});
    clock.advance(200);
    EXPECT_EQ(menus.OpenMenu(), 0);
}

TEST_F(MenuWindowsTest, KeepOnTopBlinksItsTickAndFlashesViewUntilSwitchedOff) {
    ViewMenu& view = openView();
    EXPECT_FALSE(view.flashTimerActive()) << "nothing blinks";
    view.Clicked(kKeepOnTopItem, 1);
    EXPECT_EQ(state.Views.CurrentView.OnTop, -1);
    EXPECT_TRUE(view.tickShown(kKeepOnTopItem));
    EXPECT_TRUE(strip.flashing.contains(true));
    EXPECT_TRUE(hosts.calls.contains("SetMainTopMost 1"));
    clock.advance(500);
    EXPECT_FALSE(view.tickShown(kKeepOnTopItem));
    clock.advance(500);
    EXPECT_TRUE(view.tickShown(kKeepOnTopItem));
    EXPECT_EQ(menus.OpenMenu(), 1) << "a toggle keeps the menu open";

    view.Clicked(kKeepOnTopItem, 1);
    EXPECT_EQ(state.Views.CurrentView.OnTop, 0);
    EXPECT_FALSE(view.tickShown(kKeepOnTopItem));
    EXPECT_FALSE(view.flashTimerActive());
    EXPECT_EQ(strip.flashing.last(), false);
}

TEST_F(MenuWindowsTest, EscClosesTheItemMenuAndTheRenameBoxBeforeTheMenu) {
    ViewMenu& view = openView();
    view.Clicked(1, 2);
    ASSERT_TRUE(view.itemMenuShown());
    view.keyUp(vk::Escape, 0);
    EXPECT_FALSE(view.itemMenuShown());
    EXPECT_EQ(menus.OpenMenu(), 1);

    view.keyUp(vk::Space, 0);  // the item menu of the highlighted view
    ASSERT_TRUE(view.itemMenuShown());
    view.keyUp('R', 0);
    ASSERT_TRUE(view.renameShown());
    view.keyUp(vk::Escape, 0);
    EXPECT_FALSE(view.renameShown());
    EXPECT_EQ(menus.OpenMenu(), 1);
    EXPECT_FALSE(state.SwallowKeyPress);

    view.keyUp(vk::Escape, 0);
    EXPECT_EQ(menus.OpenMenu(), 0);
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_TRUE(strip.calls.contains("UnloadStripCopy"));
}

TEST_F(MenuWindowsTest, RightClickOnView9OrBeyondOpensNoItemMenu) {
    ViewMenu& view = openView();
    for (int item : {8, 9, 12, 21}) {
        view.Clicked(item, 2);
        EXPECT_FALSE(view.itemMenuShown()) << item;
    }
    EXPECT_TRUE(commands.calls.isEmpty());
}

TEST_F(MenuWindowsTest, ACommandClosesTheMenuAndAToggleKeepsItOpen) {
    ViewMenu& view = openView();
    view.Clicked(19, 1);  // Minimize After Pasting
    EXPECT_EQ(state.Views.CurrentView.AutoMinimize, -1);
    EXPECT_TRUE(view.model().item(19).ticked);
    EXPECT_TRUE(hosts.calls.contains("SaveView"));
    EXPECT_EQ(menus.OpenMenu(), 1);

    view.keyUp('T', 0);  // Graphic Clips on This Sheet
    EXPECT_EQ(commands.calls, QStringList{"MenuViewBrowseGraphics"});
    EXPECT_TRUE(strip.calls.contains("UnloadStripCopy"));
    EXPECT_EQ(menus.OpenMenu(), 0);
}

TEST_F(MenuWindowsTest, KeyboardPastingOnWithRememberedMethod4GivesMethod1AndTheCellNumbers) {
    state.Views.CurrentViewToggles.Keyboard = 4;
    ViewMenu& view = openView();
    view.keyUp('K', 0);
    EXPECT_EQ(hosts.calls.mid(hosts.calls.indexOf("MovePasteLetters 1")),
              (QStringList{"MovePasteLetters 1", "ShowSlotNumberLabels", "SaveView", "SaveToggles"}));
    EXPECT_TRUE(state.Views.ShowSlotNumbers);
    EXPECT_EQ(state.Views.CurrentViewToggles.Keyboard, 4);
}

// Either way the view with its new method is saved, so the switch outlives a restart.
TEST_F(MenuWindowsTest, KeyboardPastingSavesTheViewEitherWay) {
    struct Case {
        qint16 shown;
        qint16 remembered;
        const char* applied;
    };
    const Case cases[] = {{2, 2, "MovePasteLetters 0"},
                          {0, 0, "MovePasteLetters 2"},
                          {0, 3, "MovePasteLetters 3"},
                          {0, 1, "MovePasteLetters 1"}};
    for (const Case& c : cases) {
        hosts.calls.clear();
        state.Views.CurrentView.Keyboard = c.shown;
        state.Views.CurrentViewToggles.Keyboard = c.remembered;
        openView().keyUp('K', 0);
        EXPECT_EQ(hosts.calls.mid(hosts.calls.indexOf(c.applied)),
                  (QStringList{c.applied, "SaveView", "SaveToggles"}))
            << "shown " << c.shown << " remembered " << c.remembered;
        menus.UnloadDropDown();
    }
}

TEST_F(MenuWindowsTest, ThePreviewOnWithNoRememberedModeUsesTheScreenCorners) {
    ViewMenu& view = openView();
    view.keyUp('C', 0);
    EXPECT_EQ(state.Views.CurrentView.Viewer, 2);
    EXPECT_TRUE(view.model().item(10).ticked);
}

TEST_F(MenuWindowsTest, ExitStartsTheExitTimerAndCloses) {
    ViewMenu& view = openView();
    view.keyUp('X', 0);
    EXPECT_TRUE(hosts.calls.contains("ExitFromMenu"));
    EXPECT_EQ(menus.OpenMenu(), 0);
}

TEST_F(MenuWindowsTest, RightAndLeftAskTheStripForTheNeighbours) {
    ViewMenu& view = openView();
    view.keyUp(vk::Left, 0);
    view.keyUp(vk::Right, 0);
    EXPECT_EQ(strip.calls, (QStringList{"MoveToNeighbour 8 L", "MoveToNeighbour 1 R"}));
}

TEST_F(MenuWindowsTest, RenamingView2WritesItsRecordOfViewNamesDat) {
    state.Settings.Record.CurrentView = 1;
    ViewMenu& view = openView();
    view.Clicked(1, 2);
    view.Menu_Click(0);
    ASSERT_TRUE(view.renameShown());
    view.renameBox()->setText(QStringLiteral("  Work "));
    view.keyUp(vk::Enter, 0);
    EXPECT_FALSE(view.renameShown());

    const QByteArray bytes = file(QStringLiteral("/data/ViewNames.dat"));
    ASSERT_EQ(bytes.size(), 240);
    EXPECT_EQ(bytes.mid(30, 30), QByteArray("View 2: Work") + QByteArray(18, ' '));
    EXPECT_EQ(bytes.mid(0, 30), QByteArray("View 1: Unnamed") + QByteArray(15, ' '));
    EXPECT_EQ(hosts.names.value(1), "View 2: Work");
    EXPECT_EQ(view.model().item(1).name, "Work");
    EXPECT_TRUE(hosts.calls.contains("RefreshCaption")) << "the current view's caption";
}

TEST_F(MenuWindowsTest, TheViewRenameBoxTakesOnlyWhatWindows1252Holds) {
    ViewMenu& view = openView();
    view.Clicked(0, 2);
    view.Menu_Click(0);
    QLineEdit* box = view.renameBox();
    box->setText(QString::fromUtf16(u"Caf\u00E9 \u03C9\u20AC"));
    emit box->textEdited(box->text());
    EXPECT_EQ(box->text(), QString::fromUtf16(u"Caf\u00E9 \u20AC"));
}

TEST_F(MenuWindowsTest, ViewNamesAreShownWithControlCharactersAsBlanks) {
    hosts.names[2] = QStringLiteral("View 3: a\tb\nc");
    ViewMenu& view = openView();
    EXPECT_EQ(view.model().item(2).name, "a b c");
}

QString sheetRecord(const QByteArray& file, int sheet) {
    const QByteArray record = file.mid(40 * sheet, 40);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(record.constData()), record.size() / 2);
}

TEST_F(MenuWindowsTest, TheSheetMenuFillsAnEmptyGroupsDatAndTicksTheSheetOnScreen) {
    files.addFile(QStringLiteral("/data/clips/Groups.dat"));
    state.Views.CurrentView.Sheet = core::kHistorySheet;
    SheetMenu& sheet = openSheet();
    EXPECT_EQ(file(QStringLiteral("/data/clips/Groups.dat")).size(), 800);
    EXPECT_EQ(sheet.model().item(0).name, "Sheet 1");
    EXPECT_EQ(sheet.model().item(19).name, "Sheet 20");
    EXPECT_TRUE(sheet.model().item(21).ticked);
    EXPECT_FALSE(sheet.model().item(0).ticked);
}

TEST_F(MenuWindowsTest, RenamingSheet3ToNothingStoresADot) {
    SheetMenu& sheet = openSheet();
    sheet.Clicked(2, 2);
    ASSERT_TRUE(sheet.renameShown());
    sheet.renameBox()->clear();
    sheet.keyUp(vk::Enter, 0);
    EXPECT_EQ(sheetRecord(file(QStringLiteral("/data/clips/Groups.dat")), 2), QStringLiteral(".") + QString(19, ' '));
    EXPECT_EQ(sheetRecord(file(QStringLiteral("/data/clips/Groups.dat")), 1), QStringLiteral("Sheet 2") + QString(13, ' '));
}

TEST_F(MenuWindowsTest, SheetNamesOfTwentyUnitsAndOfAnyScriptSurviveTheFile) {
    const QString twenty = QStringLiteral("abcdefghijABCDEFGHIJ");
    const QString script = QString::fromUtf16(u"\u65E5\u672C\u8A9E \u05E2\u05D1\u05E8\u05D9\u05EA \U0001F642");
    SheetMenu& sheet = openSheet();
    sheet.Clicked(4, 2);
    sheet.renameBox()->setText(twenty);
    sheet.keyUp(vk::Enter, 0);
    sheet.Clicked(5, 2);
    sheet.renameBox()->setText(script);
    sheet.keyUp(vk::Enter, 0);

    const QByteArray bytes = file(QStringLiteral("/data/clips/Groups.dat"));
    EXPECT_EQ(sheetRecord(bytes, 4), twenty) << "no padding";
    const core::GroupsFile read = core::LoadGroupsFile(files, state.ClipDataFolder);
    EXPECT_EQ(read.names.value(4), twenty);
    EXPECT_EQ(read.names.value(5), script);
}

TEST_F(MenuWindowsTest, RenamingTheSheetOnScreenChangesTheCaption) {
    state.Views.CurrentView.Sheet = 3;
    SheetMenu& sheet = openSheet();
    sheet.Clicked(2, 2);
    sheet.renameBox()->setText(QStringLiteral("Other"));
    sheet.keyUp(vk::Enter, 0);
    EXPECT_FALSE(hosts.calls.join(',').contains("SheetRenamed"));
    sheet.Clicked(3, 2);
    sheet.renameBox()->setText(QStringLiteral("Mine"));
    sheet.keyUp(vk::Enter, 0);
    EXPECT_TRUE(hosts.calls.contains("SheetRenamed Mine"));
}

TEST_F(MenuWindowsTest, ChoosingASheetGoesThroughTheShiftLetterSwitch) {
    struct Case {
        const char* what;
        int key;  // 0: a click on item 2
        const char* call;
    };
    const Case cases[] = {
        {"a click on sheet 3", 0, "ShowSheetOfLetter C"},
        {"U: the deleted clips", 'U', "ShowSheetOfLetter U"},
        {"V: the history", 'V', "ShowSheetOfLetter V"},
        {"S: sheet 19", 'S', "ShowSheetOfLetter S"},
    };
    for (const Case& c : cases) {
        hosts.calls.clear();
        SheetMenu& sheet = openSheet();
        c.key ? sheet.keyUp(c.key, 0) : sheet.Clicked(2, 1);
        EXPECT_TRUE(hosts.calls.contains(c.call)) << c.what;
        EXPECT_EQ(menus.OpenMenu(), 0) << c.what;
    }
}

TEST_F(MenuWindowsTest, SpaceOnTheDeletedClipsSheetRenamesNothing) {
    SheetMenu& sheet = openSheet();
    sheet.Highlight(20);
    sheet.keyUp(vk::Space, 0);
    EXPECT_FALSE(sheet.renameShown());
    sheet.Highlight(4);
    sheet.keyUp(vk::Space, 0);
    EXPECT_TRUE(sheet.renameShown());
}

}  // namespace
}  // namespace ovanta::menus_options
