#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include "platform/window_system.h"

namespace ovanta::testing {

// Runs the test receiver program (one window with a text box) for an X11 test.
class X11Receiver {
public:
    // A form: two one-line fields, Tab going from the first to the second. A picture box: its
    // text is the size of the picture Ctrl+V pasted ("320x240").
    enum class Fields { One, Form, Picture };
    explicit X11Receiver(const QString& title, Fields fields = Fields::One);
    ~X11Receiver();
    X11Receiver(const X11Receiver&) = delete;
    X11Receiver& operator=(const X11Receiver&) = delete;

    // Starts it and waits until its window is shown; false when it did not come up.
    bool start();
    platform::WindowId window() const { return window_; }
    qint64 processId() const { return process_.processId(); }

    // The text of its box, once it equals expected or the time is up (events keep running).
    QString waitForText(const QString& expected, int timeoutMs = 10000);
    QString text() const;
    // The form's second field.
    QString secondText() const;
    // Every key press the box got, one per line ("Ctrl+Alt+Q").
    QStringList keysSeen() const;

private:
    QString title_;
    Fields fields_;
    QTemporaryDir dir_;
    QProcess process_;
    platform::WindowId window_ = 0;
};

// Runs events until done() holds or the time is up; returns done().
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Brings the window forward as a user's click would, and runs events until the X server reports
// it in front; false when it is gone or not in front in time.
bool bringToFront(platform::WindowSystem& windows, platform::WindowId window, int timeoutMs = 2000);

// Runs events for the whole time.
inline void pause(int ms) {
    waitUntil([] { return false; }, ms);
}

}  // namespace ovanta::testing
