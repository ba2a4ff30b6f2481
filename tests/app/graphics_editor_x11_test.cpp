// The program under X with a window manager: a picture copied by another program is captured into
// the first slot; the clip menu's edit item opens the graphics editor over the monitor, with the
// main window and the capture held; a colour button and Exit write the slot's colour, and the
// main window, the capture and what the user copied meanwhile come back untouched. A sheet
// cell's and a floating column's picture clip saved under a new name show it in their cells.
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_description.h"
#include "core/look/colour_chooser_widgets.h"
#include "core/look/first_run_windows.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "core/formats/clip_data_file.h"
#include "graphics_editor/edit_pic.h"
#include "main_window/clip_menu_items.h"
#include "main_window/floating_column_window.h"
#include "menus_options/menuclips.h"
#include "platform/linux/linux_file_system.h"
#include "support/desktop_programs.h"
#include "graphics_editor_x11_steps.h"
#include "support/in_process_program.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using graphics_editor::PicItem;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;
using ovanta::testing::xdotool;

// Encodes in memory for the clipboard. PNG is lossless, so tests can later compare the saved
// picture with the original pixel by pixel.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every file of a folder with a digest of its bytes.
std::map<QString, QByteArray> digests(const QString& folder) {
    // Comparing two of these maps shows added, removed and altered files at once. Hidden files and
    // subfolders are not listed, and a file that cannot be opened is left out.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + "/" + name);
        if (file.open(QIODevice::ReadOnly))
            files[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return files;
}

// Adds the slot folder and an outside copying program to the shared steps. Tests on the first slot
// fill it with copyIntoFirstSlot once the program is running, since the program has to capture the
// copy; tests on sheet and column cells write their clips to disk before the start.
class GraphicsEditorOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    QString slotsFolder() const { return clipData() + QStringLiteral("/Clips"); }

    // A picture of one colour copied by another program and captured into the first slot.
    void copyIntoFirstSlot(const QImage& picture) {
        // The new xclip is started before the assignment ends the previous one.
        copier = startXclipCopy(png(picture), QStringLiteral("image/png"));
        ASSERT_TRUE(waitUntil(
            [&] {
                // Both the description and the picture data must exist before the slot counts as
                // captured.
                return QFile::exists(slotsFolder() + "/Clip0.tmb") &&
                       QFile::exists(slotsFolder() + "/Clip0.img");
            },
            8000))
            << "the copied picture was not captured";
        // A file exists before its last byte is written; the pause lets the capture finish, so
        // digests taken afterwards stay the same.
        waitUntil([] { return false; }, 500);
    }

    // Under X the copying program itself hands out the copied data, so the process is kept alive
    // for as long as its copy has to be available. Replacing or destroying the pointer ends it.
    std::unique_ptr<QProcess> copier;

    // The window the X server has focused, as xdotool names it.
    static QString focusedWindowName() {
        // The two xdotool commands are chained: the second names the window found by the first.
        // Trimming removes the line end.
        return QString::fromUtf8(ovanta::testing::xdotoolOutput(
                                     {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")}))
            .trimmed();
    }
};

TEST_F(GraphicsEditorOnX11, TheClipMenuOpensTheEditorAndExitGivesEverythingBack) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_NO_FATAL_FAILURE(copyIntoFirstSlot(filled(120, 80, qRgb(30, 140, 220))));
    // The state of the slots before the editor opens; both later comparisons are made against it.
    const std::map<QString, QByteArray> before = digests(slotsFolder());

    graphics_editor::EditPic* editor = openFromClipMenu();
    ASSERT_NE(editor, nullptr) << "the editor did not open";
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == QSize(120, 80); }, 3000));
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }, 3000)) << "the main window stays up";
    // The shared state flag must follow the editor: set while it is open and cleared again after
    // Exit.
    EXPECT_TRUE(program->state().PictureEditorOpen);

    // What the X server says of the editor: mapped, on the first monitor, titled.
    const QStringList titled = ovanta::testing::visibleWindowsOf(QCoreApplication::applicationPid(),
                                                                 QStringLiteral("Graphics Editor"));
    // Stops here if no such window is mapped, since front() below needs an entry.
    ASSERT_FALSE(titled.isEmpty());
    const QRect onScreen = ovanta::testing::windowGeometry(titled.front());
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    // The centre is tested, not the whole frame, so an edge slightly outside the monitor does not
    // fail.
    EXPECT_TRUE(monitor.contains(onScreen.center())) << onScreen.x() << "," << onScreen.y();
    // Two pixels of slack for the width.
    EXPECT_GE(onScreen.width(), monitor.width() - 2);

    // Copied meanwhile: not captured.
    copier = startXclipCopy("copied while editing");
    // That nothing happens can only be shown by waiting the full time, so this is a fixed pause
    // and not a condition.
    waitUntil([] { return false; }, 2500);
    EXPECT_EQ(digests(slotsFolder()), before) << "a copy was captured while the editor was open";

    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
        editor->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/graphics_editor.png");

    QPushButton* third = editor->ColorOptions->ColorOption(3);
    // Read from the same index as the button, and before Exit, while the editor is still open.
    const core::ColorRef chosen = editor->ColorOptions->colors()[3];
    ASSERT_TRUE(clickOn(third));
    ASSERT_TRUE(waitUntil([&] { return editor->ColorOptions->selected() == 3; }, 2000));
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    // No timer answers a question here, so a colour change alone has to let the editor close
    // without asking.
    ASSERT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000)) << "the main window did not come back";
    EXPECT_FALSE(program->state().PictureEditorOpen);

    platform::LinuxFileSystem files;
    qint32 colour = 0;
    // The colour comes back through the second argument; the returned name is not needed here.
    core::ClipFiles(files).ReadClipDescription(slotsFolder() + "/Clip0.tmb", colour);
    EXPECT_EQ(colour, chosen);
    std::map<QString, QByteArray> after = digests(slotsFolder());
    // The description file holds the colour and so has to change. It is taken out of both maps,
    // leaving every other file to match exactly.
    after.erase("Clip0.tmb");
    std::map<QString, QByteArray> expected = before;
    expected.erase("Clip0.tmb");
    EXPECT_EQ(after, expected) << "another slot file changed";
    // The copy made during editing was not captured, yet it must still be on the clipboard: the
    // program may neither take it nor replace it.
    EXPECT_EQ(xclipPaste(), QByteArray("copied while editing"));
    // The capture is back: the next copy becomes a clip.
    copier = startXclipCopy("copied after editing");
    // A captured clip adds files of its own, so a larger count is enough to show that capturing
    // works again.
    EXPECT_TRUE(waitUntil([&] { return digests(slotsFolder()).size() > before.size(); }, 8000))
        << "the capture did not come back";
}

