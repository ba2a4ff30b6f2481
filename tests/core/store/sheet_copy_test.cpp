/*
 * Copies clips of a sheet, a grid column or a floating column into holding folders and pastes them
 * elsewhere, all on a fake file system. A copy fills the holding folder and each paste reads from
 * it, so one copy can be pasted several times. A paste is refused if the captions handed to it
 * show a taken cell in the target. Grid columns hold clips by their place in the column, so cell
 * numbers change there, while sheets and floating columns keep them.
 */
#include "core/store/sheet_copy.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "store_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::kFolders;
using ovanta::testing::sheetFolder;

// The grid's columns, numbered down: three of 57 cells, then 62-cell ones.
QList<int> gridLefts() {
    QList<int> lefts;
    for (int cell = 0; cell < kSheetCellCount; ++cell) {
        // 171 is three columns of 57. Cell 200 gives 3 + 29 / 62 = 3, cell 233 gives 4, and the
        // last column starts at 481 with only 52 cells. The column number stands in for the left
        // edge, as the cells of one column need only share the same value.
        lefts.append(cell < 171 ? cell / 57 : 3 + (cell - 171) / 62);
    }
    return lefts;
}

class SheetCopyTest : public ::testing::Test {
protected:
    SheetCopyTest() {
        for (int sheet : {0, 1, 2}) fs.addFolder(sheetFolder(sheet));
        fs.addFolder(kFolders.listsFolder);
        fs.addFolder(kFolders.listIniFolder);
    }

    void putClip(int sheet, int cell, const QByteArray& name) {
        fs.addFile(cellFiles(sheetFolder(sheet), cell).data, "data:" + name);
        fs.addFile(cellFiles(sheetFolder(sheet), cell).description, "desc:" + name);
    }
    // Goes by the description file alone, so a stray layer or data file leaves a cell looking
    // empty to the paste checks.
    QStringList captions(int sheet) {
        QStringList list;
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            list.append(fs.exists(cellFiles(sheetFolder(sheet), cell).description) ? QStringLiteral("clip")
                                                                                   : QString());
        }
        return list;
    }
    QList<int> cellsWithClips(int sheet) {
        QList<int> cells;
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            if (fs.exists(cellFiles(sheetFolder(sheet), cell).data)) cells.append(cell);
        }
        return cells;
    }

    FakeFileSystem fs;
    // Members are built in the order they are declared, so fs must stay above copy.
    SheetCopy copy{fs, kFolders};
};

TEST(GridColumns, AreFoundByTheClickedCellsLeftEdge) {
    const QList<int> lefts = gridLefts();
    EXPECT_EQ(copiedGridColumn(60, lefts), (GridColumn{57, 113}));
    EXPECT_EQ(pastedGridColumn(130, lefts), (GridColumn{114, 170}));
    EXPECT_EQ(copiedGridColumn(200, lefts), (GridColumn{171, 232}));
    EXPECT_EQ(pastedGridColumn(532, lefts), (GridColumn{481, 532}));
}

TEST_F(SheetCopyTest, ACopiedSheetWithMarkedCellsPastesThoseCellsOnly) {
    for (const int cell : {1, 4, 9, 40}) putClip(0, cell, QByteArray::number(cell));
    ASSERT_TRUE(copy.CopySheetClips(0, {4, 9}).ok());
    const SheetCopyResult pasted = copy.PasteSheetClips(1, captions(1));
    ASSERT_TRUE(pasted.ok());
    EXPECT_EQ(pasted.files, 4);
    EXPECT_EQ(cellsWithClips(1), (QList<int>{4, 9}));
    EXPECT_EQ(fs.contents(cellFiles(sheetFolder(1), 9).data), "data:9");
    // The copy stays held and the source is untouched.
    ASSERT_TRUE(copy.PasteSheetClips(2, captions(2)).ok());
    EXPECT_EQ(cellsWithClips(2), (QList<int>{4, 9}));
    EXPECT_EQ(cellsWithClips(0), (QList<int>{1, 4, 9, 40}));
}

TEST_F(SheetCopyTest, AWholeSheetPastesIntoASheetWhoseStrayClipFilesGoFirst) {
    putClip(0, 3, "three");
    // With no cells marked, the copy takes the sheet's Macros.dat along.
    fs.addFile(sheetFolder(0) + QStringLiteral("/Macros.dat"), "macros");
    // A layer with no description leaves cell 7 empty in captions(1), so the paste is accepted.
    // The file must go all the same, or it would join whatever clip later lands in that cell.
    fs.addFile(cellFiles(sheetFolder(1), 7).layer, "stray layer");
    fs.addFile(sheetFolder(1) + QStringLiteral("/notes.txt"), "user's own");
    ASSERT_TRUE(copy.CopySheetClips(0, {}).ok());

    ASSERT_TRUE(copy.PasteSheetClips(1, captions(1)).ok());

    EXPECT_EQ(fs.contents(cellFiles(sheetFolder(1), 3).data), "data:three");
    EXPECT_EQ(fs.contents(sheetFolder(1) + QStringLiteral("/Macros.dat")), "macros");
    EXPECT_FALSE(fs.exists(cellFiles(sheetFolder(1), 7).layer));
    EXPECT_EQ(fs.contents(sheetFolder(1) + QStringLiteral("/notes.txt")), "user's own");
}

