#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

#include "core/ports/port_types.h"

class QLabel;
class QTimer;

namespace ovanta::platform {
struct Platform;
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

// A colour as records hold it (0x00BBGGRR).
QColor colorFromRef(ColorRef color);

// The address of the short "Getting Started" video.
extern const QString kGettingStartedAddress;

// A frameless window's title strip: the title in the header colours; it drags its window.
class TitleStrip : public QWidget {
    Q_OBJECT
public:
    TitleStrip(const QString& title, ColorRef back, ColorRef text, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The welcome window of the first run (`NewUser`), shown beside the main window.
class NewUser : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString title;
        ColorRef headerBack = 0x74747A;
        ColorRef headerText = 0xFFFFFF;
        QRect monitor;  // CurrentMonitor in pixels
    };

    // startupDone tells when the main window has finished loading; mainWindow is the window to
    // stand beside.
    NewUser(const Look& look, platform::Platform& platform, QWidget* mainWindow,
            std::function<bool()> startupDone, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Timer1_Timer();

    platform::Platform& platform_;
    QWidget* mainWindow_;
    std::function<bool()> startupDone_;
    QRect monitor_;
    QTimer* timer1_ = nullptr;
    bool sounded_ = false;
};

// "Shutdown ?": the question of a close by the user. exec() answers Accepted for "Shut Down".
class ShutdownForm : public QDialog {
    Q_OBJECT
public:
    ShutdownForm(const QString& title, ColorRef headerBack, ColorRef headerText, platform::Platform& platform,
                 QWidget* parent = nullptr);

    // Places the window at the main window's top right corner (pixels).
    void placeBeside(const QRect& mainWindow, int monitorLeft);

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Platform& platform_;
    bool sounded_ = false;
};

}  // namespace ovanta::core
