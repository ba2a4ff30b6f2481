#include "main_window/options_copy_commands.h"

#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

#include "capture_paste/copy_into.h"
#include "capture_paste/copy_into_session.h"
#include "capture_paste/gather_session.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/look/look_fixture.h"
#include "core/session/help_pages.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/call_log.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using testing::call;

// The main window, the dialogs and the view switch as the commands see them, recorded. The view
// options leave the answers queued in `viewOptionsAnswers` in DialogResult.
class RecordingOptionsCopy : public OptionsCopyWindow,
                             public OptionsCopyDialogs,
                             public core::MenuCommandsPort {
public:
    explicit RecordingOptionsCopy(core::AppState& state) : state_(state) {}

    testing::CallLog log;
    testing::Answers<int> viewOptionsAnswers;
    // The View menu's request for a view's options, taken by the next showing.
    bool viewRequested = false;
    // OptionsDialogsOpen while each dialog was up.
    std::vector<int> openWhileShown;

    void CloseTips() override { log.add("CloseTips"); }
    void HidePreview() override { log.add("HidePreview"); }
    void SetBusyPointer(bool busy) override { log.add("SetBusyPointer", busy); }
    void SetTopMost(bool topMost) override { log.add("SetTopMost", topMost); }
    void SetEditorTopMost() override { log.add("SetEditorTopMost"); }
    void Minimise() override { log.add("Minimise"); }
    void SaveSettings() override { log.add("SaveSettings"); }
    void SetCaptureChecks() override { log.add("SetCaptureChecks"); }
    void ShowCaptureOffLabel(bool shown) override { log.add("ShowCaptureOffLabel", shown); }
    void ShowHistoryOffLabel(bool shown) override { log.add("ShowHistoryOffLabel", shown); }
    void ShowTrayCaptureMode(int mode) override { log.add("ShowTrayCaptureMode", mode); }
    void SetPasteFlashing(bool flashing) override { log.add("SetPasteFlashing", flashing); }
    void SetCustomTipLine(int button, const QString& line) override {
        log.add("SetCustomTipLine", button, line);
    }

    void ShowGeneralOptions() override { shown("ShowGeneralOptions"); }
    void ApplyTaskbarPresence() override { log.add("ApplyTaskbarPresence"); }
    void ShowViewOptions() override {
        log.add("ShowViewOptions", int(state_.Settings.Record.CurrentView));
        viewRequested = false;
        openWhileShown.push_back(state_.OptionsDialogsOpen);
        state_.DialogResult = viewOptionsAnswers.next();
    }
    bool ViewOptionsRequested() override { return viewRequested; }
    void ShowEncryptOptions() override { log.add("ShowEncryptOptions"); }
    void ShowCloudOptions() override { shown("ShowCloudOptions"); }
    void ShowExcludedPrograms() override { log.add("ShowExcludedPrograms"); }
    void ShowAutoNames() override { log.add("ShowAutoNames"); }
    void ShowHeaderColors(core::HeaderColorTarget target) override {
        log.add("ShowHeaderColors", target);
        openWhileShown.push_back(state_.OptionsDialogsOpen);
    }
    void ShowPlainTextOptions() override { shown("ShowPlainTextOptions"); }
    void ShowAbout() override { log.add("ShowAbout"); }
    void StartGathering() override { log.add("StartGathering"); }
    void StartMultiCellCopy() override { log.add("StartMultiCellCopy"); }

    void MenuViewChangeView(int view) override {
        log.add("MenuViewChangeView", view);
        state_.Settings.Record.CurrentView = quint8(view);
    }
    void MenuCopyCopyWhat(int) override {}
    void MenuOptionsOptionsGeneral() override {}
    void MenuOptionsThisView() override {}
    void MnuShowClick(int) override {}

private:
    void shown(const char* dialog) {
        log.add(dialog);
        openWhileShown.push_back(state_.OptionsDialogsOpen);
    }

    core::AppState& state_;
};

