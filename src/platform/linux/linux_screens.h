#pragma once

#include <QObject>

#include "platform/screens.h"

class QScreen;

namespace ovanta::platform {

// Monitors as Qt sees them (QGuiApplication::screens()); needs the application object.
class LinuxScreens : public Screens {
public:
    LinuxScreens();
    ~LinuxScreens() override;

    QList<ScreenInfo> screens() override;
    quint32 changeCount() const override;

private:
    void watch(QScreen* screen);

    QObject context_;  // owns the connections
    quint32 changes_ = 0;
};

}  // namespace ovanta::platform
