// Under X with openbox: a plain click on a part of the drawn chrome that moves or sizes its window
// (a dialog's title strip and its label, a large window's title strip and bottom border) leaves the
// window where it was, with the keys still reaching it; a press, drag and release moves or sizes it
// by the drag.
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

#include "core/look/look_fixture.h"
#include "core/look/window_chrome.h"
#include "support/qt_printers.h"
#include "support/window_drags.h"

namespace ovanta::core {
namespace {

using ovanta::testing::afterClickAndMove;
using ovanta::testing::afterDrag;
using ovanta::testing::rectText;
using ovanta::testing::serverGeometry;
using ovanta::testing::waitUntil;

class ChromeDragsOnX11 : public ::testing::Test, protected ovanta::testing::LookFixture {
protected:
    void SetUp() override {
        if (!ovanta::testing::xdotool({QStringLiteral("version")}))
            GTEST_SKIP() << "xdotool is not installed";
    }

    // The window shown at `at`, active, and settled where the X server has it.
    static void showAt(QWidget& window, QPoint at) {
        window.move(at);
        window.show();
        // Both the X server and the window itself have it there, so points on its parts are right.
        ASSERT_TRUE(
            waitUntil([&] { return serverGeometry(window).topLeft() == at && window.pos() == at; }, 5000))
            << rectText(serverGeometry(window));
        ovanta::testing::xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.winId())});
        ovanta::testing::pause(300);
    }
};

TEST_F(ChromeDragsOnX11, DISABLED_AClickMovesNoWindowAndADragMovesOrSizesItByTheDrag) {
    FramedDialog dialog(env, QStringLiteral("Probe"), 4500, 2400, ChromeParts{});
    dialog.chrome().setTitle(QStringLiteral("Probe"));
    dialog.chrome().load(env.monitor(0));
    ChromeParts large;
    large.DragBorders = true;
    large.MinimiseBox = true;
    large.LargeWindow = true;
    FramedWindow window(env, QStringLiteral("Large"), 6000, 4500, large);
    window.chrome().load(env.monitor(0));

    const QPoint drag(100, 60);
    struct Case {
        const char* name;
        QWidget& window;
        std::function<QPoint()> point;  // on the part, screen pixels
        bool sizes;                     // the drag sizes the window from its bottom edge
    };
    const auto inside = [](QWidget* part, QPoint at) { return [part, at] { return part->mapToGlobal(at); }; };
    const Case cases[] = {
        {"the dialog's title strip", dialog, inside(dialog.chrome().Mover, {2, 6}), false},
        {"the dialog's title", dialog,
         [&] { return dialog.chrome().MoverLabel->mapToGlobal(dialog.chrome().MoverLabel->rect().center()); },
         false},
        {"the large window's title", window,
         [&] { return window.chrome().MoverLabel->mapToGlobal(window.chrome().MoverLabel->rect().center()); },
         false},
        {"the large window's bottom border", window,
         [&] {
             QWidget* border = window.chrome().Borders[1];
             return border->mapToGlobal(border->rect().center());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.hide();
        window.hide();
        ASSERT_NO_FATAL_FAILURE(showAt(c.window, {200, 150}));
        const QRect before = serverGeometry(c.window);

        const QRect afterClick = afterClickAndMove(c.window, c.point());
        EXPECT_EQ(afterClick, before) << "a click left the window following the pointer: " << rectText(before)
                                      << " became " << rectText(afterClick);
        if (afterClick != before) {
            ovanta::testing::clickToLetGo();
            ASSERT_NO_FATAL_FAILURE(showAt(c.window, {200, 150}));
        } else {
            EXPECT_TRUE(ovanta::testing::keyReaches(c.window)) << "the keys no longer reach the window";
        }

        const QRect start = serverGeometry(c.window);
        const QRect afterDragging = afterDrag(c.window, c.point(), drag);
        const QRect expected = c.sizes ? start.adjusted(0, 0, 0, drag.y()) : start.translated(drag);
        EXPECT_LE((afterDragging.topLeft() - expected.topLeft()).manhattanLength(), 2)
            << rectText(start) << " dragged by 100,60 became " << rectText(afterDragging);
        EXPECT_LE(std::abs(afterDragging.height() - expected.height()), 2)
            << rectText(start) << " dragged by 100,60 became " << rectText(afterDragging);
        EXPECT_EQ(afterDragging.width(), expected.width());
    }
}

}  // namespace
}  // namespace ovanta::core
