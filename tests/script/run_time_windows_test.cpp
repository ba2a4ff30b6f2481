// The script's run-time windows on real widgets, offscreen.
#include "script/run_time_windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/shared_codes.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_window_system.h"
#include "script/script_windows.h"

namespace ovanta::script {
namespace {

// The text travels with the event because an edit box inserts the event's text, not a letter
// worked out from the key code.
void sendKey(QWidget& target, QEvent::Type type, int key, const QString& text = {}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &event);
}

// Sends both halves, as some windows act on the press and others on the release.
void tapKey(QWidget& target, int key, const QString& text = {}) {
    sendKey(target, QEvent::KeyPress, key, text);
    sendKey(target, QEvent::KeyRelease, key, text);
}

// Compares the label's background with the application's highlight colour, so it holds for
// whatever palette is in force.
bool highlighted(const QLabel* label) {
    return label->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Highlight);
}

AbortFormRequest abortOf(const QString& message) {
    AbortFormRequest request;
    request.Message = message;
    return request;
}

class RunTimeWindows : public ::testing::Test, protected testing::LookFixture {
protected:
    // Handed to each window a test opens, which is how the place of one window reaches the next. A
    // new fixture per test starts it off empty.
    ScriptWindowPlaces places;
};

TEST_F(RunTimeWindows, MenuItemsAreChosenByKeysAndDownStopsAtTheLast) {
    // The semicolon before the closing quote adds no item, hence three labels and not four.
    MenuForm menu(env, 0, QStringLiteral("\"A;B;C;\""), places, {});
    ASSERT_EQ(menu.Item.size(), 3u);
    EXPECT_EQ(menu.Item[2]->text(), "C");
    EXPECT_TRUE(highlighted(menu.Item[0]));
    // Three presses from the first of three items: 1 to 2, 2 to 3, and the last one stays at 3
    // instead of wrapping round.
    for (int i = 0; i < 3; ++i) tapKey(menu, Qt::Key_Down);
    EXPECT_EQ(menu.selection().selected(), 3);
    tapKey(menu, Qt::Key_Up);
    tapKey(menu, Qt::Key_Down);
    EXPECT_TRUE(highlighted(menu.Item[2]));
    EXPECT_FALSE(highlighted(menu.Item[0]));
    // The press alone makes the choice here; the input window below waits for Enter to come up.
    sendKey(menu, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(menu.chosen(), 3);
    EXPECT_EQ(menu.result(), QDialog::Accepted);
}

TEST_F(RunTimeWindows, MenuExitOrEscStopsTheScript) {
    // The button and Esc must do the same: run the stop callback once and leave 0, which stands
    // for no item chosen.
    for (const bool byEsc : {false, true}) {
        int stopped = 0;
        MenuForm menu(env, 4, QStringLiteral("\"A;B\""), places, [&] { ++stopped; });
        if (byEsc) {
            tapKey(menu, Qt::Key_Escape);
        } else {
            menu.ExitBtn->click();
        }
        EXPECT_EQ(stopped, 1) << byEsc;
        EXPECT_EQ(menu.chosen(), 0);
    }
}

TEST_F(RunTimeWindows, NumberModeDropsLettersAndBackspace) {
    // With `false` the input takes numbers only, and the empty prompt is replaced by a default
    // one.
    InputForm input(env, InputForm::Lines::One, {}, false, places, {});
    EXPECT_EQ(input.chrome().MoverLabel->text(), "Please input a number");
    // The key code is unknown on purpose, so each character has to be judged by its text; "a" and
    // "-" are dropped.
    for (const QString typed : {"1", "a", "2", "-"}) tapKey(*input.Text1, Qt::Key_unknown, typed);
    // If Backspace got through, it would delete the 2 and leave "1".
    tapKey(*input.Text1, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(input.Text1->text(), "12");
    // Enter comes up: OK.
    tapKey(*input.Text1, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(input.answer().Cancelled);
    EXPECT_EQ(input.answer().Text, "12");
}

TEST_F(RunTimeWindows, EnterInTheSeveralLineInputStartsANewLine) {
    InputForm input(env, InputForm::Lines::Several, QStringLiteral("Your address"), true, places, {});
    EXPECT_EQ(input.chrome().MoverLabel->text(), "Your address");
    tapKey(*input.Text2, Qt::Key_A, QStringLiteral("a"));
    // In this layout Enter belongs to the text, where it becomes "\r\n", and it must not close the
    // window. OK is clicked for that further down.
    tapKey(*input.Text2, Qt::Key_Return, QStringLiteral("\r"));
    tapKey(*input.Text2, Qt::Key_QuoteDbl, QStringLiteral("\""));
    EXPECT_EQ(input.text(), "a\r\n\"");
    EXPECT_EQ(input.result(), 0);  // still open
    input.OKBtn->click();
    // The answer carries the character U+0002 in place of the quotation mark, while text() still
    // returns the mark itself. The replacement is made for the answer, not in the box.
    EXPECT_EQ(input.answer().Text, QStringLiteral("a\r\n") + QChar(0x0002));
}

TEST_F(RunTimeWindows, AnEmptyInputIsRefusedWithTheExclamationSound) {
    InputForm input(env, InputForm::Lines::One, {}, true, places, {});
    input.OKBtn->click();
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});
    // Until a text has been accepted the answer reads as cancelled. The 0 from result() shows that
    // the window is still waiting.
    EXPECT_TRUE(input.answer().Cancelled);
    EXPECT_EQ(input.result(), 0);
}

TEST_F(RunTimeWindows, AnAbortMessageWithLineBreaksIsLeftAlignedAndTaller) {
    for (const int monitor : {0, 1}) {
        // Set before the forms are built, because they are laid out for the main monitor. Running
        // both indexes covers both scales.
        env.MainMonitorIndex = monitor;
        const double scale = env.monitor(monitor).Scale;
        AbortForm one(env, abortOf(QStringLiteral("One line")), {});
        AbortForm three(env, abortOf(QStringLiteral("First\r\nSecond\r\nThird")), {});
        EXPECT_TRUE(one.Msg->alignment() & Qt::AlignHCenter) << monitor;
        EXPECT_TRUE(three.Msg->alignment() & Qt::AlignLeft) << monitor;
        // Two line breaks grow the form by 2 * 215 twips times the scale, about 28 pixels at 1.0.
        // One pixel is allowed for rounding each height to whole pixels.
        EXPECT_GE(three.height() - one.height(), core::twipsToPixel(2 * 215 * scale) - 1) << monitor;
        // The button has to move down with the growing label, or the longer message would run into
        // it.
        EXPECT_GT(three.CancelBtn->y(), one.CancelBtn->y()) << monitor;
    }
}

TEST_F(RunTimeWindows, WhileTheEditorChecksOnlyOKShows) {
    AbortFormRequest request = abortOf(QStringLiteral("Unknown command"));
    request.EditorChecking = true;
    int swallowed = 0;
    AbortForm form(env, request, [&] { ++swallowed; });
    EXPECT_TRUE(form.ContinueBtn->isHidden());
    EXPECT_EQ(form.CancelBtn->text(), "OK");
    // Halving whole pixels can be off by one, hence the tolerance of 1.
    EXPECT_NEAR(form.CancelBtn->x() + form.CancelBtn->width() / 2, form.width() / 2, 1);
    form.CancelBtn->click();
    EXPECT_TRUE(form.aborted());
    EXPECT_EQ(swallowed, 1);
    // The button reads OK here but is still the abort button, so the form reports an abort and
    // leaves that code behind.
    EXPECT_EQ(env.DialogResult(), core::dialog_result::kAbortScript);
}

TEST_F(RunTimeWindows, PauseLayoutsHighlightTheNextLineOrTheEndLoop) {
    ScriptState state;
    state.ScriptLines = {"LOOP 2", "PAUSE", "ENDLOOP", "TYPE Z"};
    state.ScriptSourceLines = {"Loop 2", "Pause", "EndLoop", "Type z"};
    OwnPlace place;
    state.ScriptCurrentLine = 2;
    PauseForm pause(env, pauseLayout(state), place);
    EXPECT_EQ(pause.SLine[1]->text(), "EndLoop");
    EXPECT_TRUE(highlighted(pause.SLine[1]));
    EXPECT_FALSE(highlighted(pause.SLine[0]));
    EXPECT_EQ(pause.ContinueBtn->text(), "Continue");
    EXPECT_TRUE(pause.CancelBtn->isHidden());
    // On the EndLoop itself the loop layout is used: the highlight sits in row 2, the first button
    // repeats and the second, hidden before, leaves the loop.
    state.ScriptCurrentLine = 3;
    PauseForm loop(env, pauseLayout(state), place);
    EXPECT_EQ(loop.SLine[2]->text(), "EndLoop");
    EXPECT_TRUE(highlighted(loop.SLine[2]));
    EXPECT_FALSE(highlighted(loop.SLine[1]));
    EXPECT_EQ(loop.ContinueBtn->text(), "Repeat");
    EXPECT_FALSE(loop.CancelBtn->isHidden());
    loop.CancelBtn->click();
    EXPECT_EQ(loop.answer(), PauseAnswer::ExitLoop);
    // It reopens where it closed.
    loop.move(400, 300);
    // The last click decides the answer, so EndScript replaces the ExitLoop from above. Closing
    // also stores the position in `place`, which the next form reads when it is built.
    loop.EndBtn->click();
    EXPECT_EQ(loop.answer(), PauseAnswer::EndScript);
    PauseForm again(env, pauseLayout(state), place);
    EXPECT_EQ(again.pos(), QPoint(400, 300));
}

TEST_F(RunTimeWindows, AfterTheMenuIsDraggedTheNextScriptWindowsOpenAtItsPlace) {
    QPoint cancelMovedTo;
    places.moveCancelWindow = [&](QPoint at) { cancelMovedTo = at; };
    {
        MenuForm first(env, 0, QStringLiteral("\"A\""), places, {});
        // Makes sure the menu doesn't open at this point by itself; otherwise the checks after the
        // move would prove nothing.
        EXPECT_NE(first.pos(), QPoint(300, 200));
        first.move(300, 200);  // where the title strip's drag left it
        // Choosing closes the menu, and that is when its place is handed on, both to `places` and
        // through the callback to a cancel window that is already open.
        first.choose(1);
    }
    EXPECT_EQ(cancelMovedTo, QPoint(300, 200));
    // All three are built after the move and find the stored place, though only the menu was
    // dragged.
    MenuForm menu(env, 0, QStringLiteral("\"B\""), places, {});
    InputForm input(env, InputForm::Lines::One, {}, true, places, {});
    CancelScriptForm cancel(env, places, {});
    for (QWidget* window : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(&input),
                            static_cast<QWidget*>(&cancel)})
        EXPECT_EQ(window->pos(), QPoint(300, 200)) << window->objectName().toStdString();
}

