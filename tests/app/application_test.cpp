#include "app/application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/file_layer.h"
#include "core/instance_command.h"
#include "support/qt_printers.h"

namespace {

// Each test gets a home, data, config and runtime folder of its own.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        const QString root = home.path();
        QDir(root).mkpath(QStringLiteral("run"));
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/run")).toUtf8());
    }

    QString dataPath(const QString& relative) const {
        return home.path() + QStringLiteral("/data/") + relative;
    }

    QTemporaryDir home;
};

TEST_F(ApplicationTest, ShowsOneFramelessWindowTitledOvantaAndQuitsWithZeroOnClose) {
    ovanta::app::Application app;
    EXPECT_EQ(app.start(), std::nullopt);
    QWidget* window = app.mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ovanta"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));

    int topLevelsShown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) topLevelsShown += w->isVisible() ? 1 : 0;
    EXPECT_EQ(topLevelsShown, 1);

    QTimer::singleShot(0, window, [window] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ApplicationTest, TheFirstStartMakesTheDataFoldersAndAnotherStartHandsItsCommandOver) {
    ovanta::app::Application first;
    ASSERT_EQ(first.start(), std::nullopt);
    EXPECT_TRUE(QDir(dataPath(QStringLiteral("Nimbal Software/Tolvane_Data/Clip_Data"))).exists());
    EXPECT_EQ(first.state().DataFolder, dataPath(QStringLiteral("Nimbal Software/Tolvane_Data/")));

    ovanta::app::Application second;
    EXPECT_EQ(second.start({QStringLiteral("A"), QStringLiteral("12")}), 0);
    EXPECT_EQ(second.mainWindow(), nullptr);

    const QDeadlineTimer deadline(3000);
    while (!first.inbox().HasPendingCommand() && !deadline.hasExpired()) QApplication::processEvents();
    EXPECT_EQ(first.inbox().TakePendingCommand(), QStringLiteral("A12"));
}

TEST_F(ApplicationTest, AnEmergencyExitClosesTheMainWindowAndEndsTheEventLoopWithAnError) {
    ovanta::app::Application app;
    ASSERT_EQ(app.start(), std::nullopt);
    QWidget* window = app.mainWindow();
    QTimer::singleShot(0, window, [&app] { app.fileLayer().TakeEmergencyExit(); });
    EXPECT_EQ(QApplication::exec(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(app.state().EmergencyExit);
    EXPECT_FALSE(
        app.fileLayer().WriteDataFile(app.state().ClipDataFolder + QStringLiteral("After.dat"), "x"));
    EXPECT_FALSE(QFile::exists(app.state().ClipDataFolder + QStringLiteral("After.dat")));
}

TEST(Application, QtScalingIsOffSoTheProgramsOwnScaleIsTheOnlyOne) {
    qputenv("QT_SCALE_FACTOR", "2");
    ovanta::app::prepareQtEnvironment();
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"));
}

}  // namespace
