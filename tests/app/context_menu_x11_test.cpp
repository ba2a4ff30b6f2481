// The program under X with a window manager: a right click on a filled cell opens the clip
// context menu, and its "Paste in Upper Case" pastes the clip upper-cased into the program the
// user worked in.
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "menus_options/menuclips.h"
#include "platform/linux/linux_window_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;
namespace item = main_window::clip_menu;

bool moveTo(QPoint at) {
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

menus_options::Menuclips* openMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<menus_options::Menuclips*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

class ContextMenuOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(ContextMenuOnX11, ARightClickOpensTheMenuAndPasteInUpperCasePastesIntoTheTarget) {
    platform::LinuxWindowSystem windows;
    X11Receiver receiver(QStringLiteral("Ovanta menu paste target"));
    ASSERT_TRUE(receiver.start());

    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));

    ASSERT_TRUE(windows.activateWindow(receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return program.state().TargetWindow == receiver.window(); }, 5000))
        << "the receiver did not become the paste target";
    auto copier = startXclipCopy("menu paste text");
    ASSERT_TRUE(copier);
    ASSERT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::ClipboardSlots, 0}) == QStringLiteral("menu paste text");
        },
        3000));

    // The menu is modal: what the user does in it runs inside its own wait, from a timer.
    bool opened = false;
    QString offered;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        menus_options::Menuclips* menu = openMenu();
        if (!menu || opened) return;
        opened = true;
        QLabel* upper = menu->menu[item::UpperCase];
        offered = upper->isEnabled() ? menu->model().items()[item::UpperCase].caption : QString();
        moveTo(upper->mapToGlobal(upper->rect().center()));
        // The menu takes the mouse from its first tick on.
        QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    });
    watch.start();

    ASSERT_TRUE(moveTo(window->mapToGlobal(window->cellCentre({CellGrid::ClipboardSlots, 0}))));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("MENU PASTE TEXT")), QStringLiteral("MENU PASTE TEXT"));
    watch.stop();
    EXPECT_TRUE(opened) << "no menu opened";
    EXPECT_EQ(offered, QStringLiteral("    Paste in Upper Case"));
    EXPECT_TRUE(waitUntil([] { return openMenu() == nullptr; }, 2000)) << "the menu closed with its choice";
    window->close();
}

}  // namespace
