/*
 * Drives InsertBlank and RemoveBlank over a fake file system and compares three things: the cell
 * views, the files behind them and the returned result. A blank is made by shifting a run of cells
 * by one place into an empty cell, and removed by shifting the cells after it back. Captions and
 * files must move together, so the fixture gives both the same text. The later tests make single
 * moves fail and expect the whole run to be undone.
 */
#include "main_window/blank_cells.h"

#include <gtest/gtest.h>

#include <QMap>

#include "core/formats/clip_description.h"
#include "core/store/failing_file_system.h"
#include "doubles/fake_file_system.h"
#include "main_window/grid_layout.h"

namespace ovanta::main_window {
namespace {

using core::CellView;

// Sheet 2 in the block arrangement: column 0 holds cells 0..56, column 1 cells 57..113, and
// columns 5..8 the runs from 285 on. Filled cells have files named after their caption.
class BlankCellsTest : public ::testing::Test {
protected:
    // Every cell starts empty, with no caption and the sheet's own colour, and no files exist yet.
    // The tests add what they need with fill().
    BlankCellsTest() {
        layout.LayoutClipboardBlock(2280, 240);
        place.sheet = 2;
        place.folders.SheetFolder = QStringLiteral("/store/Group2");
        place.folders.ListsFolder = QStringLiteral("/store/Lists");
        place.folders.ListIniFolder = QStringLiteral("/data/Lists");
        cells.assign(core::kSheetCellCount, CellView{QString(), core::kSheetColor});
    }

    // Fills the cells first to last, both ends included. The caption and the contents of both
    // files are "c" plus the cell's first number, so after a shift each of them still tells where
    // it came from.
    void fill(int first, int last) {
        for (int k = first; k <= last; ++k) {
            const QString name = QStringLiteral("c%1").arg(k);
            cells[std::size_t(k)] = {name, 0x80FF80};
            files.addFile(place.folders.SheetFolder + QStringLiteral("/Group.%1").arg(k), name.toUtf8());
            files.addFile(place.folders.SheetFolder + QStringLiteral("/Thumb.%1").arg(k), name.toUtf8());
        }
    }

    // Folders have no contents and are entered as "<folder>", so a folder that is left behind or
    // lost makes two snapshots differ as well.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> tree;
        for (const QString& path : files.paths()) tree[path] = files.contents(path).value_or("<folder>");
        return tree;
    }

    // A missing file gives an empty string. That is unambiguous here because fill() never writes
    // an empty file.
    QString content(int cell) const {
        const auto bytes = files.contents(place.folders.SheetFolder + QStringLiteral("/Group.%1").arg(cell));
        return bytes ? QString::fromUtf8(*bytes) : QString();
    }

    // Both calls change `cells` in place and get the run of the column that holds the index, which
    // bounds the search for an empty cell.
    BlankResult insert(int index) { return InsertBlank(files, place, cells, index, layout.columnRun(index)); }
    BlankResult remove(int index) { return RemoveBlank(files, place, cells, index, layout.columnRun(index)); }

    GridLayout layout;
    testing::FakeFileSystem files;
    SheetPlace place;
    std::vector<CellView> cells;
};

// Cells 4..10 go to 5..11 and cell 11, the first empty one, absorbs the shift. Cell 3 lies before
// the blank and keeps its clip.
TEST_F(BlankCellsTest, InsertingShiftsTheCellsBelowDownToTheFirstEmptyOne) {
    fill(0, 10);
    const BlankResult result = insert(4);
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.error, platform::FileError::None);
    EXPECT_EQ(result.absorbing, 11);
    EXPECT_EQ(cells[4].caption, QString());
    EXPECT_EQ(cells[4].backColor, core::kSheetColor);
    EXPECT_EQ(cells[5].caption, QStringLiteral("c4"));
    EXPECT_EQ(cells[11].caption, QStringLiteral("c10"));
    EXPECT_EQ(content(5), QStringLiteral("c4"));
    EXPECT_EQ(content(11), QStringLiteral("c10"));
    EXPECT_EQ(content(4), QString());
    EXPECT_EQ(content(3), QStringLiteral("c3"));
}

// From 50 to the column's end at 56 nothing is empty, so the run goes the other way: 3..50 move to
// 2..49. The clip of cell 50 itself moves up, while 51 stays where it is.
TEST_F(BlankCellsTest, WithTheCellsBelowFilledTheCellsAboveMoveUpIntoTheLastEmptyCellBeforeIt) {
    fill(3, 56);
    insert(50);
    EXPECT_EQ(cells[2].caption, QStringLiteral("c3"));
    EXPECT_EQ(cells[49].caption, QStringLiteral("c50"));
    EXPECT_EQ(cells[50].caption, QString());
    EXPECT_EQ(cells[51].caption, QStringLiteral("c51"));
    EXPECT_EQ(content(2), QStringLiteral("c3"));
    EXPECT_EQ(content(49), QStringLiteral("c50"));
}

