#include "main_window/floating_column_drops.h"

#include <gtest/gtest.h>

#include <QMap>

#include "core/formats/clip_description.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "core/store/store_fixture.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/cell_selection.h"
#include "main_window/click_road.h"
#include "main_window/floating_column_blank.h"
#include "main_window/floating_column_drags.h"
#include "main_window/hover_rules.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::MoveEntry;
using testing::FakeFileSystem;
using testing::kFolders;
using testing::sheetFolder;

constexpr int kLeft = 1;
constexpr int kRight = 2;
// The open column: the one that cell 7 of sheet 1 carries.
const QString kColumn = kFolders.columnFolder(1, 7);

QMap<QString, QByteArray> snapshot(FakeFileSystem& fs) {
    QMap<QString, QByteArray> tree;
    for (const QString& path : fs.paths()) tree[path] = fs.contents(path).value_or("<folder>");
    return tree;
}

QByteArray fileAt(FakeFileSystem& fs, const QString& path) {
    return fs.contents(path).value_or(QByteArray("<none>"));
}

QString nameOf(FakeFileSystem& fs, const QString& folder, int cell) {
    qint32 colour = 0;
    return core::ClipFiles(fs).ReadClipDescription(core::cellFiles(folder, cell).description, colour);
}

// The column and the main window as the drops see them: the captions read from the column's
// files at every reload, the answer to the overwrite question, and what the user was told.
class FakeColumnWindow : public ColumnDropWindow {
public:
    explicit FakeColumnWindow(FakeFileSystem& fs) : fs_(fs) { ReloadList(); }

    QString ColumnFolder() override { return kColumn + u'/'; }
    QStringList ColumnCaptions() override { return captions; }
    OverwriteAnswer AskOverwrite(int cell) override {
        asked.append(cell);
        return answer;
    }
    void ShowRefusal(const QString& text) override { messages.append(text); }
    void WarnTooFewCells(int count) override { warnedFor = count; }
    void SetDropBusy(bool busy) override { busyNow = busy; }
    void ShowMoveResult(const core::MoveResult& result) override {
        if (!result.message().isEmpty()) messages.append(result.message());
    }
    void ReloadList() override {
        captions.clear();
        for (int k = 0; k < core::kColumnCellCount; ++k) captions.append(nameOf(fs_, kColumn, k));
    }
    void RestoreMainScroll(std::array<int, 2> scroll) override { restored.append(scroll); }

    QStringList captions;
    OverwriteAnswer answer = OverwriteAnswer::Cancel;
    QList<int> asked;
    QStringList messages;
    int warnedFor = 0;
    bool busyNow = false;
    QList<std::array<int, 2>> restored;

private:
    FakeFileSystem& fs_;
};

class ColumnDropsTest : public ::testing::Test {
protected:
    ColumnDropsTest() {
        EXPECT_TRUE(
            testing::loadGeneratedStore(fs, kFolders.clips.clipDataFolder, testing::smallStore(2, 8, 6)));
        fs.addFolder(kFolders.listIniFolder);
        rings.FindRingPositions();
        topRow.ReloadClipboardSlots();
        // The column's cells 10..15 hold copies of sheet 1's clips 0..5.
        fill({10, 11, 12, 13, 14, 15});
        window.ReloadList();
    }

    void fill(const QList<int>& cells) {
        int from = 0;
        for (const int cell : cells) {
            const core::ClipFileSet source = core::cellFiles(sheetFolder(1), from++);
            const core::ClipFileSet target = core::cellFiles(kColumn, cell);
            fs.addFile(target.data, *fs.contents(source.data));
            fs.addFile(target.description, *fs.contents(source.description));
        }
    }
    QList<MoveEntry> fromSheet(int sheet, const QList<int>& cells) {
        QList<MoveEntry> list;
        for (const int cell : cells) {
            qint32 colour = 0;
            const QString name = core::ClipFiles(fs).ReadClipDescription(
                core::cellFiles(sheetFolder(sheet), cell).description, colour);
            list.append({sheet, cell, colour, cell, name, {}});
        }
        return list;
    }
    QList<MoveEntry> fromColumn(const QList<int>& cells) {
        QList<MoveEntry> list;
        for (const int cell : cells)
            list.append({core::kSourceFloatingColumn, cell, 0, 0, window.captions[cell], {}});
        return list;
    }
    void drop(int cell, const QList<MoveEntry>& dragged, ColumnDrag drag) {
        moves.DragList() = dragged;
        drops.LibFrame_DragDrop(cell, drag, onSheet0);
    }

