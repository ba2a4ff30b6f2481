// The program under X with a window manager in keyboard method 2: with the user's window the
// paste target and the main window focused, typing the letter beside a filled cell pastes that
// cell's clip into the user's window.
#include <gtest/gtest.h>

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
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

constexpr int kTwoTicksMs = 2000;

class PasteLettersOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(PasteLettersOnX11, TypingTheLetterBesideAFilledCellPastesItsClipIntoTheTarget) {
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
    auto copier = startXclipCopy("typed by its letter");
    ASSERT_TRUE(copier);
    ASSERT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::ClipboardSlots, 0}) ==
                   QStringLiteral("typed by its letter");
        },
        kTwoTicksMs));

    // Method 2 with the grid at its start: " A" stands beside the first slot.
    program.keyboardMethod().MovePasteLetters(2);
    ASSERT_EQ(window->ScrollValues(), (main_window::GridScroll{0, 0}));
    EXPECT_GT(window->gridLayout().letterPlace(0).Width, 0) << "the letter A is shown";

    ASSERT_TRUE(windows.activateWindow(platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window took no focus";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("a")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("typed by its letter")),
              QStringLiteral("typed by its letter"));
    window->close();
}

}  // namespace