class OptionsCopyCommandsTest : public ::testing::Test, protected testing::LookFixture {
protected:
    OptionsCopyCommandsTest() {
        app.Settings = core::loadSettingsBytes({}).state;
        app.ClipDataFolder = QStringLiteral("/cd/");
        fake.files.addFolder("/cd");
    }

    core::SettingsRecord& settings() { return app.Settings.Record; }
    const std::vector<std::string>& calls() const { return program.log.calls(); }

    testing::FakePlatform fake;
    core::AppState app;
    RecordingOptionsCopy program{app};
    capture_paste::CopyIntoSession copyInto{env, app, fake.platform()};
    core::HelpPages help{fake.shell, fake.messageBox, QStringLiteral("/opt/ovanta/")};
    OptionsCopyCommands commands{app, program, program, program, copyInto, help};
};

// The capture mode: the command's mode from a mode in force and a stored mode before "off".
TEST_F(OptionsCopyCommandsTest, TheCaptureModeTable) {
    struct Case {
        int mode;
        int before;
        int command;
        int newMode;
        int newBefore;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> nothing;
    const Case cases[] = {
        // The mode in force again changes nothing, not even the tray.
        {2, 1, 2, 2, 1, nothing},
        {0, 2, 0, 0, 2, nothing},
        {2,
         1,
         0,
         0,
         2,
         {call("SaveSettings"), call("SetCaptureChecks"), call("ShowCaptureOffLabel", true),
          call("ShowTrayCaptureMode", 0)}},
        {0,
         2,
         5,
         2,
         2,
         {call("SaveSettings"), call("SetCaptureChecks"), call("ShowCaptureOffLabel", false),
          call("ShowHistoryOffLabel", false), call("ShowTrayCaptureMode", 2)}},
        // A stored mode of 0 or above 3 turns capture on for every clip.
        {0,
         0,
         5,
         1,
         0,
         {call("SaveSettings"), call("SetCaptureChecks"), call("ShowCaptureOffLabel", false),
          call("ShowHistoryOffLabel", false), call("ShowTrayCaptureMode", 1)}},
        {0,
         4,
         5,
         1,
         4,
         {call("SaveSettings"), call("SetCaptureChecks"), call("ShowCaptureOffLabel", false),
          call("ShowHistoryOffLabel", false), call("ShowTrayCaptureMode", 1)}},
        {1,
         0,
         3,
         3,
         0,
         {call("SaveSettings"), call("SetCaptureChecks"), call("ShowCaptureOffLabel", false),
          call("ShowHistoryOffLabel", false), call("ShowTrayCaptureMode", 3)}},
        // Not a mode.
        {1, 0, 4, 1, 0, nothing},
        {1, 0, -1, 1, 0, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.before << " -> " << c.command);
        settings().CaptureMode = qint16(c.mode);
        settings().CaptureModeBeforeOff = quint8(c.before);
        program.log.clear();
        commands.MenuCopyCopyWhat(c.command);
        EXPECT_EQ(settings().CaptureMode, c.newMode);
        EXPECT_EQ(settings().CaptureModeBeforeOff, c.newBefore);
        EXPECT_EQ(calls(), c.calls);
    }
}

TEST_F(OptionsCopyCommandsTest, OffFromTextOnlyAndOnAgainRestoresTextOnly) {
    settings().CaptureMode = 2;
    commands.MenuCopyCopyWhat(0);
    EXPECT_EQ(settings().CaptureMode, 0);
    commands.MenuCopyCopyWhat(5);
    EXPECT_EQ(settings().CaptureMode, 2);
    EXPECT_EQ(program.log.count("ShowTrayCaptureMode"), 2);
}

TEST_F(OptionsCopyCommandsTest,
       CaptureOffShowsTheHistoryLabelOnTheHistorySheetAndOnHidesItOnlyWithHistoryOn) {
    app.Views.CurrentView.Sheet = 99;
    settings().CaptureMode = 1;
    commands.MenuCopyCopyWhat(0);
    EXPECT_NE(std::find(calls().begin(), calls().end(), call("ShowHistoryOffLabel", true)), calls().end());

    settings().HistoryOff = -1;
    program.log.clear();
    commands.MenuCopyCopyWhat(5);
    EXPECT_EQ(program.log.count("ShowHistoryOffLabel"), 0);
}

TEST_F(OptionsCopyCommandsTest, HistoryOffOnTheHistorySheetShowsTheLabelAtOnce) {
    app.Views.CurrentView.Sheet = 99;
    commands.MenuOptionsTurnHistOff();
    EXPECT_EQ(settings().HistoryOff, -1);
    EXPECT_EQ(calls(), (std::vector<std::string>{call("ShowHistoryOffLabel", true), call("SaveSettings")}));

    program.log.clear();
    commands.MenuOptionsTurnHistOff();
    EXPECT_EQ(settings().HistoryOff, 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{call("ShowHistoryOffLabel", false), call("SaveSettings")}));

    // On another sheet there is no label to show.
    app.Views.CurrentView.Sheet = 3;
    program.log.clear();
    commands.MenuOptionsTurnHistOff();
    EXPECT_EQ(calls(), std::vector<std::string>{call("SaveSettings")});
}