TEST_F(GraphicsEditorOnX11, EscTheWindowManagersCloseAndADraggedPanelAsAUserMeetsThem) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    const QImage picture = filled(64, 48, qRgb(200, 40, 40));
    ASSERT_NO_FATAL_FAILURE(copyIntoFirstSlot(picture));

    // Esc with the editor focused leaves it; nothing changed, so nothing is asked.
    graphics_editor::EditPic* editor = openFromClipMenu();
    ASSERT_NE(editor, nullptr);
    // xdotool sends keys to the focused window. Waiting for the editor's title keeps Escape from
    // going to another window.
    ASSERT_TRUE(
        waitUntil([&] { return focusedWindowName().contains(QStringLiteral("Graphics Editor")); }, 3000))
        << "focused: " << focusedWindowName().toStdString();
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000)) << "Esc";
    // The main window must be back before its cell can be right-clicked for the next opening.
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));

    // The save panel dragged by its title with the pointer, then the editor closed by the window
    // manager: the panel is where it was left at the next opening.
    editor = openFromClipMenu();
    ASSERT_NE(editor, nullptr);
    // Lets the panels settle, so the position read next is the final one.
    waitUntil([] { return false; }, 300);
    QWidget* title = editor->panel(graphics_editor::Panel::Save)->title();
    const QPoint before = editor->panel(graphics_editor::Panel::Save)->pos();
    // Worked out once, before the drag. The title moves with the panel, so mapping it again at
    // each step would shift the target.
    const QPoint grip = title->mapToGlobal(title->rect().center());
    ASSERT_TRUE(movePointerTo(grip));
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // Five steps of 40 left and 30 up add up to the offset of 200 by 150 expected below.
    for (int step = 1; step <= 5; ++step) movePointerTo(grip - QPoint(40 * step, 30 * step));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil(
        [&] { return editor->panel(graphics_editor::Panel::Save)->pos() == before - QPoint(200, 150); },
        2000))
        << "the panel is at " << editor->panel(graphics_editor::Panel::Save)->pos().x() << ","
        << editor->panel(graphics_editor::Panel::Save)->pos().y();
    // The window manager is asked to close it, as its close button or Alt+F4 does.
    const ovanta::testing::ProgramRun closing = ovanta::testing::runWhileServing(
        QStringLiteral("wmctrl"), {QStringLiteral("-c"), QStringLiteral("Graphics Editor")}, {}, 5000);
    // Confirms that wmctrl itself ran and succeeded, so a later failure is down to the editor.
    ASSERT_TRUE(closing.finished && closing.exitCode == 0);
    ASSERT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000))
        << "the window manager's close";
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));
    EXPECT_FALSE(program->state().PictureEditorOpen);

    editor = openFromClipMenu();
    ASSERT_NE(editor, nullptr);
    // The editor was closed and opened again in between, so the panel's place must have been kept
    // outside the window. The expected point is a plain value and does not depend on the earlier
    // window.
    EXPECT_EQ(editor->panel(graphics_editor::Panel::Save)->pos(), before - QPoint(200, 150));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));
}

