#pragma once

#include <QList>

#include "platform/screens.h"

namespace ovanta::testing {

// Monitors the test sets; each change moves changeCount on. Starts with one
// 1920 x 1080 primary monitor at 96 DPI.
class FakeScreens : public platform::Screens {
public:
    void setScreens(const QList<platform::ScreenInfo>& screens) {
        screens_ = screens;
        ++changes_;
    }

    QList<platform::ScreenInfo> screens() override { return screens_; }
    quint32 changeCount() const override { return changes_; }

private:
    QList<platform::ScreenInfo> screens_{{QRect(0, 0, 1920, 1080), true, 96.0, 1.0}};
    quint32 changes_ = 0;
};

}  // namespace ovanta::testing
