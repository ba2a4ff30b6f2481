/*
 * Checks the welcome window, the shutdown question and the two functions that compute where they
 * stand. The placement functions get plain rectangles, while the windows run as real widgets on
 * the fixture's two monitors, with a fake shell, sound and message box recording what they do. The
 * welcome window takes a callback that tells it whether startup is done, so a test flips a flag
 * and then lets the event loop run before it reads positions. The same holds after a click, before
 * a test asks whether the window is gone.
 */
#include "core/look/first_run_windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/desktop_open.h"
#include "core/look/look_fixture.h"
#include "doubles/fake_shell.h"
#include "support/qt_printers.h"

namespace ovanta::testing {
namespace {

struct SideCase {
    QRect monitor;
    int mainWidth;
    int welcomeWidth;
    core::SideBySide expected;
};

class SideBySideCases : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideBySideCases, CentreBothWindowsTogetherOnTheMonitor) {
    const SideCase& c = GetParam();
    EXPECT_EQ(core::welcomeBesideMain(c.monitor, c.mainWidth, c.welcomeWidth), c.expected);
}

// GoogleTest finds this through the namespace of SideCase, so it must stay beside that type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const SideCase& c, std::ostream* out) {
    *out << c.monitor.x() << "," << c.monitor.width() << " main " << c.mainWidth << " welcome "
         << c.welcomeWidth;
}

// The expected pair is the main window's left edge, then the welcome window's. In the first case
// 1280 - (337 + 380) leaves 563, half of which is 281 rounded down, and 281 + 337 = 618.
INSTANTIATE_TEST_SUITE_P(Monitors, SideBySideCases,
                         ::testing::Values(SideCase{QRect(0, 0, 1280, 800), 337, 380, {281, 618}},
                                           // A second monitor: measured from its own left edge.
                                           SideCase{QRect(1920, 0, 1280, 1024), 337, 380, {2201, 2538}},
                                           // Wider than the monitor: they start left of it, as computed.
                                           SideCase{QRect(0, 0, 600, 480), 400, 380, {-90, 310}}));

TEST(ShutdownFormPosition, StandsInTheMainWindowsTopRightCornerButNeverLeftOfTheMonitor) {
    // The form keeps 8 pixels from the right and top edges: 300 + 400 - 190 - 8 = 502 and 100 + 8
    // = 108.
    EXPECT_EQ(core::shutdownFormPosition(QRect(300, 100, 400, 500), QSize(190, 80), 0), QPoint(502, 108));
    // Here the same sum gives 1900 + 150 - 190 - 8 = 1852, left of the monitor's edge, so 1920 is
    // used.
    EXPECT_EQ(core::shutdownFormPosition(QRect(1900, 100, 150, 500), QSize(190, 80), 1920),
              QPoint(1920, 108));
}

class NewUserTest : public ::testing::Test {
protected:
    core::NewUser* make() {
        // The lambda reads the flag at the time of the call, so a test can end the startup while
        // the window is already open.
        return new core::NewUser(look.env, shell, &mainWindow, [this] { return startupDone; });
    }
    // Keeps delivering events until the time is up, so that timers of the windows can fire; a
    // plain sleep would hold them back.
    static void wait(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    LookFixture look;
    FakeShell shell;
    QWidget mainWindow;
    bool startupDone = false;
};

TEST_F(NewUserTest, WaitsForTheMainWindowThenStandsBesideItOnItsMonitor) {
    look.env.MainMonitorIndex = 1;  // the right-hand monitor, at 1920
    mainWindow.setGeometry(2000, 50, 300, 400);
    mainWindow.show();
    QPointer<core::NewUser> welcome = make();
    welcome->show();
    EXPECT_EQ(look.sound.played(), QStringList{QStringLiteral("exclamation")});
    EXPECT_EQ(welcome->chrome().MoverLabel->text(), QStringLiteral("Ovanta"));
    EXPECT_EQ(welcome->windowTitle(), QStringLiteral("Ovanta - Welcome"));
    EXPECT_TRUE(welcome->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_GE(welcome->x(), 1920) << "centred on the main window's monitor";
    const int placedAt = mainWindow.x();
    wait(400);
    EXPECT_EQ(mainWindow.x(), placedAt) << "the main window is still loading";
    startupDone = true;
    wait(400);
    // The frame's width counts, not the client area's, so the two windows touch without
    // overlapping.
    EXPECT_EQ(welcome->x(), mainWindow.x() + mainWindow.frameGeometry().width());
    // The first 1920 is the right monitor's left edge and the second its width.
    EXPECT_EQ(mainWindow.x(), 1920 + (1920 - mainWindow.frameGeometry().width() - welcome->width()) / 2);
    // No button closed this window, so the test deletes it while the main window and the fixture
    // still exist.
    delete welcome.data();
}

TEST_F(NewUserTest, WatchVideoNowOpensTheVideoAndLaterOnlyCloses) {
    QPointer<core::NewUser> welcome = make();
    welcome->show();
    welcome->WatchNowBtn->click();
    QApplication::processEvents();
    // A QPointer turns null when its object is destroyed, so this proves more than a hidden window
    // would.
    EXPECT_TRUE(welcome.isNull()) << "closed and gone";
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().front(), QUrl(core::kGettingStartedAddress));
    EXPECT_TRUE(
        shell.opened().front().path().endsWith(QStringLiteral("/clipboards/tolvane/demo/get_started.html")));

    welcome = make();
    welcome->show();
    welcome->LaterBtn->click();
    QApplication::processEvents();
    EXPECT_TRUE(welcome.isNull());
    EXPECT_EQ(shell.opened().size(), 1);
    EXPECT_TRUE(look.messages.shown().isEmpty());
}

TEST_F(NewUserTest, AVideoNothingOpensIsNamedInAMessage) {
    shell.setFailing(true);
    QPointer<core::NewUser> welcome = make();
    welcome->show();
    welcome->WatchNowBtn->click();
    QApplication::processEvents();
    EXPECT_EQ(look.messages.shownTexts(), QStringList{core::openFailedMessage(core::kGettingStartedAddress)});
    EXPECT_TRUE(welcome.isNull()) << "closed all the same";
}

TEST(ShutdownFormWindow, AsksAtTheMainWindowsCornerAndAnswersWithItsButtons) {
    LookFixture look;
    const QRect main(300, 100, 400, 500);
    core::ShutdownForm form(look.env, main);
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral("Shutdown ?"); }));
    EXPECT_EQ(form.chrome().MoverLabel->text(), QStringLiteral("Ovanta"));
    EXPECT_EQ(form.pos(), core::shutdownFormPosition(main, form.size(), 0));
    EXPECT_EQ(look.sound.played(), QStringList{QStringLiteral("exclamation")});
    // exec blocks until the dialog is answered, so the click has to be queued first; the timer
    // fires once the dialog's own loop runs.
    QTimer::singleShot(0, &form, [&form] { form.ShutDownBtn->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &form, [&form] { form.CancelBtn->click(); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace ovanta::testing
