// The program under X with a window manager in keyboard method 1: with the user's window the
// paste target and the main window focused, the arrow keys move the marker and Enter pastes the
// marked cell's clip into the user's window.
#include <gtest/gtest.h>

#include <QCursor>

#include "app/application.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "main_window/keyboard_method.h"
#include "platform/linux/linux_window_system.h"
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
using ovanta::testing::xdotool;
using ovanta::testing::X11Receiver;

constexpr int kTwoTicksMs = 2000;

class KeyboardOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(KeyboardOnX11, DownDownEnterPastesTheClipTwoRowsBelowTheMarker) {
    platform::LinuxWindowSystem windows;
    X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());

    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));

    ASSERT_TRUE(windows.activateWindow(receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return program.state().TargetWindow == receiver.window(); }, 5000))
        << "the receiver did not become the paste target";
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

    program.keyboardMethod().MovePasteLetters(1);
    EXPECT_TRUE(window->markerVisible());

    ASSERT_TRUE(windows.activateWindow(platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window took no focus";
    for (const char* key : {"Home", "Down", "Down"})
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QString::fromLatin1(key)}));
    ASSERT_TRUE(waitUntil([&] { return program.state().Views.CurrentView.MarkerCell == first + 2; }, 3000))
        << "the marker stands at " << program.state().Views.CurrentView.MarkerCell;
    EXPECT_TRUE(window->markerRect().contains(window->gridView()->mapFromGlobal(QCursor::pos())))
        << "the pointer follows the marker";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("two rows down")), QStringLiteral("two rows down"));
    window->close();
}

}  // namespace
