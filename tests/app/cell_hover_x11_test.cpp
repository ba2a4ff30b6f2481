// The program under X with a window manager, on a data folder made by the store generator:
// the pointer moved over a filled sheet cell while another program has the focus shows that
// clip, and the focus stays with the other program.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "core/look/look_types.h"
#include "core/look/tips_layout.h"

#include "app/application.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "main_window/hover_rules.h"
#include "platform/linux/linux_window_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"
#include "support/shown_widgets.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;
using ovanta::testing::X11Receiver;

// The stages build on each other: the program starts, a filled cell is picked, the other window
// takes the focus, and the pointer then moves. After every effect of the hover, the foreground
// window is compared with the receiver's again, so a failure tells which effect took the focus.
TEST(CellHoverOnX11, ThePointerOverAFilledCellShowsItsClipAndLeavesTheFocusWhereItWas) {
    ovanta::testing::ThrowawayHome home;
    ASSERT_TRUE(home.isValid());
    home.enter();
    constexpr int kClips = 20;
    // Written before the program starts, so that the start finds the clips already on disk.
    ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data"), kClips));

    platform::LinuxWindowSystem windows;
    X11Receiver receiver(QStringLiteral("Ovanta hover target"));
    ASSERT_TRUE(receiver.start());
    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    // The window enlarged to show sheet cells beside the slots; the first filled one in sight.
    window->move(20, 20);
    window->resize(1100, 700);
    // The condition can't come true, so this spends the full 500 ms and its result is dropped. The
    // wait gives the window manager time to apply the move and the resize before any cell position
    // is read.
    waitUntil([] { return false; }, 500);
    // Index -1 stands for "none found yet"; it also keeps the loop below going until the first
    // match.
    core::CellRef cell{CellGrid::Sheet, -1};
    QWidget* grid = window->gridView();
    for (int index = 0; index < kClips && cell.index < 0; ++index) {
        const core::CellRef candidate{CellGrid::Sheet, index};
        const QPoint inGrid = grid->mapFrom(window, window->cellCentre(candidate));
        // The cell's centre must lie in the grid and above its lowest 40 pixels: in a grid 600
        // pixels high, y from 0 to 559 passes. An empty cell has no caption and is passed over.
        if (grid->rect().adjusted(0, 0, 0, -40).contains(inGrid) && !window->CellCaption(candidate).isEmpty())
            cell = candidate;
    }
    ASSERT_GE(cell.index, 0) << "no filled sheet cell in sight";

    // Activation goes through the window manager and takes effect later, hence the wait before the
    // window is raised and the pointer moved.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == receiver.window(); }, 5000));
    // Raising changes the stacking order without asking for activation. The receiver, just brought
    // to the front, could otherwise cover the cell and get the pointer itself.
    window->raise();

    const QPoint centre = window->mapToGlobal(window->cellCentre(cell));
    // Two moves, two pixels apart, make sure the pointer really travels over the cell: a single
    // move to where it already rests would give no motion.
    ASSERT_TRUE(
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x() - 2), QString::number(centre.y())}));
    ASSERT_TRUE(
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())}));
    // The text streamed after the check is evaluated on failure alone, so the extra xdotool run
    // costs nothing when the hover works.
    EXPECT_TRUE(waitUntil([&] { return window->hover().selectedClip().index == cell.index; }, 1000))
        << "the hover did not read the clip under the pointer at " << centre.x() << "," << centre.y()
        << " window " << window->geometry().x() << "," << window->geometry().y() << " widget "
        << (QApplication::widgetAt(centre) ? QApplication::widgetAt(centre)->objectName().toStdString()
                                           : "none")
        << " pointer "
        << ovanta::testing::runWhileServing(QStringLiteral("xdotool"), {"getmouselocation"})
               .output.toStdString();
    // Either text or a picture will do: a picture clip with empty text gives true && false, which
    // passes.
    EXPECT_FALSE(window->road().shown().ClipText.isEmpty() && !window->road().shown().ShownClipHasPicture);
    EXPECT_EQ(window->CellBackColor(cell), main_window::kPreviewColor);
    EXPECT_EQ(windows.foregroundWindow(), receiver.window()) << "the hover took the focus";

    // The preview window itself comes up beside the main window, mapped, within a second, and
    // the desktop's active window is still the other program.
    QWidget* viewer = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            // Polled afresh on each try, because the preview may not exist yet at the first one.
            // The pointer stays null until a visible match turns up.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("Viewer") && top->isVisible()) viewer = top;
            }
            return viewer != nullptr;
        },
        1000))
        << "no preview window after the hover";
    // A missing preview has already been counted as a failure; the guard avoids a null dereference
    // and lets the tip still be checked.
    if (viewer) {
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Clip Preview"));
        // Qt's isVisible() tells the program's own view, so the X server is asked as well. The
        // anchors in the pattern keep longer titles out.
        const ovanta::testing::ProgramRun mapped = ovanta::testing::runWhileServing(
            QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^Clip Preview$")});
        EXPECT_EQ(mapped.exitCode, 0) << "the preview window is not mapped";
        // Another window could carry the same title, so the id must match too. Whole lines are
        // compared: 123 isn't found in 1234.
        EXPECT_TRUE(
            mapped.output.trimmed().split('\n').contains(QByteArray::number(qulonglong(viewer->winId()))))
            << mapped.output.toStdString();
        EXPECT_EQ(windows.foregroundWindow(), receiver.window()) << "the preview took the focus";
    }

    // Resting on the cell brings its green tip, still without the focus.
    QWidget* tip = ovanta::testing::waitForShownTopLevel(QStringLiteral("Tips"), 3000);
    EXPECT_NE(tip, nullptr) << "no tip after resting on the cell";
    if (tip) {
        const auto* label = tip->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::Window), core::colorFromRef(core::kTipGreen));
        EXPECT_TRUE(label->text().contains(QStringLiteral("Left button drag: Move to new position")));
        EXPECT_EQ(windows.foregroundWindow(), receiver.window()) << "the tip took the focus";
        // tools/cell_tip_screen.sh asks for the picture of the window with its tip.
        const QString screens = qEnvironmentVariable("OVANTA_SCREENS_DIR");
        // With the variable unset the string is empty and no picture is made.
        if (!screens.isEmpty()) {
            // The area spans the framed window and the tip, and its corner becomes the picture's
            // origin. If it starts at (20, 20) and the window's content at (22, 45), the content
            // is drawn at (2, 25).
            const QRect area = window->frameGeometry().united(tip->geometry());
            QPixmap picture(area.size());
            // A new pixmap holds undefined pixels; the parts that neither grab covers, such as the
            // window frame, stay white.
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
            painter.drawPixmap(tip->geometry().topLeft() - area.topLeft(), tip->grab());
            painter.end();
            EXPECT_TRUE(picture.save(QDir(screens).filePath(QStringLiteral("cell_tip.png"))));
        }
    }
    window->close();
}

}  // namespace
