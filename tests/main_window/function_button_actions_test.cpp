#include "main_window/function_button_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture_paste/link_clips.h"
#include "core/store/app_state.h"
#include "doubles/call_log.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_shell.h"
#include "main_window/click_road.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using testing::call;
using Calls = std::vector<std::string>;

constexpr CellRef kCell{CellGrid::Sheet, 7};

// The window and the program as the buttons see them: every request logged, with the shared
// values that the request finds.
class RecordingHost : public FunctionButtonHost {
public:
    explicit RecordingHost(core::AppState& state) : state_(state) {}

    testing::CallLog log;
    testing::FakeShell shell;
    capture_paste::LinkLauncher links{shell, QStringLiteral("/home/al"),
                                      [](const QString&) { return QString(); }};
    bool minimized = false;

    void SelectCell(CellRef cell) override { log.add("SelectCell", cell); }
    void ClickCell(CellRef cell) override { log.add("ClickCell", cell, state_.AltPasteFlag); }
    void PasteInMode(int mode, CellRef cell, bool sourceBreaks,
                     std::optional<capture_paste::ImagePasteOption> imageOption) override {
        if (imageOption)
            log.add("PasteInMode", mode, cell, sourceBreaks, state_.PasteIntoTarget, int(*imageOption));
        else
            log.add("PasteInMode", mode, cell, sourceBreaks, state_.PasteIntoTarget);
    }
    void PasteVariant(int mode, CellRef cell) override { log.add("PasteVariant", mode, cell); }
    void PasteCleanedText(CellRef cell) override { log.add("PasteCleanedText", cell); }
    void UseClip(CellRef cell, std::optional<capture_paste::ImagePasteOption> imageOption) override {
        log.add("UseClip", cell, state_.PasteIntoTarget, state_.Settings.Record.ImagePasteOption,
                imageOption ? int(*imageOption) : -1);
    }
    void SetWatcherEnabled(bool enabled) override { log.add("SetWatcherEnabled", enabled); }
    void SetBusyPointer(bool) override {}
    void StopTips() override {}
    void Minimize() override {
        log.add("Minimize");
        minimized = true;
    }
    bool IsMinimized() override { return minimized; }
    void HideViewer() override { log.add("HideViewer"); }
    void PlayPop() override { log.add("PlayPop"); }
    void HideAllButtons() override { log.add("HideAllButtons"); }
    void SwitchButtonSize() override { log.add("SwitchButtonSize"); }
    void ShowTxtSettings() override { log.add("ShowTxtSettings"); }
    void ShowFFOptionsForm() override { log.add("ShowFFOptionsForm", state_.DialogResult); }
    void ShowPreviewTextOptions() override {
        log.add("ShowPreviewTextOptions");
        state_.Settings.Record.MixedClipPaste = 1;
    }
    void HoverAgain(CellRef cell) override { log.add("HoverAgain", cell); }
    void SetQuestionCaption(const QString& caption) override { log.add("SetQuestionCaption", caption); }
    capture_paste::LinkLauncher& Links() override { return links; }

private:
    core::AppState& state_;
};

class FunctionButtonActionsTest : public ::testing::Test {
protected:
    FunctionButtonActionsTest() {
        state.Views.CurrentView.AutoMinimize = 0;
        state.Settings.Record.PasteMode = 0;
        actions.setClip({kCell, true, QStringLiteral("text"), {}, {}, {}});
    }
    void click(FunctionButton b, int shift = 0, int button = mouse::Left) {
        actions.Pressed(b, button, shift);
        actions.Released(b, button, shift, true);
    }
    // What a click asked for, without the selection of the cell and the watcher switches.
    Calls requests() const {
        Calls calls;
        for (const std::string& c : host.log.calls())
            if (c.rfind("SelectCell", 0) != 0 && c.rfind("SetWatcherEnabled", 0) != 0) calls.push_back(c);
        return calls;
    }

    core::AppState state;
    RecordingHost host{state};
    testing::FakeMessageBox messages;
    FunctionButtonActions actions{state, host, host.shell, messages};
};