TEST_F(BlankCellsTest, AFullColumnTakesTheNextEmptyCellAnywhereAfterItElseBefore) {
    fill(57, 113);  // column 1 full, column 2 empty
    // Column 1 ends at 113, so the search leaves the column and finds 114: cells 60..113 go to
    // 61..114.
    insert(60);
    EXPECT_EQ(cells[60].caption, QString());
    EXPECT_EQ(cells[114].caption, QStringLiteral("c113"));
    EXPECT_EQ(cells[61].caption, QStringLiteral("c60"));

    fill(0, 532);
    // The caption and both files go together, so that the view and the store agree that cell 10 is
    // empty.
    cells[10] = {QString(), core::kSheetColor};
    files.removeFile(place.folders.SheetFolder + QStringLiteral("/Group.10"));
    files.removeFile(place.folders.SheetFolder + QStringLiteral("/Thumb.10"));
    // Nothing is empty after 500, neither in its column nor behind it. The search turns back to
    // 10, and 11..500 move to 10..499.
    insert(500);
    EXPECT_EQ(cells[10].caption, QStringLiteral("c11"));
    EXPECT_EQ(cells[499].caption, QStringLiteral("c500"));
    EXPECT_EQ(cells[500].caption, QString());
}

// With no empty cell to absorb the shift the call must report sheetFull before it moves the first
// file; a count of zero moves proves that nothing was shifted and then put back.
TEST_F(BlankCellsTest, AFullSheetChangesNothing) {
    fill(0, 532);
    const std::vector<CellView> before = cells;
    const BlankResult result = insert(200);
    EXPECT_TRUE(result.sheetFull);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(cells, before);
    EXPECT_EQ(files.callCount(testing::FileOp::Move), 0);
}

// An empty cell needs no room made for it, so only its colour is reset.
TEST_F(BlankCellsTest, InsertingAtAnEmptyCellMovesNothingAndMakesItWhite) {
    fill(0, 3);
    cells[7].backColor = 0x123456;
    insert(7);
    EXPECT_EQ(cells[7].backColor, core::kSheetColor);
    EXPECT_EQ(files.callCount(testing::FileOp::Move), 0);
}

// Cells 2..5 go to 3..6, so the column of cell 3 becomes that of cell 4. Its name holds sheet and
// cell, which is why three things are renamed: the folder, the ini file inside it and the window
// file in the other lists folder.
TEST_F(BlankCellsTest, AFloatingColumnMovesWithItsCell) {
    fill(0, 5);
    const QString column = QStringLiteral("/store/Lists/2L3");
    files.addFile(column + QStringLiteral("/Group.0"), "in the column");
    files.addFile(column + QStringLiteral("/2L3.ini"), "inner");
    files.addFile(QStringLiteral("/data/Lists/2L3.ini"), "window");
    insert(2);
    EXPECT_FALSE(files.hasFolder(column));
    EXPECT_EQ(files.contents(QStringLiteral("/store/Lists/2L4/Group.0")), QByteArray("in the column"));
    EXPECT_EQ(files.contents(QStringLiteral("/store/Lists/2L4/2L4.ini")), QByteArray("inner"));
    EXPECT_EQ(files.contents(QStringLiteral("/data/Lists/2L4.ini")), QByteArray("window"));
    EXPECT_FALSE(files.contents(QStringLiteral("/data/Lists/2L3.ini")).has_value());
}

// Cells 6..20 close up to 5..19 and leave 20 empty, since 21 is the next empty cell.
TEST_F(BlankCellsTest, RemovingClosesTheGapUpToTheNextEmptyCellOfTheColumn) {
    fill(0, 20);
    cells[5] = {QString(), core::kSheetColor};
    for (const char* name : {"/Group.5", "/Thumb.5"}) files.removeFile(place.folders.SheetFolder + name);
    const BlankResult result = remove(5);
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(cells[5].caption, QStringLiteral("c6"));
    EXPECT_EQ(cells[19].caption, QStringLiteral("c20"));
    EXPECT_EQ(cells[20].caption, QString());
    EXPECT_EQ(content(19), QStringLiteral("c20"));
    EXPECT_EQ(content(20), QString());
}

// The run ends with the column: 53..56 move to 52..55 and 56 becomes empty. Cell 57 is the first
// of the next column and must not be drawn into the gap.
TEST_F(BlankCellsTest, RemovingStopsAtTheColumnsEnd) {
    fill(50, 60);
    cells[52] = {QString(), core::kSheetColor};
    remove(52);
    EXPECT_EQ(cells[55].caption, QStringLiteral("c56"));
    EXPECT_EQ(cells[56].caption, QString());
    EXPECT_EQ(cells[57].caption, QStringLiteral("c57"));
}