TEST_F(RunTimeWindows, TerminateScriptOrEscStopsTheScript) {
    int stopped = 0;
    CancelScriptForm cancel(env, places, [&] { ++stopped; });
    EXPECT_EQ(cancel.Label1->text(), "Script Running");
    // An ordinary letter must not stop the script.
    tapKey(cancel, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(stopped, 0);
    tapKey(cancel, Qt::Key_Escape);
    cancel.Command1->click();
    // Esc and the button each run the callback, so two requests are counted; the window doesn't
    // limit itself to one.
    EXPECT_EQ(stopped, 2);
}

// The desktop of the mouse-position window: a pointer and a window the test puts.
class FakeMouseDesktop : public MouseFormDesktop {
public:
    QPoint at;
    std::optional<QRect> window;
    QStringList clipboard;
    // How many times the clipboard still turns a text down before it accepts one. Each refusal
    // counts it down, which lets a test play a clipboard that is briefly locked.
    int refusals = 0;
    int broughtBack = 0;

    QPoint pointer() override { return at; }
    std::optional<QRect> foregroundWindowRect() override { return window; }
    void bringForegroundBack() override { ++broughtBack; }
    bool putOnClipboard(const QString& text) override {
        if (refusals > 0) {
            --refusals;
            return false;
        }
        clipboard.append(text);
        return true;
    }
};

// A keyboard watcher that records whether it is on.
class SwitchedHook : public capture_paste::KeyboardHookControl {
public:
    bool on = false;
    bool KeyboardHookOn() const override { return on; }
    void HookKeyboard() override { on = true; }
    void UnhookKeyboard() override { on = false; }
};

class ScriptWindowsPortTest : public RunTimeWindows {
protected:
    core::AppState app;
    ScriptState state;
    SwitchedHook hook;
    capture_paste::HookWaits waits;
    testing::FakeWindowSystem windows;
    struct NoCounts : ScriptClipCounts {
        // Both counts answer -1, an index no clip can have.
        int LastSlotIndex() override { return -1; }
        int HistoryIndex() override { return -1; }
    } counts;
    FakeMouseDesktop desktop;
    // Built from the members above, so it has to stay after them: they are then ready when it is
    // constructed and outlive it.
    ScriptWindows port{{env, app, state, hook, waits, windows, counts, desktop}};

    // Runs `answer` inside the next modal window, as the user would.
    template <class Window>
    void whenShown(std::function<void(Window&)> answer) {
        // The port's calls block in a modal loop, so this must be queued before the call.
        // qobject_cast gives null when the active window is of another type, and the ASSERT then
        // stops the lambda before the null is used.
        QTimer::singleShot(0, [answer] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            answer(*window);
        });
    }
};

