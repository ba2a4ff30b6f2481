// The program under X with a window manager, on a data folder made by the store generator: a
// filled sheet cell dragged with the left button onto an empty cell moves its clip there; with
// the right button it copies it. Slots dragged onto the sheet close up, and each shows the clip
// that a click on it pastes. A script copied from another program keeps asking before it runs
// once it lies on the sheet, and Return answers No.
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/look/message_box_window.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_window.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using core::CellRef;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DragOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    DragOnX11() : InProcessProgramTest(kClips) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(InProcessProgramTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        // Wide enough for a second column of empty cells beside the clips.
        window->move(20, 20);
        window->resize(1100, 700);
        waitUntil([] { return false; }, 500);
        sheetFolder = core::sheetFoldersFor(core::storeRootsFor(program->state()), 0).SheetFolder;
    }

    bool inSight(CellRef cell) const {
        QWidget* grid = window->gridView();
        return grid->rect().adjusted(4, 4, -4, -40).contains(grid->mapFrom(window, window->cellCentre(cell)));
    }
    // The first cell in sight from `from` on that is filled or empty as asked.
    CellRef findCell(int from, bool filled) const {
        for (int index = from; index < core::kSheetCellCount; ++index) {
            const CellRef cell{CellGrid::Sheet, index};
            if (inSight(cell) && window->CellCaption(cell).isEmpty() != filled) return cell;
        }
        return {CellGrid::Sheet, -1};
    }
    QPoint screenCentre(CellRef cell) const { return window->mapToGlobal(window->cellCentre(cell)); }
    void moveTo(QPoint point) {
        xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
        waitUntil([] { return false; }, 80);
    }
    // Presses `button` on one cell, moves well past the drag threshold and releases on the other.
    void drag(int button, CellRef from, CellRef to) {
        const QPoint start = screenCentre(from);
        const QPoint end = screenCentre(to);
        moveTo(start - QPoint(2, 0));
        moveTo(start);
        xdotool({QStringLiteral("mousedown"), QString::number(button)});
        waitUntil([] { return false; }, 150);
        // 250 twips are 17 pixels: the drag starts on the way.
        moveTo(start + QPoint(0, 25));
        for (int step = 1; step <= 4; ++step) moveTo(start + (end - start) * step / 4);
        waitUntil([] { return false; }, 150);
        xdotool({QStringLiteral("mouseup"), QString::number(button)});
        waitUntil([] { return false; }, 300);
    }
    // The captions of the filled slots, in slot order.
    QStringList slotCaptions() const {
        QStringList captions;
        for (int slot = 0; slot < core::kSlotCount; ++slot) {
            const QString caption = window->CellCaption({CellGrid::ClipboardSlots, slot});
            if (!caption.isEmpty()) captions.append(caption);
        }
        return captions;
    }
    core::ClipFileSet files(CellRef cell) const { return core::cellFiles(sheetFolder, cell.index); }

    static constexpr int kClips = 12;
    QString sheetFolder;
};

TEST_F(DragOnX11, ALeftDragMovesTheClipAndARightDragCopiesIt) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    const CellRef source = findCell(0, true);
    const CellRef target = findCell(kClips, false);
    ASSERT_GE(source.index, 0) << "no filled sheet cell in sight";
    ASSERT_GE(target.index, 0) << "no empty sheet cell in sight";
    const QString caption = window->CellCaption(source);
    const QByteArray data = fileBytes(files(source).data);
    const QByteArray description = fileBytes(files(source).description);
    ASSERT_FALSE(data.isEmpty());

    drag(1, source, target);
    EXPECT_TRUE(waitUntil([&] { return window->CellCaption(target) == caption; }, 3000))
        << "target caption: " << window->CellCaption(target).toStdString();
    EXPECT_EQ(fileBytes(files(target).data), data);
    EXPECT_EQ(fileBytes(files(target).description), description);
    EXPECT_TRUE(window->CellCaption(source).isEmpty());
    EXPECT_FALSE(QFile::exists(files(source).data));
    EXPECT_FALSE(QFile::exists(files(source).description));

    const CellRef copy = findCell(target.index + 1, false);
    ASSERT_GE(copy.index, 0) << "no second empty cell in sight";
    drag(3, target, copy);
    EXPECT_TRUE(waitUntil([&] { return window->CellCaption(copy) == caption; }, 3000))
        << "copy caption: " << window->CellCaption(copy).toStdString();
    EXPECT_EQ(fileBytes(files(copy).data), data);
    EXPECT_EQ(window->CellCaption(target), caption);
    EXPECT_EQ(fileBytes(files(target).data), data);
}

