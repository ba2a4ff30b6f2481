/*
 * Runs the whole Application inside the test process, each fixture test in a throwaway home, and
 * checks how the program starts, hands over and ends. A test builds an Application, calls start(),
 * where nullopt means the program goes on and a number is an exit code, then brings about an exit
 * and lets QApplication::exec() return that code. Closing goes through shutdownRoad(), which the
 * tests read afterwards for its state. Anything that has to happen while the event loop runs is
 * queued with a timer before exec() is entered.
 */
#include "app/application.h"
#include "app/program_icons.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

#include "core/formats/instance_command.h"
#include "core/look/first_run_windows.h"
#include "core/session/shutdown.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/file_layer.h"
#include "core/store/folder_listing_ahead.h"
#include "core/store/settings_store.h"
#include "core/store/store_recovery.h"
#include "main_window/edit_window.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"

namespace {

// Each test gets a home, data, config and runtime folder of its own.
class ApplicationTest : public ::testing::Test {
protected:
    // The home is entered in the constructor, so it is in place before a test body can build its
    // Application.
    ApplicationTest() { home.enter(); }

    // The relative path is appended as it stands, so a folder keeps the trailing slash it is
    // given; the comparison with DataFolder below relies on that.
    QString dataPath(const QString& relative) const {
        return home.path() + QStringLiteral("/data/") + relative;
    }

    ovanta::testing::ThrowawayHome home;
};

// Hidden windows of the same name are passed over, and null means that none is showing yet.
QWidget* visibleTopLevel(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == objectName) return w;
    }
    return nullptr;
}

// Presses a button of the "Shutdown ?" window as soon as it is shown.
void answerShutdownForm(bool shutDown) {
    // Call this before the click that brings up the form: it only starts a timer that looks for
    // the form every 20 ms, so the press also works while the click's own call is still waiting
    // for an answer.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, shutDown] {
        auto* form =
            qobject_cast<ovanta::core::ShutdownForm*>(visibleTopLevel(QStringLiteral("ShutdownForm")));
        // Not shown yet, so the repeating timer stays alive and looks again at its next tick.
        if (!form) return;
        (shutDown ? form->ShutDownBtn : form->CancelBtn)->click();
        // The timer is still emitting its own signal here, so it is deleted later and not on the
        // spot.
        timer->deleteLater();
    });
    timer->start(20);
}

