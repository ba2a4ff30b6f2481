// The program under X with a window manager: a script clip clicked on the sheet pastes and
// types into the program the user worked in, makes a clip of its own and pastes it back.
#include <QFile>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "platform/linux/linux_file_system.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

bool writeTextClip(const QString& folder, int cell, const QString& text) {
    const core::ClipFileSet files = core::cellFiles(folder, cell);
    QFile data(files.data);
    if (!data.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        data.write(core::textClipData(core::unicodeTextContent(text))) < 0)
        return false;
    data.close();
    QFile description(files.description);
    if (!description.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return description.write(
               core::withClipDescription({}, u"script", 0xFFFFFF, core::TrailerWrite::Append)) >= 0;
}

using ScriptCommandsOnX11 = ovanta::testing::InProcessProgramTest;

TEST_F(ScriptCommandsOnX11, AClickedScriptClipPastesTypesMakesAClipAndPastesItBack) {
    ASSERT_TRUE(writeTextClip(
        clipData() + QStringLiteral("/Group0"), 0,
        QStringLiteral(
            "[[SCRIPT]]\r\nPaste \"Hello\"\r\nType Enter\r\nMakeClip \"made\"\r\nPasteClip Z1U\r\n")));
    X11Receiver receiver(QStringLiteral("Ovanta script target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));

    const QPoint cell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(cell.x()), QString::number(cell.y())}));
    ovanta::testing::pause(200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    // Enter makes the receiver's box go on to a new line; the clip just made comes back in capitals.
    EXPECT_EQ(receiver.waitForText(QStringLiteral("Hello\nMADE")), QStringLiteral("Hello\nMADE"));

    const core::ClipFileSet slot = core::slotFiles(clipData() + QStringLiteral("/Clips"), 0);
    EXPECT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::ClipboardSlots, 0}) == QStringLiteral("made");
        },
        5000))
        << window->CellCaption({CellGrid::ClipboardSlots, 0}).toStdString();
    platform::LinuxFileSystem files;
    core::ClipFiles clipFiles(files);
    EXPECT_EQ(clipFiles.ReadClipFileText(slot.data, slot.description), QStringLiteral("made"));
    // The source, then the time of the capture.
    EXPECT_TRUE(clipFiles.ReadClipNote(slot.description).startsWith(QStringLiteral("Tolvane Script\r\n")))
        << clipFiles.ReadClipNote(slot.description).toStdString();
    EXPECT_EQ(program->state().ScriptCaptureState, 0);
}

}  // namespace