    FakeFileSystem fs;
    core::ClipRings rings{fs, kFolders.clips};
    core::ClipboardSlots topRow{fs, kFolders.clips.clipsFolder};
    core::ClipMoves moves{fs, kFolders, rings, topRow};
    FakeColumnWindow window{fs};
    ColumnDrops drops{fs, moves, window};
    core::MoveContext onSheet0{0, false, false};
};

TEST_F(ColumnDropsTest, ThreeClipsOntoCell60WarnAndChangeNothing) {
    struct Case {
        const char* name;
        QList<MoveEntry> dragged;
        int button;
    };
    const Case cases[] = {
        {"moved from the sheet", fromSheet(0, {0, 1, 2}), kLeft},
        {"copied from the sheet", fromSheet(0, {0, 1, 2}), kRight},
        {"moved within the column", fromColumn({10, 11, 12}), kLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot(fs);
        window.warnedFor = 0;
        drop(60, c.dragged, {c.button, false, std::nullopt});
        EXPECT_EQ(window.warnedFor, 3);
        EXPECT_EQ(snapshot(fs), before);
        EXPECT_TRUE(window.messages.isEmpty());
        EXPECT_FALSE(window.busyNow);
    }
}

TEST_F(ColumnDropsTest, OverwritingCell12KeepsItsNameAndColourAndTakesTheContentAndNote) {
    for (const int button : {kLeft, kRight}) {
        SCOPED_TRACE(button);
        FakeFileSystem saved = fs;
        const core::ClipFileSet carried = core::cellFiles(sheetFolder(0), 3);
        const QByteArray carriedData = fileAt(fs, carried.data);
        const core::ClipTrailer carriedTrailer = core::readClipTrailer(fileAt(fs, carried.description));
        const core::ClipTrailer kept =
            core::readClipTrailer(fileAt(fs, core::cellFiles(kColumn, 12).description));
        ASSERT_FALSE(carriedTrailer.source.isEmpty());
        ASSERT_NE(carriedTrailer.name, kept.name);

        window.answer = OverwriteAnswer::Overwrite;
        window.asked.clear();
        drop(12, fromSheet(0, {3}), {button, false, std::array<int, 2>{4, 1}});

        EXPECT_EQ(window.asked, QList<int>{12});
        EXPECT_EQ(fileAt(fs, core::cellFiles(kColumn, 12).data), carriedData);
        const core::ClipTrailer now =
            core::readClipTrailer(fileAt(fs, core::cellFiles(kColumn, 12).description));
        EXPECT_EQ(now.name, kept.name);
        EXPECT_EQ(now.colour, kept.colour);
        EXPECT_EQ(now.source, carriedTrailer.source);
        EXPECT_EQ(window.captions[12], kept.name);
        // A move takes the clip from its sheet; a copy leaves it.
        EXPECT_EQ(fs.exists(carried.data), button == kRight);
        EXPECT_FALSE(window.busyNow);
        fs = saved;
        window.ReloadList();
    }
}

TEST_F(ColumnDropsTest, OneClipOnAFilledCellAsksAndCancelOrItsOwnCellChangeNothing) {
    struct Case {
        const char* name;
        QList<MoveEntry> dragged;
        int cell;
        bool asks;
    };
    const Case cases[] = {
        {"cancelled", fromSheet(0, {3}), 12, true},
        {"its own cell", fromColumn({12}), 12, false},
        {"several on a filled cell", fromSheet(0, {3, 4}), 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot(fs);
        window.asked.clear();
        window.answer = OverwriteAnswer::Cancel;
        drop(c.cell, c.dragged, {kLeft, false, std::nullopt});
        EXPECT_EQ(snapshot(fs), before);
        EXPECT_EQ(window.asked.isEmpty(), !c.asks);
    }
}

TEST_F(ColumnDropsTest, ADraggedFloatingColumnIsRefused) {
    // Cell 5 of sheet 0 carries a column of its own.
    fs.addFile(kFolders.columnFolder(0, 5) + QStringLiteral("/Group.0"), "column clip");
    for (const int cell : {12, 30}) {
        SCOPED_TRACE(cell);
        const auto before = snapshot(fs);
        window.messages.clear();
        window.answer = OverwriteAnswer::Overwrite;
        drop(cell, fromSheet(0, {4, 5}).mid(cell == 12 ? 1 : 0), {kLeft, false, std::nullopt});
        EXPECT_EQ(window.messages,
                  QStringList{QStringLiteral("You cannot drag a floating column to a floating column!")});
        EXPECT_EQ(snapshot(fs), before);
    }
}

TEST_F(ColumnDropsTest, TheMainWindowsScrollComesBackOnlyForItsOwnDrags) {
    struct Case {
        const char* name;
        ColumnDrag drag;
        QList<std::array<int, 2>> restored;
    };
    const Case cases[] = {
        {"begun in the main window", {kLeft, false, std::array<int, 2>{7, 2}}, {{7, 2}}},
        {"a sweep begun in the main window", {kLeft, true, std::array<int, 2>{3, 0}}, {{3, 0}}},
        {"begun in the column", {kLeft, false, std::nullopt}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem saved = fs;
        window.restored.clear();
        drop(40, fromColumn({10}), c.drag);
        EXPECT_EQ(window.restored, c.restored);
        fs = saved;
        window.ReloadList();
    }
}

TEST_F(ColumnDropsTest, MovesAndCopiesLandFromTheCellOn) {
    struct Case {
        const char* name;
        QList<MoveEntry> dragged;
        int button;
        QList<int> emptiedInColumn;
        bool sheetKeepsClips;
    };
    const Case cases[] = {
        {"moved from the sheet", fromSheet(0, {0, 1}), kLeft, {}, false},
        {"copied from the sheet", fromSheet(0, {0, 1}), kRight, {}, true},
        {"moved within the column", fromColumn({13, 14}), kLeft, {13, 14}, true},
        {"copied within the column", fromColumn({13, 14}), kRight, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem saved = fs;
        QStringList names;
        for (const MoveEntry& e : c.dragged) names.append(e.Name);
        drop(30, c.dragged, {c.button, false, std::nullopt});
        EXPECT_EQ(window.warnedFor, 0);
        EXPECT_TRUE(window.messages.isEmpty());
        EXPECT_EQ(window.captions.mid(30, 2), names);
        for (const int cell : c.emptiedInColumn) EXPECT_TRUE(window.captions[cell].isEmpty()) << cell;
        if (c.button == kRight && c.dragged.front().Source == core::kSourceFloatingColumn) {
            EXPECT_EQ(window.captions.mid(13, 2), names);
        }
        EXPECT_EQ(fs.exists(core::cellFiles(sheetFolder(0), 0).data), c.sheetKeepsClips);
        fs = saved;
        window.ReloadList();
    }
}

TEST_F(ColumnDropsTest, InsertClipHereMakesRoomWithTheColumnsInsertBlankThenDrops) {
    const QStringList before = window.captions;
    const QByteArray carriedData = fileAt(fs, core::cellFiles(sheetFolder(0), 3).data);
    window.answer = OverwriteAnswer::Insert;
    drop(12, fromSheet(0, {3}), {kRight, false, std::nullopt});
    EXPECT_EQ(fileAt(fs, core::cellFiles(kColumn, 12).data), carriedData);
    EXPECT_EQ(window.captions[12], nameOf(fs, sheetFolder(0), 3));
    // Cells 12..15 went down one to 13..16; 10, 11 and 60 stayed.
    EXPECT_EQ(window.captions.mid(13, 4), before.mid(12, 4));
    EXPECT_EQ(window.captions.mid(10, 2), before.mid(10, 2));
    EXPECT_EQ(window.captions[60], before[60]);
}

TEST_F(ColumnDropsTest, InsertClipHereFollowsAColumnClipThatTheShiftMoved) {
    const QStringList before = window.captions;
    window.answer = OverwriteAnswer::Insert;
    // Cell 13's clip onto cell 11: 11..15 go down one, the carried clip with them to 14.
    drop(11, fromColumn({13}), {kLeft, false, std::nullopt});
    EXPECT_EQ(window.captions[11], before[13]);
    EXPECT_EQ(window.captions[12], before[11]);
    EXPECT_EQ(window.captions[13], before[12]);
    EXPECT_TRUE(window.captions[14].isEmpty());
    EXPECT_EQ(window.captions[15], before[14]);
    EXPECT_EQ(window.captions[16], before[15]);
}

TEST(InsertColumnBlank, ShiftsTowardsTheFirstEmptyCellBelowElseAbove) {
    struct Case {
        const char* name;
        QList<int> filled;
        int cell;
        bool changed;
        QList<int> filledAfter;
    };
    QList<int> fourOn;
    for (int k = 4; k < core::kColumnCellCount; ++k) fourOn.append(k);
    QList<int> threeOn = fourOn;
    threeOn.prepend(3);
    QList<int> all;
    for (int k = 0; k < core::kColumnCellCount; ++k) all.append(k);
    const Case cases[] = {
        {"down to cell 10", {5, 6, 7, 8, 9}, 5, true, {6, 7, 8, 9, 10}},
        {"up to cell 3", fourOn, 5, true, threeOn.mid(0, 2) + fourOn.mid(2)},
        {"an empty cell stays", {5, 6}, 4, true, {5, 6}},
        {"a full column", all, 20, false, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem fs;
        QStringList captions;
        for (int k = 0; k < core::kColumnCellCount; ++k) {
            const bool filled = c.filled.contains(k);
            captions.append(filled ? QStringLiteral("clip %1").arg(k) : QString());
            if (!filled) continue;
            fs.addFile(core::cellFiles(kColumn, k).data, QByteArray::number(k));
            fs.addFile(core::cellFiles(kColumn, k).description, "thumb" + QByteArray::number(k));
        }
        fs.addFile(kColumn + QStringLiteral("/Mixer.") + QString::number(c.cell), "layers");
        const QStringList before = captions;
        const ColumnBlank blank = InsertColumnBlank(fs, kColumn + u'/', captions, c.cell);
        EXPECT_EQ(blank.changed, c.changed);
        QList<int> filledAfter;
        for (int k = 0; k < core::kColumnCellCount; ++k) {
            if (fs.exists(core::cellFiles(kColumn, k).data)) filledAfter.append(k);
            EXPECT_EQ(captions[k].isEmpty(), !fs.exists(core::cellFiles(kColumn, k).data)) << k;
        }
        EXPECT_EQ(filledAfter, c.filledAfter);
        if (c.changed) {
            EXPECT_TRUE(captions[c.cell].isEmpty());
            EXPECT_FALSE(fs.exists(core::cellFiles(kColumn, c.cell).description));
        } else {
            EXPECT_EQ(captions, before);
        }
    }
    // The contents go with their clips: cell 5's clip is at 6 after the first case's shift.
    FakeFileSystem fs;
    QStringList captions(core::kColumnCellCount);
    captions[5] = QStringLiteral("five");
    fs.addFile(core::cellFiles(kColumn, 5).data, "5");
    fs.addFile(kColumn + QStringLiteral("/Mixer.5"), "layers of 5");
    fs.addFile(kColumn + QStringLiteral("/Mixer.6"), "stale layers");
    InsertColumnBlank(fs, kColumn, captions, 5);
    EXPECT_EQ(fileAt(fs, core::cellFiles(kColumn, 6).data), "5");
    EXPECT_EQ(fileAt(fs, kColumn + QStringLiteral("/Mixer.6")), "layers of 5");
    EXPECT_EQ(captions[6], QStringLiteral("five"));
}

TEST(InsertColumnBlank, AFailedMoveStopsBeforeAnyClipIsOverwritten) {
    FakeFileSystem fs;
    QStringList captions(core::kColumnCellCount);
    for (const int k : {5, 6, 7}) {
        captions[k] = QStringLiteral("clip %1").arg(k);
        fs.addFile(core::cellFiles(kColumn, k).data, QByteArray::number(k));
    }
    fs.failNext(testing::FileOp::Move, core::cellFiles(kColumn, 6).data, platform::FileError::AccessDenied);
    const ColumnBlank blank = InsertColumnBlank(fs, kColumn, captions, 5);
    EXPECT_FALSE(blank.changed);
    EXPECT_EQ(blank.error, platform::FileError::AccessDenied);
    // 7 went to 8; 6 stayed, and 5 was not moved onto it.
    EXPECT_EQ(fileAt(fs, core::cellFiles(kColumn, 8).data), "7");
    EXPECT_EQ(fileAt(fs, core::cellFiles(kColumn, 6).data), "6");
    EXPECT_EQ(fileAt(fs, core::cellFiles(kColumn, 5).data), "5");
}

TEST(ColumnGesture, ADragStartsAfterAOnePixelMoveOverAFilledCell) {
    struct Case {
        const char* name;
        QPointF point;
        int button;
        int shift;
        bool empty;
        Gesture expected;
    };
    const QPointF press{600, 100};
    const Case cases[] = {
        {"one pixel right", press + QPointF(15, 0), kLeft, 0, false, Gesture::DragStart},
        {"one pixel up, right button", press - QPointF(0, 15), kRight, 0, false, Gesture::DragStart},
        {"not moved", press, kLeft, 0, false, Gesture::Preview},
        {"no button", press + QPointF(15, 15), 0, 0, false, Gesture::Preview},
        {"left on an empty cell", press + QPointF(15, 0), kLeft, 0, true, Gesture::SelectionSweep},
        {"right on an empty cell", press + QPointF(15, 0), kRight, 0, true, Gesture::Preview},
        {"Shift", press + QPointF(15, 0), 0, 1, false, Gesture::Marking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GestureInput input;
        input.cell = {CellGrid::FloatingColumn, 12};
        input.point = c.point;
        input.pressedAt = press;
        input.button = c.button;
        input.shift = c.shift;
        input.emptyCell = c.empty;
        input.sheet = kHistorySheet;  // the column drags whatever sheet is shown
        input.dragThreshold = kColumnDragThreshold;
        EXPECT_EQ(decideGesture(input), c.expected);
    }
    // The main window waits for a longer move.
    GestureInput sheet;
    sheet.cell = {CellGrid::Sheet, 12};
    sheet.point = press + QPointF(15, 0);
    sheet.pressedAt = press;
    sheet.button = kLeft;
    EXPECT_EQ(decideGesture(sheet), Gesture::Preview);
}

TEST(ColumnGesture, ColumnCellsTravelAsSource1000WithoutANameCell) {
    const QList<MoveEntry> list =
        dragList({{{CellGrid::FloatingColumn, 4}, 0x80FFFF, QStringLiteral("four"), {}},
                  {{CellGrid::FloatingColumn, 9}, 0xFFFFFF, QStringLiteral("nine"), {}}},
                 3);
    const QList<MoveEntry> expected{
        {core::kSourceFloatingColumn, 4, 0x80FFFF, 0, QStringLiteral("four"), {}},
        {core::kSourceFloatingColumn, 9, 0xFFFFFF, 0, QStringLiteral("nine"), {}}};
    EXPECT_EQ(list, expected);
}

// The column window and the program as the drags see them: cells 4..9 filled.
class FakeColumnDragWindow : public ColumnDragWindow, public ColumnDragHost {
public:
    QString CellCaption(int cell) override {
        return cell >= 4 && cell <= 9 ? QStringLiteral("clip %1").arg(cell) : QString();
    }
    core::ColorRef CellBackColor(int) override { return 0x80FFFF; }
    void BeginCellDrag(bool selectionSweep) override { begun.append(selectionSweep); }
    void SetDragPicture(DragPicture) override {}
    void SetDragTimerEnabled(bool enabled) override { timerOn = enabled; }
    QString PickedClipFile() override { return picked; }
    void DragStarted(const QList<core::MoveEntry>& cells) override { started = cells; }
    bool DropOnMainWindow(QPoint, int) override { return false; }
    void DropOnColumn(int, const ColumnDrag&) override {}
    void ShowMoveResult(const core::MoveResult&) override {}

    QList<bool> begun;
    bool timerOn = false;
    QString picked;
    QList<core::MoveEntry> started;
};

class ColumnCellDragsTest : public ::testing::Test {
protected:
    core::AppState state;
    testing::RecordingMainWindowPort ports;
    CellSelection selection{state, {ports, ports}};
    FakeColumnDragWindow window;
    ColumnCellDrags drags{state, selection, window, window};
};

TEST_F(ColumnCellDragsTest, ShiftTogglesEachFilledCellEnteredOnceAndTheSweepStartsOnAnEmptyCell) {
    for (const int cell : {4, 4, 5, 12, 4}) drags.moved(cell, 0, modifier::Shift, {});
    EXPECT_EQ(state.MarkedGrid, capture_paste::kGridFloatingColumn);
    EXPECT_FALSE(selection.IsMarked({CellGrid::FloatingColumn, 4}));  // entered twice
    EXPECT_TRUE(selection.IsMarked({CellGrid::FloatingColumn, 5}));
    EXPECT_FALSE(selection.IsMarked({CellGrid::FloatingColumn, 12}));  // empty
    EXPECT_EQ(state.DialogResult, 1);
    EXPECT_TRUE(window.timerOn);
    EXPECT_TRUE(window.begun.isEmpty());

    // A drag from a marked cell carries the marks in cell order.
    drags.moved(7, 0, modifier::Shift, {});
    drags.pressed({100, 100});
    EXPECT_TRUE(drags.moved(7, mouse::Left, 0, {100, 104}));
    ASSERT_EQ(window.started.size(), 2);
    EXPECT_EQ(window.started[0].Cell, 5);
    EXPECT_EQ(window.started[1].Cell, 7);
    EXPECT_EQ(selection.MarkedCount(), 0);
    EXPECT_EQ(window.begun, QList<bool>{false});
    drags.endDrag();

    EXPECT_TRUE(drags.moved(20, mouse::Left, 0, {}));
    EXPECT_EQ(window.begun, (QList<bool>{false, true}));
    EXPECT_TRUE(drags.drag().SelectionSweep);
}

TEST_F(ColumnCellDragsTest, TheDragTimerScrollsPastTheWindowsEdgesAndStopsWithTheButtons) {
    struct Case {
        const char* name;
        bool buttons;
        int dialogResult;
        double pointerY;
        int scroll;
        ColumnCellDrags::Tick expected;
    };
    // The window from 1000 to 9000 twips, its title 375 high; scroll 0..40.
    const Case cases[] = {
        {"below the bottom", true, 0, 9100, 10, {false, 11}},
        {"below, at the end", true, 0, 9100, 40, {false, 40}},
        {"above the title's end", true, 0, 1300, 10, {false, 9}},
        {"above, at the top", true, 0, 1300, 0, {false, 0}},
        {"inside", true, 0, 5000, 10, {false, 10}},
        {"no button", false, 0, 9100, 10, {true, 10}},
        {"no button after a Shift mark", false, 1, 9100, 10, {false, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.DialogResult = c.dialogResult;
        ColumnCellDrags::TickInput input;
        input.buttonsDown = c.buttons;
        input.pointerY = c.pointerY;
        input.windowTop = 1000;
        input.windowBottom = 9000;
        input.captionHeight = 375;
        input.scroll = c.scroll;
        input.maximum = 40;
        const ColumnCellDrags::Tick tick = drags.TimerDrag_Timer(input);
        EXPECT_EQ(tick.stop, c.expected.stop);
        EXPECT_EQ(tick.scroll, c.expected.scroll);
        EXPECT_EQ(state.DialogResult, 0);
    }
}

}  // namespace
}  // namespace ovanta::main_window
