// The preview under X with a window manager, in the manual mode: dragged by its title strip
// with xdotool, its place goes into "Views.dat" and "Views3.dat", and a preview made again from
// those files stands at the same place.
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/formats/view_records.h"
#include "core/look/look_fixture.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "core/store/view_store.h"
#include "main_window/preview.h"
#include "main_window/preview_window.h"
#include "platform/linux/linux_file_system.h"
#include "support/desktop_programs.h"

namespace ovanta::main_window {
namespace {

using testing::waitUntil;
using testing::xdotool;

// The pointer is always over the grid of a main window at the top left.
class GridHost : public PreviewHost {
public:
    std::optional<core::TwipsBox> MainWindowBox() override { return core::TwipsBox{0, 0, 6000, 6000}; }
    double MainChromeHeight() override { return 1000; }
    int VisibleColumns() override { return 2; }
    bool PointerOverGrid(QPoint) override { return true; }
    bool MenuOpen() override { return false; }
    QString CellCaption(core::CellRef) override { return {}; }
    int LastSlotIndex() override { return -1; }
    void SetCellCaption(core::CellRef, const QString&) override {}
    void PaintShownCell(core::CellRef) override {}
    void RestoreMarkedCell() override {}
    void HideCellButtons() override {}
    void RequestTip(const core::TipRequest&) override {}
};

// SaveView as the main window's view keeper does it, the window's own place unchanged.
class FileViewSaver : public core::ViewSaverPort {
public:
    FileViewSaver(platform::FileSystem& files, core::AppState& state) : files_(files), state_(state) {}
    void SaveView() override {
        const core::ViewRecord& v = state_.Views.CurrentView;
        core::MainWindowPlacement window;
        window.Top = v.Top;
        window.Left = v.Left;
        window.Height = v.Height;
        window.Width = v.Width;
        core::SaveView(files_, state_.DataFolder, state_.Views, window, state_.Settings.Record.CurrentView);
    }

private:
    platform::FileSystem& files_;
    core::AppState& state_;
};

// One run of the preview on the data folder.
struct PreviewRun {
    PreviewRun(testing::LookFixture& fixture, const QString& dataFolder, const core::ViewRecord& view)
        : look(fixture) {
        state.DataFolder = dataFolder;
        state.Settings = core::loadSettingsBytes({}).state;
        state.Views.CurrentView = view;
        look.env.pointerPosition = [] { return QCursor::pos(); };
        look.env.leftButtonDown = [] { return QGuiApplication::mouseButtons() & Qt::LeftButton; };
        preview.LoadPreview();
        preview.SetHoverTimerEnabled(core::GridWindow::Main, true);
    }
    Viewer& window() { return *preview.window(); }

    testing::LookFixture& look;
    core::AppState state;
    platform::LinuxFileSystem files;
    FileViewSaver saver{files, state};
    GridHost host;
    QString picked;
    Preview preview{state, look.env, files, saver, host, picked, [] { return PreviewClipFolders{}; }};
};

TEST(PreviewPlaceOnX11, ADraggedManualPreviewComesBackAtItsPlace) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dataFolder = dir.path() + QLatin1Char('/');
    testing::LookFixture look;
    core::ViewRecord view;
    view.Left = view.Top = 0;
    view.Width = view.Height = 6000;
    view.Viewer = 3;
    view.ViewerLeft = 300 * 15;
    view.ViewerTop = 200 * 15;

    QPoint dropped;
    {
        PreviewRun first(look, dataFolder, view);
        ASSERT_TRUE(waitUntil([&] { return first.window().isVisible(); }, 3000))
            << "the preview is not shown";
        ASSERT_TRUE(waitUntil([&] { return first.window().geometry().topLeft() == QPoint(300, 200); }, 3000))
            << "shown at " << first.window().x() << "," << first.window().y();
        const QString id = QString::number(first.window().winId());
        xdotool({"mousemove", "--window", id, "60", "10"});
        xdotool({"mousedown", "1"});
        waitUntil([] { return false; }, 200);
        for (int step = 1; step <= 5; ++step) {
            xdotool({"mousemove", QString::number(360 + 30 * step), QString::number(210 + 20 * step)});
            waitUntil([] { return false; }, 60);
        }
        xdotool({"mouseup", "1"});
        ASSERT_TRUE(waitUntil([&] { return first.window().geometry().topLeft() != QPoint(300, 200); }, 3000))
            << "the window manager did not move the preview";
        // The window manager's last moves of the drag can still be on their way: the place that
        // counts is where the window rests.
        QPoint seen = first.window().geometry().topLeft();
        int quietTicks = 0;
        waitUntil(
            [&] {
                waitUntil([] { return false; }, 100);
                const QPoint now = first.window().geometry().topLeft();
                quietTicks = now == seen ? quietTicks + 1 : 0;
                seen = now;
                return quietTicks >= 3;
            },
            5000);
        dropped = seen;
        ASSERT_TRUE(waitUntil(
            [&] {
                return first.state.Views.CurrentView.ViewerLeft == dropped.x() * 15 &&
                       first.state.Views.CurrentView.ViewerTop == dropped.y() * 15;
            },
            3000))
            << "stored " << first.state.Views.CurrentView.ViewerLeft / 15 << ","
            << first.state.Views.CurrentView.ViewerTop / 15 << ", resting at " << dropped.x() << "," << dropped.y();
    }

    QFile views(dataFolder + QStringLiteral("Views.dat"));
    ASSERT_TRUE(views.open(QIODevice::ReadOnly));
    const core::ViewRecord stored = core::readViewRecord(views.readAll(), 0);
    EXPECT_EQ(stored.ViewerLeft, dropped.x() * 15);
    EXPECT_EQ(stored.ViewerTop, dropped.y() * 15);
    QFile views3(dataFolder + QStringLiteral("Views3.dat"));
    ASSERT_TRUE(views3.open(QIODevice::ReadOnly));
    const core::ViewToggleMemory toggles = core::readViewToggleMemory(views3.readAll(), 0);
    EXPECT_EQ(toggles.ViewerLeft, dropped.x() * 15);
    EXPECT_EQ(toggles.ViewerTop, dropped.y() * 15);

    PreviewRun second(look, dataFolder, stored);
    ASSERT_TRUE(waitUntil([&] { return second.window().isVisible(); }, 3000));
    EXPECT_TRUE(waitUntil([&] { return second.window().geometry().topLeft() == dropped; }, 3000))
        << "the second run shows it at " << second.window().x() << "," << second.window().y();
}

}  // namespace
}  // namespace ovanta::main_window
