/*
 * Prepares the process, settings and look for tools that draw windows on their own, and saves
 * pictures in two ways. saveShown has the widget draw itself, so windows lying over it are not in
 * the picture. saveScreenArea copies the screen's pixels and so needs the window already shown and
 * painted there.
 */
#include "screen_shots.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

#include "core/session/monitor_watch.h"
#include "core/store/settings_store.h"

namespace ovanta::tools {

namespace {

// The default settings and the screens' monitors, ready before the look reads them.
core::AppState defaultState(platform::Screens& screens) {
    core::AppState state;
    state.Settings = core::loadSettingsBytes({}).state;
    core::RebuildFromScreens(state.Monitors, screens);
    state.Monitors.LoadMonitorScales({});
    return state;
}

}  // namespace

platform::MessageAnswer PrintedMessages::show(const QString& text, platform::MessageStyle) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return platform::MessageAnswer::Ok;
}

QString screensFolder(int argc, char* argv[]) {
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
}

// Members are built in the header's order: qapp first, which takes Qt's own options out of argc
// and argv, then the folder from what is left, then the parts that state and env are made from.
// With "-platform xcb out" the folder is "out".
WindowShots::WindowShots(int& argc, char* argv[], ProgramPictures pictures)
    : qapp(argc, argv),
      folder(screensFolder(argc, argv)),
      state(defaultState(screens)),
      env({messages, sound, measure}, state.Settings.Record, state.Monitors,
          pictures == ProgramPictures::BesideTool ? QCoreApplication::applicationDirPath() : QString()) {
    QDir().mkpath(folder);
    env.pointerPosition = [] { return QPoint(0, 0); };
    env.leftButtonDown = [] { return false; };
}

void saveShown(QWidget& window, const QString& folder, const QString& name) {
    window.show();
    window.raise();
    // Handling one event can post others, as layout leads to painting, so the queue is run several
    // times. processEvents does not wait for events still to come.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    if (!window.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

bool saveScreenArea(const QRect& area, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!QGuiApplication::primaryScreen()
             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
             .save(path))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace ovanta::tools
