// The log-on clip window on real widgets, offscreen: its keys, its mouse, its help panel and
// the settings it keeps.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

#include "core/look/look_environment.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_window_system.h"
#include "protection/logon_window.h"

namespace {

using namespace ovanta;
using namespace ovanta::protection;

// Every call the window makes outside; the memorable-word buttons get `wordResult`.
class RecordingSending : public LogonSending {
public:
    void PasteItem(const QString& value, LogonButton button) override {
        calls
            << QStringLiteral("PasteItem(%1, %2)").arg(value, button == LogonButton::Left ? "left" : "right");
    }
    WordActionResult MemorableWord(const LogonSet& set, int k, const QString& positions,
                                   WordAction action) override {
        calls << QStringLiteral("MemorableWord(%1, %2, %3, %4)")
                     .arg(set.Word[k])
                     .arg(k)
                     .arg(positions)
                     .arg(int(action));
        buttonsEnabledWhileSending = buttonsEnabled();
        return wordResult;
    }
    LogonUrlDecision OpenLogonUrl(const QString& url) override {
        calls << QStringLiteral("OpenLogonUrl(%1)").arg(url);
        return {};
    }
    QStringList calls;
    WordActionResult wordResult;
    std::function<bool()> buttonsEnabled = [] { return true; };
    bool buttonsEnabledWhileSending = true;
};

void key(QWidget& target, QEvent::Type type, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {}) {
    QKeyEvent event(type, code, modifiers, text);
    QApplication::sendEvent(&target, &event);
}

void tap(QWidget& target, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {}) {
    key(target, QEvent::KeyPress, code, modifiers, text);
    key(target, QEvent::KeyRelease, code, modifiers, text);
}

void mouse(QWidget& target, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(3, 3);
    QMouseEvent event(type, at, target.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Items 0 "User", 2 "Pass", 9 "Memo", 13 "Card"; the rest are blank.
const QString kClip = QStringList{"-Begin Logon Clip-",
                                  "URL=https://bank.example/sign-in",
                                  "Word=kestrel",
                                  "Pin=",
                                  "User=me",
                                  "Note=",
                                  "Pass=brelt4726",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "Memo",
                                  "",
                                  "",
                                  "",
                                  "Card=4000",
                                  "-End Logon Clip-"}
                          .join(QStringLiteral("\r\n"));

class LogonWindowTest : public ::testing::Test, protected ovanta::testing::LookFixture {
protected:
    LogonWindowTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        state.Settings.Record.LogonHelpShown = -1;
        files.addFolder(state.ClipDataFolder);
        windows.addWindow(kTarget, {.title = QStringLiteral("Bank")});
        state.TargetWindow = kTarget;
        look.pointerPosition = env.pointerPosition;
        look.leftButtonDown = env.leftButtonDown;
    }

    NewLogon& open(const QString& clip = kClip) {
        logons.ShowLogon(clip, QStringLiteral("Bank"));
        NewLogon* window = logons.window();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    core::SettingsRecord savedRecord() const {
        return core::readSettingsRecord(files.contents(QStringLiteral("/data/ClipNimbal.def")).value_or(""));
    }

    static constexpr platform::WindowId kTarget = 7;
    core::AppState state;
    core::LookEnvironment look{{messages, sound, measure}, state.Settings.Record, table, programFolder};
    ovanta::testing::FakeFileSystem files;
    ovanta::testing::FakeWindowSystem windows;
    RecordingSending sending;
    LogonWindows logons{{look, state, files, windows, sending}};
};

TEST_F(LogonWindowTest, OpensTheAddressAndFloatsWithoutTakingTheFocus) {
    NewLogon& window = open();
    EXPECT_EQ(sending.calls, QStringList{"OpenLogonUrl(https://bank.example/sign-in)"});
    EXPECT_TRUE(logons.IsLogonOpen());
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.chrome().MoverLabel->text(), QStringLiteral("Bank"));
    EXPECT_EQ(window.Item[0]->text(), QStringLiteral("User"));
    EXPECT_EQ(window.Item[1]->text(), QString()) << "an item without a value is blank";
    EXPECT_EQ(window.Item[9]->text(), QStringLiteral("Memo"));
    EXPECT_EQ(window.MemLabel[0]->text(), QStringLiteral("Word"));
    EXPECT_EQ(window.KeysLabel->text(), QStringLiteral("Send items via the keyboard ."));
    EXPECT_EQ(window.MBChangeBtn->text(), QStringLiteral("FF on Left"));
    EXPECT_EQ(window.navigation().current(), 0);
    EXPECT_GT(window.Item[10]->x(), window.Item[0]->x() + window.Item[0]->width() - 1) << "two columns";
    EXPECT_EQ(window.Item[1]->y() - window.Item[0]->y(), window.Item[11]->y() - window.Item[10]->y());

    // A second log-on clip replaces the window; a badly formatted one opens none.
    open(QStringLiteral("-Begin Logon Clip-\nURL=\nA=\nB=\nUser=me\n"));
    EXPECT_EQ(sending.calls.value(1), QStringLiteral("OpenLogonUrl()"))
        << "the Ctrl-click flag is read either way";
    state.CtrlClickInverted = true;
    logons.ShowLogon(QStringLiteral("-Begin Logon Clip-\r\nurl=x\r\nA=\r\nB=\r\n"), QStringLiteral("Bank"));
    EXPECT_FALSE(logons.IsLogonOpen());
    EXPECT_FALSE(state.CtrlClickInverted);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().text,
              QStringLiteral("Badly formatted logon clip!\r\n\r\nThe URL= Line is missing"));
}

TEST_F(LogonWindowTest, KeysWalkTheFilledItemsAndSpacePastesTheCurrentOne) {
    NewLogon& window = open();
    struct Case {
        int key;
        int current;
    };
    // D and U skip blank items and wrap; R and L jump to the other column's row, or on to the
    // next filled item after it, and do nothing in the other column.
    const Case cases[] = {
        {Qt::Key_D, 2},  {Qt::Key_D, 9}, {Qt::Key_D, 13}, {Qt::Key_D, 0},  {Qt::Key_U, 13},
        {Qt::Key_R, 13}, {Qt::Key_L, 9}, {Qt::Key_L, 9},  {Qt::Key_R, 0},  {Qt::Key_R, 13},
        {Qt::Key_U, 9},  {Qt::Key_U, 2}, {Qt::Key_U, 0},  {Qt::Key_U, 13},
    };
    for (const Case& c : cases) {
        tap(window, c.key);
        EXPECT_EQ(window.navigation().current(), c.current) << QKeySequence(c.key).toString().toStdString();
    }
    EXPECT_EQ(window.Item[13]->palette().color(QPalette::Window), QColor(0xDD, 0xEC, 0xFE));
    EXPECT_EQ(window.Item[0]->palette().color(QPalette::Window), QColor(Qt::white));

    // Space comes up as a left click, Shift+Space as a right one.
    tap(window, Qt::Key_Space);
    tap(window, Qt::Key_Space, Qt::ShiftModifier);
    window.MBChangeBtn->click();
    EXPECT_EQ(window.MBChangeBtn->text(), QStringLiteral("FF on Right"));
    EXPECT_EQ(savedRecord().LogonFillOnRight, -1) << "saved at once";
    tap(window, Qt::Key_Space);
    tap(window, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(sending.calls.mid(1), (QStringList{"PasteItem(4000, left)", "PasteItem(4000, right)",
                                                 "PasteItem(4000, left)", "PasteItem(4000, right)"}));

    tap(window, Qt::Key_Escape);
    EXPECT_FALSE(logons.IsLogonOpen());
    EXPECT_TRUE(state.SwallowKeyPress);
}

TEST_F(LogonWindowTest, TheMouseRecordsTheButtonPastesOnTheClickAndHoverMakesCurrent) {
    NewLogon& window = open();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window.Item[2], &enter);
    EXPECT_EQ(window.navigation().current(), 2);
    EXPECT_EQ(
        window.HelpLabel->text(),
        QStringLiteral("Keyboard Users: Select using D for down and U for up. Use the Space bar to paste."));
    QApplication::sendEvent(window.Item[1], &enter);
    EXPECT_EQ(window.navigation().current(), 2) << "a blank item never becomes current";

    mouse(*window.Item[2], QEvent::MouseButtonPress, Qt::RightButton);
    mouse(*window.Item[2], QEvent::MouseButtonRelease, Qt::RightButton);
    mouse(*window.Item[0], QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(*window.Item[0], QEvent::MouseButtonRelease, Qt::LeftButton);
    mouse(*window.Item[1], QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(*window.Item[1], QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(sending.calls.mid(1), (QStringList{"PasteItem(brelt4726, right)", "PasteItem(me, left)"}));

    mouse(*window.Item[0], QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_TRUE(logons.IsLogonOpen()) << "a double click on an item pastes, no more";
    mouse(*window.Item[1], QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_FALSE(logons.IsLogonOpen()) << "a double click on a blank item closes";
}

TEST_F(LogonWindowTest, TheHelpToggleResizesTheWindowAndIsSaved) {
    NewLogon& window = open();
    window.show();
    const int withHelp = window.height();
    EXPECT_TRUE(window.HelpFrame->isVisible());
    EXPECT_EQ(withHelp, window.HelpFrame->y() + window.HelpFrame->height() + 2);

    window.HideHelpBtn->click();
    EXPECT_EQ(window.HideHelpBtn->text(), QStringLiteral("Show Help"));
    EXPECT_FALSE(window.HelpFrame->isVisible());
    EXPECT_LT(window.height(), window.HelpFrame->geometry().top());
    EXPECT_GT(window.height(), window.HideHelpBtn->geometry().bottom());
    EXPECT_EQ(savedRecord().LogonHelpShown, 0);

    // The next opening starts without the help, where the last window stood.
    window.move(window.pos() + QPoint(40, 30));
    const QPoint moved = window.pos();
    logons.UnloadLogon();
    NewLogon& again = open();
    EXPECT_FALSE(again.HelpFrame->isVisible());
    EXPECT_EQ(again.pos(), moved);
    again.HideHelpBtn->click();
    EXPECT_EQ(again.HideHelpBtn->text(), QStringLiteral("Hide Help"));
    EXPECT_EQ(again.height(), withHelp);
    EXPECT_EQ(savedRecord().LogonHelpShown, -1);
}

TEST_F(LogonWindowTest, TheMemorableWordButtonsSendWithTheWindowQuietAndSeeLastsThreeSeconds) {
    NewLogon& window = open();
    sending.buttonsEnabled = [&window] {
        return window.MemBtn[0]->isEnabled() || window.MemBtn[7]->isEnabled();
    };
    window.MemText[0]->setText(QStringLiteral("13L"));
    window.MemText[1]->setText(QStringLiteral("2"));
    window.MemBtn[1]->click();
    EXPECT_FALSE(sending.buttonsEnabledWhileSending);
    EXPECT_TRUE(window.MemBtn[1]->isEnabled());
    window.MemBtn[6]->click();
    EXPECT_EQ(sending.calls.mid(1),
              (QStringList{"MemorableWord(kestrel, 0, 13L, 1)", "MemorableWord(, 1, 2, 2)"}));

    // See: the picked characters for three seconds, then the positions again; a button pressed
    // meanwhile reads the positions, not what is shown.
    sending.wordResult = {WordActionResult::Kind::Shown, QStringLiteral("ksl")};
    window.MemBtn[3]->click();
    EXPECT_EQ(window.MemText[0]->text(), QStringLiteral("ksl"));
    EXPECT_TRUE(window.SeeTimer->isActive());
    EXPECT_EQ(window.SeeTimer->interval(), 3000);
    sending.wordResult = {};
    window.MemBtn[0]->click();
    EXPECT_EQ(sending.calls.last(), QStringLiteral("MemorableWord(kestrel, 0, 13L, 0)"));
    window.SeeTimer->stop();
    QMetaObject::invokeMethod(window.SeeTimer, "timeout");
    EXPECT_EQ(window.MemText[0]->text(), QStringLiteral("13L"));
    EXPECT_FALSE(window.MemText[0]->isReadOnly());
}

TEST_F(LogonWindowTest, ThePositionsBoxTakesOnlyPositions) {
    NewLogon& window = open();
    QLineEdit& box = *window.MemText[0];
    box.setFocus();
    for (const char* typed : {"1", "l", " ", "x", "(", "p", ")"}) {
        const QString text = QString::fromLatin1(typed);
        tap(box, QKeySequence(text.toUpper())[0].key(), Qt::NoModifier, text);
    }
    EXPECT_EQ(box.text(), QStringLiteral("1L(P)"));
    EXPECT_EQ(sound.played(), QStringList{"exclamation"}) << "for the x";
    EXPECT_EQ(window.navigation().current(), 0) << "L in the box is a position, not the column key";
    EXPECT_EQ(sending.calls.mid(1), QStringList{"PasteItem(me, left)"})
        << "Space is the window's key everywhere";
}

// A closed window waits for the event loop to be deleted; it must not outlive the state it
// reads when its owner goes first (it could still be activated and read freed memory).
TEST_F(LogonWindowTest, AClosedWindowGoesWithItsOwner) {
    QPointer<NewLogon> closed;
    {
        LogonWindows own{{look, state, files, windows, sending}};
        own.ShowLogon(kClip, QStringLiteral("Bank"));
        closed = own.window();
        own.UnloadLogon();
        ASSERT_FALSE(closed.isNull()) << "deleted before the event loop ran";
    }
    EXPECT_TRUE(closed.isNull());
}

TEST_F(LogonWindowTest, PuttingTheWindowDownGivesTheFocusBackToTheTarget) {
    NewLogon& window = open();
    leftButton = true;
    window.move(window.pos() + QPoint(50, 0));
    window.watchMove();
    EXPECT_TRUE(windows.activations().isEmpty()) << "still held";
    leftButton = false;
    window.watchMove();
    window.watchMove();
    EXPECT_EQ(windows.activations(), QList<platform::WindowId>{kTarget});
}

}  // namespace