TEST_F(ScriptWindowsPortTest, TheHooksEscTakesThePositionOnTheScreenAndPutsItOnTheClipboard) {
    desktop.at = QPoint(640, 480);
    // The first attempt fails and the second succeeds, so the text appears once on the clipboard
    // and the answer doesn't report it as locked.
    desktop.refusals = 1;  // tried once more
    bool waitedWithTheHook = false;
    whenShown<MouseForm>([&](MouseForm& form) {
        form.TypeOpt[1]->click();
        // Read while the window is open and checked later, since both switches are off again by
        // the time the call returns.
        waitedWithTheHook = hook.on && waits.MouseFormActive;
        env.DialogResult() = core::dialog_result::kEscapePressed;  // what the hook sets
    });
    const MouseAnswer answer = port.MouseForm();
    EXPECT_TRUE(waitedWithTheHook);
    EXPECT_FALSE(answer.Cancelled);
    EXPECT_FALSE(answer.ClipboardLocked);
    EXPECT_EQ(answer.Text, "640,480 S");
    EXPECT_EQ(desktop.clipboard, QStringList{"640,480 S"});
    EXPECT_FALSE(hook.on);
    EXPECT_FALSE(waits.MouseFormActive);
    // The code is back at 0, so the next window to look at it won't take this Esc for its own.
    EXPECT_EQ(env.DialogResult(), 0);
}

