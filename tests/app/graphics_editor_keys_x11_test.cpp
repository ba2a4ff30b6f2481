// The graphics editor's selection, Esc and keyboard focus as a user meets them under X with a window
// manager: a right press selects the item it opens the menu of, so the arrows move it alone; Esc
// ends a waiting flood paste and leaves the editor open; after Crop and after a panel's command
// the arrows act on the canvas, not on a box of the panels.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "graphics_editor/edit_pic.h"
#include "graphics_editor/graphics_editor.h"
#include "graphics_editor_x11_steps.h"
#include "menus_options/popup_menu.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using graphics_editor::PicItem;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

class EditorKeysOnX11 : public ovanta::testing::GraphicsEditorX11Test {
protected:
    // A sheet cell's picture clip opened in the editor as the cell's click opens it, its picture
    // read and the editor in front.
    graphics_editor::EditPic* openPicture(const QImage& picture) {
        const QString sheet = clipData() + QStringLiteral("/Group0/");
        if (!writePictureClip(sheet + "Group.2", sheet + "Thumb.2", picture, u"Keys")) return nullptr;
        startAndGreet();
        if (!window) return nullptr;
        program->graphicsEditor().ShowEditPic({CellGrid::Sheet, 2});
        graphics_editor::EditPic* editor = nullptr;
        if (!waitUntil([&] { return (editor = shownWindow<graphics_editor::EditPic>()) != nullptr; }, 5000) ||
            !waitUntil([&] { return editor->model().Items.Pictures[0].size() == picture.size(); }, 5000) ||
            !waitUntil([&] { return editor->isActiveWindow(); }, 5000))
            return nullptr;
        return editor;
    }
    static QPoint centreOf(graphics_editor::EditPic* editor, int n) {
        const PicItem& item = editor->model().Items.PicItems[std::size_t(n)];
        return editor->canvasView()->mapToGlobal(
            QPoint(int((item.Left + item.Width / 2) / 15), int((item.Top + item.Height / 2) / 15)));
    }
    // A letter of the pop-up menu the right click at `at` opens.
    bool menuLetter(QPoint at, const char* letter) {
        return rightClickThen<menus_options::PopupMenu>(at, [letter](menus_options::PopupMenu&) {
            QTimer::singleShot(300, [letter] {
                xdotool({QStringLiteral("key"), QString::fromLatin1(letter)});
            });
        });
    }
    // A second item: the picture copied through its menu and pasted on the canvas at `at`.
    bool pasteCopyAt(graphics_editor::EditPic* editor, QPoint at) {
        return menuLetter(centreOf(editor, 0), "c") && menuLetter(at, "p") &&
               waitUntil([&] { return editor->model().Items.count() == 2; }, 3000);
    }
    static bool key(const char* name) { return xdotool({QStringLiteral("key"), QString::fromLatin1(name)}); }
};

TEST_F(EditorKeysOnX11, ARightPressOnAnotherItemMakesItTheOnlyTaggedOneAndTheArrowsMoveOnlyIt) {
    graphics_editor::EditPic* editor = openPicture(filled(90, 60, qRgb(30, 120, 200)));
    ASSERT_NE(editor, nullptr);
    graphics_editor::EditorModel& model = editor->model();
    ASSERT_TRUE(pasteCopyAt(editor, editor->canvasView()->mapToGlobal(QPoint(150, 150))));

    // A left click on the first item, then a right click on the second with a command of its menu.
    ASSERT_TRUE(movePointerTo(centreOf(editor, 0)));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return model.TaggingOn && model.TagList == std::vector<int>{0}; }, 2000));
    ASSERT_TRUE(menuLetter(centreOf(editor, 1), "c")) << "no item menu";
    EXPECT_EQ(model.CurrentItem, 1);
    EXPECT_EQ(model.TagList, std::vector<int>{1});

    ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }, 3000));
    const float first = model.Items.PicItems[0].Left;
    const float second = model.Items.PicItems[1].Left;
    ASSERT_TRUE(key("Right"));
    ASSERT_TRUE(waitUntil([&] { return model.Items.PicItems[1].Left == second + 15; }, 2000))
        << "the second item is at " << model.Items.PicItems[1].Left << " from " << second;
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(model.Items.PicItems[0].Left, first) << "the first item moved with it";
}

