// The program under X with a window manager, on a data folder made by the store generator: a
// text copied in another program shows in the first slot, and a click on that slot pastes it
// into the program the user worked in.
#include <QProcess>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_window_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;
using ovanta::testing::X11Receiver;

// Two ticks of the clipboard watcher.
constexpr int kTwoTicksMs = 2000;

class ClickPasteOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        // A full first sheet, no clipboard slots and an empty history.
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(ClickPasteOnX11, ACopiedTextShowsInTheFirstSlotAndAClickPastesItIntoTheTarget) {
    platform::LinuxWindowSystem windows;
    X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());

    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    EXPECT_FALSE(window->CellCaption({CellGrid::Sheet, 0}).isEmpty()) << "the generated sheet is shown";
    EXPECT_TRUE(window->CellCaption({CellGrid::ClipboardSlots, 0}).isEmpty());

    // The user works in the receiver: the watcher takes it as the paste target.
    ASSERT_TRUE(windows.activateWindow(receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return program.state().TargetWindow == receiver.window(); }, 5000))
        << "the receiver did not become the paste target";

    auto copier = startXclipCopy("hello from xclip");
    ASSERT_TRUE(copier);
    EXPECT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::ClipboardSlots, 0}) == QStringLiteral("hello from xclip");
        },
        kTwoTicksMs))
        << "caption: " << window->CellCaption({CellGrid::ClipboardSlots, 0}).toStdString();

    const QPoint slot = window->mapToGlobal(window->cellCentre({CellGrid::ClipboardSlots, 0}));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(slot.x()), QString::number(slot.y())}));
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("hello from xclip")), QStringLiteral("hello from xclip"));
    ASSERT_EQ(program.state().Views.CurrentView.AutoMinimize, 0);
    EXPECT_FALSE(window->windowState().testFlag(Qt::WindowMinimized))
        << "a new view does not minimise after a paste";
    window->close();
}

}  // namespace
