// The real program under X with a window manager: a message of the program opens in its own
// frameless box, centred on the monitor of the main window (the primary one before a window of
// the program was in front), and a key closes it.
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"

namespace {

using ovanta::testing::runWhileServing;
using ovanta::testing::waitUntil;

// Two ticks of the clipboard watcher, and a little more.
constexpr int kTwoTicksMs = 2500;

// What the program printed; empty when it failed.
QString run(const QString& program, const QStringList& arguments) {
    const ovanta::testing::ProgramRun done = runWhileServing(program, arguments);
    return done.exitCode == 0 ? QString::fromLocal8Bit(done.output) : QString();
}

bool succeeds(const QString& program, const QStringList& arguments) {
    return runWhileServing(program, arguments).exitCode == 0;
}

std::string describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// The visible windows of the process titled exactly `title`.
QList<quint64> windowsTitled(qint64 pid, const QString& title) {
    QList<quint64> ids;
    for (const QString& window :
         ovanta::testing::visibleWindowsOf(pid, "^" + QRegularExpression::escape(title) + "$"))
        ids.append(window.toULongLong());
    return ids;
}

QRect geometryOf(quint64 window) {
    return ovanta::testing::windowGeometry(QString::number(window));
}

// The window asks the window manager for no decorations (the third value of the Motif hints).
bool frameless(quint64 window) {
    const QString hints = run("xprop", {"-id", QString::number(window), "_MOTIF_WM_HINTS"});
    const qsizetype equals = hints.indexOf('=');
    if (equals < 0) return false;
    const QStringList values = hints.mid(equals + 1).split(',');
    bool ok = false;
    return values.size() >= 3 && values[2].trimmed().toUInt(&ok, 0) == 0 && ok;
}

class OvantaMessages : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        // The second instance finds the first through this home.
        home.enter();
    }

    // The program's main window, once it is mapped.
    quint64 mainWindow() {
        quint64 main = 0;
        waitUntil(
            [&] {
                const QList<quint64> found = windowsTitled(program.processId(), "Ovanta");
                main = found.size() == 1 ? found[0] : 0;
                return main != 0;
            },
            10000);
        return main;
    }

    // The box beside the main window; 0 when none opens.
    quint64 messageBox(quint64 main) {
        quint64 box = 0;
        waitUntil(
            [&] {
                for (const quint64 window : windowsTitled(program.processId(), "Ovanta"))
                    if (window != main) box = window;
                return box != 0;
            },
            10000);
        return box;
    }

    // OK has the focus: Return closes the box and the program goes on.
    void closeWithReturn(quint64 box) {
        ASSERT_TRUE(succeeds("xdotool", {"windowactivate", "--sync", QString::number(box)}));
        ASSERT_TRUE(succeeds("xdotool", {"key", "--clearmodifiers", "Return"}));
        EXPECT_TRUE(
            waitUntil([&] { return !windowsTitled(program.processId(), "Ovanta").contains(box); }, 5000))
            << "the box is still open";
        EXPECT_EQ(program.state(), QProcess::Running);
    }
};

TEST_F(OvantaMessages, AnIdentifierThatNamesNoClipIsAnsweredInTheOwnBoxOnTheMainWindowsMonitor) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const quint64 main = mainWindow();
    ASSERT_NE(main, 0u) << "no main window";
    // The user works in the main window: the watcher learns its monitor.
    ASSERT_TRUE(succeeds("xdotool", {"windowactivate", "--sync", QString::number(main)}));
    waitUntil([] { return false; }, kTwoTicksMs);

    const ovanta::testing::ProgramRun second = runWhileServing(programFile(), {"Z99"}, {}, 20000);
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0);

    const quint64 box = messageBox(main);
    ASSERT_NE(box, 0u) << "no message box";
    EXPECT_TRUE(frameless(box)) << "the desktop's framed box stood in";
    EXPECT_TRUE(run("xprop", {"-id", QString::number(box), "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE"));

    const QRect mainRect = geometryOf(main);
    const QRect boxRect = geometryOf(box);
    QScreen* screen = QGuiApplication::screenAt(mainRect.center());
    ASSERT_NE(screen, nullptr);
    const QRect monitor = screen->geometry();
    EXPECT_TRUE(monitor.contains(boxRect)) << describe(boxRect) << " on " << describe(monitor);
    EXPECT_LE(std::abs(boxRect.center().x() - monitor.center().x()), 1)
        << describe(boxRect) << " on " << describe(monitor);
    EXPECT_LE(std::abs(boxRect.center().y() - monitor.center().y()), 1)
        << describe(boxRect) << " on " << describe(monitor);

    closeWithReturn(box);
}

TEST_F(OvantaMessages, BeforeAnyWindowOfTheProgramWasInFrontTheBoxIsStillItsOwn) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NE(mainWindow(), 0u) << "no main window";
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(15000));
    ASSERT_EQ(program.exitCode(), 0);
    // A later start begins minimised: nothing of the program is in front when the message comes.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    waitUntil([] { return false; }, kTwoTicksMs);
    ASSERT_TRUE(windowsTitled(program.processId(), "Ovanta").isEmpty()) << "the main window is shown";

    const ovanta::testing::ProgramRun second = runWhileServing(programFile(), {"Z99"}, {}, 20000);
    ASSERT_TRUE(second.finished);
    const quint64 box = messageBox(0);
    ASSERT_NE(box, 0u) << "no message box";
    EXPECT_TRUE(frameless(box)) << "the desktop's framed box stood in";
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    const QRect boxRect = geometryOf(box);
    EXPECT_LE((boxRect.center() - monitor.center()).manhattanLength(), 2)
        << describe(boxRect) << " on " << describe(monitor);
    closeWithReturn(box);
}

TEST_F(OvantaMessages, ADamagedClipIsAnsweredWithABoxInsteadOfPastingNothing) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const qint64 pid = program.processId();
    ASSERT_TRUE(waitUntil([&] { return windowsTitled(pid, "Ovanta").size() == 1; }, 10000))
        << "no main window";
    const QList<quint64> main = windowsTitled(pid, "Ovanta");
    const std::unique_ptr<QProcess> copier = ovanta::testing::startXclipCopy("will be damaged");
    const QString slot = home.dataFolder() + "Clip_Data/Clips/Clip0.img";
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(slot); }, 2 * kTwoTicksMs))
        << "the copy was not captured";
    waitUntil([] { return false; }, 500);

    // A format list whose one block claims 4,000 bytes of the six that follow.
    QFile damaged(slot);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray::fromHex("ffffffff010000000d00000000000000a00f00006100620000000000"));
    damaged.close();

    const ovanta::testing::ProgramRun second = runWhileServing(programFile(), {"Z1"}, {}, 20000);
    ASSERT_TRUE(second.finished);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QList<quint64> now = windowsTitled(pid, "Ovanta");
            return now.size() == 2 && now.contains(main.value(0));
        },
        10000))
        << "the damaged clip pasted nothing without a word";
    EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace
