#include "main_window/main_menu_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "doubles/call_log.h"
#include "doubles/fake_clipboard.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_message_box.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_menus_options_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "doubles/recording_protection_port.h"
#include "doubles/recording_year_planner_port.h"
#include "main_window/view_change.h"

namespace ovanta::main_window {
namespace {

using ::testing::ElementsAre;
using ovanta::testing::call;
using ovanta::testing::CallLog;
using platform::MessageAnswer;

class FakeMenuHost : public MainMenuHost, public MainMenuWindows {
public:
    CallLog log;
    bool markerOpen = false;
    core::WindowState plannerState = core::WindowState::Normal;

    void CloseTips() override { log.add("CloseTips"); }
    void SetBusyPointer(bool busy) override { log.add("SetBusyPointer", busy); }
    void SaveSettings() override { log.add("SaveSettings"); }
    void ShowFinger(FingerPointer finger, bool shown) override { log.add("ShowFinger", finger, shown); }
    void RebuildForFont() override { log.add("RebuildForFont"); }
    void SetIdleClearing(bool on) override { log.add("SetIdleClearing", on); }
    void SetPicturesMenuFlash(bool on) override { log.add("SetPicturesMenuFlash", on); }
    void ClearRingSheet(int sheet) override { log.add("ClearRingSheet", sheet); }
    void BlankSheetCells() override { log.add("BlankSheetCells"); }
    void HideCloudNotice() override { log.add("HideCloudNotice"); }
    core::WindowState PlannerWindowState() override { return plannerState; }
    void EndCellMarks() override { log.add("EndCellMarks"); }
    QString SheetFolder() override { return QStringLiteral("/clips/Group3/"); }

    void ShowFontNameForm() override { log.add("ShowFontNameForm"); }
    void ShowFontsForm() override { log.add("ShowFontsForm"); }
    void ShowColorPicker() override { log.add("ShowColorPicker"); }
    void ShowScreenShotsForm() override { log.add("ShowScreenShotsForm"); }
    bool MarkerOpen() override { return markerOpen; }
    void ShowMarkerForm() override {
        log.add("ShowMarkerForm");
        markerOpen = true;
    }
};

// The view switch is tested on its own; here it only has to exist.
class QuietViewHost : public ViewChangeHost {
public:
    void ClearMainMaximized() override {}
    void UnloadDummyMenu() override {}
    void CloseTips() override {}
    void ClearTypedJump() override {}
    bool MacroViewShown() override { return false; }
    void SaveMacroKeys() override {}
    void SetBusyPointer(bool) override {}
    void SaveView() override {}
    void HideSlotNumberLabels() override {}
    void LoadViews(bool) override {}
    void SaveSettings() override {}
    void SetWatcherEnabled(bool) override {}
    void SetResizeTimerEnabled(bool) override {}
    void HideWindow() override {}
    void ShowWindow() override {}
    void SettleWindowPlace() override {}
    void MoveWindow(core::TwipsPoint) override {}
    void SetWindowGeometry(const core::TwipsBox&) override {}
    void SizeButtons() override {}
    void HidePasteLetters() override {}
    void HideCellButtons() override {}
    void ShowCurrentView() override {}
    void FollowScroll() override {}
    void RebuildWindows() override {}
    void SetNoteColor(core::ColorRef) override {}
    void PauseMs(int) override {}
};

class MainMenuCommandsTest : public ::testing::Test {
protected:
    core::SettingsRecord& settings() { return state.Settings.Record; }