TEST_F(SheetCopyTest, NonEmptyTargetsAreRefused) {
    putClip(0, 3, "three");
    // Cell 120 lies in the column 114 to 170 that cell 130 belongs to, so it blocks both the sheet
    // and the column paste.
    putClip(1, 120, "taken");
    ASSERT_TRUE(copy.CopySheetClips(0, {}).ok());
    const SheetCopyResult sheet = copy.PasteSheetClips(1, captions(1));
    EXPECT_EQ(sheet.outcome, SheetCopyOutcome::SheetNotEmpty);
    EXPECT_EQ(sheet.message(), QStringLiteral("You can only paste a sheet to an empty sheet."));
    EXPECT_FALSE(fs.exists(cellFiles(sheetFolder(1), 3).data));

    ASSERT_TRUE(copy.CopyColumnClips(0, 3, gridLefts(), {}).ok());
    const SheetCopyResult column = copy.PasteColumnClips(1, 130, gridLefts(), captions(1));
    EXPECT_EQ(column.message(), QStringLiteral("You can only paste a column into an empty column"));
    // Cell 3 is the fourth cell of its column, so its clip would have landed at 114 + 3 = 117.
    EXPECT_FALSE(fs.exists(cellFiles(sheetFolder(1), 117).data));
}

TEST_F(SheetCopyTest, ALongColumnLosesItsLastCellsInAShortOne) {
    for (int cell = 171; cell <= 232; ++cell) putClip(0, cell, QByteArray::number(cell));
    ASSERT_TRUE(copy.CopyColumnClips(0, 200, gridLefts(), {}).ok());
    ASSERT_TRUE(copy.PasteColumnClips(1, 60, gridLefts(), captions(1)).ok());
    QList<int> expected;
    for (int cell = 57; cell <= 113; ++cell) expected.append(cell);
    EXPECT_EQ(cellsWithClips(1), expected);
    // Places 0 to 56 of the held column fit, and the last five, from cells 228 to 232, are dropped
    // without an error. Cell 113 is place 56 and so holds the clip from 171 + 56 = 227.
    EXPECT_EQ(fs.contents(cellFiles(sheetFolder(1), 113).data), "data:227");
}

TEST_F(SheetCopyTest, MarkedColumnCellsKeepTheirPlaceInTheColumn) {
    for (const int cell : {58, 60, 65}) putClip(0, cell, QByteArray::number(cell));
    // Cell 80 picks the column 57 to 113. The marked cells 60 and 65 are held as places 3 and 8,
    // while 58 is unmarked and 200 lies outside the column. Pasted into the column that starts at
    // 114, they become 117 and 122.
    ASSERT_TRUE(copy.CopyColumnClips(0, 80, gridLefts(), {60, 65, 200}).ok());
    EXPECT_TRUE(fs.exists(cellFiles(kFolders.copyColumnFolder, 3).data));
    EXPECT_TRUE(fs.exists(cellFiles(kFolders.copyColumnFolder, 8).data));

    ASSERT_TRUE(copy.PasteColumnClips(1, 150, gridLefts(), captions(1)).ok());
    EXPECT_EQ(cellsWithClips(1), (QList<int>{117, 122}));
    EXPECT_EQ(fs.contents(cellFiles(sheetFolder(1), 122).data), "data:65");
}