TEST_F(OptionsCopyCommandsTest, RecyclingAndDuplicatesToggle) {
    settings().NoRecycle = 0;
    settings().ExcludeDuplicates = 0;
    commands.MenuOptionsNoTrash();
    commands.MenuCopyExcludeDups();
    EXPECT_EQ(settings().NoRecycle, -1);
    EXPECT_EQ(settings().ExcludeDuplicates, 1);
    commands.MenuOptionsNoTrash();
    commands.MenuCopyExcludeDups();
    EXPECT_EQ(settings().NoRecycle, 0);
    EXPECT_EQ(settings().ExcludeDuplicates, 0);
    EXPECT_EQ(program.log.count("SaveSettings"), 4);
}

TEST_F(OptionsCopyCommandsTest, ATextWithoutTheMarkerIsRefusedWithItsMessage) {
    fake.files.addFile("/cd/Copies.0", capture_paste::copyTextBytes("Dear Sir"));
    commands.MenuCopyCopyInto(0);
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_EQ(
        fake.messageBox.shownTexts(),
        QStringList{"The text to copy into does not contain a %% marker!\r\n\r\nPlease edit the text."});
    EXPECT_EQ(program.log.count("SetCaptureChecks"), 1);

    // A text that is not there is refused the same way.
    commands.MenuCopyCopyInto(3);
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_EQ(fake.messageBox.shownTexts().size(), 2);
}

TEST_F(OptionsCopyCommandsTest, TheSameTextChosenTwiceEndsCopyIntoAndAnotherReplacesIt) {
    fake.files.addFile("/cd/Copies.1", capture_paste::copyTextBytes("Dear %%,"));
    fake.files.addFile("/cd/Copies.2", capture_paste::copyTextBytes("Re: %%"));
    commands.MenuCopyCopyInto(1);
    EXPECT_EQ(app.CopyIntoIndex, 1);
    commands.MenuCopyCopyInto(2);
    EXPECT_EQ(app.CopyIntoIndex, 2);
    commands.MenuCopyCopyInto(2);
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_TRUE(fake.messageBox.shownTexts().isEmpty());
    EXPECT_EQ(program.log.count("SetCaptureChecks"), 3);

    // Gathering ends the copy into a text first.
    commands.MenuCopyCopyInto(1);
    commands.MenuCopyMultiClips();
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_EQ(program.log.calls().back(), call("StartGathering"));
}

