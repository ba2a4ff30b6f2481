// The program under X with a window manager: the cell menu's edit item opens the text clip
// editor on a sheet clip; typed text and Save change the clip's files and caption, and a click
// on the cell then pastes the new text into the program the user worked in.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/first_run_windows.h"
#include "core/store/app_state.h"
#include "menus_options/menuclips.h"
#include "support/in_process_program.h"
#include "support/x11_receiver_process.h"
#include "text_editor/edit_clip_window.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;
namespace item = main_window::clip_menu;

constexpr int kCell = 1;  // a text clip of the generated sheet

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EditorOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    EditorOnX11() : InProcessProgramTest(4) {}
};

TEST_F(EditorOnX11, TheCellMenuOpensTheEditorAndASavedEditPastesFromTheCell) {
    X11Receiver receiver(QStringLiteral("Ovanta editor paste target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    // The cell must lie in the visible grid, not under the scroll bar of a short window.
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);
    const QString captionBefore = window->CellCaption({CellGrid::Sheet, kCell});
    ASSERT_FALSE(captionBefore.isEmpty());
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));

    // The menu is modal: its edit item is clicked from a timer inside its wait.
    bool opened = false;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        menus_options::Menuclips* menu = shownWindow<menus_options::Menuclips>();
        if (!menu || opened) return;
        opened = true;
        QLabel* edit = menu->menu[item::Edit];
        movePointerTo(edit->mapToGlobal(edit->rect().center()));
        QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    });
    watch.start();
    const QPoint cell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, kCell}));
    ASSERT_TRUE(movePointerTo(cell));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    text_editor::EditClip* editor = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (editor = shownWindow<text_editor::EditClip>()) != nullptr; }, 5000))
        << "the editor did not open; the menu " << (opened ? "opened" : "did not open");
    watch.stop();
    EXPECT_TRUE(opened) << "no menu opened";

    // The user types a new text and clears the name, so the clip is named after its text.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(editor->winId())));
    ASSERT_TRUE(clickOn(editor->Text1));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral("edited in place")}));
    ASSERT_TRUE(waitUntil([&] { return editor->text() == QStringLiteral("edited in place"); }, 3000))
        << "typed: " << editor->text().toStdString();
    ASSERT_TRUE(clickOn(editor->ClipName));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(waitUntil([&] { return editor->ClipName->text().isEmpty(); }, 2000));
    ASSERT_TRUE(clickOn(editor->SaveBtn));

    const QString sheet = clipData() + QStringLiteral("/Group0/");
    const QString typed = QStringLiteral("edited in place");
    QByteArray record;
    for (qint32 value : {-1, -1, qint32(typed.size() * 2)})
        for (int shift = 0; shift < 32; shift += 8) record.append(char((value >> shift) & 0xFF));
    for (QChar c : typed) record.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_TRUE(waitUntil([&] { return fileBytes(sheet + QStringLiteral("Group.%1").arg(kCell)) == record; }, 3000))
        << "the data file was not written";
    EXPECT_TRUE(waitUntil(
        [&] { return window->CellCaption({CellGrid::Sheet, kCell}).startsWith(QStringLiteral("edited")); }, 3000))
        << "caption: " << window->CellCaption({CellGrid::Sheet, kCell}).toStdString();

    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([&] { return !editor->isVisible(); }, 3000)) << "Exit after a save closes the editor";

    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    ASSERT_TRUE(movePointerTo(cell));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_EQ(receiver.waitForText(typed), typed);
}

}  // namespace
