// The program under X with a window manager, on a desktop of two monitors side by side (the
// screen split in two by a monitor double): with the main window on the second monitor, the
// clip context menu opens at the pointer as that monitor's height allows, and its "Rename /
// Highlight" opens inside the main window, where the sheet cell's Rename stands.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/program.h"
#include "core/session/single_instance.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/data_folders.h"
#include "doubles/fake_screens.h"
#include "main_window/edit_window.h"
#include "main_window/rename_dialogs.h"
#include "menus_options/menuclips.h"
#include "platform/linux/linux_file_dialogs.h"
#include "platform/linux/linux_platform.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::windowGeometry;
using ovanta::testing::xdotool;
namespace item = main_window::clip_menu;

// The X screen is 1600 x 1000: the second monitor is its left half, the primary the top of its
// right half, too low for the menu to open downwards from the pointer there.
const QRect kSecond(0, 0, 800, 1000);
const QRect kPrimary(800, 0, 800, 600);
const int kPointerTop = 420, kPointerBottom = 520;

QString xWindow(const QWidget* window) {
    return QString::number(window->winId());
}

std::string text(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class DialogPlacesOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
        screens.setScreens({{kPrimary, true, 96.0, 1.0}, {kSecond, false, 96.0, 1.0}});
    }
    void TearDown() override {
        if (program && program->editWindow()) program->editWindow()->close();
    }

    void startProgram() {
        const platform::Platform& real = linuxPlatform->platform();
        platform_ = std::make_unique<platform::Platform>(
            platform::Platform{real.files, real.clock, real.clipboard, real.keyInjector, real.globalKeys,
                               real.windows, real.idleTime, real.processes, screens, real.tray, real.sound,
                               real.shell, real.messageBox, real.textMeasure, real.pointerEdges,
                               real.plannerTray});
        program = std::make_unique<app::Program>(*platform_, fileDialogs);
        core::StartUpEnvironment environment;
        environment.ProgramFolder = QCoreApplication::applicationDirPath();
        environment.HomeFolder = QDir::homePath();
        environment.AppDataFolder =
            core::appDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
        environment.RuntimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        ASSERT_EQ(program->start(environment,
                                 std::make_unique<core::LocalInstanceChannel>(environment.RuntimeFolder)),
                  std::nullopt);
        window = program->editWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    }

    ovanta::testing::ThrowawayHome home;
    ovanta::testing::FakeScreens screens;
    std::unique_ptr<platform::LinuxPlatform> linuxPlatform = platform::makeLinuxPlatform();
    platform::LinuxFileDialogs fileDialogs;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<app::Program> program;
    main_window::EditWindow* window = nullptr;
};

TEST_F(DialogPlacesOnX11, RenameFromTheContextMenuOpensInsideTheMainWindowOnTheSecondMonitor) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The welcome window puts the main window beside itself once, just after the start.
    waitUntil([] { return false; }, 1000);
    const QString main = xWindow(window);
    ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), main, QStringLiteral("60"), QStringLiteral("100")}));
    ASSERT_TRUE(xdotool({QStringLiteral("windowsize"), main, QStringLiteral("700"), QStringLiteral("760")}));
    ASSERT_TRUE(waitUntil([&] { return windowGeometry(main).topLeft() == QPoint(60, 100); }, 5000))
        << "the window manager did not move the main window";
    waitUntil([] { return false; }, 500);  // the size snaps to whole cells
    const QRect mainRect = windowGeometry(main);
    ASSERT_TRUE(kSecond.contains(mainRect)) << text(mainRect);

    // The leftmost sheet cell about half way down: its Rename stands 1,000 twips above the
    // cell, at the cell's left edge.
    std::optional<core::CellRef> found;
    int foundX = 0;
    for (int k = 0; k < core::kSheetCellCount; ++k) {
        const QPoint centre = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, k}));
        if (!mainRect.contains(centre) || centre.y() < kPointerTop || centre.y() > kPointerBottom) continue;
        if (!found || centre.x() < foundX) {
            found = core::CellRef{CellGrid::Sheet, k};
            foundX = centre.x();
        }
    }
    ASSERT_TRUE(found) << "no sheet cell half way down in " << text(mainRect);
    const core::CellRef cell = *found;
    const QPoint cellCentre = window->mapToGlobal(window->cellCentre(cell));
    const core::TwipsPoint cellInWindow = window->BackgroundOffset() + window->CellRect(cell).topLeft();
    const QPoint expected(mainRect.x() + core::twipsToPixel(cellInWindow.X),
                          std::max(mainRect.y() + core::twipsToPixel(cellInWindow.Y - 1000),
                                   mainRect.y() + core::twipsToPixel(120)));

    // The menu and the dialog are modal: what the user does in them runs from a timer.
    QRect menuRect, renameRect;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* rename = shownWindow<main_window::RenameDialog>(); rename && renameRect.isNull()) {
            renameRect = windowGeometry(xWindow(rename));
            rename->reject();
            return;
        }
        menus_options::Menuclips* menu = shownWindow<menus_options::Menuclips>();
        if (!menu || !menuRect.isNull()) return;
        menuRect = windowGeometry(xWindow(menu));
        QLabel* rename = menu->menu[item::Rename];
        movePointerTo(rename->mapToGlobal(rename->rect().center()));
        // The menu takes the mouse from its first tick on.
        QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    });
    watch.start();
    ASSERT_TRUE(movePointerTo(cellCentre));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    EXPECT_TRUE(waitUntil([&] { return !renameRect.isNull(); }, 8000)) << "Rename did not open";
    watch.stop();

    EXPECT_TRUE(kSecond.contains(menuRect)) << "the menu left the main window's monitor: " << text(menuRect);
    EXPECT_TRUE(menuRect.contains(cellCentre)) << "the menu is not at the pointer: " << text(menuRect);
    EXPECT_LT(cellCentre.y() - menuRect.top(), 20) << "the menu turned upwards: " << text(menuRect);
    EXPECT_TRUE(mainRect.contains(renameRect))
        << "Rename at " << text(renameRect) << ", the main window at " << text(mainRect);
    EXPECT_LE((renameRect.topLeft() - expected).manhattanLength(), 2)
        << "Rename at " << text(renameRect) << ", expected at " << expected.x() << "," << expected.y();
}

}  // namespace