TEST_F(ScriptWindowsPortTest, APointerOutsideTheActiveWindowIsRefusedUntilItIsInside) {
    desktop.window = QRect(2000, 100, 800, 600);  // on the monitor of scale 1.5
    desktop.at = QPoint(10, 10);
    whenShown<MouseForm>([&](MouseForm& form) {
        // Called directly with the pointer outside the window: the form must warn, bring the other
        // window back to the front and stay open for another try.
        form.takePosition();
        EXPECT_EQ(messages.shownTexts().last(), kMouseOutsideWindow);
        EXPECT_EQ(desktop.broughtBack, 1);
        desktop.at = QPoint(2150, 400);
        // Now the pointer is inside, 150 and 300 pixels from the corner, and at scale 1.5 that
        // gives 100,200. No option was clicked, so measuring in the active window is the default.
        env.DialogResult() = core::dialog_result::kEscapePressed;
    });
    EXPECT_EQ(port.MouseForm().Text, "100,200 W");
}

TEST_F(ScriptWindowsPortTest, CancelGivesNoPosition) {
    whenShown<MouseForm>([](MouseForm& form) { form.CancelBtn->click(); });
    const MouseAnswer answer = port.MouseForm();
    EXPECT_TRUE(answer.Cancelled);
    // Cancelling leaves the clipboard as it was.
    EXPECT_TRUE(desktop.clipboard.isEmpty());
}

