// The real program under X with a window manager: the main window moved, resized and scrolled
// keeps that place, size and scroll in "Views.dat" through a SIGTERM, and the next start shows
// it there again.
#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

#include "core/formats/view_records.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::windowGeometry;
using ovanta::testing::xdotool;

// "StartMinimized" of "ClipNimbal.def", a 16-bit field at byte 19.
constexpr int kStartMinimizedOffset = 19;

class ViewPlaceOnX11 : public ovanta::testing::ProgramTest {
protected:
    // The main window: the program's visible window titled with the program's name alone.
    QString mainWindow() {
        return ovanta::testing::waitForVisibleWindow(program.processId(), QStringLiteral("^Ovanta$"), 15000);
    }

    core::ViewRecord storedView(int view = 0) const {
        QFile file(home.dataFolder() + QStringLiteral("Views.dat"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return core::readViewRecord(file.readAll(), qsizetype(view) * core::ViewRecord::kSize);
    }

    void endWithSigterm() {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(15000)) << "still running after SIGTERM";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        said += program.readAll();
    }

    // The next start shows the window rather than starting minimised.
    void startShown() {
        QFile file(home.dataFolder() + QStringLiteral("ClipNimbal.def"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(kStartMinimizedOffset));
        ASSERT_EQ(file.write(QByteArray(2, '\0')), 2);
    }

    QByteArray said;
};

TEST_F(ViewPlaceOnX11, TheMovedResizedAndScrolledWindowComesBackWhereItWasAfterASigterm) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString window = mainWindow();
    ASSERT_FALSE(window.isEmpty()) << "no main window shown";
    // The welcome window puts the main window beside itself once, just after the start.
    waitUntil([] { return false; }, 1000);

    xdotool({"windowmove", window, "240", "160"});
    xdotool({"windowsize", window, "420", "520"});
    ASSERT_TRUE(waitUntil([&] { return windowGeometry(window).topLeft() == QPoint(240, 160); }, 5000))
        << "the window manager did not move the window";
    waitUntil([] { return false; }, 500);  // the size snaps to whole cells

    // Two wheel notches over the grid scroll it six rows down; a click in the horizontal bar's
    // trough near its right end pages it right.
    const QRect placed = windowGeometry(window);
    xdotool({"mousemove", "--window", window, QString::number(placed.width() / 2),
             QString::number(placed.height() / 2)});
    xdotool({"click", "--repeat", "2", "--delay", "100", "5"});
    xdotool({"mousemove", "--window", window, QString::number(placed.width() - 4 - 20 - 30),
             QString::number(placed.height() - 4 - 10)});
    xdotool({"click", "1"});

    // The clipboard watcher stores the view within a tick of the change.
    ASSERT_TRUE(waitUntil(
        [&] {
            const core::ViewRecord v = storedView();
            return v.Left == 240 * 15 && v.Top == 160 * 15 && v.VScrollPos == 6 && v.HScrollPos > 0;
        },
        5000))
        << "Views.dat: left " << storedView().Left << " top " << storedView().Top << " scroll "
        << storedView().HScrollPos << "," << storedView().VScrollPos;
    const QRect before = windowGeometry(window);
    const qint16 column = storedView().HScrollPos;

    ASSERT_NO_FATAL_FAILURE(endWithSigterm());
    const core::ViewRecord stored = storedView();
    EXPECT_EQ(stored.Left, before.x() * 15);
    EXPECT_EQ(stored.Top, before.y() * 15);
    EXPECT_EQ(stored.Width, before.width() * 15);
    EXPECT_EQ(stored.Height, before.height() * 15);
    EXPECT_EQ(stored.VScrollPos, 6);
    EXPECT_EQ(stored.HScrollPos, column);
    EXPECT_NE(before.size(), QSize(337, 455)) << "the window kept its first size";

    ASSERT_NO_FATAL_FAILURE(startShown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString again = mainWindow();
    ASSERT_FALSE(again.isEmpty()) << "no main window at the second start";
    EXPECT_TRUE(waitUntil([&] { return windowGeometry(again) == before; }, 5000))
        << "at the second start: " << ::testing::PrintToString(windowGeometry(again)) << " for "
        << ::testing::PrintToString(before);
    // Two more ticks: a window that came back elsewhere, or with another horizontal scroll,
    // would be stored so.
    waitUntil([] { return false; }, 2500);
    EXPECT_EQ(storedView().HScrollPos, column) << "the horizontal scroll came back";
    EXPECT_EQ(storedView().Left, before.x() * 15);
    EXPECT_EQ(storedView().Width, before.width() * 15);
}

}  // namespace
