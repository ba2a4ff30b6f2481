// The real program on a temporary data folder, under X with a window manager, while the user
// works in another program: it sleeps between the watcher's ticks, and the screen edge still
// answers the pointer when edge activation is on.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <gtest/gtest.h>

#include "core/formats/view_records.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

constexpr int kTwoTicksMs = 2500;
// Long enough to average over many ticks, short enough for every run of the tests.
constexpr int kMeasuredMs = 20000;
constexpr double kMostWakeUpsPerSecond = 2.0;

// The times the program's threads went to sleep of their own accord, all threads together.
qint64 voluntarySwitches(qint64 pid) {
    qint64 total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + "/" + task + "/status");
        if (!status.open(QIODevice::ReadOnly)) continue;  // the thread has ended meanwhile
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return total;
}

class OvantaIdle : public ovanta::testing::ProgramTest {
protected:
    void writeSettings(bool topEdge) {
        core::SettingsState settings = core::loadSettingsBytes({}).state;
        settings.Record.EdgeTop = topEdge ? 1 : 0;
        const QString path = home.dataFolder() + core::kSettingsFileName;
        ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
        QSaveFile file(path);
        const QByteArray bytes = core::settingsBytesForSave(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit());
    }

    // A caption of the menu strip flashes twice a second while a standing mode is in force, and a
    // view kept on top is one: the quiet idle is that of a view with nothing in force.
    void writeFirstViewNotOnTop() {
        core::MonitorInfo screen;
        screen.Width = screen.Right = 1600 * 15;
        screen.Height = screen.Bottom = 1000 * 15;
        screen.IsPrimary = -1;
        QByteArray views = core::defaultViewsFile(screen);
        core::ViewRecord first = core::readViewRecord(views, 0);
        first.OnTop = 0;
        const QByteArray record = core::writeViewRecord(first);
        views.replace(0, record.size(), record);
        QSaveFile file(home.dataFolder() + QLatin1String(core::kViewsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(views) == views.size() && file.commit());
    }

    // The program, then the editor the user works in, in front.
    void startWithEditor() {
        startProgram();
        pause(500);
        ASSERT_TRUE(editor.start());
        ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == editor.window(); }));
        pause(kTwoTicksMs);
    }

    // What the program has said so far.
    QByteArray said() {
        output += program.readAll();
        return output;
    }

    platform::LinuxWindowSystem windows;
    QByteArray output;
    X11Receiver editor{QStringLiteral("Editor")};
};

TEST_F(OvantaIdle, WithEdgeActivationOffItWakesAtMostTwiceASecond) {
    ASSERT_NO_FATAL_FAILURE(writeSettings(false));
    ASSERT_NO_FATAL_FAILURE(writeFirstViewNotOnTop());
    ASSERT_NO_FATAL_FAILURE(startWithEditor());
    const qint64 pid = program.processId();
    const qint64 before = voluntarySwitches(pid);
    pause(kMeasuredMs);
    const qint64 after = voluntarySwitches(pid);
    ASSERT_EQ(windows.foregroundWindow(), editor.window()) << "the editor stayed in front";
    const double perSecond = double(after - before) * 1000.0 / kMeasuredMs;
    EXPECT_LE(perSecond, kMostWakeUpsPerSecond)
        << (after - before) << " wake-ups in " << kMeasuredMs << " ms";
}

// The pointer is moved as a mouse moves it (XTest motion, which the display reports as raw
// motion), not warped.
TEST_F(OvantaIdle, WithTheTopEdgeOnThePointerThereBringsTheTab) {
    ASSERT_NO_FATAL_FAILURE(writeSettings(true));
    platform::LinuxKeyInjector mouse;
    ASSERT_TRUE(mouse.moveMouse(QPoint(300, 200)));
    ASSERT_NO_FATAL_FAILURE(startWithEditor());
    // The tab's window, found on the screen by its name.
    const auto tabShown = [] {
        return !ovanta::testing::xdotoolOutput({"search", "--onlyvisible", "--name", "^EdgeForm$"})
                    .trimmed()
                    .isEmpty();
    };
    ASSERT_TRUE(mouse.moveMouse(QPoint(320, 220)));
    pause(500);
    EXPECT_FALSE(tabShown()) << said().constData();
    ASSERT_TRUE(mouse.moveMouse(QPoint(300, 0)));
    EXPECT_TRUE(waitUntil(tabShown, kTwoTicksMs)) << said().constData();
}

}  // namespace