TEST_F(DragOnX11, SlotsDraggedOntoTheSheetLeaveEverySlotShowingTheClipAClickPastes) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ovanta::testing::X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());
    xdotool({QStringLiteral("windowmove"), QString::number(receiver.window()), QStringLiteral("1150"),
             QStringLiteral("40")});
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    std::unique_ptr<QProcess> copier;
    for (const QString text : {"clip one", "clip two", "clip three", "clip four"}) {
        copier = ovanta::testing::startXclipCopy(text.toUtf8());
        ASSERT_TRUE(copier);
        ASSERT_TRUE(waitUntil([&] { return slotCaptions().contains(text); }, 4000))
            << "not captured: " << text.toStdString();
    }
    const QStringList before = slotCaptions();
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())});

    // Slot 0 twice: each drag closes the slots up.
    const CellRef first = findCell(kClips, false);
    const CellRef second = findCell(first.index + 1, false);
    ASSERT_GE(second.index, 0) << "no two empty sheet cells in sight";
    drag(1, {CellGrid::ClipboardSlots, 0}, first);
    ASSERT_TRUE(waitUntil([&] { return window->CellCaption(first) == before[0]; }, 3000));
    drag(1, {CellGrid::ClipboardSlots, 0}, second);
    ASSERT_TRUE(waitUntil([&] { return window->CellCaption(second) == before[1]; }, 3000));

    const QStringList shown = slotCaptions();
    EXPECT_EQ(shown, before.mid(2));
    // What the user sees is what a click pastes.
    QString pasted;
    for (int slot = 0; slot < shown.size(); ++slot) {
        moveTo(screenCentre({CellGrid::ClipboardSlots, slot}));
        ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        pasted += shown[slot];
        EXPECT_EQ(receiver.waitForText(pasted), pasted) << "slot " << slot;
        xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())});
    }
}

// The question goes with the clip: a script copied from another program and dragged onto the
// sheet still asks before it runs, and Return, the default, answers No: its text is pasted.
TEST_F(DragOnX11, AScriptCopiedThenDraggedOntoTheSheetStillAsksAndReturnAnswersNo) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    ovanta::testing::X11Receiver receiver(QStringLiteral("Ovanta paste target"));
    ASSERT_TRUE(receiver.start());
    xdotool({QStringLiteral("windowmove"), QString::number(receiver.window()), QStringLiteral("1150"),
             QStringLiteral("40")});
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    const QString script = QStringLiteral("[[SCRIPT]]Paste \"it ran\"");
    std::unique_ptr<QProcess> copier = ovanta::testing::startXclipCopy(script.toUtf8());
    ASSERT_TRUE(copier);
    ASSERT_TRUE(waitUntil([&] { return !slotCaptions().isEmpty(); }, 4000)) << "the script was not captured";
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())});

    const CellRef cell = findCell(kClips, false);
    ASSERT_GE(cell.index, 0) << "no empty sheet cell in sight";
    const QString caption = window->CellCaption({CellGrid::ClipboardSlots, 0});
    drag(1, {CellGrid::ClipboardSlots, 0}, cell);
    ASSERT_TRUE(waitUntil([&] { return window->CellCaption(cell) == caption; }, 3000)) << "not dropped";
    ASSERT_TRUE(slotCaptions().isEmpty());

    // The question is modal inside the click: it is answered from a timer, as the user would.
    QString asked;
    QTimer answer;
    answer.setInterval(200);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        core::MessageBoxWindow* box = ovanta::testing::shownWindow<core::MessageBoxWindow>();
        if (!box) return;
        answer.stop();
        asked = box->Msg()->text();
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box->winId())});
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
    });
    answer.start();
    moveTo(screenCentre(cell));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(waitUntil([&] { return !asked.isEmpty(); }, 5000)) << "no question before the script";
    EXPECT_TRUE(asked.startsWith(QStringLiteral("This clip came from the clipboard"))) << asked.toStdString();
    EXPECT_EQ(receiver.waitForText(script), script) << "the script's text is pasted, not run";
}

}  // namespace
