// The program under X with a window manager in keyboard method 1: with the user's window the
// paste target and the main window focused, the arrow keys move the marker and Enter pastes the
// marked cell's clip into the user's window.
#include <gtest/gtest.h>

#include <QCursor>

#include "main_window/keyboard_method.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;
using ovanta::testing::X11Receiver;

constexpr int kTwoTicksMs = 2000;

using KeyboardOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(KeyboardOnX11, DownDownEnterPastesTheClipTwoRowsBelowTheMarker) {
    X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    // Three captures: the first ends in the third slot, two rows below the first.
    for (const char* text : {"two rows down", "one row down", "at the marker"}) {
        auto copier = startXclipCopy(QByteArray(text));
        ASSERT_TRUE(copier);
        ASSERT_TRUE(waitUntil(
            [&] { return window->CellCaption({CellGrid::ClipboardSlots, 0}) == QString::fromLatin1(text); },
            kTwoTicksMs));
    }
    ASSERT_EQ(window->CellCaption({CellGrid::ClipboardSlots, 2}), QStringLiteral("two rows down"));
    const int first = window->gridLayout().positionOf({CellGrid::ClipboardSlots, 0});
    ASSERT_TRUE(window->gridLayout().cellAt(first + 2) == (core::CellRef{CellGrid::ClipboardSlots, 2}))
        << "the slots stand down the first column";

    program->keyboardMethod().MovePasteLetters(1);
    EXPECT_TRUE(window->markerVisible());

    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window took no focus";
    for (const char* key : {"Home", "Down", "Down"})
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QString::fromLatin1(key)}));
    ASSERT_TRUE(waitUntil([&] { return program->state().Views.CurrentView.MarkerCell == first + 2; }, 3000))
        << "the marker stands at " << program->state().Views.CurrentView.MarkerCell;
    EXPECT_TRUE(window->markerRect().contains(window->gridView()->mapFromGlobal(QCursor::pos())))
        << "the pointer follows the marker";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("two rows down")), QStringLiteral("two rows down"));
}

}  // namespace
