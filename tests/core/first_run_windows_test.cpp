/*
 * Checks the placement arithmetic as pure functions on rectangles and then drives the real windows
 * against FakePlatform, which records sounds and opened addresses instead of producing them. The
 * window tests need a running event loop: the welcome window reacts to startup while events are
 * pumped, and the modal form is answered by clicks queued before exec(). Widgets are found by
 * object name, so renaming "Mover", "Command1_0" or "ShutDown" in the windows breaks these tests.
 */
#include "core/first_run_windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "doubles/fake_platform.h"
#include "support/qt_printers.h"

namespace ovanta::testing {
namespace {

struct SideCase {
    QRect monitor;
    int mainWidth;
    int welcomeWidth;
    // The two left edges, main window first. For the 1280 wide monitor, (1280 - 337 - 380) / 2 =
    // 281 after rounding down, and the welcome window starts at 281 + 337 = 618.
    core::SideBySide expected;
};

class SideBySideCases : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideBySideCases, CentreBothWindowsTogetherOnTheMonitor) {
    const SideCase& c = GetParam();
    EXPECT_EQ(core::welcomeBesideMain(c.monitor, c.mainWidth, c.welcomeWidth), c.expected);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SideCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const SideCase& c, std::ostream* out) {
    *out << c.monitor.x() << "," << c.monitor.width() << " main " << c.mainWidth << " welcome "
         << c.welcomeWidth;
}

INSTANTIATE_TEST_SUITE_P(Monitors, SideBySideCases,
                         ::testing::Values(SideCase{QRect(0, 0, 1280, 800), 337, 380, {281, 618}},
                                           // A second monitor: measured from its own left edge.
                                           SideCase{QRect(1920, 0, 1280, 1024), 337, 380, {2201, 2538}},
                                           // Wider than the monitor: they start left of it, as computed.
                                           SideCase{QRect(0, 0, 600, 480), 400, 380, {-90, 310}}));

TEST(ShutdownFormPosition, StandsInTheMainWindowsTopRightCornerButNeverLeftOfTheMonitor) {
    // 300 + 400 - 190 - 8 gives x = 502, and 100 + 8 gives y = 108: an 8 pixel margin from the top
    // and right edges.
    EXPECT_EQ(core::shutdownFormPosition(QRect(300, 100, 400, 500), QSize(190, 80), 0), QPoint(502, 108));
    // The same sum gives 1900 + 150 - 190 - 8 = 1852, left of the monitor edge at 1920, so x is
    // raised to 1920 while y is unaffected.
    EXPECT_EQ(core::shutdownFormPosition(QRect(1900, 100, 150, 500), QSize(190, 80), 1920),
              QPoint(1920, 108));
}

TEST(ColorFromRef, ReadsTheRecordsBlueGreenRedOrder) {
    // The low byte is red: 0x7A comes out first although it is written last in the number.
    EXPECT_EQ(core::colorFromRef(0x74747A), QColor(0x7A, 0x74, 0x74));
    EXPECT_EQ(core::colorFromRef(0xFF0000), QColor(0, 0, 0xFF));
}

class NewUserTest : public ::testing::Test {
protected:
    core::NewUser* make() {
        core::NewUser::Look look;
        look.title = QStringLiteral("Ovanta");
        look.monitor = QRect(0, 0, 800, 600);
        // The lambda reads startupDone at the moment it is called, so a test can flip the flag
        // while the window is already waiting.
        return new core::NewUser(look, fake.platform(), &mainWindow, [this] { return startupDone; });
    }
    // Keeps handling events until the time is up. A plain sleep would block the event loop, and
    // timers in the windows under test would not fire.
    static void wait(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    FakePlatform fake;
    QWidget mainWindow;
    bool startupDone = false;
};

TEST_F(NewUserTest, WaitsForTheMainWindowThenStandsBesideIt) {
    mainWindow.setGeometry(10, 50, 300, 400);
    mainWindow.show();
    QPointer<core::NewUser> welcome = make();
    welcome->show();
    EXPECT_EQ(fake.sound.played(), QStringList{QStringLiteral("exclamation")});
    EXPECT_EQ(welcome->findChild<QWidget*>(QStringLiteral("Mover"))->findChild<QLabel*>()->text(),
              QStringLiteral("Ovanta"));
    // Taken after show(), so the comparison below covers just the period in which startup is
    // reported as unfinished.
    const int placedAt = mainWindow.x();
    wait(400);
    EXPECT_EQ(mainWindow.x(), placedAt) << "the main window is still loading";
    startupDone = true;
    wait(400);
    EXPECT_EQ(welcome->x(), mainWindow.x() + mainWindow.frameGeometry().width());
    // Here the main window is moved too: the pair is centred on the 800 pixel monitor that make()
    // sets, using the frame width rather than the client width.
    EXPECT_EQ(mainWindow.x(), (800 - mainWindow.frameGeometry().width() - welcome->width()) / 2);
    delete welcome.data();
}

TEST_F(NewUserTest, WatchVideoNowOpensTheVideoAndLaterOnlyCloses) {
    QPointer<core::NewUser> welcome = make();
    welcome->show();
    welcome->findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
    // Lets a deletion that was deferred by the close take place; the QPointer turns null once the
    // window is destroyed.
    QApplication::processEvents();
    EXPECT_TRUE(welcome.isNull()) << "closed and gone";
    // Fatal on purpose, because front() on an empty list is undefined.
    ASSERT_EQ(fake.shell.opened().size(), 1);
    EXPECT_EQ(fake.shell.opened().front(), QUrl(core::kGettingStartedAddress));
    EXPECT_TRUE(fake.shell.opened().front().path().endsWith(
        QStringLiteral("/clipboards/tolvane/demo/get_started.html")));

    welcome = make();
    welcome->show();
    welcome->findChild<QPushButton*>(QStringLiteral("Command1_1"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(welcome.isNull());
    // Still the one address from the first half: the second button added none.
    EXPECT_EQ(fake.shell.opened().size(), 1);
}

TEST(ShutdownFormWindow, AsksShutdownAndAnswersWithItsButtons) {
    FakePlatform fake;
    core::ShutdownForm form(QStringLiteral("Ovanta"), 0x74747A, 0xFFFFFF, fake.platform());
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral("Shutdown ?"); }));
    // exec() blocks until the form is answered, so the click is queued first and runs inside the
    // form's own event loop.
    QTimer::singleShot(0, &form,
                       [&form] { form.findChild<QPushButton*>(QStringLiteral("ShutDown"))->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(fake.sound.played(), QStringList{QStringLiteral("exclamation")});
    QTimer::singleShot(0, &form,
                       [&form] { form.findChild<QPushButton*>(QStringLiteral("Cancel"))->click(); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace ovanta::testing