TEST_F(EditorKeysOnX11, EscEndsAWaitingFloodPasteAndTheEditorStays) {
    graphics_editor::EditPic* editor = openPicture(filled(90, 60, qRgb(200, 200, 40)));
    ASSERT_NE(editor, nullptr);
    graphics_editor::EditorModel& model = editor->model();
    ASSERT_TRUE(pasteCopyAt(editor, editor->canvasView()->mapToGlobal(QPoint(150, 150))));
    // "Copy Color" on the first item, then "Flood Paste Color To:-" on it: the notice waits.
    ASSERT_TRUE(menuLetter(centreOf(editor, 0), "o"));
    ASSERT_TRUE(menuLetter(centreOf(editor, 0), "f"));
    ASSERT_TRUE(waitUntil([&] { return model.Mode == graphics_editor::EditorMode::FloodPick; }, 2000));
    ASSERT_TRUE(editor->FloodNotice->isVisible());

    // A question that Esc might raise is answered "Cancel", as the user would.
    bool asked = false;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->objectName() != QLatin1String("ExitForm")) continue;
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Cancel") && !asked) {
                    asked = true;
                    button->click();
                }
        }
    });
    watch.start();
    ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }, 3000));
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(waitUntil([&] { return model.Mode == graphics_editor::EditorMode::Editing; }, 2000))
        << "still waiting for the flood's click";
    waitUntil([] { return false; }, 500);
    EXPECT_FALSE(asked) << "Esc started the Exit road";
    EXPECT_FALSE(editor->FloodNotice->isVisible());
    EXPECT_FALSE(model.TaggingOn);
    EXPECT_EQ(shownWindow<graphics_editor::EditPic>(), editor);
}

TEST_F(EditorKeysOnX11, AfterCropAndAfterAPanelsCommandTheArrowsActOnTheCanvas) {
    graphics_editor::EditPic* editor = openPicture(filled(200, 100, qRgb(40, 160, 80)));
    ASSERT_NE(editor, nullptr);
    graphics_editor::EditorModel& model = editor->model();
    QWidget* canvas = editor->canvasView();

    // Crop: a line colour chosen, then "Crop".
    ASSERT_TRUE(clickOn(editor->CropBtn));
    ASSERT_TRUE(waitUntil([&] { return editor->CropDoItBtn->isVisible(); }, 2000));
    ASSERT_TRUE(clickOn(editor->CropColorOption[1]));
    ASSERT_TRUE(clickOn(editor->CropDoItBtn));
    ASSERT_TRUE(waitUntil([&] { return model.Mode == graphics_editor::EditorMode::Editing; }, 2000));
    EXPECT_TRUE(waitUntil([&] { return canvas->hasFocus(); }, 2000))
        << "the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    float left = model.Items.PicItems[0].Left;
    ASSERT_TRUE(key("Right"));
    EXPECT_TRUE(waitUntil([&] { return model.Items.PicItems[0].Left == left + 15; }, 2000)) << "after Crop";
    EXPECT_NE(editor->ClipSource->text(), QString()) << "a key replaced the source";

    // A panel's command while the name box has the focus: ">|<".
    ASSERT_TRUE(clickOn(editor->ClipName));
    ASSERT_TRUE(waitUntil([&] { return editor->ClipName->hasFocus(); }, 2000));
    ASSERT_TRUE(clickOn(editor->MirrorBtn));
    EXPECT_TRUE(waitUntil([&] { return canvas->hasFocus(); }, 2000)) << "after >|<";
    left = model.Items.PicItems[0].Left;
    ASSERT_TRUE(key("Left"));
    EXPECT_TRUE(waitUntil([&] { return model.Items.PicItems[0].Left == left - 15; }, 2000)) << "after >|<";
}

}  // namespace