    core::AppState state;
    QuietViewHost viewHost;
    ViewChange views{state, viewHost};
    ovanta::testing::RecordingMainWindowPort window;
    FakeMenuHost host;
    ovanta::testing::RecordingMenusOptionsPort menus;
    ovanta::testing::RecordingProtectionPort protection;
    ovanta::testing::RecordingYearPlannerPort planner;
    ovanta::testing::RecordingPictureBrowserPort pictures;
    ovanta::testing::FakeClipboard clipboard;
    ovanta::testing::FakeClock clock;
    ovanta::testing::FakeMessageBox messages;
    MainMenuCommands commands{{state, views, window, window, host, host, menus, protection, planner, pictures,
                               window, clipboard, clock, messages}};
};

// A settings command, the field it changes, and whether a rebuild of the windows follows.
struct SettingsCase {
    const char* name;
    std::function<void(core::SettingsRecord&)> before;
    std::function<void(MainMenuCommands&)> run;
    std::function<int(const core::SettingsRecord&)> field;
    int expected;
    bool saved;
    std::vector<std::string> hostCalls;  // what the host saw after the save, in order
};

TEST_F(MainMenuCommandsTest, SettingsCommandsChangeTheirFieldAndSaveIt) {
    const auto bold = [](const core::SettingsRecord& r) { return int(r.MainFontBold); };
    const auto size = [](const core::SettingsRecord& r) { return int(r.MainFontSizeStep); };
    const auto bookmark = [](const core::SettingsRecord& r) { return int(r.BookmarkPointer); };
    const auto lastUsed = [](const core::SettingsRecord& r) { return int(r.LastUsedPointer); };
    const auto idle = [](const core::SettingsRecord& r) { return int(r.ClipboardClearMinutes); };
    const auto start = [](const core::SettingsRecord& r) { return int(r.PlannerAtStart); };
    const auto none = [](core::SettingsRecord&) {};
    const std::vector<SettingsCase> cases{
        {"bold on", none, [](MainMenuCommands& c) { c.MenuFontBold(); }, bold, -1, true, {"RebuildForFont()"}},
        {"bold off", [](core::SettingsRecord& r) { r.MainFontBold = -1; },
         [](MainMenuCommands& c) { c.MenuFontBold(); }, bold, 0, true, {"RebuildForFont()"}},
        {"large", none, [](MainMenuCommands& c) { c.MenuFontSML(2); }, size, 2, true, {"RebuildForFont()"}},
        {"small when small", none, [](MainMenuCommands& c) { c.MenuFontSML(0); }, size, 0, false, {}},
        {"size out of range", none, [](MainMenuCommands& c) { c.MenuFontSML(3); }, size, 0, false, {}},
        {"bookmark finger shown", none, [](MainMenuCommands& c) { c.MenuViewBookmark(); }, bookmark, -1, true,
         {}},
        {"bookmark finger hidden", [](core::SettingsRecord& r) { r.BookmarkPointer = -1; },
         [](MainMenuCommands& c) { c.MenuViewBookmark(); }, bookmark, 0, true, {}},
        {"last-used finger shown", none, [](MainMenuCommands& c) { c.MenuViewLastUsed(); }, lastUsed, -1, true,
         {}},
        {"idle clearing after 3 minutes", none, [](MainMenuCommands& c) { c.MenuToolsClearClipboardAuto(3); },
         idle, 3, true, {"SetIdleClearing(true)"}},
        {"the same minutes again turn it off", [](core::SettingsRecord& r) { r.ClipboardClearMinutes = 3; },
         [](MainMenuCommands& c) { c.MenuToolsClearClipboardAuto(3); }, idle, 0, true,
         {"SetIdleClearing(false)"}},
        {"other minutes replace them", [](core::SettingsRecord& r) { r.ClipboardClearMinutes = 3; },
         [](MainMenuCommands& c) { c.MenuToolsClearClipboardAuto(5); }, idle, 5, true,
         {"SetIdleClearing(true)"}},
        {"minutes out of range", none, [](MainMenuCommands& c) { c.MenuToolsClearClipboardAuto(6); }, idle, 0,
         false, {}},
        {"manual planner start", none, [](MainMenuCommands& c) { c.MenuToolsYPStart(2); }, start, 2, true, {}},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        state.Settings.Record = core::SettingsRecord{};
        c.before(settings());
        host.log.clear();
        c.run(commands);
        EXPECT_EQ(c.field(settings()), c.expected);
        EXPECT_EQ(host.log.count("SaveSettings"), c.saved ? 1 : 0);
        std::vector<std::string> after;
        for (const std::string& made : host.log.calls())
            if (made.rfind("RebuildForFont", 0) == 0 || made.rfind("SetIdleClearing", 0) == 0)
                after.push_back(made);
        EXPECT_EQ(after, c.hostCalls);
    }
}

TEST_F(MainMenuCommandsTest, FingersAreShownBesideTheFirstCellOrHidden) {
    commands.MenuViewBookmark();
    commands.MenuViewLastUsed();
    commands.MenuViewBookmark();
    EXPECT_THAT(host.log.calls(),
                ElementsAre(call("ShowFinger", FingerPointer::Bookmark, true), call("SaveSettings"),
                            call("ShowFinger", FingerPointer::LastUsed, true), call("SaveSettings"),
                            call("ShowFinger", FingerPointer::Bookmark, false), call("SaveSettings")));
}

TEST_F(MainMenuCommandsTest, PlannerStartModesOpenAClosedPlannerUnlessManual) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        planner.log.clear();
        planner.open = false;
        state.PlannerState = 0;
        commands.MenuToolsYPStart(mode);
        EXPECT_THAT(planner.log.calls(), ElementsAre(call("Load", core::WindowState::Normal)));
    }
    planner.log.clear();
    commands.MenuToolsYPStart(2);
    state.PlannerState = 1;
    commands.MenuToolsYPStart(0);
    EXPECT_TRUE(planner.log.calls().empty());
}

