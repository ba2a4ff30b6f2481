/*
 * Checks how the empty cells between clips on a ring sheet are closed, first as a plan and then on
 * a fake file system. planGapClosing turns the shown cells into a list of moves, CloseGaps carries
 * them out on the files and on the shown cells, and a journal on disk lets
 * FinishInterruptedGapClosing complete a closing that stopped halfway. The last test covers
 * ClearRingSheet, which empties one ring sheet and leaves the others alone.
 */
#include "core/store/ring_gaps.h"

#include <QMap>

#include <gtest/gtest.h>

#include "core/formats/clip_description.h"
#include "core/store/ring_sheet_clearing.h"
#include "failing_file_system.h"
#include "store_fixture.h"

namespace ovanta::core {
namespace {

using ovanta::testing::FailingAt;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;
using ovanta::testing::kFolders;
using ovanta::testing::sheetFolder;

// An empty caption on this back colour makes a cell the end bar, which is moved like a clip. Only
// the first such cell counts as the bar; a later one is treated as empty.
constexpr ColorRef kBlack = 0;

// Clips and the bar keep their order and each goes to the lowest cell still free. For a, empty, b,
// bar, c the clip a stays at 0, b goes 2 to 1, the bar 3 to 2 and c 4 to 3. The order of the moves
// matters: c's target is free only once the bar has left it.
TEST(RingGapPlan, PacksTheClipsAndTheEndBarTowardsTheFirstCell) {
    struct Case {
        const char* name;
        QList<QString> captions;  // "#" the black end bar, "" an empty cell
        QList<CellMove> moves;
    };
    const Case cases[] = {
        {"no gap", {"a", "b", "#", "", ""}, {}},
        {"one gap", {"a", "", "b", "#", "c"}, {{2, 1}, {3, 2}, {4, 3}}},
        {"gaps before and after the bar", {"", "a", "", "#", "", "b"}, {{1, 0}, {3, 1}, {5, 2}}},
        {"only a later black cell", {"", "#", "", "#"}, {{1, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<CellView> cells;
        for (const QString& caption : c.captions) {
            cells.push_back(caption == QLatin1String("#") ? CellView{QString(), kBlack}
                                                          : CellView{caption, kSheetColor});
        }
        EXPECT_EQ(planGapClosing(cells), c.moves) << c.name;
    }
}

// A history sheet after a cut: clips at 0, 2, 3 and 6, the end bar at 4; cell 3 carries a
// floating column with its window file in both places.
class RingGapTest : public ::testing::Test {
protected:
    static constexpr int kSheet = kHistorySheet;

    // The contents name the clip, not the cell, so a snapshot after a move shows which clip ended
    // up where. Only c gets a layer file, which covers clips with and without one.
    static void putClip(FakeFileSystem& fs, int cell, const QByteArray& name) {
        const ClipFileSet files = cellFiles(sheetFolder(kSheet), cell);
        fs.addFile(files.data, "data:" + name);
        fs.addFile(files.description, "desc:" + name);
        if (name == "c") fs.addFile(files.layer, "mix:" + name);
    }

    static void makeStore(FakeFileSystem& fs) {
        fs.addFolder(sheetFolder(kSheet));
        fs.addFolder(kFolders.listIniFolder);
        putClip(fs, 0, "a");
        putClip(fs, 2, "b");
        putClip(fs, 3, "c");
        putClip(fs, 6, "d");
        fs.addFile(kFolders.columnFolder(kSheet, 3) + QStringLiteral("/Group.0"), "column of c");
        // This file has the cell number in its own name, so moving the folder is not enough: after
        // c goes from cell 3 to 2 the file must be called 99L2.ini.
        fs.addFile(kFolders.columnFolder(kSheet, 3) + QStringLiteral("/99L3.ini"), "inner window of c");
        fs.addFile(kFolders.columnIniFile(kSheet, 3), "window of c");
        fs.clearCalls();
    }

    // The shown cells that match makeStore. The bar at 4 exists only here, as a colour, since no
    // file stands for it.
    static std::vector<CellView> cells() {
        std::vector<CellView> cells(kSheetCellCount, CellView{QString(), kSheetColor});
        cells[0].caption = QStringLiteral("a");
        cells[2].caption = QStringLiteral("b");
        cells[3].caption = QStringLiteral("c");
        cells[4].backColor = kBlack;
        cells[6].caption = QStringLiteral("d");
        return cells;
    }

    // Every clip's description by cell, and where the column and its window files are.
    static QMap<QString, QByteArray> snapshot(FakeFileSystem& fs) {
        QMap<QString, QByteArray> found;
        for (const QString& path : fs.paths()) {
            if (const auto bytes = fs.contents(path)) found[path] = *bytes;
        }
        return found;
    }

    // The store once the gaps are closed: a, b, c at 0..2, d at 4 (the bar at 3).
    static QMap<QString, QByteArray> closedStore() {
        // Built by hand from the expected cell numbers, without running the code under test, so it
        // can serve as the yardstick for both the plain run and the recovery.
        FakeFileSystem fs;
        fs.addFolder(sheetFolder(kSheet));
        fs.addFolder(kFolders.listIniFolder);
        putClip(fs, 0, "a");
        putClip(fs, 1, "b");
        putClip(fs, 2, "c");
        putClip(fs, 4, "d");
        fs.addFile(kFolders.columnFolder(kSheet, 2) + QStringLiteral("/Group.0"), "column of c");
        fs.addFile(kFolders.columnFolder(kSheet, 2) + QStringLiteral("/99L2.ini"), "inner window of c");
        fs.addFile(kFolders.columnIniFile(kSheet, 2), "window of c");
        return snapshot(fs);
    }
};

// The plan here is 2 to 1, 3 to 2, the bar 4 to 3 and 6 to 4. CloseGaps also edits the vector it
// is given, so files and shown cells are checked separately.
TEST_F(RingGapTest, ACutClosesTheGapsByRenamingAndTheBarAndTheColumnMoveWithTheirCells) {
    FakeFileSystem fs;
    makeStore(fs);
    std::vector<CellView> shown = cells();
    RingGapClosing closing(fs, kFolders);
    const GapClosingResult result = closing.CloseGaps(kSheet, shown);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(snapshot(fs), closedStore());
    EXPECT_EQ(fs.callCount(FileOp::Copy), 0);
    const QList<QString> expected{"a", "b", "c", "", "d", ""};
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(shown[std::size_t(i)].caption, expected[i]) << i;
    EXPECT_EQ(shown[3].backColor, kBlack);
    EXPECT_EQ(shown[4].backColor, kSheetColor);
    EXPECT_FALSE(fs.exists(closing.journalPath()));
}

// The gap closing is stopped at each of its file operations in turn (the failing call changes
// nothing and nothing runs after it); the next start's recovery finishes it, so every clip is
// found exactly once, with its column beside it.
TEST_F(RingGapTest, AStopAtAnyFileOperationLosesNoClip) {
    FakeFileSystem clean;
    makeStore(clean);
    const QMap<QString, QByteArray> before = snapshot(clean);
    // No call has the index -1, so this wrapper fails nothing and only counts the file operations
    // of a full run. That count is the bound of the loop below.
    FailingAt counting(clean, -1);
    std::vector<CellView> shown = cells();
    ASSERT_TRUE(RingGapClosing(counting, kFolders).CloseGaps(kSheet, shown).ok());
    ASSERT_GT(counting.calls(), 8);

    for (int stop = 0; stop < counting.calls(); ++stop) {
        FakeFileSystem fs;
        makeStore(fs);
        FailingAt failing(fs, stop);
        std::vector<CellView> stopped = cells();
        EXPECT_FALSE(RingGapClosing(failing, kFolders).CloseGaps(kSheet, stopped).ok()) << stop;
        fs.clearFailures();

        RingGapClosing recovery(fs, kFolders);
        EXPECT_TRUE(recovery.FinishInterruptedGapClosing()) << stop;
        const QMap<QString, QByteArray> after = snapshot(fs);
        // Both states are whole. A stop early enough leaves the old layout, and a later one must
        // end in the closed layout; a mix would mean a lost or doubled clip.
        EXPECT_TRUE(after == before || after == closedStore()) << "stop at call " << stop;
        EXPECT_FALSE(fs.exists(recovery.journalPath())) << stop;
    }
}

TEST(RingGapJournal, RefusesWhatNoGapClosingWrites) {
    const QList<CellMove> moves{{2, 1}, {5, 2}};
    // After the header, which holds the sheet and the moves, each finished move adds its index as
    // a four-byte Long. The zeros are index 0, so one move is finished. The two bytes after them
    // are half a Long, as a stop during a write could leave, and are ignored.
    QByteArray finishedOne = gapJournalHeader(kHistorySheet, moves);
    finishedOne.append(QByteArray::fromHex("00000000"));
    const auto journal = parseGapJournal(finishedOne + QByteArray::fromHex("0100"));  // torn Long
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->finished, 1);
    EXPECT_EQ(journal->moves, moves);

    EXPECT_FALSE(parseGapJournal(gapJournalHeader(3, moves)));                             // not a ring
    EXPECT_FALSE(parseGapJournal(gapJournalHeader(kDeletedSheet, {{1, 2}})));              // backwards
    EXPECT_FALSE(parseGapJournal(gapJournalHeader(kDeletedSheet, {{3, 1}, {4, 1}})));      // one target twice
    // After index 0 only index 1 may follow, and 5 is also past the two moves.
    EXPECT_FALSE(parseGapJournal(finishedOne + QByteArray::fromHex("05000000")));          // out of order
    EXPECT_FALSE(parseGapJournal(gapJournalHeader(kHistorySheet, moves).first(12)));       // moves cut off
}

TEST(RingSheetClearing, DeletesTheSheetsFilesAndItsColumnsButNoOtherSheets) {
    FakeFileSystem fs;
    for (int cell = 0; cell < 3; ++cell) {
        fs.addFile(cellFiles(sheetFolder(kHistorySheet), cell).data, "h");
        fs.addFile(cellFiles(sheetFolder(kHistorySheet), cell).description, "h");
    }
    fs.addFile(cellFiles(sheetFolder(kDeletedSheet), 0).data, "kept");
    fs.addFile(kFolders.columnFolder(kHistorySheet, 1) + QStringLiteral("/Group.0"), "column");
    fs.addFile(kFolders.columnIniFile(kHistorySheet, 1), "window");
    fs.addFile(kFolders.columnFolder(kDeletedSheet, 1) + QStringLiteral("/Group.0"), "kept");
    fs.addFile(kFolders.columnIniFile(kDeletedSheet, 1), "kept");
    fs.addFile(kFolders.columnIniFile(9, 1), "kept");
    fs.clearCalls();

    ASSERT_TRUE(ClearRingSheet(fs, kFolders, kHistorySheet).ok());

    // One listing must be enough to find the files, instead of a look-up for each cell.
    EXPECT_EQ(fs.callCount(FileOp::List, sheetFolder(kHistorySheet)), 1);
    EXPECT_FALSE(fs.exists(cellFiles(sheetFolder(kHistorySheet), 0).data));
    EXPECT_FALSE(fs.exists(cellFiles(sheetFolder(kHistorySheet), 2).description));
    EXPECT_FALSE(fs.hasFolder(kFolders.columnFolder(kHistorySheet, 1)));
    EXPECT_FALSE(fs.exists(kFolders.columnIniFile(kHistorySheet, 1)));
    EXPECT_TRUE(fs.hasFolder(sheetFolder(kHistorySheet)));
    for (const QString& kept : {cellFiles(sheetFolder(kDeletedSheet), 0).data,
                                kFolders.columnFolder(kDeletedSheet, 1) + QStringLiteral("/Group.0"),
                                kFolders.columnIniFile(kDeletedSheet, 1), kFolders.columnIniFile(9, 1)}) {
        EXPECT_EQ(fs.contents(kept), "kept") << kept.toStdString();
    }
}

}  // namespace
}  // namespace ovanta::core
