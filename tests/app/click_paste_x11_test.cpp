// The program under X with a window manager, on a data folder made by the store generator: a
// text copied in another program shows in the first slot, and a click on that slot pastes it
// into the program the user worked in.
#include <QProcess>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "support/in_process_program.h"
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

// A full first sheet, no clipboard slots and an empty history.
using ClickPasteOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(ClickPasteOnX11, ACopiedTextShowsInTheFirstSlotAndAClickPastesItIntoTheTarget) {
    X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_FALSE(window->CellCaption({CellGrid::Sheet, 0}).isEmpty()) << "the generated sheet is shown";
    EXPECT_TRUE(window->CellCaption({CellGrid::ClipboardSlots, 0}).isEmpty());

    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));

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
    ASSERT_EQ(program->state().Views.CurrentView.AutoMinimize, 0);
    EXPECT_FALSE(window->windowState().testFlag(Qt::WindowMinimized))
        << "a new view does not minimise after a paste";
}

}  // namespace