TEST_F(GraphicsEditorOnX11, AnItemMovedWithTheArrowsAndANameTypedAreSavedByEnter) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    const QImage picture = filled(90, 60, qRgb(20, 160, 60));
    ASSERT_NO_FATAL_FAILURE(copyIntoFirstSlot(picture));

    graphics_editor::EditPic* editor = openFromClipMenu();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !editor->model().Items.Pictures[0].isNull(); }, 3000));
    // Copied as a number before the move; the item itself changes with the arrow keys.
    const float left = editor->model().Items.PicItems[0].Left;
    // The user clicks the picture on the canvas and nudges it right with the arrow key.
    graphics_editor::CanvasView* canvas = editor->canvasView();
    const PicItem& item = editor->model().Items.PicItems[0];
    // The middle of the item, converted from units to canvas pixels by dividing by 15.
    const QPoint centre(int((item.Left + item.Width / 2) / 15), int((item.Top + item.Height / 2) / 15));
    ASSERT_TRUE(movePointerTo(canvas->mapToGlobal(centre)));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    // The arrow keys move the item only if the canvas has the focus, which the click gives it.
    ASSERT_TRUE(waitUntil([&] { return canvas->hasFocus(); }, 2000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("Right")}));
    // Each Right arrow moves the item one pixel, or 15 units, so two of them add 30.
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.PicItems[0].Left == left + 30; }, 2000))
        << "left " << editor->model().Items.PicItems[0].Left << " from " << left;
    // Then types a new name and presses Enter.
    ASSERT_TRUE(clickOn(editor->ClipName));
    // Empties the box, so the typed text becomes the whole name and is not added to the old one.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("Green field")}));
    // Waits for the last letter before Enter, or a name cut short could be saved.
    ASSERT_TRUE(waitUntil([&] { return editor->ClipName->text() == QStringLiteral("Green field"); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));

    platform::LinuxFileSystem files;
    qint32 colour = 0;
    // Enter is handled after xdotool returns, so the name is polled for in the file.
    ASSERT_TRUE(waitUntil(
        [&] {
            return core::ClipFiles(files).ReadClipDescription(slotsFolder() + "/Clip0.tmb", colour) ==
                   QStringLiteral("Green field");
        },
        3000));
    EXPECT_TRUE(QFile::exists(slotsFolder() + "/Clip0.mix"));
    QFile data(slotsFolder() + "/Clip0.img");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    // Both sides are compared as RGB32, because the decoded file may use another pixel format and
    // QImage equality takes the format into account. The flattened picture is cut to its items, so
    // the two-pixel move leaves no margin.
    EXPECT_EQ(QImage::fromData(data.readAll()).convertToFormat(QImage::Format_RGB32), picture)
        << "the flattened canvas is the picture, wherever it was moved";
    // Enter saves without leaving the editor, so the main window is still hidden.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->CellCaption({CellGrid::ClipboardSlots, 0}), QStringLiteral("Green field"))
        << "the slot's cell shows the name while the main window waits behind the editor";
    // "Save as New Clip" puts a copy in the first slot, with its layer file; the edited clip
    // moves one slot on with the row.
    ASSERT_TRUE(clickOn(editor->SaveNewBtn));
    // Slot 1 is the one to wait for: it gets this name only when the row moves on, while slot 0
    // had it already from the save above.
    ASSERT_TRUE(waitUntil(
        [&] {
            return core::ClipFiles(files).ReadClipDescription(slotsFolder() + "/Clip1.tmb", colour) ==
                   QStringLiteral("Green field");
        },
        3000))
        << "the edited clip is in slot 1";
    EXPECT_EQ(core::ClipFiles(files).ReadClipDescription(slotsFolder() + "/Clip0.tmb", colour),
              QStringLiteral("Green field"));
    EXPECT_TRUE(QFile::exists(slotsFolder() + "/Clip0.mix"));
    // The layer file has to move along with its clip, or the edited clip would lose its layers.
    EXPECT_TRUE(QFile::exists(slotsFolder() + "/Clip1.mix"));
    // Saved: Exit asks nothing.
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    // Nothing answers a question here, so the wait succeeds only if Exit closes the editor
    // straight away.
    EXPECT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));
}