TEST(FunctionButtonFaces, CaptionsAndWidthsFollowTheSize) {
    struct Case {
        FunctionButton button;
        int keyboard;
        const char* large;
        const char* small;
        double largeWidth;
    };
    const Case cases[] = {
        {FunctionButton::Uc, 0, "Uc.", "U", 653},    {FunctionButton::Lc, 0, "Lc.", "L", 653},
        {FunctionButton::Dos, 0, "Dos", "D", 653},   {FunctionButton::Txt, 0, "Txt", "T", 653},
        {FunctionButton::Run, 0, "Run", "R", 675},   {FunctionButton::Open, 0, "Open", "O", 825},
        {FunctionButton::Dial, 0, "Dial", "D", 653}, {FunctionButton::Dial, 1, "D&ial", "&i", 653},
        {FunctionButton::Eml, 0, "Eml", "E", 653},   {FunctionButton::Net, 0, "Net", "N", 653},
        {FunctionButton::FF, 0, "FF", "F", 653},     {FunctionButton::Red, 0, "", "", 653},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large);
        EXPECT_EQ(buttonCaption(c.button, true, c.keyboard), QLatin1String(c.large));
        EXPECT_EQ(buttonCaption(c.button, false, c.keyboard), QLatin1String(c.small));
        EXPECT_DOUBLE_EQ(buttonWidth(c.button, true, 1.5), c.largeWidth);
        EXPECT_DOUBLE_EQ(buttonWidth(c.button, false, 1.5), 360);
    }
    EXPECT_EQ(buttonCaption(FunctionButton::Picture2, true, 0), QStringLiteral("2"));
    EXPECT_EQ(buttonCaption(FunctionButton::Picture2, true, 0, true), QStringLiteral("b"));
    EXPECT_EQ(buttonTip(FunctionButton::Net, false),
              QStringLiteral("Open Internet site\r\n  Right click for larger buttons "));
    EXPECT_EQ(buttonTip(FunctionButton::FF, true),
              QStringLiteral("Form filling button\r\n  Right click for options"));
    EXPECT_EQ(buttonTip(FunctionButton::Red, true, QLatin1Char(' ') + specialPasteCaption(14)),
              QStringLiteral(" Paste and Move to Next Line\r\n  Right click for smaller buttons "));
    EXPECT_EQ(specialPasteCaption(18), QString());
    EXPECT_EQ(
        buttonTip(FunctionButton::Picture2, true),
        QStringLiteral("Paste as bitmap with reduction \r\n  Set reduction in Options/Options(General) "));
}

TEST(FunctionButtonFaces, TheQuestionCaptionFollowsTheChoiceAndBlinks) {
    EXPECT_EQ(questionCaption(0), QStringLiteral("?"));
    EXPECT_EQ(questionCaption(1), QStringLiteral("G"));
    EXPECT_EQ(questionCaption(3), QStringLiteral("U"));
    EXPECT_EQ(questionCaption(4), QString()) << "any other value leaves the caption";
    EXPECT_EQ(blinkQuestionCaption(QStringLiteral("G"), 1), QString());
    EXPECT_EQ(blinkQuestionCaption(QString(), 1), QStringLiteral("G"));
}

TEST(FunctionButtonTexts, DigitsAndFirstLines) {
    EXPECT_EQ(dialDigits(QStringLiteral("(01) 234-56")), QStringLiteral("0123456"));
    EXPECT_EQ(dialDigits(QStringLiteral("+1 (555) 12,*#?x")), QStringLiteral("155512,*#?"));
    EXPECT_EQ(pathButtonLine(QStringLiteral("  /usr/bin/gedit notes.txt \r\nsecond")),
              QStringLiteral("/usr/bin/gedit notes.txt"));
}

