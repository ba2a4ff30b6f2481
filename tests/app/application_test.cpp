#include "app/application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Application, ShowsOneFramelessWindowTitledOvantaAndQuitsWithZeroOnClose) {
    ovanta::app::Application app;
    app.start();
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

TEST(Application, QtScalingIsOffSoTheProgramsOwnScaleIsTheOnlyOne) {
    qputenv("QT_SCALE_FACTOR", "2");
    ovanta::app::prepareQtEnvironment();
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"));
}

}  // namespace