TEST_F(MainMenuCommandsTest, ThePlannerNowIsLoadedAfreshInTheNormalState) {
    planner.open = true;
    commands.MenuToolsYPStartNow();
    EXPECT_THAT(planner.log.calls(), ElementsAre(call("Unload"), call("Load", core::WindowState::Normal)));
    EXPECT_THAT(host.log.calls(),
                ElementsAre(call("CloseTips"), call("SetBusyPointer", true), call("SetBusyPointer", false)));
}

TEST_F(MainMenuCommandsTest, ClearingAsksItsQuestionAndSetsTheAnswerOnYes) {
    struct Case {
        const char* name;
        std::function<void(MainMenuCommands&)> run;
        const char* question;
        int sheet;
    };
    const std::vector<Case> cases{
        {"history", [](MainMenuCommands& c) { c.MenuToolsClearHist(); }, "Clear the History Sheet?",
         core::kHistorySheet},
        {"deleted clips", [](MainMenuCommands& c) { c.MenuToolsClearDel(); }, "Clear the Deleted Clips Sheet?",
         core::kDeletedSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No: nothing is deleted and DialogResult is left as it was.
        host.log.clear();
        state.DialogResult = 0;
        messages.scriptAnswers({MessageAnswer::No});
        c.run(commands);
        EXPECT_EQ(messages.shown().back().text, QString::fromLatin1(c.question));
        EXPECT_EQ(messages.shown().back().style, platform::MessageStyle::YesNoDefaultNo) << "a stray Enter must not clear it";
        EXPECT_EQ(state.DialogResult, 0);
        EXPECT_TRUE(host.log.calls().empty());

        // Yes on a sheet not shown: the files go, no cell is repainted.
        state.Views.CurrentView.Sheet = 3;
        messages.scriptAnswers({MessageAnswer::Yes});
        c.run(commands);
        EXPECT_EQ(state.DialogResult, MainMenuCommands::kCleared);
        EXPECT_THAT(host.log.calls(), ElementsAre(call("SetBusyPointer", true), call("ClearRingSheet", c.sheet),
                                                  call("SetBusyPointer", false)));

        // Yes on the sheet shown: its cells are blanked as well.
        host.log.clear();
        state.Views.CurrentView.Sheet = quint8(c.sheet);
        messages.scriptAnswers({MessageAnswer::Yes});
        c.run(commands);
        EXPECT_THAT(host.log.calls(), ElementsAre(call("SetBusyPointer", true), call("ClearRingSheet", c.sheet),
                                                  call("BlankSheetCells"), call("SetBusyPointer", false)));
    }
}

TEST_F(MainMenuCommandsTest, ClearNowEmptiesTheClipboardAndTriesOnceMore) {
    using Kind = ovanta::testing::FakeClipboard::CallKind;
    struct Case {
        const char* name;
        int busyCalls;
        int expectedSets;
        bool emptied;
    };
    for (const Case& c : {Case{"free", 0, 1, true}, Case{"busy once", 1, 2, true},
                          Case{"busy twice: quietly left", 2, 2, false}}) {
        SCOPED_TRACE(c.name);
        clipboard.otherProgramSets({{1, QByteArray("text")}});
        clipboard.clearCalls();
        clipboard.setBusyFor(c.busyCalls);
        commands.MenuToolsClearWinClipboard();
        int sets = 0;
        for (const auto& made : clipboard.calls()) {
            if (made.kind != Kind::SetContents) continue;
            ++sets;
            EXPECT_TRUE(made.blocks.isEmpty());
        }
        EXPECT_EQ(sets, c.expectedSets);
        EXPECT_EQ(clipboard.contents().isEmpty(), c.emptied);
        EXPECT_TRUE(messages.shown().isEmpty());
        clipboard.setBusyFor(0);
    }
}

TEST_F(MainMenuCommandsTest, ClearNowSwallowsTheKeyWithTheArrowKeysMethod) {
    state.Views.CurrentView.Keyboard = 1;
    commands.MenuToolsClearWinClipboard();
    EXPECT_TRUE(state.SwallowKeyPress);
    state.SwallowKeyPress = false;
    state.Views.CurrentView.Keyboard = 2;
    commands.MenuToolsClearWinClipboard();
    EXPECT_FALSE(state.SwallowKeyPress);
}

TEST_F(MainMenuCommandsTest, TheFontDialogsAreBracketedByTheTopmostState) {
    state.Views.CurrentView.OnTop = -1;
    commands.MenuFontChangeFont();
    commands.MenuFontFontSize();
    EXPECT_THAT(window.log.calls(), ElementsAre(call("SetTopMost", false), call("SetTopMost", true),
                                                call("SetTopMost", false), call("SetTopMost", true)));
    EXPECT_THAT(host.log.calls(), ElementsAre(call("ShowFontNameForm"), call("ShowFontsForm")));

    window.log.clear();
    state.Views.CurrentView.OnTop = 0;
    commands.MenuFontChangeFont();
    EXPECT_TRUE(window.log.calls().empty());
}

TEST_F(MainMenuCommandsTest, BackupStopsTheWatcherAndReloadsThePlannerWhenAsked) {
    state.Views.CurrentView.OnTop = -1;
    state.MenuShownWindow = 77;
    state.PlannerState = 1;
    host.plannerState = core::WindowState::Minimized;
    protection.backupAnswers.push(true);
    commands.MenuToolsBackup();
    EXPECT_EQ(state.ReturnWindow, 77u);
    EXPECT_THAT(protection.log.calls(), ElementsAre(call("ShowBackup", quint64(77))));
    EXPECT_THAT(window.log.calls(),
                ElementsAre(call("SetTopMost", false),
                            call("SetTimerEnabled", core::MainWindowTimer::ClipboardWatch, false),
                            call("SetTimerEnabled", core::MainWindowTimer::ClipboardWatch, true),
                            call("SetTopMost", true)));
    EXPECT_THAT(planner.log.calls(), ElementsAre(call("Unload"), call("Load", core::WindowState::Minimized)));

    planner.log.clear();
    state.PlannerState = 0;
    commands.MenuToolsBackup();
    EXPECT_TRUE(planner.log.calls().empty());
}

TEST_F(MainMenuCommandsTest, TheColorPickerHidesTheMenuCopyAndTheWindowWhileOpen) {
    commands.MenuToolsColorPick();
    EXPECT_THAT(menus.log.calls(), ElementsAre(call("UnloadMenuWindow", core::MenuWindow::DummyMenu)));
    EXPECT_THAT(window.log.calls(), ElementsAre(call("SetVisible", false), call("SetVisible", true)));
    EXPECT_THAT(host.log.calls(), ElementsAre(call("ShowColorPicker")));
}

TEST_F(MainMenuCommandsTest, TheMarkerToggles) {
    commands.MenuToolsPlaceMark();
    EXPECT_THAT(window.log.calls(), ElementsAre(call("SetState", core::WindowState::Minimized)));
    EXPECT_EQ(host.log.count("ShowMarkerForm"), 1);

    window.log.clear();
    commands.MenuToolsPlaceMark();
    // Closed again, and the main window is not minimised.
    EXPECT_THAT(window.log.calls(), ElementsAre(call("UnloadMarkerForm")));
    EXPECT_EQ(host.log.count("ShowMarkerForm"), 1);
}

TEST_F(MainMenuCommandsTest, ScreenshotsSetTheToolsFlashFromTheSetting) {
    settings().AutoSavePictures = 1;
    commands.MenuToolsSaveScreenShots();
    settings().AutoSavePictures = 0;
    commands.MenuToolsSaveScreenShots();
    std::vector<std::string> flashes;
    for (const std::string& made : host.log.calls())
        if (made.rfind("SetPicturesMenuFlash", 0) == 0) flashes.push_back(made);
    EXPECT_THAT(flashes, ElementsAre(call("SetPicturesMenuFlash", true), call("SetPicturesMenuFlash", false)));
}

TEST_F(MainMenuCommandsTest, TheFolderBrowserOpensOnlyOnAUsableFolder) {
    struct Case {
        const char* name;
        core::FolderChoice choice;
        bool shown;
    };
    for (const Case& c : {Case{"chosen", core::FolderChoice::Chosen, true},
                          Case{"cancelled", core::FolderChoice::Cancelled, false},
                          Case{"unusable", core::FolderChoice::Unusable, false}}) {
        SCOPED_TRACE(c.name);
        pictures.log.clear();
        pictures.slideshowDirAnswers.push(c.choice);
        state.DialogResult = 1;
        state.RequestCode = 1;
        commands.MenuToolsBrowsePasteGraphics();
        EXPECT_EQ(pictures.log.count("Show"), c.shown ? 1 : 0);
        if (!c.shown) {
            EXPECT_EQ(state.DialogResult, 0);
            EXPECT_EQ(state.RequestCode, 0);
        }
        pictures.Unload(core::PictureBrowser::SlideShow2);
    }
}

TEST_F(MainMenuCommandsTest, TheSheetBrowserShowsTheWholeSheet) {
    commands.MenuViewBrowseGraphics();
    EXPECT_EQ(host.log.count("EndCellMarks"), 1);
    EXPECT_THAT(pictures.log.calls(),
                ElementsAre(call("ShowSheetBrowser", -1, QStringLiteral("/clips/Group3/"),
                                 core::SheetBrowserSource::MainWindow)));
}

TEST_F(MainMenuCommandsTest, OtherMenuCommandsGoOn) {
    commands.MenuCopyCopyWhat(2);
    commands.MnuShowClick(1);
    EXPECT_EQ(window.log.count("MenuCopyCopyWhat"), 1);
    EXPECT_EQ(window.log.count("MnuShowClick"), 1);
}

}  // namespace
}  // namespace ovanta::main_window
