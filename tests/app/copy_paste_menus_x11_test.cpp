// The program under X with a window manager: Alt+C opens the Copy menu, whose "Text Clips Only"
// lets a copied text in and keeps a copied picture out; Alt+P opens the Paste menu, whose
// "Paste in Upper Case" makes a click on a cell paste the clip upper-cased.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "menus_options/menu_window.h"
#include "menus_options/paste_menu.h"
#include "menu_x11_steps.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::anyMenuShown;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::shownMenu;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

// Two ticks of the clipboard watcher.
constexpr int kTwoTicksMs = 2000;

// Drives the pop-up menus with real key presses and clicks, then checks the outcome in the menu's
// model, in the program's state, and at the end in the first clipboard slot or in the text a
// receiver window gets. Each test sets its mode through a menu, closes the menu, makes the
// receiver the window worked in and only then copies, so the copy meets a mode already in force.
// Results that arrive through the event loop are polled for, not read once.
class CopyPasteMenusOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    bool clickRow(menus_options::MenuWindow* menu, int item) {
        return clickAt(rowCentre(menu, item));
    }
    // The result of sending Escape is ignored: success means that no menu is shown within 2 s,
    // which also holds if none was open.
    bool closeMenus() {
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        return waitUntil([] { return !anyMenuShown(); }, 2000);
    }
    QString firstSlot() { return window->CellCaption({CellGrid::ClipboardSlots, 0}); }
};

TEST_F(CopyPasteMenusOnX11, TextClipsOnlyKeepsACopiedPictureOutAndLetsATextIn) {
    // GTEST_SKIP returns from the test body, so without xdotool neither the receiver nor the
    // program is started.
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    X11Receiver receiver(QStringLiteral("Ovanta copy target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    menus_options::MenuWindow* menu = openByAltKey("c", "NewMenuCopy");
    ASSERT_NE(menu, nullptr) << "Alt+C opened no Copy menu";
    EXPECT_EQ(menu->model().item(2).text, QStringLiteral("Text Clips Only"));
    ASSERT_TRUE(clickRow(menu, 2));
    ASSERT_TRUE(waitUntil([&] { return program->state().Settings.Record.CaptureMode == 2; }, 3000));
    EXPECT_TRUE(menu->model().item(2).ticked);
    EXPECT_TRUE(menu->isVisible()) << "the capture modes keep the menu open";
    EXPECT_TRUE(window->menuBar().captionFlashing(6)) << "\"Copy\" flashes";
    ASSERT_TRUE(closeMenus());

    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 60));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    auto copier = startXclipCopy(png, QStringLiteral("image/png"));
    ASSERT_TRUE(copier);
    // An absence cannot be polled for, so the full 2500 ms must pass, more than two watcher ticks,
    // before the empty slot means anything.
    pause(kTwoTicksMs + 500);
    EXPECT_TRUE(firstSlot().isEmpty()) << "a picture was captured: " << firstSlot().toStdString();

    // An empty slot would also be seen if capturing had stopped altogether; the text getting in
    // rules that out.
    copier = startXclipCopy("text in text mode");
    ASSERT_TRUE(copier);
    EXPECT_TRUE(
        waitUntil([&] { return firstSlot() == QStringLiteral("text in text mode"); }, kTwoTicksMs * 2))
        << "caption: " << firstSlot().toStdString();
}

TEST_F(CopyPasteMenusOnX11, PasteInUpperCaseMakesAClickPasteTheClipUpperCased) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    X11Receiver receiver(QStringLiteral("Ovanta upper-case target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    menus_options::MenuWindow* menu = openByAltKey("p", "NewMenuPaste");
    ASSERT_NE(menu, nullptr) << "Alt+P opened no Paste menu";
    EXPECT_EQ(menu->model().item(4).text, QStringLiteral("Paste in Upper Case"));
    ASSERT_TRUE(clickRow(menu, 4));
    // Row 4 gives mode 1 here, while row 2 of the Copy menu gives mode 2, so a row number must not
    // be taken for the mode.
    ASSERT_TRUE(waitUntil([&] { return program->state().PasteSpecialMode == 1; }, 3000));
    EXPECT_TRUE(window->menuBar().captionFlashing(7)) << "\"Paste\" flashes";
    auto* paste = qobject_cast<menus_options::PasteMenu*>(menu);
    ASSERT_NE(paste, nullptr);
    // This 4 counts cells of the green column, not menu items: item 4 is "Paste in Upper Case",
    // but this cell is beside another row's text. The setting is one higher than the cell's index,
    // so cell 4 is stored as 5.
    ASSERT_TRUE(clickAt(paste->mapToGlobal(paste->cellRect(menus_options::PasteColumn::Green, 4).center())));
    EXPECT_TRUE(waitUntil([&] { return program->state().Settings.Record.GreenButtonPaste == 5; }, 3000))
        << "the green cell beside \"Paste to HTML Editor\"";
    EXPECT_TRUE(paste->cellTicked(menus_options::PasteColumn::Green, 4));
    ASSERT_TRUE(closeMenus());

    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    auto copier = startXclipCopy("quiet words");
    ASSERT_TRUE(copier);
    // The clip has to be in the slot before the click below, or the click would come too early to
    // paste this text.
    ASSERT_TRUE(waitUntil([&] { return firstSlot() == QStringLiteral("quiet words"); }, kTwoTicksMs * 2))
        << "caption: " << firstSlot().toStdString();
    ASSERT_TRUE(clickAt(window->mapToGlobal(window->cellCentre({CellGrid::ClipboardSlots, 0}))));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("QUIET WORDS")), QStringLiteral("QUIET WORDS"));
}

}  // namespace