// At the end of a column or of the sheet there is nothing behind the gap to pull up, and beside
// another empty cell the gap is left alone.
TEST_F(BlankCellsTest, RemovingChangesNothingAtTheEdges) {
    fill(0, 532);
    struct Case {
        const char* name;
        int index;
        int emptied;  // a second empty cell
    };
    const Case cases[] = {
        {"the last cell of the sheet", 532, -1},
        {"the last cell of a column", 56, -1},
        {"a cell followed by an empty cell", 30, 31},
        {"a cell whose previous cell is empty", 30, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case empties cells in its own copy, so the full sheet serves all of them. The files
        // stay, as no case may touch them; the move count after the loop covers all cases
        // together.
        std::vector<CellView> copy = cells;
        copy[std::size_t(c.index)] = {QString(), core::kSheetColor};
        if (c.emptied >= 0) copy[std::size_t(c.emptied)] = {QString(), core::kSheetColor};
        const std::vector<CellView> before = copy;
        EXPECT_FALSE(RemoveBlank(files, place, copy, c.index, layout.columnRun(c.index)).changed);
        EXPECT_EQ(copy, before);
    }
    EXPECT_EQ(files.callCount(testing::FileOp::Move), 0);
}

// Inserting at 2 moves 5 first and 2 last into the empty cell 6, so that each target is free when
// its clip arrives. Removing at 6 runs the other way, from 7 to 10. The cases put the failure at
// the start, in the middle and at the end of these runs.
TEST_F(BlankCellsTest, AFileThatCannotMoveStopsTheRunAndMovesBackWhatMoved) {
    fill(0, 10);
    cells[6] = {QString(), core::kSheetColor};
    for (const char* name : {"/Group.6", "/Thumb.6"}) files.removeFile(place.folders.SheetFolder + name);
    files.addFile(place.folders.SheetFolder + QStringLiteral("/Mixer.3"), "layer");
    const QString column = QStringLiteral("/store/Lists/2L3");
    files.addFile(column + QStringLiteral("/Group.0"), "in the column");
    files.addFile(column + QStringLiteral("/2L3.ini"), "inner");
    files.addFile(QStringLiteral("/data/Lists/2L3.ini"), "window");
    const QString sheet = place.folders.SheetFolder;
    struct Case {
        const char* name;
        bool insert;
        int index;
        QString stuck;  // the file or folder whose move fails
    };
    const Case cases[] = {
        {"insert: the first clip to move", true, 2, sheet + "/Group.5"},
        {"insert: a description halfway", true, 2, sheet + "/Thumb.4"},
        {"insert: a layer", true, 2, sheet + "/Mixer.3"},
        {"insert: a carried column", true, 2, column},
        {"insert: its window file", true, 2, QStringLiteral("/data/Lists/2L3.ini")},
        {"insert: the last clip to move", true, 2, sheet + "/Thumb.2"},
        {"remove: the first clip to move", false, 6, sheet + "/Group.7"},
        {"remove: the last clip to move", false, 6, sheet + "/Thumb.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No reset is needed between cases: each one ends by proving that files and cells are as
        // they were, and the next starts from there.
        const auto before = snapshot();
        const std::vector<CellView> shown = cells;
        // Only this one move fails, so the moves back that follow can succeed.
        files.failNext(testing::FileOp::Move, c.stuck, platform::FileError::AccessDenied);
        const BlankResult result = c.insert ? insert(c.index) : remove(c.index);
        EXPECT_FALSE(result.changed);
        EXPECT_EQ(result.error, platform::FileError::AccessDenied);
        EXPECT_EQ(result.failedFile, c.stuck);
        EXPECT_TRUE(result.movedBack);
        EXPECT_TRUE(blankFailureMessage(result).contains(c.stuck));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(cells, shown);
    }
}

// Here the undo fails as well. The result must still name the file that stopped the run, not the
// one that could not return, and movedBack is what separates the two outcomes.
TEST_F(BlankCellsTest, AMoveBackThatFailsTooIsToldApart) {
    fill(0, 10);
    // The disk goes away at the third move: 10 went to 11, and nothing comes back.
    testing::FailingAt gone(files, 2, testing::FailingAt::After::StopAll);
    // Called directly because insert() would go to `files` and pass by the failing wrapper. Cell
    // 10 took two moves, one for each of its files, so the third is Group.9.
    const BlankResult result = InsertBlank(gone, place, cells, 8, layout.columnRun(8));
    EXPECT_FALSE(result.changed);
    EXPECT_FALSE(result.movedBack);
    EXPECT_EQ(result.failedFile, place.folders.SheetFolder + QStringLiteral("/Group.9"));
    EXPECT_TRUE(blankFailureMessage(result).contains(QStringLiteral("could not be moved back")));
}

}  // namespace
}  // namespace ovanta::main_window
