// The graphics editor's pop-up menus and text items as a user meets them under X with a window
// manager: a sheet cell's picture clip opened from the clip menu, its item copied through the item
// menu and pasted on the canvas through the canvas menu, a text item added and typed into, and
// Exit's "Save Changes" writing the layers and the flattened canvas.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/first_run_windows.h"
#include "core/store/clip_files.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor/mix_file.h"
#include "main_window/clip_menu_items.h"
#include "menus_options/menuclips.h"
#include "menus_options/popup_menu.h"
#include "support/desktop_programs.h"
#include "graphics_editor_x11_steps.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// Works in this process: each step sends real pointer and key input through xdotool, then polls
// the editor's own model until the effect shows.
class EditorMenusOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    // Sends the key 300 ms later, so the callback that calls it returns first and the open menu's
    // event loop receives the key. Only the pointer is captured, so the string must outlive the
    // delay; the callers pass literals.
    static void pressKey(const char* key) {
        QTimer::singleShot(300, [key] { xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); });
    }
};

TEST_F(EditorMenusOnX11, TheItemAndCanvasMenusCopyAndPasteAndATextItemIsSavedWithTheLayers) {
    const QImage picture = filled(90, 60, qRgb(20, 160, 90));
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    // The clip goes to disk before the program starts, so it is already there when the main window
    // comes up.
    ASSERT_TRUE(writePictureClip(sheet + "Group.2", sheet + "Thumb.2", picture, u"Meadow"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    window->resize(window->width(), window->height() + 300);
    // A condition that is never true makes this a plain 500 ms pause that still serves events,
    // here for the resize to settle.
    waitUntil([] { return false; }, 500);

    // The clip menu's Edit opens the editor.
    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, 2});
    ASSERT_NE(editor, nullptr);
    graphics_editor::EditorModel& model = editor->model();
    ASSERT_TRUE(waitUntil([&] { return model.Items.Pictures[0].size() == QSize(90, 60); }, 3000));
    QWidget* canvas = editor->canvasView();
    // Taken by value, so the click point below stays tied to where the item stood when the editor
    // opened.
    const graphics_editor::PicItem first = model.Items.PicItems[0];
    // Item positions are in units of 15 to the pixel. Left 1500 gives 100, and the added 20 lands
    // inside the 90 by 60 picture.
    const QPoint onItem = canvas->mapToGlobal(QPoint(int(first.Left / 15) + 20, int(first.Top / 15) + 20));

    // The item menu's "C" copies the graphic; the canvas menu's "P" pastes it where it was opened.
    ASSERT_TRUE(rightClickThen<menus_options::PopupMenu>(onItem, [](menus_options::PopupMenu&) {
        // The key has to close the menu as well: rightClickThen returns true only once the popup
        // was shown and is gone again.
        pressKey("c");
    })) << "no item menu";
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS")) {
        rightClickThen<menus_options::PopupMenu>(onItem, [](menus_options::PopupMenu& menu) {
            QTimer::singleShot(300, [&menu] {
                menu.grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") +
                                 "/graphics_editor_item_menu.png");
                // Escape closes the menu without choosing, so this optional detour leaves the
                // copied graphic and the item count as they were.
                xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            });
        });
    }
    // This point is also the expected centre of the paste, checked below.
    const QPoint onCanvas = canvas->mapToGlobal(QPoint(150, 150));
    ASSERT_TRUE(rightClickThen<menus_options::PopupMenu>(onCanvas, [](menus_options::PopupMenu&) {
        pressKey("p");
    })) << "no canvas menu";
    ASSERT_TRUE(waitUntil([&] { return model.Items.count() == 2; }, 3000)) << "nothing pasted";
    const graphics_editor::PicItem& pasted = model.Items.PicItems[1];
    // The paste is centred on the click: 150 pixels are 2250 units, and 30 units allow two pixels
    // of rounding. A graphic 1350 units wide would have its Left near 1575.
    EXPECT_NEAR(pasted.Left + pasted.Width / 2, 150 * 15, 30);
    EXPECT_NEAR(pasted.Top + pasted.Height / 2, 150 * 15, 30);

    // "Text" adds a text item; typed into, it reads "Hello".
    ASSERT_TRUE(clickOn(editor->TextAddBtn));
    ASSERT_TRUE(waitUntil([&] { return model.Items.count() == 3; }, 3000));
    // Typed keys go to whatever has the focus, so the text box is clicked first.
    ASSERT_TRUE(clickOn(editor->TextInput));
    ASSERT_TRUE(xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("Hello")}));
    // The new item is the third, so its text is under index 2; texts and items share their index.
    ASSERT_TRUE(waitUntil([&] { return model.Items.ItemTexts.value(2) == QStringLiteral("Hello"); }, 3000));
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
        editor->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/graphics_editor_text_panel.png");

    // Exit, then "Save Changes".
    bool answered = false;
    // The timer runs before Exit is clicked, so it can find and answer the question while the
    // editor waits for it.
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (answered) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (top->isVisible() && button->isVisible() &&
                    button->text() == QStringLiteral("Save Changes")) {
                    // Set before the click, so a tick that arrives while the click is being served
                    // does not press the button again.
                    answered = true;
                    clickOn(button);
                    return;
                }
    });
    watch.start();
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 8000))
        << "the editor stayed";
    // Tells a save that was asked for from an editor that closed without asking.
    ASSERT_TRUE(answered) << "no question";

    QFile mix(sheet + "Mixer.2");
    ASSERT_TRUE(mix.open(QIODevice::ReadOnly)) << "no layer file";
    graphics_editor::MixPresentWindow present;
    // The canvas size in the same units: 28800 / 15 = 1920 and 16200 / 15 = 1080 pixels.
    present.Width = 28800;
    present.Height = 16200;
    const graphics_editor::MixLoadResult layers = graphics_editor::LoadFromMix(mix.readAll(), present);
    ASSERT_EQ(layers.status, graphics_editor::MixLoadStatus::Loaded);
    // Refers into the load result, which is dereferenced only after the Loaded check above.
    const graphics_editor::CanvasItems& items = *layers.canvas;
    int pictures = 0;
    int texts = 0;
    for (int i = 0; i < items.count(); ++i) {
        // Entries that are not live still count towards count(), so they are skipped before the
        // tally.
        if (!items.PicItems[std::size_t(i)].live()) continue;
        if (items.PicItems[std::size_t(i)].isText()) {
            ++texts;
            EXPECT_EQ(items.ItemTexts[i], QStringLiteral("Hello"));
        } else {
            ++pictures;
        }
    }
    // The opened picture and its pasted copy.
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(texts, 1);
    QFile data(sheet + "Group.2");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QImage flattened = QImage::fromData(data.readAll());
    // The opened picture covers 90 * 60 = 5400 pixels, so a canvas cut down to that item alone
    // fails. An unreadable file gives a null image of area 0 and fails too.
    EXPECT_GT(flattened.width() * flattened.height(), picture.width() * picture.height())
        << "the flattened canvas holds every item";
}

}  // namespace