TEST_F(OptionsCopyCommandsTest, TheSameSpecialPasteTwiceClearsItAndPasteFlashesUntilBothChoicesAreRegular) {
    struct Step {
        bool special;  // a special paste, else the plain-text choice
        int choice;
        int specialMode;
        int plainMode;
        bool flashing;
    };
    const Step steps[] = {
        {true, 5, 5, 0, true},  {true, 5, 0, 0, false},  {true, 3, 3, 0, true},
        {false, 1, 3, 1, true}, {true, 3, 0, 1, true},   {false, 0, 0, 0, false},
        {false, 2, 0, 2, true}, {false, 0, 0, 0, false}, {true, 18, 0, 0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << (s.special ? "special " : "plain ") << s.choice);
        program.log.clear();
        if (s.special)
            commands.MenuPasteSpecials(s.choice);
        else
            commands.MenuPasteRegOrPlain(s.choice);
        EXPECT_EQ(app.PasteSpecialMode, s.specialMode);
        EXPECT_EQ(app.PastePlainMode, s.plainMode);
        EXPECT_EQ(commands.PasteMenuFlashes(), s.flashing);
        const std::vector<std::string> shown{call("SetPasteFlashing", s.flashing)};
        EXPECT_EQ(calls(), s.choice <= 17 ? shown : std::vector<std::string>{});
    }
}

TEST_F(OptionsCopyCommandsTest, ACustomButtonTakesItsActionWithATipWithoutAmpersands) {
    settings().RedButtonPaste = 14;
    settings().GreenButtonPaste = 15;
    settings().BlueButtonPaste = 17;

    // Its own action again saves nothing.
    commands.MenuPasteGreen(15, QStringLiteral("Paste and Leave a &Blank Line"));
    EXPECT_TRUE(calls().empty());

    commands.MenuPasteGreen(5, QStringLiteral("Paste to &HTML Editor"));
    commands.MenuPasteRed(16, QStringLiteral("Paste and &Tab"));
    commands.MenuPasteBlue(1, QStringLiteral("Paste in &Upper && Case"));
    EXPECT_EQ(settings().RedButtonPaste, 16);
    EXPECT_EQ(settings().GreenButtonPaste, 5);
    EXPECT_EQ(settings().BlueButtonPaste, 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           call("SetCustomTipLine", 1, QStringLiteral("Paste to HTML Editor ")),
                           call("SaveSettings"),
                           call("SetCustomTipLine", 0, QStringLiteral("Paste and Tab ")),
                           call("SaveSettings"),
                           call("SetCustomTipLine", 2, QStringLiteral("Paste in Upper  Case ")),
                           call("SaveSettings"),
                       }));
}

TEST_F(OptionsCopyCommandsTest, F3InTheViewOptionsSwitchesToView3AndOpensThemAgain) {
    settings().CurrentView = 0;
    app.Views.CurrentView.OnTop = -1;
    app.DialogResult = 37;  // left over by someone else: no view request
    program.viewOptionsAnswers.push(3);
    commands.MenuOptionsThisView();
    EXPECT_EQ(settings().CurrentView, 2);
    EXPECT_EQ(app.DialogResult, 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           call("CloseTips"),
                           call("SetTopMost", false),
                           call("SetBusyPointer", true),
                           call("HidePreview"),
                           call("ShowViewOptions", 0),
                           call("SetBusyPointer", false),
                           call("MenuViewChangeView", 2),
                           call("SetTopMost", false),
                           call("SetBusyPointer", true),
                           call("HidePreview"),
                           call("ShowViewOptions", 2),
                           call("SetBusyPointer", false),
                           call("SetTopMost", true),
                           call("SetEditorTopMost"),
                       }));
}

TEST_F(OptionsCopyCommandsTest, TheHotKeyAndMacroViewsHaveNoViewOptions) {
    for (int view : {8, 9}) {
        settings().CurrentView = quint8(view);
        program.log.clear();
        commands.MenuOptionsThisView();
        EXPECT_EQ(calls(), std::vector<std::string>{call("CloseTips")});
    }
}

