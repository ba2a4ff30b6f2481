// The refusal windows on real widgets, offscreen: the program's chrome, the first monitor,
// the keys they swallow and the monitor watch.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/look/refusal_window.h"
#include "core/store/app_state.h"
#include "doubles/fake_shell.h"

namespace ovanta::core {
namespace {

// The event goes directly to the window, whichever child has the focus, so the test sees the
// window's own key handling.
void sendKey(QWidget& target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

class RefusalWindows : public ::testing::Test, protected testing::LookFixture {
protected:
    // The refusal texts are built from this state, so the folder is set before a test asks for
    // them.
    RefusalWindows() { state.TempFolder = QStringLiteral("/run/user/1000/Ovanta_Temp_Files/"); }
    AppState state;
    testing::FakeShell shell;
};

// One row of expectations: whether the window watches for a change of monitor, and whether it has
// the help link with its address.
struct Kind {
    RefusalKind kind;
    bool watchesMonitor;
    bool helpLink;
};

// The fixture already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class EachRefusalWindow : public RefusalWindows, public ::testing::WithParamInterface<Kind> {};

TEST_P(EachRefusalWindow, HasTheChromeAndStandsCentredOnTheFirstMonitor) {
    RefusalWindow window(refusalContent(GetParam().kind, state), env, shell);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.chrome().MoverLabel->text(), env.ProgramTitle);
    EXPECT_NE(window.chrome().MoverIcon, nullptr);
    EXPECT_NE(window.chrome().xClose, nullptr);
    EXPECT_EQ(window.Heading->text(), env.ProgramTitle + " cannot continue");
    // Without a help link both pointers are null, so code that uses them has to check first.
    EXPECT_EQ(window.ClickHere != nullptr, GetParam().helpLink);
    EXPECT_EQ(window.Address != nullptr, GetParam().helpLink);
    // The first monitor's middle is 960, 540. Two pixels of slack cover the rounding of odd sizes.
    EXPECT_LE((window.geometry().center() - QPoint(960, 540)).manhattanLength(), 2);
    // The watch is set up while the window is built, before it is first shown.
    EXPECT_EQ(window.chrome().TimerMonitor->isActive(), GetParam().watchesMonitor);
    // The sound has already played here, before show, so showing the window again is not what
    // triggers it.
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});

    // Keys go down unanswered; Esc closes the window when it comes up.
    window.show();
    sendKey(window, QEvent::KeyPress, Qt::Key_Return);
    // Closing waits for the release, so the key's release does not reach whatever window comes
    // next.
    sendKey(window, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    sendKey(window, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Hidden, the window follows no monitor: its watch rests until it shows again.
    EXPECT_FALSE(window.chrome().TimerMonitor->isActive());
    window.show();
    // Showing the window again restarts the watch only for the kinds that had one. BadWebroot
    // stays without it.
    EXPECT_EQ(window.chrome().TimerMonitor->isActive(), GetParam().watchesMonitor);
}

INSTANTIATE_TEST_SUITE_P(Table, EachRefusalWindow,
                         ::testing::Values(Kind{RefusalKind::BadPerms, true, true},
                                           Kind{RefusalKind::BadTempDir, true, false},
                                           Kind{RefusalKind::BadWebroot, false, false}));

TEST_F(RefusalWindows, DroppedOnAMonitorOfAnotherScaleIsLaidOutThereWithoutASecondSound) {
    RefusalWindow window(refusalContent(RefusalKind::BadPerms, state), env, shell);
    window.show();
    const QSize atScaleOne = window.size();
    // x 2000 lies past the first monitor's 1920 pixels, so the window now stands on the second
    // one, whose scale is 1.5.
    window.move(2000, 100);
    // Called directly, so the test does not wait for the monitor timer.
    window.chrome().followMonitor();
    EXPECT_EQ(window.size(), atScaleOne * 1.5);
    // The new layout keeps the spot where the window was dropped and does not centre it again.
    EXPECT_EQ(window.pos(), QPoint(2000, 100));
    EXPECT_EQ(window.chrome().LayoutMonitorIndex, 1);
    EXPECT_EQ(sound.played().size(), 1);
}

TEST_F(RefusalWindows, ClickHereOpensThePermissionsPageAndCloses) {
    RefusalWindow window(refusalContent(RefusalKind::BadPerms, state), env, shell);
    window.show();
    window.ClickHere->click();
    // An assertion that stops the test, because the next line reads the first entry. The fake
    // shell records the address instead of opening a browser.
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened()[0], QUrl(permissionsHelpAddress()));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Address->text(), permissionsHelpAddress());
}

}  // namespace
}  // namespace ovanta::core
