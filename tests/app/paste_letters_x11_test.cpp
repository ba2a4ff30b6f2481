// The program under X with a window manager in keyboard method 2: with the user's window the
// paste target and the main window focused, typing the letter beside a filled cell pastes that
// cell's clip into the user's window.
#include <gtest/gtest.h>

#include "main_window/keyboard_method.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

constexpr int kTwoTicksMs = 2000;

using PasteLettersOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(PasteLettersOnX11, TypingTheLetterBesideAFilledCellPastesItsClipIntoTheTarget) {
    X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    auto copier = startXclipCopy("typed by its letter");
    ASSERT_TRUE(copier);
    ASSERT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::ClipboardSlots, 0}) ==
                   QStringLiteral("typed by its letter");
        },
        kTwoTicksMs));

    // Method 2 with the grid at its start: " A" stands beside the first slot.
    program->keyboardMethod().MovePasteLetters(2);
    ASSERT_EQ(window->ScrollValues(), (main_window::GridScroll{0, 0}));
    EXPECT_GT(window->gridLayout().letterPlace(0).Width, 0) << "the letter A is shown";

    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window took no focus";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("a")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("typed by its letter")),
              QStringLiteral("typed by its letter"));
}

}  // namespace
