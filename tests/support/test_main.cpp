#include <QApplication>

#include <gtest/gtest.h>

#include "app/application.h"

// Every test binary has one QApplication, offscreen unless it runs under X.
int main(int argc, char** argv) {
#ifndef OVANTA_X11_TESTS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    ovanta::app::prepareQtEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
