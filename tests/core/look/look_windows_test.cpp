// The notice windows, the tips window and the colour choosers on real widgets, offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/colour_chooser_widgets.h"
#include "core/look/look_fixture.h"
#include "core/look/notice_windows.h"
#include "core/look/tips_window.h"
#include "doubles/fake_clipboard.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"

namespace ovanta::core {
namespace {

using testing::LookFixture;

// Delivers the event straight to the widget and returns once its handlers have run, so a test
// needs neither focus nor an event loop. Press and release are separate calls.
void sendKey(QWidget& target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

class LookWindows : public ::testing::Test, protected LookFixture {};

TEST_F(LookWindows, PleaseWaitIsCentredOnTheGivenMonitorWithItsTitle) {
    PleaseWaitWindow wait(env, PleaseWaitWindow::Kind::PleaseWait, env.monitor(1));
    EXPECT_EQ(wait.chrome().MoverLabel->text(), "Ovanta");
    // The second monitor starts at x 1920 and is 1920 wide, so its middle is 2880. Dropping the
    // monitor's left edge would centre the window on the first monitor.
    EXPECT_EQ(wait.x() + wait.width() / 2, 1920 + 960);
    // At 15 twips to a pixel, 3600 twips are 240 pixels, and the monitor's scale of 1.5 makes them
    // 360.
    EXPECT_EQ(wait.width(), 360);  // 3600 twips at 1.5
    PleaseWaitWindow saving(env, PleaseWaitWindow::Kind::Saving, env.monitor(0));
    EXPECT_EQ(saving.chrome().MoverLabel->text(), "Saving");
    // This kind is built without a close button, so code that uses xClose on a notice has to allow
    // for null.
    EXPECT_EQ(saving.chrome().xClose, nullptr);
}

TEST_F(LookWindows, JustLoadingSoundsAndClosesItself) {
    // The notice deletes itself, so it lives on the heap, and the QPointer turns null when that
    // happens.
    QPointer<JustLoadingWindow> notice = new JustLoadingWindow(env, "Holiday.jpg", env.monitor(0));
    notice->show();
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});
    EXPECT_EQ(notice->TimerMultiPage->interval(), 7000);
    // Restarting with 0 replaces the seven-second wait, so the timer fires on a following pass of
    // the event loop.
    notice->TimerMultiPage->start(0);
    for (int i = 0; i < 100 && !notice.isNull(); ++i) {
        QApplication::processEvents();
        // processEvents leaves deferred deletes pending when no event loop is running, so they are
        // sent by hand. The limit of 100 passes ends the loop if the notice never goes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(notice.isNull());
}

TEST_F(LookWindows, ScriptMessageOfTwoLinesIsTallerAndLeftAligned) {
    ScriptBoxPlace place;
    ScriptMessageWindow one(env, {"Only one line"}, place, {});
    ScriptMessageWindow two(env, {"First<br>Second"}, place, {});
    // 215 twips divided by 15 are 14.3 pixels, which come out as 14. The button moves down by the
    // same amount, so the gap below the text stays.
    EXPECT_EQ(two.height() - one.height(), 14);  // 215 twips
    EXPECT_EQ(two.ContinueBtn->y() - one.ContinueBtn->y(), 14);
    EXPECT_EQ(two.Msg->text(), "First\nSecond");
    EXPECT_TRUE(two.Msg->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(one.Msg->alignment() & Qt::AlignHCenter);
    // The window is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the button itself was hidden.
    EXPECT_FALSE(one.AbortBtn->isVisibleTo(&one));
}

TEST_F(LookWindows, ScriptMessageOpensWhereTheLastOneWasLeft) {
    ScriptBoxPlace place;
    QPoint moved;
    {
        // The place is shared by both windows and outlives the first. The position also goes to
        // the callback, which lets a caller hear of the move without reading the place.
        ScriptMessageWindow first(env, {"One"}, place, {nullptr, [&](QPoint p) { moved = p; }});
        first.show();
        first.move(300, 200);
        first.ContinueBtn->click();
        EXPECT_EQ(first.answer(), ScriptMessageAnswer::Continue);
    }
    EXPECT_EQ(moved, QPoint(300, 200));
    ScriptMessageWindow second(env, {"Two"}, place, {});
    EXPECT_EQ(second.pos(), QPoint(300, 200));
}

TEST_F(LookWindows, ScriptMessageAnswersByKeyboard) {
    ScriptBoxPlace place;
    int broughtToFront = 0;
    ScriptMessageWindow message(env, {"Go?"}, place, {[&] { ++broughtToFront; }, {}});
    message.show();
    env.DialogResult() = dialog_result::kAnswerByKeyboard;
    // The poll is called directly instead of waiting for a timer. The first code only switches to
    // keyboard answers: the window comes to the front and stays open until a second code picks the
    // button.
    message.pollKeyboardAnswer();
    EXPECT_EQ(broughtToFront, 1);
    EXPECT_TRUE(message.isVisible());
    env.DialogResult() = dialog_result::kCtrlF2Pressed;
    message.pollKeyboardAnswer();
    EXPECT_EQ(message.answer(), ScriptMessageAnswer::Second);
    // DialogResult carries messages both ways: the window reads the key code from it and, for the
    // second answer, leaves the abort code there for the script.
    EXPECT_EQ(env.DialogResult(), dialog_result::kAbortScript);
}

TEST_F(LookWindows, DebugWindowListsVariablesAndAbortStopsTheScript) {
    ScriptDebugData data;
    // Only Name makes a row: an empty text and a counter at 0 count as unset. Its value loses the
    // outer quotes, and the line break is shown as Cr$ to keep the row on one line.
    data.texts = {{"Name", "\"Line1\r\nLine2\""}, {"Unset", ""}};
    data.counters = {{"Count", 0}};
    DebugWindowPlace place;
    DebugWindow debug(env, data, {}, place);
    ASSERT_EQ(debug.VarList->count(), 1);
    // The row begins with the padded name column, so only its end is compared.
    EXPECT_TRUE(debug.VarList->item(0)->text().endsWith("Line1Cr$Line2"));
    EXPECT_EQ(debug.Values(24)->text(), "0");
    debug.show();
    debug.CancelBtn->click();
    EXPECT_TRUE(debug.aborted());
    EXPECT_EQ(env.DialogResult(), dialog_result::kAbortScript);
    EXPECT_TRUE(place.TopLeft.has_value());
}

TEST_F(LookWindows, AboutBoxTabWalksToTheLinkAndEnterOpensIt) {
    int opened = 0;
    AboutWindow about(env, false, {[&] { ++opened; }, {}});
    about.show();
    EXPECT_EQ(about.chrome().MoverLabel->text(), "About Ovanta");
    // Twice the left edge plus the button's width equals the window's width when the button is
    // centred. One pixel is allowed for an odd remainder.
    EXPECT_NEAR(about.OKBtn->x() * 2 + about.OKBtn->width(), about.width(), 1);
    sendKey(about, QEvent::KeyPress, Qt::Key_Tab);
    EXPECT_TRUE(about.TabBar->isVisible());
    // After one Tab the link is the current choice, so Return runs the first callback and closes
    // the box.
    sendKey(about, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(LookWindows, AboutBoxClosesOnEsc) {
    AboutWindow about(env, false, {});
    about.show();
    sendKey(about, QEvent::KeyPress, Qt::Key_Escape);
    sendKey(about, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(LookWindows, TipSitsUnderItsTargetAndClearsItsRequest) {
    TipRequest request;
    request.TipText = "Line one\rLine two";
    // In pixels this is x 1000, y 500, 200 wide and 30 high. The pointer at 1100, 510 lies inside
    // it, level with its middle.
    request.TipTargetRect = {15000, 7500, 3000, 450};
    request.TipAltColor = 1;
    request.TipSourceTabIndex = 4;
    pointer = QPoint(1100, 510);
    {
        TipsWindow tip(env, request);
        EXPECT_EQ(tip.Tip->palette().color(QPalette::Window), colorFromRef(kTipGreen));
        // A lone carriage return becomes a line feed, and a space is added at each end of the
        // text.
        EXPECT_EQ(tip.Tip->text(), " Line one\nLine two ");
        EXPECT_EQ(tip.y(), 510 + 32);
        EXPECT_NEAR(tip.x() + tip.width() / 2.0, 1100, 1);
        EXPECT_EQ(tip.font().family(), "Verdana");
    }
    // The request is reset when the window is destroyed, so it is checked after the inner block
    // and must outlive the window.
    EXPECT_EQ(request.TipAltColor, 0);
    EXPECT_EQ(request.TipSourceTabIndex, -1);
}

TEST_F(LookWindows, TaskbarPresenceKeepsAWindow) {
    QWidget window;
    setTaskbarPresence(window, false);
    EXPECT_TRUE(window.isWindow());
    // Tool and Window are both top-level types. Switching between them changes the taskbar button
    // without turning the widget into a child.
    EXPECT_EQ(window.windowType(), Qt::Tool);
    setTaskbarPresence(window, true);
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_EQ(mainTaskbarTitle("Ovanta"), " Ovanta Standard");
}

// A colour dialog that answers from a list.
class ListedColorDialog : public ColorDialogRunner {
public:
    // Answers are taken from the front, one for each run. An empty entry stands for a cancelled
    // dialog, and so does a list that has run out.
    QList<std::optional<ColorRef>> answers;
    bool run(ColorRef, CustomColorSet&, ColorRef& chosen, QWidget*) override {
        if (answers.isEmpty()) return false;
        const std::optional<ColorRef> answer = answers.takeFirst();
        // The chosen colour is written only for a real answer, so after a cancel the caller's
        // value is unchanged.
        if (answer) chosen = *answer;
        return answer.has_value();
    }
};

TEST_F(LookWindows, HighlightButtonRefusesADarkColourAndTakesALightOne) {
    testing::FakeFileSystem files;
    files.addFolder("/clips");
    ListedColorDialog dialog;
    ColorChoosers choosers(files, "/clips", dialog);
    QWidget host;
    FormLayout form("Rename", 6000, 2000);
    ColorOptionButtons buttons(&host, form, env, choosers, {60, 60});
    // The folder holds no saved colours yet, so the buttons start from the defaults.
    EXPECT_EQ(buttons.colors(), kDefaultChoiceColors);
    dialog.answers = {ColorRef(0x202020), ColorRef(0x80C0FF)};
    // One call uses up both answers: the dark colour brings the message and a second run of the
    // dialog, and the light one is accepted.
    buttons.redefine(3);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "This color is too dark.\r\nPlease choose a lighter color.");
    EXPECT_EQ(buttons.colors()[3], 0x80C0FF);
    EXPECT_EQ(buttons.selected(), 3);
    // Reading the file back shows that redefine also saves the colour, in the same slot.
    EXPECT_EQ(choiceColorsFromBytes(files.contents("/clips/ChoiceColor.dat").value_or(QByteArray()))[3],
              0x80C0FF);
}

class ColorPicker : public LookWindows {
protected:
    testing::FakeClipboard clipboard;
    testing::FakeGlobalKeys keys;
    // Kept in the fixture so that it outlives each picker and can hand the position to the next
    // one.
    ColorPickerMemory memory;
    // Stays at -1 until a picker saves a format.
    int savedFormat = -1;
    ColorPickerWindow::Services services() {
        // The last service reports the same orange for every point, so the expected texts do not
        // depend on a real screen.
        return {clipboard, &keys, [this](int f) { savedFormat = f; },
                [](QPoint) { return std::optional<QColor>(QColor(255, 128, 0)); }};
    }
};

TEST_F(ColorPicker, ShowsThePixelAndEscCopiesTheText) {
    ColorPickerWindow picker(env, services(), memory, 3);
    picker.show();
    EXPECT_EQ(picker.CodeLabel->text(), "255, 128, 0");
    EXPECT_EQ(picker.chrome().MoverLabel->text(), "Color Picker - Hit Esc to copy color");
    // Choosing an option saves the format and rewrites the label at once: 255, 128 and 0 become
    // FF, 80 and 00.
    picker.TypeOpt[1]->setChecked(true);
    EXPECT_EQ(savedFormat, 1);
    EXPECT_EQ(picker.CodeLabel->text(), "FF8000");
    sendKey(picker, QEvent::KeyPress, Qt::Key_Escape);
    sendKey(picker, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_TRUE(picker.copied());
    EXPECT_FALSE(picker.isVisible());
    // The clipboard gets the text in the format showing when Esc was hit, not the one the picker
    // opened with.
    EXPECT_EQ(platform::fromUnicodeTextFormat(clipboard.data(platform::clipboard_format::UnicodeText).value),
              "FF8000");
    EXPECT_TRUE(memory.TopLeft.has_value());
}

TEST_F(ColorPicker, HelpFollowsThePointerAndReopensWhereItWas) {
    {
        ColorPickerWindow picker(env, services(), memory, 0);
        EXPECT_TRUE(picker.HelpLabel->text().startsWith("Point to the color"));
        picker.QHelp("2");
        EXPECT_EQ(picker.HelpLabel->text(), "Shows the decimal value of the color.");
        picker.show();
        picker.move(120, 90);
        picker.chrome().xClose->close();
        picker.reject();
    }
    // The new picker is never shown, so the remembered position must already be applied while it
    // is built.
    ColorPickerWindow again(env, services(), memory, 0);
    EXPECT_EQ(again.pos(), QPoint(120, 90));
}

}  // namespace
}  // namespace ovanta::core

namespace ovanta::core {
namespace {

TEST_F(LookWindows, ColourDialogWindowKeepsTheCustomColoursInTheirSlots) {
    CustomColorSet custom;
    // The slots run from 0x010101 to 0x101010, all different, so a colour that landed in another
    // slot would be noticed.
    for (int i = 0; i < 16; ++i) custom[std::size_t(i)] = 0x010101 * (i + 1);
    ColorDialogWindow window(env, 0x0080FF, custom);
    EXPECT_EQ(window.customColors(), custom);
    EXPECT_EQ(window.chrome().MoverLabel->text(), "Color");
    EXPECT_GT(window.width(), window.dialog()->sizeHint().width());
    window.show();
    // Accepting the inner dialog also ends the window around it. With nothing picked, the starting
    // colour is the result.
    QMetaObject::invokeMethod(window.dialog(), "accept");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.selectedColor(), 0x0080FF);
}

}  // namespace
}  // namespace ovanta::core
