// "Graphic From Clip" under a real X server: the main window comes up on top while the editor
// waits; a click on a text clip goes on waiting, a click on a picture clip whose preview shows
// ends the wait, and the picture joins the canvas with the main window hidden again and its menus
// back.
#include <QTimer>

#include <gtest/gtest.h>

#include "graphics_editor/edit_pic.h"
#include "graphics_editor_x11_steps.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using graphics_editor::EditorMode;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

class EditorClipPickOnX11 : public ovanta::testing::GraphicsEditorX11Test {};

TEST_F(EditorClipPickOnX11, ATextClipKeepsTheWaitAndAPictureClipIsAddedToTheCanvas) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    // The generated sheet: text clips in cells 0 to 2, a 360 x 90 picture in cell 3.
    ASSERT_TRUE(window->CellCaption({CellGrid::Sheet, 3}).startsWith(QStringLiteral("Picture ")));
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);
    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, 3});
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !editor->model().Items.Pictures[0].isNull(); }, 3000));
    const QSize picture = editor->model().Items.Pictures[0].size();

    // The wait runs inside the button's click: the user's steps run from a timer.
    enum class Step { Starting, TextClicked, PictureHovered, Done };
    Step step = Step::Starting;
    bool busy = false;
    bool shownOnTop = false, viewOff = false, waitedPastText = false;
    int ticks = 0;
    QTimer user;
    user.setInterval(150);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (busy) return;
        busy = true;
        ++ticks;
        const bool waiting = editor->model().Mode == EditorMode::ClipPick;
        const QPoint textCell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}));
        const QPoint pictureCell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 3}));
        if (step == Step::Starting && waiting && window->isVisible()) {
            // As the window manager knows it.
            shownOnTop =
                ovanta::testing::runWhileServing(QStringLiteral("xprop"),
                                                 {QStringLiteral("-id"), QString::number(window->winId()),
                                                  QStringLiteral("_NET_WM_STATE")},
                                                 {}, 5000)
                    .output.contains("_NET_WM_STATE_ABOVE");
            viewOff = !window->menuBarLabel(0)->isEnabled() && window->menuBarLabel(1)->isEnabled();
            movePointerTo(textCell);
            xdotool({QStringLiteral("click"), QStringLiteral("1")});
            step = Step::TextClicked;
            ticks = 0;
        } else if (step == Step::TextClicked && ticks > 6) {
            waitedPastText = waiting;
            // The preview shows the picture once the pointer rests on its cell.
            movePointerTo(pictureCell);
            step = Step::PictureHovered;
            ticks = 0;
        } else if (step == Step::PictureHovered && ticks > 8) {
            xdotool({QStringLiteral("click"), QStringLiteral("1")});
            step = Step::Done;
        }
        busy = false;
    });
    user.start();
    QTimer::singleShot(0, editor->AddFromClipBtn, [editor] { clickOn(editor->AddFromClipBtn); });
    const bool added = waitUntil([&] { return editor->model().Items.count() == 2; }, 20000);
    user.stop();
    if (!added && editor->model().Mode == EditorMode::ClipPick)
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(added) << "nothing was added; the steps reached " << int(step);
    EXPECT_TRUE(shownOnTop);
    EXPECT_TRUE(viewOff);
    EXPECT_TRUE(waitedPastText) << "a text clip ended the wait";
    EXPECT_EQ(editor->model().Items.Pictures[1].size(), picture);
    EXPECT_EQ(editor->model().Mode, EditorMode::Editing);
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }, 3000)) << "the main window stays up";
    for (int label = 0; label < core::kMenuBarLabelCount; ++label)
        EXPECT_TRUE(window->menuBarLabel(label)->isEnabled()) << label;
    EXPECT_TRUE(editor->panel(graphics_editor::Panel::Save)->isVisible());

    editor->model().CanvasChanged = false;
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    EXPECT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 3000));
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));
}

// Esc in the main window minimises it, which gives the pick up: nothing is added, the main window
// is hidden again in its normal state, and the editor goes on.
TEST_F(EditorClipPickOnX11, EscInTheMainWindowGivesThePickUp) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);
    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, 3});
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !editor->model().Items.Pictures[0].isNull(); }, 3000));

    bool pressed = false;
    QTimer user;
    user.setInterval(150);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (pressed || editor->model().Mode != EditorMode::ClipPick || !window->isVisible()) return;
        pressed = true;
        clickOn(window->menuBarLabel(1)->parentWidget());  // the strip: the main window has the focus
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    user.start();
    QTimer::singleShot(0, editor->AddFromClipBtn, [editor] { clickOn(editor->AddFromClipBtn); });
    const bool ended =
        waitUntil([&] { return pressed && editor->model().Mode == EditorMode::Editing; }, 10000);
    user.stop();
    if (!ended) xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(ended) << "the pick still waits";
    EXPECT_EQ(editor->model().Items.count(), 1);
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }, 3000));
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    ASSERT_NE(shownWindow<graphics_editor::EditPic>(), nullptr);

    editor->model().CanvasChanged = false;
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));
}

}  // namespace