TEST_F(ScriptWindowsPortTest, TheCancelWindowStopsTheScriptAndShowsThePasses) {
    // This window is not modal, so the call returns at once and the script can go on beneath it;
    // no queued action is needed.
    port.ShowCancelScriptForm();
    port.SetCancelScriptStatus(QStringLiteral("Working...   "), QStringLiteral("7"));
    ASSERT_NE(port.cancelForm(), nullptr);
    EXPECT_EQ(port.cancelForm()->Label3->text(), "7");
    EXPECT_TRUE(port.cancelForm()->isVisible());
    port.HideCancelScriptForm();
    // Hiding keeps the form, so the pointer stays valid and the next Show can use it. Unloading is
    // what removes it, after which cancelForm() returns null.
    EXPECT_FALSE(port.cancelForm()->isVisible());
    port.ShowCancelScriptForm();
    port.cancelForm()->Command1->click();
    // The button asks for the stop through the shared script state instead of ending anything
    // itself.
    EXPECT_TRUE(state.ScriptStop);
    port.UnloadCancelScriptForm();
    EXPECT_EQ(port.cancelForm(), nullptr);
}

TEST_F(ScriptWindowsPortTest, MenuAndInputAnswerThroughThePort) {
    // choose(2) counts from 1, so the port hands back the second item, "B".
    whenShown<MenuForm>([](MenuForm& menu) { menu.choose(2); });
    EXPECT_EQ(port.MenuForm(0, QStringLiteral("\"A;B\"")).Item, 2);
    whenShown<InputForm>([](InputForm& input) { input.cancel(); });
    const InputAnswer cancelled = port.InputForm({}, true);
    EXPECT_TRUE(cancelled.Cancelled);
    // The flag belongs to the shared application state, so it outlasts the closed windows.
    EXPECT_TRUE(app.SwallowKeyPress);
}

TEST_F(ScriptWindowsPortTest, AQuietMessageWaitsForCtrlF2AndKeepsTheTargetInFront) {
    // The target has to be known to the fake window system as well, so the same id is added there.
    app.TargetWindow = 42;
    windows.addWindow(42, {.title = QStringLiteral("Receiver")});
    whenShown<core::ScriptMessageWindow>([&](core::ScriptMessageWindow&) {
        // What the hook sets for Ctrl+F2, once the message has waited a first tick.
        QTimer::singleShot(700, [&] { env.DialogResult() = core::dialog_result::kCtrlF2Pressed; });
    });
    ScriptMessage message{QStringLiteral("Go on?"), {}, {}, false, true};
    // Ctrl+F2 reaches the message as a code in the dialog result, not as a key event, and counts
    // as its second answer.
    EXPECT_EQ(port.MessageForm(message), core::ScriptMessageAnswer::Second);
    // Exactly one activation, and of the target: the message must not leave the user's window
    // behind it.
    EXPECT_EQ(windows.activations(), QList<platform::WindowId>{42});
}

}  // namespace
}  // namespace ovanta::script
