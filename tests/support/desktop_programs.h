#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "support/x11_receiver_process.h"  // waitUntil

class QProcess;

namespace ovanta::testing {

// Other desktop programs for the tests that run under X. Every wait keeps this program's
// events running, so it can answer the clipboard requests of the program it waits for.

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

// Runs the program to its end (or the timeout), feeding it `input`.
ProgramRun runWhileServing(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                           int timeoutMs = 10000);

// "xclip" copying `data` under `target` into the CLIPBOARD selection. It runs in the
// foreground until another program takes the selection; deleting the process ends it.
std::unique_ptr<QProcess> startXclipCopy(const QByteArray& data, const QString& target = "UTF8_STRING");

// What "xclip -o" reads from the CLIPBOARD selection under the target.
QByteArray xclipPaste(const QString& target = "UTF8_STRING");

// "xdotool" with the arguments: whether it succeeded, and what it printed (empty when it failed).
bool xdotool(const QStringList& arguments);
QByteArray xdotoolOutput(const QStringList& arguments);
// A chord by one xdotool, as fast as it types: the modifier held, the key pressed, and the
// modifier let go before the key (as "xdotool key ctrl+f" does, and many hands) or after it.
bool xdotoolChord(const QString& modifier, const QString& key, bool modifierFirst);

// The visible top-level windows of the process whose title matches the pattern (every title
// when it is empty), as xdotool names them.
QStringList visibleWindowsOf(qint64 pid, const QString& titlePattern = {});
// The first such window, waited for up to `timeoutMs`; empty when none came.
QString waitForVisibleWindow(qint64 pid, const QString& titlePattern, int timeoutMs);
// The window's frame as xdotool reports it; (-1, -1, -1, -1) when it cannot.
QRect windowGeometry(const QString& window);

}  // namespace ovanta::testing
