// The program under X with a window manager: a right click on a filled cell opens the clip
// context menu, and its "Paste in Upper Case" pastes the clip upper-cased into the program the
// user worked in.
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "menus_options/menuclips.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::movePointerTo;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;
namespace item = main_window::clip_menu;

menus_options::Menuclips* openMenu() {
    return ovanta::testing::shownWindow<menus_options::Menuclips>();
}

using ContextMenuOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(ContextMenuOnX11, ARightClickOpensTheMenuAndPasteInUpperCasePastesIntoTheTarget) {
    X11Receiver receiver(QStringLiteral("Ovanta menu paste target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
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
        movePointerTo(upper->mapToGlobal(upper->rect().center()));
        // The menu takes the mouse from its first tick on.
        QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    });
    watch.start();

    ASSERT_TRUE(movePointerTo(window->mapToGlobal(window->cellCentre({CellGrid::ClipboardSlots, 0}))));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("MENU PASTE TEXT")), QStringLiteral("MENU PASTE TEXT"));
    watch.stop();
    EXPECT_TRUE(opened) << "no menu opened";
    EXPECT_EQ(offered, QStringLiteral("    Paste in Upper Case"));
    EXPECT_TRUE(waitUntil([] { return openMenu() == nullptr; }, 2000)) << "the menu closed with its choice";
}

}  // namespace
