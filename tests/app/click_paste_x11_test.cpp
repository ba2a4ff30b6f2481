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
using ovanta::testing::pause;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

// Two ticks of the clipboard watcher.
constexpr int kTwoTicksMs = 2000;

// A full first sheet, no clipboard slots and an empty history; the user works in a receiver
// window and copies a text there, which the watcher takes into the first slot.
class ClickPasteOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    void copyIntoFirstSlot(const QByteArray& text) {
        ASSERT_TRUE(receiver.start());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        EXPECT_TRUE(window->CellCaption(firstSlot).isEmpty());
        ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
        copier = startXclipCopy(text);
        ASSERT_TRUE(copier);
        EXPECT_TRUE(
            waitUntil([&] { return window->CellCaption(firstSlot) == QString::fromUtf8(text); }, kTwoTicksMs))
            << "caption: " << window->CellCaption(firstSlot).toStdString();
    }

    // The first slot's middle on the screen, with the pointer moved there.
    QPoint pointAtFirstSlot() {
        const QPoint slot = window->mapToGlobal(window->cellCentre(firstSlot));
        EXPECT_TRUE(ovanta::testing::movePointerTo(slot));
        pause(200);
        return slot;
    }

    const core::CellRef firstSlot{CellGrid::ClipboardSlots, 0};
    X11Receiver receiver{QStringLiteral("Ovanta paste target")};
    std::unique_ptr<QProcess> copier;
};

TEST_F(ClickPasteOnX11, ACopiedTextShowsInTheFirstSlotAndAClickPastesItIntoTheTarget) {
    ASSERT_NO_FATAL_FAILURE(copyIntoFirstSlot("hello from xclip"));
    EXPECT_FALSE(window->CellCaption({CellGrid::Sheet, 0}).isEmpty()) << "the generated sheet is shown";

    pointAtFirstSlot();
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("hello from xclip")), QStringLiteral("hello from xclip"));
    ASSERT_EQ(program->state().Views.CurrentView.AutoMinimize, 0);
    EXPECT_FALSE(window->windowState().testFlag(Qt::WindowMinimized))
        << "a new view does not minimise after a paste";
}

// Each click hands the focus to the program's window before its paste asks for it back: the
// keys wait until the X server reports the receiver focused, so no paste lands in the program.
TEST_F(ClickPasteOnX11, FiftyClicksInARowPasteIntoTheTargetEachOnce) {
    ASSERT_NO_FATAL_FAILURE(copyIntoFirstSlot("x;"));
    const QPoint slot = pointAtFirstSlot();
    // The pointer comes from another cell, whose clip the hover shows first, as a user's does.
    const QPoint sheetCell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}));
    // The receiver, raised by every paste, beside or below the main window (a 1600-pixel screen).
    const QRect frame = window->frameGeometry();
    const QPoint away =
        frame.right() + 440 < 1600 ? QPoint(frame.right() + 20, 0) : QPoint(0, frame.bottom() + 20);
    ASSERT_TRUE(
        xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), QString::number(receiver.window()),
                 QString::number(away.x()), QString::number(away.y())}));
    const QRect receiverFrame = windows.windowGeometry(receiver.window());
    ASSERT_FALSE(receiverFrame.contains(slot) || receiverFrame.contains(sheetCell));

    QString expected;
    for (int click = 1; click <= 50; ++click) {
        ASSERT_TRUE(ovanta::testing::movePointerTo(sheetCell));
        ASSERT_TRUE(ovanta::testing::movePointerTo(slot));
        ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        expected += QStringLiteral("x;");
        ASSERT_EQ(receiver.waitForText(expected, 5000).toStdString(), expected.toStdString())
            << "click " << click;
    }
    pause(500);
    EXPECT_EQ(receiver.text().toStdString(), expected.toStdString()) << "no paste arrived twice";
}

}  // namespace
