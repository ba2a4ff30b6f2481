// "Save as File" under a real X server: a picture clip of the generated sheet opened with the clip
// menu's "Edit", cropped with the pointer and one arrow key, saved as a JPEG through the file type
// chooser and the save dialog, as the user types the path; then kept with the clip by Exit's
// "Save Changes".
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/store/clip_saver.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor_x11_steps.h"
#include "menus_options/file_type_form.h"
#include "platform/linux/linux_file_system.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// Modal windows shape this test: whatever opens one is clicked from a zero timer, and a repeating
// timer plays the user inside the window's event loop while the test body waits for the result.
class EditorSaveAsFileOnX11 : public ovanta::testing::GraphicsEditorX11Test {};

TEST_F(EditorSaveAsFileOnX11, ACroppedSheetPictureIsSavedAsAJpegWhereTheUserTypedAndKeptWithTheClip) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    // Cell 3 of the generated sheet holds a picture clip; the window shows its row.
    const CellGrid sheetGrid = CellGrid::Sheet;
    // Checks what the test assumes of the generated sheet, so a changed sheet fails here and not
    // later in the crop.
    ASSERT_TRUE(window->CellCaption({sheetGrid, 3}).startsWith(QStringLiteral("Picture ")))
        << window->CellCaption({sheetGrid, 3}).toStdString();
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);
    graphics_editor::EditPic* editor = openFromClipMenu({sheetGrid, 3});
    ASSERT_NE(editor, nullptr) << "the editor did not open";
    ASSERT_TRUE(waitUntil([&] { return !editor->model().Items.Pictures[0].isNull(); }, 3000));
    // The size before the crop; every expected size below is derived from it.
    const QSize picture = editor->model().Items.Pictures[0].size();

    ASSERT_TRUE(clickOn(editor->CropBtn));
    ASSERT_TRUE(waitUntil([&] { return editor->CropDoItBtn->isVisible(); }, 2000));
    graphics_editor::CanvasView* canvas = editor->canvasView();
    const graphics_editor::CropLines& lines = *editor->cropLines();
    // Two pixels right of the right crop line and halfway down it. Dividing the sum of top and
    // bottom by 30 takes their mean and turns units into pixels at once.
    const QPoint onLine(int(lines.rightLine() / 15) + 2, int((lines.topLine() + lines.bottomLine()) / 30));
    ASSERT_TRUE(movePointerTo(canvas->mapToGlobal(onLine)));
    // The cursor changes to a bitmap when the pointer is on the line, so the button is not pressed
    // before the line can be caught.
    ASSERT_TRUE(waitUntil([&] { return canvas->cursor().shape() == Qt::BitmapCursor; }, 2000));
    // The right line a third of the way in, then one Left arrow.
    const int third = picture.width() / 3;
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // Moves in six steps, as a hand would. Multiplying before dividing makes the last step exactly
    // a third: for a width of 360 the offsets are 20, 40 and so on to 120.
    for (int step = 1; step <= 6; ++step)
        ASSERT_TRUE(movePointerTo(canvas->mapToGlobal(onLine - QPoint(third * step / 6, 0))));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Left")}));
    // The drag takes off a third and the Left arrow one pixel more: 360 - 120 - 1 = 239 wide, with
    // the height unchanged.
    const QSize cropped(picture.width() - third - 1, picture.height());
    const QString croppedCaption =
        QStringLiteral(" %1 by %2 pixels").arg(cropped.width()).arg(cropped.height());
    // The caption is the first sign that both the drag and the key have arrived; only then is the
    // crop carried out.
    ASSERT_TRUE(waitUntil([&] { return editor->ShowCropSize->text() == croppedCaption; }, 2000))
        << editor->ShowCropSize->text().toStdString() << " for " << croppedCaption.toStdString();
    ASSERT_TRUE(clickOn(editor->CropDoItBtn));
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == cropped; }, 2000));

    // "Save as File": the type chooser's "JPEG", then the path typed into the save dialog. Both
    // are modal: the user's steps run from a timer.
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    const QString path = target.path() + QStringLiteral("/cropped.jpg");
    enum class Step { Choosing, Naming, Saving };
    Step step = Step::Choosing;
    // Clicks and xdotool calls can let the timer fire again before a tick is finished; the flag
    // turns such a tick away.
    bool busy = false;
    QTimer user;
    user.setInterval(150);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (busy) return;
        busy = true;
        if (step == Step::Choosing) {
            if (auto* chooser = shownWindow<menus_options::FileTypeForm>()) {
                QPushButton* jpeg = chooser->TypBtn[4];
                // Pins the button's place in the chooser to its label, so a reordered chooser is
                // noticed.
                EXPECT_EQ(jpeg->text(), QStringLiteral("JPEG"));
                step = Step::Naming;
                // Clicked after this tick has returned. The click leads to the modal save dialog,
                // and clicking here directly could hold busy set while that dialog waits for the
                // next step.
                QTimer::singleShot(0, jpeg, [jpeg] { clickOn(jpeg); });
            }
        } else if (step == Step::Naming) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(top);
                if (!dialog || !dialog->isVisible()) continue;
                // The name Qt's own file dialog gives its file name box; a dialog without it is
                // passed over.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) continue;
                clickOn(name);
                // Selects any suggested name, so the typed path replaces it.
                xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
                // The full path is typed, so the folder the dialog opens in does not matter.
                xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), path});
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                step = Step::Saving;
            }
        }
        busy = false;
    });
    user.start();
    QTimer::singleShot(0, editor->SaveAsFileBtn, [editor] { clickOn(editor->SaveAsFileBtn); });
    const bool saved = waitUntil(
        [&] {
            QFile file(path);
            // Asks for more than the two bytes of the JPEG start marker, so a file just created
            // and still empty does not count as saved.
            return step == Step::Saving && file.open(QIODevice::ReadOnly) && file.size() > 2;
        },
        20000);
    user.stop();
    if (!saved) {
        // Rejects any dialog still open, so its event loop can end before the assertion below
        // leaves the test.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->reject();
    }
    ASSERT_TRUE(saved) << "no file at " << path.toStdString();
    // The file may still be growing when its size passes the test above; the pause gives the
    // writer time to finish.
    waitUntil([] { return false; }, 300);
    QFile jpeg(path);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    // A JPEG stream starts with the bytes FF D8, so a picture in another format under the .jpg
    // name fails here.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xD8", 2)));
    EXPECT_EQ(QImage::fromData(bytes, "JPG").size(), cropped);
    // Every item is shown again.
    EXPECT_TRUE(waitUntil([&] { return editor->SaveAsFileBtn->isVisible(); }, 2000));

    // Exit asks "Save ?"; "Save Changes" keeps the cropped picture with the clip.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Only the visible exit form is searched, so a button with the same label elsewhere is
            // not pressed.
            if (top->objectName() != QLatin1String("ExitForm") || !top->isVisible()) continue;
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Save Changes")) clickOn(button);
        }
    });
    answer.start(200);
    QTimer::singleShot(0, editor->CancelBtn, [editor] { clickOn(editor->CancelBtn); });
    ASSERT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 8000))
        << "the editor stays open";
    answer.stop();
    platform::LinuxFileSystem files;
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    // Reads the clip back from disk, not from the editor's model, and polls because the write may
    // end after the editor has gone.
    EXPECT_TRUE(
        waitUntil([&] { return core::pictureOfClip(files, sheet + "Group.3").size() == cropped; }, 3000))
        << "the clip holds " << core::pictureOfClip(files, sheet + "Group.3").width() << " by "
        << core::pictureOfClip(files, sheet + "Group.3").height();
}

}  // namespace
