// The crop lines under a real X server: a line dragged with the pointer, one pixel more with the
// arrow key (the pointer follows), the crop made and saved with the clip.
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include "core/formats/monitors.h"
#include "graphics_editor/crop_pointers.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor_x11_steps.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

class EditorCropOnX11 : public ovanta::testing::GraphicsEditorX11Test {};

// Each step waits for the state the next one needs, and the sizes form a chain: 300 wide as
// captured, 200 after the drag, 199 after the key, then 199 again in the model and in the saved
// file.
TEST_F(EditorCropOnX11, TheRightLineDraggedAndNudgedCropsThePictureKeptWithTheClip) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(300, 100, qRgb(200, 40, 40)).save(&buffer, "PNG");
    const std::unique_ptr<QProcess> copier = startXclipCopy(bytes, QStringLiteral("image/png"));
    const QString slotFolder = clipData() + QStringLiteral("/Clips");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(slotFolder + "/Clip0.img"); }, 8000)) << "not captured";
    // A condition that is never true makes this wait a plain pause of half a second.
    waitUntil([] { return false; }, 500);

    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::ClipboardSlots, 0});
    ASSERT_NE(editor, nullptr);
    // The window can show before its picture is read, so the crop is begun only once item 0 has
    // one.
    ASSERT_TRUE(waitUntil([&] { return !editor->model().Items.Pictures[0].isNull(); }, 3000));
    ASSERT_TRUE(clickOn(editor->CropBtn));
    ASSERT_TRUE(waitUntil([&] { return editor->CropDoItBtn->isVisible(); }, 2000));
    EXPECT_EQ(editor->ShowCropSize->text(), QStringLiteral(" 300 by 100 pixels"));

    // The right line dragged a hundred pixels in.
    graphics_editor::CanvasView* canvas = editor->canvasView();
    // Held by reference and dereferenced at once, so it is taken only after the crop panel is seen
    // to be open.
    const graphics_editor::CropLines& lines = *editor->cropLines();
    // The lines are kept in twips, 15 to a pixel. The point lies two pixels right of the line and
    // halfway down it: with a top of 1500 and a bottom of 3000, 4500 / 30 gives 150, the middle of
    // pixels 100 and 200.
    const QPoint onLine(int(lines.rightLine() / 15) + 2, int((lines.topLine() + lines.bottomLine()) / 30));
    ASSERT_TRUE(movePointerTo(canvas->mapToGlobal(onLine)));
    // The pointer turns into a picture once the canvas takes it to be on the line. A press before
    // that might not take hold of it.
    ASSERT_TRUE(waitUntil([&] { return canvas->cursor().shape() == Qt::BitmapCursor; }, 2000));
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // Ten moves of 10 pixels, each measured from the starting point, make 100 in all. The two
    // pixels of offset are in every position, so they cancel out and 300 becomes 200.
    for (int step = 1; step <= 10; ++step)
        ASSERT_TRUE(movePointerTo(canvas->mapToGlobal(onLine - QPoint(10 * step, 0))));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return editor->ShowCropSize->text() == QStringLiteral(" 200 by 100 pixels"); },
                          2000))
        << editor->ShowCropSize->text().toStdString();

    // One Left arrow: the pointer and the line move one pixel.
    const QPoint before = QCursor::pos();
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Left")}));
    ASSERT_TRUE(waitUntil([&] { return editor->ShowCropSize->text() == QStringLiteral(" 199 by 100 pixels"); },
                          2000))
        << editor->ShowCropSize->text().toStdString();
    // Compared with the place read just before the key, so a pointer left where the drag ended
    // fails here.
    EXPECT_TRUE(waitUntil([&] { return QCursor::pos() == before - QPoint(1, 0); }, 2000));

    // Pictures are written only when the variable names a folder; the checks do not depend on
    // them.
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENS_DIR")) {
        editor->grab().save(qEnvironmentVariable("OVANTA_SCREENS_DIR") + "/graphics_editor_crop_panel.png");
        // The three hands the zones show, four times their size on the editor's grey.
        QImage hands(3 * 160, 160, QImage::Format_RGB32);
        hands.fill(qRgb(192, 192, 192));
        QPainter painter(&hands);
        const graphics_editor::CropPointer kinds[] = {graphics_editor::CropPointer::Diagonal,
                                                      graphics_editor::CropPointer::Vertical,
                                                      graphics_editor::CropPointer::Horizontal};
        // Each hand has a square of 160 with a margin of 16 on both sides: the third runs from 336
        // to 464 of the 480 pixels.
        for (int i = 0; i < 3; ++i)
            painter.drawImage(QRect(i * 160 + 16, 16, 128, 128), graphics_editor::cropHandPicture(kinds[i]));
        // The painter has to let go of the image before it is written out.
        painter.end();
        hands.save(qEnvironmentVariable("OVANTA_SCREENS_DIR") + "/graphics_editor_crop_hands.png");
    }
    ASSERT_TRUE(clickOn(editor->CropDoItBtn));
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].width() == 199; }, 2000));
    EXPECT_EQ(editor->model().Items.Pictures[0].height(), 100);

    // "Save" keeps the cropped picture with the clip.
    ASSERT_TRUE(clickOn(editor->SaveBtn));
    // The file is opened afresh at each try. One that is missing or only half written gives no
    // picture of 199 by 100, so the wait goes on until the save is complete.
    ASSERT_TRUE(waitUntil(
        [&] {
            QFile data(slotFolder + "/Clip0.img");
            return data.open(QIODevice::ReadOnly) && QImage::fromData(data.readAll()).size() == QSize(199, 100);
        },
        4000));
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    // Nothing here answers a question on leaving, so this holds only if the editor closes directly
    // after the save.
    EXPECT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));
}

}  // namespace