TEST_F(FunctionButtonActionsTest, NetPutsHttpInFrontOnlyWithoutAScheme) {
    const struct {
        const char* address;
        const char* opened;
    } cases[] = {{"example.org", "http://example.org"}, {" HTTPS://X.ORG ", "https://x.org"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        host.shell = {};
        actions.setClip({kCell, true, QStringLiteral("text"), {}, {}, QLatin1String(c.address)});
        click(FunctionButton::Net);
        ASSERT_EQ(host.shell.opened().size(), 1);
        EXPECT_EQ(host.shell.opened().front().toString(), QLatin1String(c.opened));
    }
}

TEST_F(FunctionButtonActionsTest, DialHandsTheDigitsToTheDesktopAndReportsWhenNothingTakesThem) {
    actions.setClip({kCell, true, QStringLiteral("text"), QStringLiteral("(01) 234-56"), {}, {}});
    click(FunctionButton::Dial);
    ASSERT_EQ(host.shell.opened().size(), 1);
    EXPECT_EQ(host.shell.opened().front().toString(), QStringLiteral("tel:0123456"));
    EXPECT_TRUE(messages.shown().isEmpty());

    host.shell.setFailing(true);
    click(FunctionButton::Dial);
    EXPECT_EQ(messages.shownTexts(), QStringList{QLatin1String(kDialError)});
}

TEST_F(FunctionButtonActionsTest, RunOpenAndMailActOnTheClip) {
    host.shell.addProgram(QStringLiteral("/usr/bin/gedit"));
    actions.setClip({kCell,
                     true,
                     QStringLiteral("/usr/bin/gedit /tmp/a.txt\r\nmore"),
                     {},
                     QStringLiteral("al@example.org"),
                     {}});
    click(FunctionButton::Run);
    click(FunctionButton::Eml);
    ASSERT_EQ(host.shell.started().size(), 1);
    EXPECT_EQ(host.shell.started().front().program, QStringLiteral("/usr/bin/gedit"));
    EXPECT_EQ(host.shell.started().front().arguments, QStringList{QStringLiteral("/tmp/a.txt")});
    ASSERT_EQ(host.shell.opened().size(), 1);
    EXPECT_EQ(host.shell.opened().front().toString(), QStringLiteral("mailto:al@example.org"));
}

TEST_F(FunctionButtonActionsTest, MailAndNetSayWhenNothingOpensTheAddress) {
    actions.setClip({kCell, true, QStringLiteral("text"), {}, QStringLiteral("al@example.org"),
                     QStringLiteral("example.org")});
    host.shell.setFailing(true);
    click(FunctionButton::Eml);
    click(FunctionButton::Net);
    EXPECT_EQ(messages.shownTexts(),
              (QStringList{capture_paste::openFailedMessage(QStringLiteral("mailto:")),
                           capture_paste::openFailedMessage(QStringLiteral("example.org"))}));
}

TEST_F(FunctionButtonActionsTest, TheTextButtonsPasteTheirVariant) {
    state.Settings.Record.SoundOnPaste = -1;
    click(FunctionButton::Uc);
    click(FunctionButton::Lc);
    click(FunctionButton::Dos);
    click(FunctionButton::Txt);
    EXPECT_EQ(requests(),
              (Calls{call("PasteVariant", 1, kCell), call("PasteVariant", 2, kCell),
                     call("PasteVariant", 4, kCell), call("PasteCleanedText", kCell), call("PlayPop")}));
    host.log.clear();
    click(FunctionButton::Txt, 0, mouse::Right);
    EXPECT_EQ(requests(), Calls{call("ShowTxtSettings")});
}

TEST_F(FunctionButtonActionsTest, FormFillingMarksOnlyItsOwnClickAndItsRightClickOpensTheOptions) {
    click(FunctionButton::FF);
    EXPECT_EQ(requests(), Calls{call("ClickCell", kCell, 1)});
    EXPECT_EQ(state.AltPasteFlag, 0);
    host.log.clear();
    click(FunctionButton::FF, 0, mouse::Right);
    EXPECT_EQ(requests(), Calls{call("ShowFFOptionsForm", 37)});
    EXPECT_EQ(state.DialogResult, 0);
}

TEST_F(FunctionButtonActionsTest, CustomButtonsRunTheirModeAndCtrlOnlyFillsTheClipboard) {
    state.Settings.Record.RedButtonPaste = 14;
    state.Settings.Record.BlueButtonPaste = 9;
    state.Settings.Record.GreenButtonPaste = 0;
    click(FunctionButton::Red);
    click(FunctionButton::Red, modifier::Ctrl);
    EXPECT_TRUE(state.CtrlClickInverted);
    click(FunctionButton::Blue);
    click(FunctionButton::Green);  // mode 0 pastes nothing
    EXPECT_EQ(requests(),
              (Calls{call("PasteInMode", 14, kCell, true, 1), call("PasteInMode", 14, kCell, true, 0),
                     call("PasteInMode", 9, kCell, true, 1)}));
    EXPECT_EQ(host.log.count("SetWatcherEnabled"), 8) << "the watcher is off around every custom paste";
}

TEST_F(FunctionButtonActionsTest, APictureButtonsFormatGoesWithItsPasteAndTheSettingsStayAsTheyWere) {
    state.Settings.Record.ImagePasteOption = 0;
    state.PasteIntoTarget = 0;
    click(FunctionButton::Picture3);
    // The record keeps 0 during the paste too: the format travels with the paste alone.
    EXPECT_EQ(requests(), Calls{call("UseClip", kCell, 1, 0, 2)});
    EXPECT_EQ(state.Settings.Record.ImagePasteOption, 0);
    host.log.clear();
    state.PasteSpecialMode = 9;
    click(FunctionButton::Picture1);
    EXPECT_EQ(requests(), Calls{call("PasteInMode", 9, kCell, false, 1, 0)}) << "the source alone";
    EXPECT_EQ(state.Settings.Record.ImagePasteOption, 0);
}

TEST_F(FunctionButtonActionsTest, AReleaseAfterDraggingOffAButtonDoesNothing) {
    for (int i = 0; i < kFunctionButtonCount; ++i) {
        const auto b = FunctionButton(i);
        if (b == FunctionButton::Q) continue;  // "?" has no point test
        SCOPED_TRACE(i);
        host.log.clear();
        actions.Pressed(b, mouse::Left, 0);
        actions.Released(b, mouse::Left, 0, false);
        EXPECT_EQ(host.log.calls(), Calls{});
    }
    EXPECT_TRUE(host.shell.opened().isEmpty());
}

TEST_F(FunctionButtonActionsTest, ModifiedRightPressesHideAndPlainOnesSwitchTheSize) {
    for (int i = 0; i < kFunctionButtonCount; ++i) {
        const auto b = FunctionButton(i);
        SCOPED_TRACE(i);
        const bool onlyFocus = b == FunctionButton::Txt || b == FunctionButton::FF || isPictureButton(b);
        host.log.clear();
        actions.Pressed(b, mouse::Right, modifier::Shift);
        EXPECT_EQ(host.log.calls(), onlyFocus ? Calls{} : Calls{call("HideAllButtons")});
        host.log.clear();
        actions.Pressed(b, mouse::Right, 0);
        const bool switches = !onlyFocus && b != FunctionButton::Q;
        EXPECT_EQ(host.log.calls(), switches ? Calls{call("SwitchButtonSize")} : Calls{});
    }
}

TEST_F(FunctionButtonActionsTest, QuestionShowsTheChoiceAndPlacesTheButtonsAnew) {
    click(FunctionButton::Q);
    EXPECT_EQ(requests(), (Calls{call("ShowPreviewTextOptions"), call("HoverAgain", kCell),
                                 call("SetQuestionCaption", QStringLiteral("G"))}));
}

TEST_F(FunctionButtonActionsTest, ShiftInvertsTheMinimiseOfOneClick) {
    const struct {
        int autoMinimize;
        int shift;
        bool minimised;
    } cases[] = {{-1, 0, true}, {-1, modifier::Shift, false}, {0, modifier::Shift, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::call("case", c.autoMinimize, c.shift));
        state.Views.CurrentView.AutoMinimize = qint16(c.autoMinimize);
        host.minimized = false;
        click(FunctionButton::Red, c.shift);
        EXPECT_EQ(host.minimized, c.minimised);
        EXPECT_FALSE(state.InvertMinimize);
    }
}

}  // namespace
}  // namespace ovanta::main_window
