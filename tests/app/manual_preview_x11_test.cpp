// The real program under X with a window manager, its preview in the manual mode: the preview
// that a hover brought up, dragged with xdotool, stands at the same place after a restart, and
// "Views.dat" holds that place.
#include <QFile>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "core/formats/view_records.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::windowGeometry;
using ovanta::testing::xdotool;

// "StartMinimized" of "ClipNimbal.def", a 16-bit field at byte 19.
constexpr int kStartMinimizedOffset = 19;
constexpr int kTwips = 15;

class ManualPreviewOnX11 : public ovanta::testing::ProgramTest {
protected:
    // The program's visible window with this title, empty when there is none within `ms`.
    QString visibleWindow(const QString& title, int ms) {
        return ovanta::testing::waitForVisibleWindow(program.processId(), title, ms);
    }

    QString viewsFile() const { return home.dataFolder() + QStringLiteral("Views.dat"); }

    core::ViewRecord storedView() const {
        QFile file(viewsFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return core::readViewRecord(file.readAll(), 0);
    }

    // The first view's preview in the manual mode at `place` (pixels), for the next start.
    void storeManualPlace(QPoint place) {
        QFile file(viewsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        core::ViewRecord view = core::readViewRecord(file.readAll(), 0);
        view.Viewer = 3;
        view.ViewerLeft = place.x() * kTwips;
        view.ViewerTop = place.y() * kTwips;
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(core::writeViewRecord(view)), core::ViewRecord::kSize);
    }

    void endWithSigterm() {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(15000)) << "still running after SIGTERM";
        EXPECT_EQ(program.exitCode(), 0);
    }

    void startShown() {
        QFile file(home.dataFolder() + QStringLiteral("ClipNimbal.def"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(kStartMinimizedOffset));
        ASSERT_EQ(file.write(QByteArray(2, '\0')), 2);
    }

    // The pointer swept across the main window's grid, which brings up the preview; the
    // preview's window once it is mapped.
    QString hoverForPreview(const QString& mainWindow) {
        const QRect main = windowGeometry(mainWindow);
        for (int round = 0; round < 3; ++round) {
            for (int step = 1; step < 10; ++step) {
                lastOverGrid_ = QPoint(main.width() * step / 10, main.height() / 2);
                xdotool({"mousemove", "--window", mainWindow, QString::number(lastOverGrid_.x()),
                         QString::number(lastOverGrid_.y())});
                const QString preview = visibleWindow(QStringLiteral("^Clip Preview$"), 100);
                if (!preview.isEmpty()) return preview;
            }
        }
        return visibleWindow(QStringLiteral("^Clip Preview$"), 1000);
    }

    // Where the sweep last put the pointer, in the main window.
    QPoint lastOverGrid_;
};

TEST_F(ManualPreviewOnX11, ADraggedPreviewStandsAtItsPlaceAfterARestart) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_FALSE(visibleWindow(QStringLiteral("^Ovanta$"), 15000).isEmpty()) << "no main window shown";
    ASSERT_NO_FATAL_FAILURE(endWithSigterm());
    ASSERT_NO_FATAL_FAILURE(storeManualPlace({500, 300}));
    ASSERT_NO_FATAL_FAILURE(startShown());

    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString main = visibleWindow(QStringLiteral("^Ovanta$"), 15000);
    ASSERT_FALSE(main.isEmpty()) << "no main window shown";
    waitUntil([] { return false; }, 1000);
    xdotool({"windowmove", main, "20", "20"});
    waitUntil([] { return false; }, 300);
    const QString preview = hoverForPreview(main);
    ASSERT_FALSE(preview.isEmpty()) << "no preview after the hover";
    ASSERT_TRUE(waitUntil([&] { return windowGeometry(preview).topLeft() == QPoint(500, 300); }, 3000))
        << "the preview is at " << ::testing::PrintToString(windowGeometry(preview));

    // Ctrl over the cell holds the preview where it is while the pointer goes over to it; then
    // it is dragged by its title strip.
    xdotool({"keydown", "ctrl"});
    xdotool({"mousemove", "--window", main, QString::number(lastOverGrid_.x() + 2),
             QString::number(lastOverGrid_.y())});
    waitUntil([] { return false; }, 400);
    xdotool({"mousemove", "--window", preview, "60", "10"});
    xdotool({"mousedown", "1"});
    waitUntil([] { return false; }, 200);
    for (int step = 1; step <= 5; ++step) {
        xdotool({"mousemove", QString::number(560 + 30 * step), QString::number(310 + 20 * step)});
        waitUntil([] { return false; }, 60);
    }
    xdotool({"mouseup", "1"});
    xdotool({"keyup", "ctrl"});
    ASSERT_TRUE(waitUntil([&] { return windowGeometry(preview).topLeft() != QPoint(500, 300); }, 3000))
        << "the window manager did not move the preview";
    const QPoint dropped = windowGeometry(preview).topLeft();
    ASSERT_TRUE(waitUntil([&] { return storedView().ViewerLeft == dropped.x() * kTwips; }, 5000))
        << "Views.dat: " << storedView().ViewerLeft << "," << storedView().ViewerTop << " for "
        << dropped.x() * kTwips << "," << dropped.y() * kTwips;
    EXPECT_EQ(storedView().ViewerTop, dropped.y() * kTwips);

    ASSERT_NO_FATAL_FAILURE(endWithSigterm());
    EXPECT_EQ(storedView().Viewer, 3);
    EXPECT_EQ(storedView().ViewerLeft, dropped.x() * kTwips);
    EXPECT_EQ(storedView().ViewerTop, dropped.y() * kTwips);

    ASSERT_NO_FATAL_FAILURE(startShown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString again = visibleWindow(QStringLiteral("^Ovanta$"), 15000);
    ASSERT_FALSE(again.isEmpty()) << "no main window at the second start";
    waitUntil([] { return false; }, 1000);
    const QString previewAgain = hoverForPreview(again);
    ASSERT_FALSE(previewAgain.isEmpty()) << "no preview after the hover at the second start";
    EXPECT_TRUE(waitUntil([&] { return windowGeometry(previewAgain).topLeft() == dropped; }, 3000))
        << "at the second start: " << ::testing::PrintToString(windowGeometry(previewAgain)) << " for "
        << ::testing::PrintToString(dropped);
    ASSERT_NO_FATAL_FAILURE(endWithSigterm());
}

}  // namespace
