// The program's tray icon under X with a window manager and Debian's trayer as the tray host:
// a click on the icon hides and shows the main window, a right click opens the popup with the
// views' names, the item of view 3 switches the view and "Exit" ends the program with its slot
// files as they were.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/session/shutdown.h"
#include "core/session/tray_icon.h"
#include "core/store/view_names.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "tray_x11_steps.h"

namespace {

using namespace ovanta;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;
using ovanta::testing::xdotoolOutput;

QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) files.insert(path, file.readAll());
    }
    return files;
}

class TrayOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    ovanta::testing::TrayHost tray;
};

TEST_F(TrayOnX11, TheIconTogglesTheWindowAndItsPopupNamesTheViewsSwitchesThemAndExits) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) GTEST_SKIP() << "trayer is not installed";
    ASSERT_NO_FATAL_FAILURE(tray.start());

    QByteArray names = core::defaultViewNamesFile();
    names.replace(2 * core::kViewNameRecordSize, core::kViewNameRecordSize,
                  QByteArray("View 3: Tray").leftJustified(core::kViewNameRecordSize, ' '));
    {
        QFile file(home.dataFolder() + QString::fromLatin1(core::kViewNamesFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(names), names.size());
    }
    const int emptyWidth = tray.panelWidth();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(waitUntil([&] { return tray.panelWidth() >= emptyWidth + 16; }, 5000))
        << "the icon was not docked: shown " << program->trayIcon().isShown() << ", available "
        << program->trayIcon().isAvailable() << ", panel " << tray.panelWidth();

    // A click minimises the window in front, the next one brings it back.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
    ASSERT_TRUE(tray.clickIcon("1"));
    EXPECT_TRUE(waitUntil([&] { return window->isMinimized() || !window->isVisible(); }, 3000)) << "not hidden";
    pause(core::TrayIcon::kClickGuardMs + 100);
    ASSERT_TRUE(tray.clickIcon("1"));
    EXPECT_TRUE(waitUntil([&] { return window->isVisible() && !window->isMinimized(); }, 3000)) << "not shown";

    // The popup names views 1 to 8 from the file; view 3's item switches to it.
    pause(core::TrayIcon::kClickGuardMs + 100);
    {
        ovanta::testing::PopupPick pick(QStringLiteral("View 3: Tray"));
        ASSERT_TRUE(tray.clickIcon("3"));
        EXPECT_TRUE(waitUntil([&] { return program->state().Settings.Record.CurrentView == 2; }, 5000))
            << pick.items().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(pick.picked());
        EXPECT_EQ(pick.items().mid(0, 8), core::viewNamesFromFile(names).mid(0, 8));
        EXPECT_TRUE(pick.items().contains(QStringLiteral("Exit")));
        EXPECT_TRUE(waitUntil([&] { return window->caption().contains(QStringLiteral("View 3: Tray")); }, 3000))
            << window->caption().toStdString();
    }

    // "Exit" ends the program cleanly and leaves the slot files as they were.
    {
        const std::unique_ptr<QProcess> copy = ovanta::testing::startXclipCopy("tray exit text");
        const QString slotsFolder = clipData() + QStringLiteral("/Clips");
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const QByteArray& bytes : filesUnder(slotsFolder))
                    if (bytes.contains("tray exit text")) return true;
                return false;
            },
            5000))
            << "the copy was not captured";
        pause(300);
        const QMap<QString, QByteArray> before = filesUnder(slotsFolder);
        pause(core::TrayIcon::kClickGuardMs + 100);
        ovanta::testing::PopupPick pick(QStringLiteral("Exit"));
        // The program ends by leaving its event loop, so the click comes from inside it.
        bool clicked = false;
        QTimer::singleShot(0, qApp, [&] { clicked = tray.clickIcon("3"); });
        // The limit goes with this block: left running, it would end a later test's event loops.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        limit.start(20000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(pick.picked());
        EXPECT_TRUE(program->shutdownRoad().finished());
        window = nullptr;
        EXPECT_EQ(filesUnder(slotsFolder), before);
    }
}

}  // namespace
