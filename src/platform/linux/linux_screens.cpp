#include "platform/linux/linux_screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace ovanta::platform {

LinuxScreens::LinuxScreens() {
    auto changed = [this] { ++changes_; };
    QObject::connect(qApp, &QGuiApplication::screenAdded, &context_, [this, changed](QScreen* screen) {
        watch(screen);
        changed();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &context_, changed);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &context_, changed);
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
}

LinuxScreens::~LinuxScreens() = default;

void LinuxScreens::watch(QScreen* screen) {
    auto changed = [this] { ++changes_; };
    QObject::connect(screen, &QScreen::geometryChanged, &context_, changed);
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &context_, changed);
}

QList<ScreenInfo> LinuxScreens::screens() {
    QList<ScreenInfo> result;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        result.append({screen->geometry(), screen == primary, screen->logicalDotsPerInchX(),
                       screen->devicePixelRatio()});
    }
    return result;
}

quint32 LinuxScreens::changeCount() const {
    return changes_;
}

}  // namespace ovanta::platform