TEST_F(SheetCopyTest, ACarrierTakesItsColumnAlong) {
    putClip(0, 5, "carrier");
    fs.addFile(kFolders.columnFolder(0, 5) + QStringLiteral("/Group.0"), "column clip");
    fs.addFile(kFolders.columnFolder(0, 5) + QStringLiteral("/0L5.ini"), "inner window");
    fs.addFile(kFolders.columnIniFile(0, 5), "window in use");

    ASSERT_TRUE(copy.CopySheetClips(0, {}).ok());
    ASSERT_TRUE(copy.PasteSheetClips(2, captions(2)).ok());
    EXPECT_EQ(fs.contents(kFolders.columnFolder(2, 5) + QStringLiteral("/Group.0")), "column clip");
    // The inner window file is renamed for its new sheet and takes the text of the window file in
    // use, not the text it had in the source.
    EXPECT_EQ(fs.contents(kFolders.columnFolder(2, 5) + QStringLiteral("/2L5.ini")), "window in use");
    EXPECT_EQ(fs.contents(kFolders.columnIniFile(2, 5)), "window in use");
    EXPECT_FALSE(fs.exists(sheetFolder(2) + QStringLiteral("/0L5.ini")));

    // A grid column renumbers the carrier, and a floating column cannot take it.
    ASSERT_TRUE(copy.CopyColumnClips(0, 5, gridLefts(), {}).ok());
    ASSERT_TRUE(copy.PasteColumnClips(1, 70, gridLefts(), captions(1)).ok());
    // Cell 5 is place 5, and the column around cell 70 starts at 57, so the carrier lands at 62.
    EXPECT_EQ(fs.contents(kFolders.columnFolder(1, 62) + QStringLiteral("/Group.0")), "column clip");
    const SheetCopyResult intoColumn = copy.PasteListColumn({});
    EXPECT_EQ(intoColumn.outcome, SheetCopyOutcome::ColumnIntoColumn);
}

TEST_F(SheetCopyTest, AHeldColumnWithoutItsCarryingClipPastesNothing) {
    // What an older shutdown left behind: the column folders of the buffers, no clip files.
    fs.addFile(kFolders.copySheetFolder + QStringLiteral("/L5/Group.0"), "column clip");
    fs.addFile(kFolders.copyColumnFolder + QStringLiteral("/L2/Group.0"), "column clip");
    // Looks only where a paste could leave something, since the holding folders keep their own
    // files.
    const auto pasted = [this] {
        QStringList found;
        for (const QString& path : fs.paths()) {
            if (path.startsWith(kFolders.listsFolder + u'/') || path.startsWith(sheetFolder(1) + u'/'))
                found.append(path);
        }
        return found;
    };

    const SheetCopyResult sheet = copy.PasteSheetClips(1, captions(1));
    ASSERT_TRUE(sheet.ok());
    EXPECT_EQ(sheet.files, 0);
    const SheetCopyResult column = copy.PasteColumnClips(1, 0, gridLefts(), captions(1));
    ASSERT_TRUE(column.ok());
    EXPECT_EQ(column.files, 0);
    EXPECT_EQ(pasted(), QStringList());
    // Unlike in the test above, the held column folder L2 has no clip file with it, so it does not
    // cause a ColumnIntoColumn refusal.
    EXPECT_TRUE(copy.PasteListColumn(QStringList(kColumnCellCount)).ok()) << "no carrier is held";
}

TEST_F(SheetCopyTest, TheFloatingColumnCopiesAndPastesUnderTheSameNumbers) {
    StoreFolders folders = kFolders;
    folders.clips.floatingColumnFolder = kFolders.columnFolder(0, 9);
    SheetCopy column(fs, folders);
    for (const int cell : {0, 12, 61}) {
        fs.addFile(cellFiles(folders.clips.floatingColumnFolder, cell).data, QByteArray::number(cell));
    }
    ASSERT_TRUE(column.CopyListColumn({12, 61}).ok());
    // Points the same object at another floating column between copy and paste. The held clips
    // stay, and 12 and 61 are pasted under those numbers.
    column.folders().clips.floatingColumnFolder = kFolders.columnFolder(1, 4);
    fs.addFolder(kFolders.columnFolder(1, 4));
    QStringList captions(kColumnCellCount);
    ASSERT_TRUE(column.PasteListColumn(captions).ok());
    EXPECT_EQ(fs.contents(cellFiles(kFolders.columnFolder(1, 4), 61).data), "61");
    EXPECT_FALSE(fs.exists(cellFiles(kFolders.columnFolder(1, 4), 0).data));

    captions[3] = QStringLiteral("taken");
    EXPECT_EQ(column.PasteListColumn(captions).outcome, SheetCopyOutcome::ColumnNotEmpty);
}

TEST_F(SheetCopyTest, ClearingEmptiesTheHoldingFolders) {
    putClip(0, 5, "carrier");
    fs.addFile(kFolders.columnFolder(0, 5) + QStringLiteral("/Group.0"), "column clip");
    ASSERT_TRUE(copy.CopySheetClips(0, {}).ok());
    ASSERT_TRUE(copy.ClearCopySheetFolder().ok());
    // No column was copied here, and clearing that holding folder must still succeed.
    ASSERT_TRUE(copy.ClearCopyColumnFolder().ok());
    for (const QString& path : fs.paths())
        EXPECT_FALSE(path.startsWith(kFolders.copySheetFolder + u'/')) << path.toStdString();
    EXPECT_FALSE(fs.hasFolder(kFolders.copySheetFolder + QStringLiteral("/L5")))
        << "the held column goes too";
    EXPECT_TRUE(fs.hasFolder(kFolders.copySheetFolder));
}

}  // namespace