// The View menu's "Options (This View)" for view 3 opens its options there too, and so the
// request is taken, not left for the next Ctrl+T.
TEST_F(OptionsCopyCommandsTest, TheHotKeyAndMacroViewsOpenTheOptionsOfAViewAskedForByNumber) {
    for (int view : {8, 9}) {
        settings().CurrentView = quint8(view);
        program.log.clear();
        program.viewRequested = true;
        commands.MenuOptionsThisView();
        EXPECT_FALSE(program.viewRequested) << "view " << view;
        EXPECT_EQ(calls(),
                  (std::vector<std::string>{call("CloseTips"), call("SetBusyPointer", true), call("HidePreview"),
                                            call("ShowViewOptions", view), call("SetBusyPointer", false)}))
            << "view " << view;
    }
}

TEST_F(OptionsCopyCommandsTest, TheDialogCommandsTakeTheirSteps) {
    app.Views.CurrentView.OnTop = -1;
    app.Views.CurrentView.Keyboard = 1;
    commands.MenuOptionsOptionsGeneral();
    EXPECT_TRUE(app.SwallowKeyPress);
    commands.MenuOptionsOneDrive();
    commands.MenuOptionsHeaderColors(core::HeaderColorTarget::DialogHeaders);
    commands.MenuPastePlainTextOptions();
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           call("CloseTips"),
                           call("SetBusyPointer", true),
                           call("HidePreview"),
                           call("ShowGeneralOptions"),
                           call("SetBusyPointer", false),
                           call("ApplyTaskbarPresence"),
                           call("CloseTips"),
                           call("SetTopMost", false),
                           call("HidePreview"),
                           call("ShowCloudOptions"),
                           call("SetTopMost", true),
                           call("HidePreview"),
                           call("ShowHeaderColors", core::HeaderColorTarget::DialogHeaders),
                           call("SetTopMost", false),
                           call("HidePreview"),
                           call("ShowPlainTextOptions"),
                           call("SetTopMost", true),
                       }));
    // The preview keeps out of each dialog's way while it is open, and only then.
    EXPECT_EQ(program.openWhileShown, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(app.OptionsDialogsOpen, 0);
}

TEST_F(OptionsCopyCommandsTest, HelpOpensThePagesOfTheHelpFolder) {
    commands.MnuHelpTopics_Click();
    commands.MNUQuickStart_Click();
    commands.MnuVid_Click();
    commands.MnuForum_Click();
    commands.MNUVersionHistory_Click();
    QStringList opened;
    for (const QUrl& url : fake.shell.opened()) opened << url.toString();
    EXPECT_EQ(opened,
              (QStringList{"file:///opt/ovanta/Help/1.htm", "file:///opt/ovanta/Help/2.htm",
                           "file:///opt/ovanta/Help/2.htm#videos", "file:///opt/ovanta/Help/1.htm#forum",
                           "file:///opt/ovanta/Help/1.htm#new"}));
    EXPECT_EQ(program.log.count("Minimise"), 3);
}

// The main hot key serves an open gathering window before the main window.
TEST_F(OptionsCopyCommandsTest, WithTheGatheringWindowOpenTheMainHotKeyFocusesIt) {
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    testing::RecordingMainWindowPort mainWindow;
    capture_paste::GatherSession gathering{env,    app,        fake.platform(),
                                           marker, mainWindow, QStringLiteral("/p/pop.wav")};

    EXPECT_EQ(capture_paste::chooseMainHotKeyAction(waitingWindows(gathering)),
              capture_paste::MainHotKeyAction::ToggleWindows);
    gathering.OpenGatherWindow();
    EXPECT_EQ(waitingWindows(gathering).firstOpen, capture_paste::WaitingWindow::Gathering);
    EXPECT_EQ(capture_paste::chooseMainHotKeyAction(waitingWindows(gathering)),
              capture_paste::MainHotKeyAction::FocusWaitingWindow);
    gathering.window()->hide();
    focusWaitingWindow(gathering);
    EXPECT_TRUE(gathering.window()->isVisible());
    gathering.UnloadGatherWindow();
    EXPECT_EQ(capture_paste::chooseMainHotKeyAction(waitingWindows(gathering)),
              capture_paste::MainHotKeyAction::ToggleWindows);
}

}  // namespace
}  // namespace ovanta::main_window