TEST_F(GraphicsEditorOnX11, ASheetCellsPictureClipIsEditedSavedAndShownUnderItsNewName) {
    // Cell 2 of the sheet holds a picture clip as the editor writes one.
    const QImage picture = filled(70, 50, qRgb(240, 200, 0));
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    // Written before the start, with the data and description files sharing the cell's number 2;
    // the layer file is left out on purpose for the check below.
    ASSERT_TRUE(writePictureClip(sheet + "Group.2", sheet + "Thumb.2", picture, u"Yellow"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);

    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, 2});
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == QSize(70, 50); }, 3000));
    // The editor takes the name from the clip's description, the one written above.
    EXPECT_EQ(editor->clipName(), QStringLiteral("Yellow"));
    ASSERT_TRUE(clickOn(editor->ClipName));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("Sunflower")}));
    ASSERT_TRUE(waitUntil([&] { return editor->ClipName->text() == QStringLiteral("Sunflower"); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    // No layer file was written with the clip, so its appearance shows that Enter has saved.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(sheet + "Mixer.2"); }, 3000)) << "no layer file";
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));
    // The caption may be refreshed only after the window is visible, so it is polled.
    EXPECT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::Sheet, 2}) == QStringLiteral("Sunflower");
        },
        3000))
        << "the cell shows " << window->CellCaption({CellGrid::Sheet, 2}).toStdString();
    QFile data(sheet + "Group.2");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    // Only the name was changed, so the saved picture must equal the original in every pixel.
    EXPECT_EQ(QImage::fromData(data.readAll()).convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(GraphicsEditorOnX11, AFloatingColumnsPictureClipIsEditedSavedAndShownInTheColumn) {
    // Sheet cell 0 holds a floating column whose first clip is a picture.
    const QImage picture = filled(60, 40, qRgb(30, 90, 220));
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    const QString column = clipData() + QStringLiteral("/Lists/0L0/");
    // The cell's own data is just the text that marks a collection; the clips of the column are in
    // the column's folder.
    ASSERT_TRUE(ovanta::testing::writeStoreFile(
        sheet + "Group.0", core::textClipData(core::unicodeTextContent(core::kClipCollectionText))));
    ASSERT_TRUE(ovanta::testing::writeStoreFile(
        sheet + "Thumb.0", core::textClipDescription(u"Floating Column", {}, u"Pictures", 0xFFFFFF)));
    // Inside the column's folder the numbering starts again, so this is its first clip and not the
    // sheet's cell 0.
    ASSERT_TRUE(writePictureClip(column + "Group.0", column + "Thumb.0", picture, u"Blue"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    movePointerTo(window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0})));
    // The pointer rests on the cell for a moment before the click that opens the column.
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    main_window::FloatingColumnWindow* list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; }, 5000));
    // The window can show before its cells are filled. Waiting for the name makes sure that the
    // right-click below meets the clip.
    ASSERT_TRUE(waitUntil([&] { return list->LibFrame[0]->text() == QStringLiteral("Blue"); }, 3000));

    // The clip menu of the column's cell, its edit item.
    graphics_editor::EditPic* editor =
        openFromClipMenuAt(list->LibFrame[0]->mapToGlobal(list->LibFrame[0]->rect().center()));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->model().Items.Pictures[0].size() == QSize(60, 40); }, 3000));
    EXPECT_EQ(editor->clipName(), QStringLiteral("Blue"));
    ASSERT_TRUE(clickOn(editor->ClipName));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("Cornflower")}));
    ASSERT_TRUE(waitUntil([&] { return editor->ClipName->text() == QStringLiteral("Cornflower"); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    // The layer file belongs next to the clip in the column's folder, not in the sheet's.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(column + "Mixer.0"); }, 3000)) << "no layer file";
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));

    // Looked up again after the editing, so the check does not rest on a pointer from before it.
    list = shownWindow<main_window::FloatingColumnWindow>();
    ASSERT_NE(list, nullptr) << "the column is still open";
    EXPECT_TRUE(waitUntil([&] { return list->LibFrame[0]->text() == QStringLiteral("Cornflower"); }, 3000))
        << "the column's cell shows " << list->LibFrame[0]->text().toStdString();
    platform::LinuxFileSystem files;
    qint32 colour = 0;
    // The name must be on disk too, not only on the column's label.
    EXPECT_EQ(core::ClipFiles(files).ReadClipDescription(column + "Thumb.0", colour), QStringLiteral("Cornflower"));
    QFile data(column + "Group.0");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(QImage::fromData(data.readAll()).convertToFormat(QImage::Format_RGB32), picture);
    // Saving must leave no temporary file behind. Such names begin with a dot, so the listing has
    // to ask for hidden files, or it would be empty either way.
    EXPECT_TRUE(QDir(column).entryList({QStringLiteral(".*.saving")}, QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