void processEventsFor(int ms) {
    // processEvents returns early when nothing is pending, so the deadline sets the length of the
    // wait, not the 20 ms.
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(ApplicationTest, AFirstStartShowsTheWelcomeWindowBesideTheMainWindowAndSavesTheSettings) {
    const QString data = dataPath(QStringLiteral("Nimbal Software/Tolvane_Data/"));
    {
        // The inner scope destroys this Application before the next one is built; two alive
        // together would be a hand-over, as in AnotherStartHandsItsCommandOver.
        ovanta::app::Application app;
        EXPECT_EQ(app.start(), std::nullopt);
        QWidget* window = app.mainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Ovanta"));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(window->windowIcon().cacheKey(), ovanta::app::programIcon().cacheKey())
            << "the task bar shows the program's icon";
        QWidget* welcome = app.welcomeWindow();
        ASSERT_NE(welcome, nullptr);
        EXPECT_TRUE(welcome->isVisible());
        EXPECT_TRUE(welcome->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        processEventsFor(400);
        // QRect::right() is the last pixel inside the frame: a frame at x 100 that is 300 wide
        // gives 399, so the neighbour starts at 400.
        EXPECT_EQ(welcome->x(), window->frameGeometry().right() + 1) << "side by side";

        QFile settingsFile(data + QStringLiteral("ClipNimbal.def"));
        ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(settingsFile.size(), 1004);
        const ovanta::core::SettingsRecord saved = ovanta::core::readSettingsRecord(settingsFile.readAll());
        EXPECT_EQ(saved.SettingsExisted, 1);
        // The saved value already differs from what this first run shows; the second start below
        // depends on it.
        EXPECT_EQ(saved.StartMinimized, 1) << "later starts begin minimised";
        EXPECT_EQ(QFile(data + QStringLiteral("Views.dat")).size(), 740);

        // The close is asked for before exec() is entered, so the road must still be able to end
        // the loop once it runs.
        app.shutdownRoad().RequestClose(ovanta::core::CloseReason::Confirmed);
        EXPECT_EQ(QApplication::exec(), 0);
    }
    // The next start is no first run: no welcome, and the window starts minimised.
    ovanta::app::Application again;
    ASSERT_EQ(again.start(), std::nullopt);
    EXPECT_EQ(again.welcomeWindow(), nullptr);
    EXPECT_TRUE(again.mainWindow()->isMinimized());
    again.shutdownRoad().RequestClose(ovanta::core::CloseReason::Confirmed);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ApplicationTest, TheStartsRecoveryTakesTheFoldersListedWhileTheProgramWasMade) {
    ASSERT_TRUE(ovanta::testing::writeOneSheetStore(
        dataPath(QStringLiteral("Nimbal Software/Tolvane_Data/Clip_Data")), 5));
    // Folder times come from a coarse clock: only folders left alone for a while are taken as listed.
    QThread::msleep(2100);
    // The store has to be on disk before this line, as the folders are listed while the
    // Application is constructed.
    ovanta::app::Application app;
    ASSERT_EQ(app.start(), std::nullopt);
    const ovanta::core::FolderListingAhead& ahead = app.listingAhead();
    // The folders listed ahead must be the very ones recovery works out from the finished state,
    // otherwise the listings would be of no use to it.
    EXPECT_EQ(ahead.folders(), ovanta::core::recoveryListedFolders(ovanta::core::storeRootsFor(app.state())));
    // Equal folder lists do not show that recovery used them; the served count does.
    EXPECT_GT(ahead.served(), 0);
    app.shutdownRoad().RequestClose(ovanta::core::CloseReason::Confirmed);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ApplicationTest, TheCaptionButtonAsksAndCancelKeepsTheProgram) {
    ovanta::app::Application app;
    ASSERT_EQ(app.start(), std::nullopt);
    auto* window = static_cast<ovanta::main_window::EditWindow*>(app.mainWindow());
    answerShutdownForm(false);
    window->closeBoxClicked();
    // Leaves the 20 ms timer many ticks, so a close wrongly started by Cancel would show in the
    // checks below.
    processEventsFor(300);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app.shutdownRoad().closing());

    answerShutdownForm(true);
    // Queued so that the click happens inside exec(), which the finished shutdown then ends.
    QTimer::singleShot(0, window, [window] { window->closeBoxClicked(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(app.shutdownRoad().finished());
}

// The exits that end the program without asking; each leaves the temp folder gone.
struct Exit {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(ovanta::app::Application&)> take;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Exit& exit, std::ostream* out) {
    *out << exit.name;
}

class EveryExit : public ApplicationTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(EveryExit, EndsThroughTheShutdownRoadWithZero) {
    ovanta::app::Application app;
    ASSERT_EQ(app.start(), std::nullopt);
    const QString temp = app.state().TempFolder;
    QDir().mkpath(temp);
    // The unnamed QFile closes at the end of the statement and leaves an empty file behind, so the
    // folder can only vanish if its contents are removed too.
    QFile(temp + QStringLiteral("temp.img")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::exists(temp + QStringLiteral("temp.img")));

    // The exit is taken from inside the loop; QCoreApplication::quit() called before exec() would
    // have no effect.
    QTimer::singleShot(0, qApp, [&app] { GetParam().take(app); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(app.shutdownRoad().finished());
    EXPECT_FALSE(app.mainWindow()->isVisible());
    EXPECT_FALSE(QDir(temp).exists());
}

// SIGTERM is raised in the test process itself, so that case relies on the program having
// installed a handler: the default action would end the whole test run.
INSTANTIATE_TEST_SUITE_P(
    Exits, EveryExit,
    ::testing::Values(Exit{"TrayExit",
                           [](ovanta::app::Application& app) {
                               app.runTrayCommand({QStringLiteral("Exit"), ovanta::core::TrayCommand::Exit});
                           }},
                      Exit{"SessionEnd", [](ovanta::app::Application& app) { app.endSession(); }},
                      Exit{"Sigterm", [](ovanta::app::Application&) { std::raise(SIGTERM); }},
                      Exit{"QuitFromElsewhere", [](ovanta::app::Application&) { QCoreApplication::quit(); }}),
    [](const ::testing::TestParamInfo<Exit>& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, AnotherStartHandsItsCommandOver) {
    ovanta::app::Application first;
    ASSERT_EQ(first.start(), std::nullopt);
    EXPECT_TRUE(QDir(dataPath(QStringLiteral("Nimbal Software/Tolvane_Data/Clip_Data"))).exists());
    EXPECT_EQ(first.state().DataFolder, dataPath(QStringLiteral("Nimbal Software/Tolvane_Data/")));

    // The command is only looked at: carried out at once, it would paste (and say that slot 12
    // is empty) before the test could see it.
    QStringList posted;
    first.inbox().onPosted = [&posted](const QString& command) { posted.append(command); };

    ovanta::app::Application second;
    // The second start ends with exit code 0 and makes no window; its arguments "A" and "12" reach
    // the first program joined as "A12".
    EXPECT_EQ(second.start({QStringLiteral("A"), QStringLiteral("12")}), 0);
    EXPECT_EQ(second.mainWindow(), nullptr);

    // Both programs share this thread, so the first receives the command only while events are
    // processed here, for 3 seconds at most.
    const QDeadlineTimer deadline(3000);
    while (!first.inbox().HasPendingCommand() && !deadline.hasExpired()) QApplication::processEvents();
    // Comparing with a list of one also fails if the command is posted twice.
    EXPECT_EQ(posted, QStringList{QStringLiteral("A12")});
    EXPECT_EQ(first.inbox().TakePendingCommand(), QStringLiteral("A12"));
}

TEST_F(ApplicationTest, AnEmergencyExitEndsThroughTheRoadWithAnErrorAndWritesNothingMore) {
    ovanta::app::Application app;
    ASSERT_EQ(app.start(), std::nullopt);
    QWidget* window = app.mainWindow();
    // Unlike the other exits, this one makes exec() return 1.
    QTimer::singleShot(0, window, [&app] { app.fileLayer().TakeEmergencyExit(); });
    EXPECT_EQ(QApplication::exec(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(app.state().EmergencyExit);
    EXPECT_TRUE(app.shutdownRoad().finished());
    // The file layer outlives the loop and must now refuse writes; the return value and the disk
    // are both checked.
    EXPECT_FALSE(
        app.fileLayer().WriteDataFile(app.state().ClipDataFolder + QStringLiteral("After.dat"), "x"));
    EXPECT_FALSE(QFile::exists(app.state().ClipDataFolder + QStringLiteral("After.dat")));
}

TEST(Application, QtScalingIsOffSoTheProgramsOwnScaleIsTheOnlyOne) {
    // Set first so that the check for an empty variable below proves a removal.
    qputenv("QT_SCALE_FACTOR", "2");
    ovanta::app::prepareQtEnvironment();
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"));
}

}  // namespace
