#pragma once

#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>

#include "core/look/window_chrome.h"

namespace ovanta::platform {
class Shell;
}

namespace ovanta::core {

// The welcome window and the main window side by side: where each one's left edge goes.
struct SideBySide {
    int mainLeft = 0;
    int welcomeLeft = 0;

    bool operator==(const SideBySide&) const = default;
};
// Both windows centred together across the monitor (pixels), the welcome window on the right.
SideBySide welcomeBesideMain(const QRect& monitor, int mainWidth, int welcomeWidth);

// Where "Shutdown ?" stands: at the main window's top right corner, 120 twips in, never left of
// the monitor.
QPoint shutdownFormPosition(const QRect& mainWindow, const QSize& ownSize, int monitorLeft);

// The address of the short "Getting Started" video.
extern const QString kGettingStartedAddress;

// The welcome window of the first run (`NewUser`): modeless and on top, centred on the main
// window's monitor, then beside the main window once that has finished loading.
class NewUser : public FramedDialog {
    Q_OBJECT
public:
    // startupDone tells when the main window has finished loading; mainWindow is the window to
    // stand beside.
    NewUser(LookEnvironment& env, platform::Shell& shell, QWidget* mainWindow,
            std::function<bool()> startupDone, QWidget* parent = nullptr);

    QPushButton* WatchNowBtn = nullptr;  // "Watch Video Now"
    QPushButton* LaterBtn = nullptr;     // "Watch it later (Video Tutorials on the help menu)"

public slots:
    // Once the main window has finished loading, the two windows stand side by side.
    void standBesideMain();

private:
    QTimer* besideTimer_ = nullptr;
    platform::Shell& shell_;
    QPointer<QWidget> mainWindow_;
    std::function<bool()> startupDone_;
    MonitorInfo monitor_;
};

// "Shutdown ?": the question of a close by the user. exec() answers Accepted for "Shut Down".
class ShutdownForm : public FramedDialog {
    Q_OBJECT
public:
    // Laid out for the main window's monitor and placed at its top right corner (pixels).
    ShutdownForm(LookEnvironment& env, const QRect& mainWindow, QWidget* parent = nullptr);

    QPushButton* ShutDownBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace ovanta::core
