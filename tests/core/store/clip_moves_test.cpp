/*
 * Runs copying, cutting, pasting, deleting and dragging of clips against an in-memory file system
 * and checks the files left behind. A Store plays one run of the program over those files, so
 * building a second Store on the same files stands for a restart and sees what was saved. Held
 * clips go from their source into a holding sheet with a saved list, and from there to a sheet,
 * the history or a floating column; drags work from a separate drag list. Clips are followed by
 * the bytes of their description files. The last tests stop an operation at each file call in turn
 * and look for every clip afterwards.
 */
#include "core/store/clip_moves.h"

#include <gtest/gtest.h>

#include <QMap>

#include <memory>

#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"
#include "failing_file_system.h"
#include "store_fixture.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::bytes;
using ovanta::testing::FailingAt;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;
using ovanta::testing::kFolders;
using ovanta::testing::sheetFolder;

// The description of a clip: unique to each clip the store generator writes.
std::optional<QByteArray> descriptionAt(FakeFileSystem& fs, const QString& folder, int cell) {
    // A missing file gives an empty optional, and two empty optionals compare equal. Take the
    // expected value from a cell that holds a clip, or a comparison proves nothing.
    return fs.contents(cellFiles(folder, cell).description);
}

// A cell counts as empty when its data, description and layer files are all gone, so one leftover
// part is enough to fail a test that expects a cleared source.
bool cellEmpty(FakeFileSystem& fs, const QString& folder, int cell) {
    const ClipFileSet files = cellFiles(folder, cell);
    return !fs.exists(files.data) && !fs.exists(files.description) && !fs.exists(files.layer);
}

int filesIn(FakeFileSystem& fs, const QString& folder) {
    int count = 0;
    for (const QString& path : fs.paths()) {
        // The added slash keeps a folder whose name merely starts the same way from matching.
        // Files in subfolders are counted too, while folders themselves are skipped because they
        // have no contents.
        if (path.startsWith(folder + u'/') && fs.contents(path)) ++count;
    }
    return count;
}

// A file tree as a map, to show that an operation changed nothing.
QMap<QString, QByteArray> snapshot(FakeFileSystem& fs) {
    QMap<QString, QByteArray> tree;
    // Folders are recorded with a marker text, so a refused operation that only created or removed
    // an empty folder still makes two snapshots differ.
    for (const QString& path : fs.paths()) tree[path] = fs.contents(path).value_or("<folder>");
    return tree;
}

// The program's objects over one clip store, made again for a "restart".
struct Store {
    // The three calls read the ring positions, the top row and the saved move list from the files,
    // which is what lets a newly built Store carry on where an earlier one ended. The column port
    // may be left null by tests that have no floating column window.
    explicit Store(FakeFileSystem& fs, ovanta::core::FloatingColumnPort* column = nullptr)
        : files(fs),
          rings(fs, kFolders.clips),
          topRow(fs, kFolders.clips.clipsFolder),
          moves(fs, kFolders, rings, topRow, column) {
        rings.FindRingPositions();
        topRow.ReloadClipboardSlots();
        moves.LoadMoveList();
    }

    // Captions are read from the description files at the moment of the call. The paste and drop
    // calls receive such a list as the picture of the target cells, so take it again after the
    // sheet has changed.
    QStringList captions(int sheet) {
        QStringList list;
        ClipFiles clipFiles(files);
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            qint32 colour = 0;
            list.append(
                clipFiles.ReadClipDescription(cellFiles(sheetFolder(sheet), cell).description, colour));
        }
        return list;
    }

    // Builds the entries in the order the cells are given, which becomes the order of the clips in
    // the holding sheet and at the target. The colour and name come from the description file.
    QList<MoveEntry> selection(int sheet, const QList<int>& cells) {
        QList<MoveEntry> list;
        ClipFiles clipFiles(files);
        for (const int cell : cells) {
            qint32 colour = 0;
            const QString name =
                clipFiles.ReadClipDescription(cellFiles(sheetFolder(sheet), cell).description, colour);
            // The cell goes in twice, as the place of the clip and as its name cell. The two part
            // once the clip is held: the place then counts up from 0 in the holding sheet.
            list.append({sheet, cell, colour, cell, name, {}});
        }
        return list;
    }

    // Members are built in the order of their declaration, and moves is handed files, rings and
    // topRow, so it has to stay last.
    FakeFileSystem& files;
    ClipRings rings;
    ClipboardSlots topRow;
    ClipMoves moves;
};

// Gives every test its own generated store, so a test may change files freely. The tests count on
// its sizes: sheets 0 and 1 have clips in cells 0 to 7, the top row has slots 0 to 5 and the
// history has cells 0 to 20. Changing the generator arguments means changing the numbers in the
// tests.
class ClipMovesTest : public ::testing::Test {
protected:
    ClipMovesTest() {
        // An EXPECT is used because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(ovanta::testing::loadGeneratedStore(fs, kFolders.clips.clipDataFolder,
                                                        ovanta::testing::smallStore(3, 8, 6, 21)));
        fs.addFolder(kFolders.listIniFolder);
    }

    // Turns the clip in a cell into a carrier, a clip with a floating column of its own. The two
    // window files get different texts, so a test can tell from which of them a later file was
    // made. The copy inside the folder has sheet and cell in its name, for example 0L2.ini, and
    // has to be renamed when the column moves.
    void addCarriedColumn(int sheet, int cell) {
        fs.addFile(kFolders.columnFolder(sheet, cell) + QStringLiteral("/Group.0"), "column clip");
        fs.addFile(kFolders.columnFolder(sheet, cell) + QStringLiteral("/Thumb.0"), "column clip name");
        fs.addFile(kFolders.columnFolder(sheet, cell) + QStringLiteral("/%1L%2.ini").arg(sheet).arg(cell),
                   "window copy");
        fs.addFile(kFolders.columnIniFile(sheet, cell), "window in use");
    }

    FakeFileSystem fs;
    // The first value is the sheet on which the operation takes place. Tests that want unpasted or
    // deleted clips dropped for good build their own context with the third value true.
    MoveContext onSheet0{0, false, false};
};

// The roots name a cloud folder and switch it on, yet the history and the slots are expected under
// /data. The other folders are compared with those the sheet loader works out, so the two ways of
// building a path cannot drift apart unnoticed.
TEST(StoreFoldersLayout, FollowsTheSheetLoadersFoldersAndTheCloudRule) {
    const StoreRoots roots{QStringLiteral("/data"), QStringLiteral("/cloud/OneDrive/Clip_Data"), true};
    const SheetFolders sheet = sheetFoldersFor(roots, 3);
    const StoreFolders folders = StoreFolders::from(roots, sheet);
    EXPECT_EQ(folders.columnFolder(3, 45), floatingColumnFolder(sheet, 3, 45));
    EXPECT_EQ(folders.columnIniFile(3, 45), floatingColumnIniFile(sheet, 3, 45));
    EXPECT_EQ(folders.sourceFolder(kHistorySheet), QStringLiteral("/data/Group99"));
    EXPECT_EQ(folders.sourceFolder(3), sheet.SheetFolder);
    EXPECT_EQ(folders.sourceFolder(kHoldSheet), sheet.HoldFolder);
    EXPECT_EQ(folders.sourceFolder(kDragHoldSheet), sheet.DragHoldFolder);
    EXPECT_EQ(folders.sourceFiles(kSourceSlots, 4).data, QStringLiteral("/data/Clips/Clip4.img"));
    EXPECT_EQ(folders.copyColumnFolder, sheet.CopyColumnFolder);
}

TEST(MoveListFile, RoundTripsWithTheCutMark) {
    // After the count, each entry is written as source and cell in 16 bits each, then colour, name
    // cell and caption length in 32 bits each, then the caption in single bytes. So source 100
    // with cell 1 becomes the bytes 64 00 01 00, and the é of the second caption becomes E9 and
    // counts as one in the length 4. The closing -1 is the cut mark.
    const QList<MoveEntry> entries{{100, 0, 0x80FFFF, 12, QStringLiteral("Invoice"), {}},
                                   {100, 1, 0xFFFFFF, 3, QStringLiteral("caf\u00e9"), {}}};
    const QByteArray file = encodeMoveList(entries, true);
    const QByteArray expected = bytes()
                                    .long32(2)
                                    .raw(QByteArray("\x64\x00\x00\x00", 4))
                                    .long32(0x80FFFF)
                                    .long32(12)
                                    .long32(7)
                                    .ansi(QStringLiteral("Invoice"))
                                    .raw(QByteArray("\x64\x00\x01\x00", 4))
                                    .long32(0xFFFFFF)
                                    .long32(3)
                                    .long32(4)
                                    .raw(QByteArray("caf\xe9"))
                                    .long32(-1);
    EXPECT_EQ(file, expected);
    const HeldList held = parseMoveList(file);
    EXPECT_EQ(held.entries, entries);
    EXPECT_TRUE(held.cutPending);
    EXPECT_FALSE(parseMoveList(encodeMoveList(entries, false)).cutPending);
}

TEST(MoveListFile, KeepsWhatWasReadBeforeDamage) {
    // Without the cut mark the list ends on the one-byte caption "b". Losing the last byte
    // therefore damages the second entry and leaves the first one readable.
    const QByteArray two = encodeMoveList(
        {{100, 0, 1, 0, QStringLiteral("a"), {}}, {100, 1, 2, 1, QStringLiteral("b"), {}}}, false);
    // The damaged lists are pieced together from the good one: mid(4, 12) is the first entry up to
    // its caption length, and mid(8, 8) is its colour and name cell. A count that is negative or
    // larger than a sheet rejects the whole list, even with sound entries behind it. The huge and
    // negative lengths check that the length is tested before it is used to read.
    const struct {
        const char* what;
        QByteArray bytes;
        int entries;
    } cases[] = {
        {"shorter than its count", two.left(two.size() - 1), 1},
        {"count beyond a sheet", bytes().long32(100000).raw(two.mid(4)), 0},
        {"negative count", bytes().long32(-1), 0},
        {"caption length past the end", bytes().long32(1).raw(two.mid(4, 12)).long32(1 << 30), 0},
        {"negative caption length", bytes().long32(1).raw(two.mid(4, 12)).long32(-5), 0},
        {"another place than the holding sheet",
         bytes().long32(1).raw(QByteArray("\x05\x00\x00\x00", 4)).raw(two.mid(8, 8)).long32(0), 0},
        {"empty", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        const HeldList held = parseMoveList(c.bytes);
        EXPECT_EQ(held.entries.size(), c.entries) << c.what;
        EXPECT_FALSE(held.cutPending) << c.what;
    }
}

// The holding sheet keeps its clips after a paste, so the same cut can be pasted twice: the clips
// of cells 1, 3 and 5 close up into 10 to 12 and then into 20 to 22. All this happens after a
// restart, so it rests on the saved list and the held files alone.
TEST_F(ClipMovesTest, CutThreeRestartAndPasteTwice) {
    QList<std::optional<QByteArray>> originals;
    QList<MoveEntry> cut;
    {
        Store store(fs);
        cut = store.selection(0, {1, 3, 5});
        for (const int cell : {1, 3, 5}) originals.append(descriptionAt(fs, sheetFolder(0), cell));
        const MoveResult result = store.moves.HoldSelection(cut, true, onSheet0);
        ASSERT_TRUE(result.ok()) << result.fault.path.toStdString();
        ASSERT_EQ(result.changes.size(), 3);
        // The first change reported belongs to cell 5, the last one cut. It carries an empty
        // caption and the plain sheet colour, which is how a cleared cell is painted.
        EXPECT_EQ(result.changes[0], (CellChange{CellGrid::Sheet, 0, 5, QString(), kSheetColor, {}}));
    }
    for (const int cell : {1, 3, 5}) EXPECT_TRUE(cellEmpty(fs, sheetFolder(0), cell)) << cell;

    Store restarted(fs);
    ASSERT_EQ(restarted.moves.MoveList().size(), 3);
    EXPECT_TRUE(restarted.moves.cutPending());
    for (const int first : {10, 20}) {
        const MoveResult pasted =
            restarted.moves.PasteSelectionToSheet(first, restarted.captions(1), {1, false, false});
        ASSERT_TRUE(pasted.ok()) << first;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(descriptionAt(fs, sheetFolder(1), first + k), originals[k]) << first + k;
            EXPECT_EQ(pasted.changes[k].caption, cut[k].Name);
            EXPECT_EQ(pasted.changes[k].backColor, cut[k].BackColor);
            EXPECT_EQ(pasted.changes[k].sheet, 1);
        }
    }
    // A pasted cut must not also turn up among the deleted clips. The new Store then shows that
    // the cleared cut mark was saved to disk and not just changed in memory; otherwise the next
    // copy after a restart would treat these clips as never pasted.
    EXPECT_EQ(filesIn(fs, kFolders.clips.deletedFolder), 0);
    EXPECT_FALSE(Store(fs).moves.cutPending());
}

TEST_F(ClipMovesTest, CaptionsCutToTheirCellsComeBackWholeAfterARestart) {
    QList<MoveEntry> cut;
    {
        Store store(fs);
        // The first ten characters include two Japanese ones, which have no single byte in a code
        // page where é is E9. A caption like this would be damaged if it came back from the
        // single-byte text of the list file alone.
        const QString name = QStringLiteral(u"Grüße \u65e5\u672c \u0141\u00f3d\u017a and more");
        ASSERT_EQ(ClipFiles(fs).WriteClipDescription(cellFiles(sheetFolder(0), 2).description, name, 0,
                                                     TrailerWrite::InPlace),
                  ovanta::platform::FileError::None);
        cut = store.selection(0, {2});
        cut[0].Name = name.left(10);  // the caption as its cell shows it
        ASSERT_TRUE(store.moves.HoldSelection(cut, false, onSheet0).ok());
    }
    Store restarted(fs);
    ASSERT_EQ(restarted.moves.MoveList().size(), 1);
    EXPECT_EQ(restarted.moves.MoveList()[0].Name, cut[0].Name);
}

// A cut clip that was not pasted exists only in the holding sheet, which the next hold fills anew.
// It has to be moved to the deleted sheet first, or that hold would destroy the last copy.
TEST_F(ClipMovesTest, ClipsCutAndNeverPastedGoToTheDeletedSheetAtTheNextCopy) {
    Store store(fs);
    const std::optional<QByteArray> cutClip = descriptionAt(fs, sheetFolder(0), 2);
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {2}), true, onSheet0).ok());
    const MoveResult copied = store.moves.HoldSelection(store.selection(0, {4}), false, {98, false, false});
    ASSERT_TRUE(copied.ok());
    EXPECT_TRUE(copied.reloadSheet);
    EXPECT_EQ(descriptionAt(fs, kFolders.clips.deletedFolder, 0), cutClip);
    EXPECT_FALSE(store.moves.cutPending());
    EXPECT_EQ(store.moves.MoveList().size(), 1);

    // Once pasted, a cut clip is no longer lost by the next copy; with "don't keep deleted
    // clips" an unpasted one goes for good.
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {6}), true, onSheet0).ok());
    ASSERT_TRUE(store.moves.PasteSelectionToSheet(20, store.captions(1), {1, false, false}).ok());
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {7}), true, onSheet0).ok());
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {0}), false, {0, false, true}).ok());
    EXPECT_EQ(filesIn(fs, kFolders.clips.deletedFolder), 2);  // the first cut clip only
}

TEST_F(ClipMovesTest, ACopiedCarrierTakesItsColumnToTheNewSheetAndCell) {
    addCarriedColumn(0, 2);
    Store store(fs);
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {2}), false, onSheet0).ok());
    // In the holding sheet the column folder is numbered by the place in the list, 0, while the
    // window file inside keeps the original cell number 2. The paste has to find it under that
    // mixed name and rename it to 1L30.ini.
    EXPECT_TRUE(fs.exists(kFolders.columnFolder(100, 0) + QStringLiteral("/100L2.ini")));

    ASSERT_TRUE(store.moves.PasteSelectionToSheet(30, store.captions(1), {1, false, false}).ok());
    EXPECT_EQ(fs.contents(kFolders.columnFolder(1, 30) + QStringLiteral("/Group.0")), "column clip");
    EXPECT_EQ(fs.contents(kFolders.columnFolder(1, 30) + QStringLiteral("/1L30.ini")), "window copy");
    // The window file in use at the new cell is made from the copy inside the column folder, not
    // from the source's file in use, which has a different text.
    EXPECT_EQ(fs.contents(kFolders.columnIniFile(1, 30)), "window copy");
    // The original keeps its column.
    EXPECT_EQ(fs.contents(kFolders.columnIniFile(0, 2)), "window in use");
    EXPECT_TRUE(fs.exists(kFolders.columnFolder(0, 2) + QStringLiteral("/Group.0")));
}

// Here the column being cut is the one open in its window. The window must be closed as part of
// the cut, since its folder goes away; the test sets the open column's path through folders() so
// that the move can recognise it.
TEST_F(ClipMovesTest, ACutCarrierLeavesNoColumnBehind) {
    addCarriedColumn(0, 2);
    ovanta::testing::RecordingMainWindowPort window;
    window.floatingColumnOpen = true;
    StoreFolders showing = kFolders;
    showing.clips.floatingColumnFolder = kFolders.columnFolder(0, 2);
    Store store(fs, &window);
    store.moves.folders() = showing;

    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {2}), true, onSheet0).ok());
    EXPECT_FALSE(window.floatingColumnOpen);
    EXPECT_FALSE(fs.hasFolder(kFolders.columnFolder(0, 2)));
    EXPECT_FALSE(fs.exists(kFolders.columnIniFile(0, 2)));
    EXPECT_TRUE(fs.exists(kFolders.columnFolder(100, 0) + QStringLiteral("/Group.0")));
}

TEST_F(ClipMovesTest, DeletedSlotsCloseUpInTheirOrder) {
    Store store(fs);
    QList<std::optional<QByteArray>> slotClips;
    for (int slot = 0; slot < 6; ++slot)
        slotClips.append(fs.contents(slotFiles(kFolders.clips.clipsFolder, slot).description));
    ASSERT_EQ(store.topRow.row().lastSlotIndex, 5);

    // Slots 2 and 4 go, so 3 moves to 2 and 5 moves to 3, while 0 and 1 stay where they are. The
    // last index falls from 5 to 3, and slot 4 must have no data file left, or the row would
    // appear to go on.
    const MoveResult result = store.moves.DeleteSelectedClips(
        {{kSourceSlots, 2, 0, 2, {}, {}}, {kSourceSlots, 4, 0, 4, {}, {}}}, onSheet0);

    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.slotsReloaded);
    EXPECT_EQ(store.topRow.row().lastSlotIndex, 3);
    const QList<int> kept{0, 1, 3, 5};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(fs.contents(slotFiles(kFolders.clips.clipsFolder, slot).description), slotClips[kept[slot]])
            << slot;
    }
    EXPECT_FALSE(fs.exists(slotFiles(kFolders.clips.clipsFolder, 4).data));
    // Kept as deleted clips, in the order they were listed.
    EXPECT_EQ(descriptionAt(fs, kFolders.clips.deletedFolder, 0), slotClips[2]);
    EXPECT_EQ(descriptionAt(fs, kFolders.clips.deletedFolder, 1), slotClips[4]);
}

// Marked slots take precedence over the given slot, which counts only when nothing is marked. The
// marks are sorted, repeats are merged and numbers outside the row are dropped, so 7, 2, 7, 30, -1
// becomes 2, 7.
TEST(QuietSlotDeletion, TakesTheMarkedSlotsInOrderOrTheGivenSlotAlone) {
    const auto cells = [](const QList<MoveEntry>& entries) {
        QList<int> list;
        for (const MoveEntry& entry : entries) {
            EXPECT_EQ(entry.Source, kSourceSlots);
            EXPECT_EQ(entry.NameCell, entry.Cell);
            list.append(entry.Cell);
        }
        return list;
    };
    EXPECT_EQ(cells(quietSlotDeletion(4, {})), QList<int>{4});
    EXPECT_EQ(cells(quietSlotDeletion(4, {7, 2, 7, 30, -1})), (QList<int>{2, 7}));
}

// A list of slots goes stale when a new clip shifts the top row, as its numbers would then point
// at other clips. Held clips lie in the holding sheet and are not affected, so their list must
// survive the same call.
TEST_F(ClipMovesTest, ANewClipForgetsAListOfSlotsButNotTheHeldClips) {
    Store store(fs);
    store.moves.MoveList() = quietSlotDeletion(3, {});
    store.moves.ForgetSlotMoves();
    EXPECT_TRUE(store.moves.MoveList().isEmpty());

    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {1}), false, onSheet0).ok());
    store.moves.ForgetSlotMoves();
    EXPECT_EQ(store.moves.MoveList().size(), 1);
}

TEST_F(ClipMovesTest, ASlotThatCannotMoveStopsTheCloseUpWithNothingLost) {
    Store store(fs);
    QList<QByteArray> clips;
    for (int slot = 0; slot < 6; ++slot)
        clips.append(*fs.contents(slotFiles(kFolders.clips.clipsFolder, slot).description));
    // Deleting slot 1 makes the later slots move down one by one, and the failure hits the
    // description of slot 4 in the middle of that.
    fs.failNext(FileOp::Move, slotFiles(kFolders.clips.clipsFolder, 4).description, FileError::AccessDenied);

    const MoveResult result =
        store.moves.DeleteSelectedClips({{kSourceSlots, 1, 0, 1, {}, {}}}, {0, false, true});

    EXPECT_EQ(result.outcome, MoveOutcome::Failed);
    for (int slot = 0; slot < 6; ++slot) {
        // The row may be left partly shifted, so each remaining clip is looked for in all six
        // places. Slot 1 is skipped because it is the clip being deleted, and the context asks not
        // to keep it.
        if (slot == 1) continue;
        bool found = false;
        for (int place = 0; place < 6; ++place) {
            found =
                found || fs.contents(slotFiles(kFolders.clips.clipsFolder, place).description) == clips[slot];
        }
        EXPECT_TRUE(found) << slot;
    }
}

TEST_F(ClipMovesTest, TooFewFreeCellsChangeNothing) {
    Store store(fs);
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {0, 1, 2, 3, 4}), false, onSheet0).ok());
    // Sheet 1 holds cells 0..7; cell 13 is taken, so only 10..12 are free from 10 on.
    fs.addFile(cellFiles(sheetFolder(1), 13).description, "desc");
    QStringList captions = store.captions(1);
    // The caption is set by hand because the planted file is not a real description. Cells from 14
    // on are free as well, so the refusal shows that the five clips need one unbroken run and are
    // not spread around a taken cell.
    captions[13] = QStringLiteral("taken");
    const auto before = snapshot(fs);

    const MoveResult result = store.moves.PasteSelectionToSheet(10, captions, {1, false, false});

    EXPECT_EQ(result.outcome, MoveOutcome::TooFewCells);
    EXPECT_EQ(result.clipCount, 5);
    EXPECT_EQ(snapshot(fs), before);
}

// Cell 7 is the last filled cell of sheet 1. Even a single clip is refused there with the same
// outcome as a run that is too short, and is not moved on to the free cell 8.
TEST_F(ClipMovesTest, APasteNeverReplacesTheClipInItsTargetCell) {
    Store store(fs);
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {0}), false, onSheet0).ok());
    const auto before = snapshot(fs);
    EXPECT_EQ(store.moves.PasteSelectionToSheet(7, store.captions(1), {1, false, false}).outcome,
              MoveOutcome::TooFewCells);
    EXPECT_EQ(snapshot(fs), before);
}

TEST_F(ClipMovesTest, AHistoryInsertMovesTheLaterEntriesDown) {
    Store store(fs);
    ASSERT_EQ(store.rings.historyIndex(), 20);
    QList<std::optional<QByteArray>> history;
    for (int cell = 0; cell <= 20; ++cell)
        history.append(descriptionAt(fs, kFolders.clips.historyFolder, cell));
    const QList<MoveEntry> held = store.selection(0, {5, 6});
    ASSERT_TRUE(store.moves.HoldSelection(held, false, onSheet0).ok());

    // Two clips go in at 10, so the old cells 10 to 20 end up at 12 to 22 and the history index
    // rises from 20 to 22. Shifting has to begin at the high end, since moving cell 10 first would
    // land on cell 12 while it is still in use.
    const MoveResult result = store.moves.InsertSelectionIntoHistory(10, store.captions(kHistorySheet));

    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.reloadSheet);
    EXPECT_EQ(store.rings.historyIndex(), 22);
    EXPECT_EQ(descriptionAt(fs, kFolders.clips.historyFolder, 10), descriptionAt(fs, sheetFolder(0), 5));
    EXPECT_EQ(descriptionAt(fs, kFolders.clips.historyFolder, 11), descriptionAt(fs, sheetFolder(0), 6));
    for (int cell = 0; cell < 10; ++cell)
        EXPECT_EQ(descriptionAt(fs, kFolders.clips.historyFolder, cell), history[cell]);
    for (int cell = 10; cell <= 20; ++cell) {
        EXPECT_EQ(descriptionAt(fs, kFolders.clips.historyFolder, cell + 2), history[cell]) << cell;
    }
    EXPECT_TRUE(cellEmpty(fs, kFolders.clips.historyFolder, 23));
}

TEST_F(ClipMovesTest, RefusalsChangeNothing) {
    addCarriedColumn(0, 2);
    Store store(fs);
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {2}), false, onSheet0).ok());
    const auto before = snapshot(fs);

    // The caption list is empty, yet the outcome names the carried column and not a lack of cells,
    // so the carrier is checked first.
    const MoveResult column = store.moves.PasteSelectionToColumn(0, {});
    EXPECT_EQ(column.outcome, MoveOutcome::ColumnIntoColumn);
    EXPECT_EQ(column.message(), QStringLiteral("You cannot paste a floating column to a floating column!"));
    const MoveResult history = store.moves.InsertSelectionIntoHistory(3, store.captions(kHistorySheet));
    EXPECT_EQ(history.message(), QStringLiteral("Can't paste floating column to History Sheet!"));
    EXPECT_EQ(snapshot(fs), before);

    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {3}), false, onSheet0).ok());
    const auto held = snapshot(fs);
    // The history ends at cell 20, so 40 lies beyond it. An insert there would leave a gap between
    // the old entries and the new one.
    const MoveResult outside = store.moves.InsertSelectionIntoHistory(40, store.captions(kHistorySheet));
    EXPECT_EQ(outside.message(), QStringLiteral("Please paste to a position in the existing History clips."));
    EXPECT_EQ(snapshot(fs), held);
}

TEST_F(ClipMovesTest, ACopyOntoAFullDiskSaysWhyAndLosesNothing) {
    const struct {
        FileError error;
        const char* reason;
    } cases[] = {{FileError::DiskFull, "is full"}, {FileError::AccessDenied, "no rights"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case works on its own copy of the file system, so the cut and the failing writes of
        // the first do not reach the second.
        FakeFileSystem disk = fs;
        Store store(disk);
        ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {1, 3}), true, onSheet0).ok());
        // Taken after the cut and before the failure: at this point the held files are the only
        // copies. The failed paste must leave them, the saved list and its cut mark unchanged,
        // with no half-written target cell.
        const auto held = snapshot(disk);
        disk.failWritesAfter(0, c.error);
        const MoveResult pasted = store.moves.PasteSelectionToSheet(10, store.captions(1), {1, false, false});
        EXPECT_EQ(pasted.outcome, MoveOutcome::Failed);
        EXPECT_TRUE(pasted.message().contains(QLatin1String(c.reason))) << pasted.message().toStdString();
        EXPECT_EQ(snapshot(disk), held);
    }
}

TEST_F(ClipMovesTest, ALeftButtonDragMovesAndARightButtonDragCopies) {
    Store store(fs);
    const auto first = descriptionAt(fs, sheetFolder(0), 1);
    const auto second = descriptionAt(fs, sheetFolder(0), 2);

    // The fourth argument decides between moving and copying. Captions are read before the drop,
    // while the dragged clips are still in their cells.
    store.moves.DragList() = store.selection(0, {1, 2});
    const MoveResult moved = store.moves.DropClipsToSheet(40, store.captions(0), true, onSheet0);
    ASSERT_TRUE(moved.ok());
    EXPECT_TRUE(cellEmpty(fs, sheetFolder(0), 1));
    EXPECT_TRUE(cellEmpty(fs, sheetFolder(0), 2));
    EXPECT_EQ(descriptionAt(fs, sheetFolder(0), 40), first);
    EXPECT_EQ(descriptionAt(fs, sheetFolder(0), 41), second);
    EXPECT_EQ(moved.changes.size(), 4);  // two cleared, then two filled

    store.moves.DragList() = store.selection(0, {3, 4});
    const auto third = descriptionAt(fs, sheetFolder(0), 3);
    ASSERT_TRUE(store.moves.DropClipsToSheet(50, store.captions(0), false, onSheet0).ok());
    EXPECT_EQ(descriptionAt(fs, sheetFolder(0), 3), third);
    EXPECT_EQ(descriptionAt(fs, sheetFolder(0), 50), third);
}

TEST_F(ClipMovesTest, AMoveDropMayLandOnTheCellsItEmpties) {
    Store store(fs);
    const auto first = descriptionAt(fs, sheetFolder(0), 6);
    const auto second = descriptionAt(fs, sheetFolder(0), 7);
    store.moves.DragList() = store.selection(0, {6, 7});
    // The captions still show cell 7 as taken, but this move empties it, so it has to count as
    // free. The clip of cell 6 lands on 7 and the one of cell 7 on 8; writing the first straight
    // to its target would destroy the second.
    ASSERT_TRUE(store.moves.DropClipsToSheet(7, store.captions(0), true, onSheet0).ok());
    EXPECT_TRUE(cellEmpty(fs, sheetFolder(0), 6));
    EXPECT_EQ(descriptionAt(fs, sheetFolder(0), 7), first);
    EXPECT_EQ(descriptionAt(fs, sheetFolder(0), 8), second);
}

TEST_F(ClipMovesTest, ClipsGoIntoTheOpenFloatingColumn) {
    const QString column = kFolders.columnFolder(0, 7);
    fs.addFolder(column);
    Store store(fs);
    store.moves.folders().clips.floatingColumnFolder = column;
    // The list has one blank caption for each column cell, so the whole column counts as free. It
    // is not refreshed after the first drop.
    const QStringList columnCaptions(kColumnCellCount);

    // A copy-drag from the slots: the drag list then names the column's cells.
    store.moves.DragList() = {{kSourceSlots, 1, kSlotColor, 1, QStringLiteral("slot one"), {}},
                              {kSourceSlots, 2, kSlotColor, 2, QStringLiteral("slot two"), {}}};
    const MoveResult dropped = store.moves.DropClipsToColumn(60, columnCaptions, false, onSheet0);
    ASSERT_TRUE(dropped.ok());
    EXPECT_EQ(fs.contents(cellFiles(column, 61).description),
              fs.contents(slotFiles(kFolders.clips.clipsFolder, 2).description));
    // A change in the floating column has no sheet and carries -1 in its place. The clip keeps the
    // slot's caption and colour.
    EXPECT_EQ(dropped.changes.back(),
              (CellChange{CellGrid::FloatingColumn, -1, 61, QStringLiteral("slot two"), kSlotColor, {}}));
    EXPECT_EQ(store.moves.DragList()[1].Source, kSourceFloatingColumn);
    EXPECT_EQ(store.moves.DragList()[1].Cell, 61);
    EXPECT_EQ(store.moves.DropClipsToColumn(61, columnCaptions, false, onSheet0).outcome,
              MoveOutcome::TooFewCells);

    // Held clips paste from a cell on; a carrier may not go there, by drop or by paste.
    ASSERT_TRUE(store.moves.HoldSelection(store.selection(0, {4}), false, onSheet0).ok());
    ASSERT_TRUE(store.moves.PasteSelectionToColumn(0, columnCaptions).ok());
    EXPECT_EQ(fs.contents(cellFiles(column, 0).description), descriptionAt(fs, sheetFolder(0), 4));
    addCarriedColumn(0, 5);
    store.moves.DragList() = store.selection(0, {5});
    const auto before = snapshot(fs);
    EXPECT_EQ(store.moves.DropClipsToColumn(10, columnCaptions, true, onSheet0).outcome,
              MoveOutcome::ColumnIntoColumn);
    EXPECT_EQ(snapshot(fs), before);
}

// A move out of the top row closes its gaps, so the slots are renumbered and the caller must be
// told to paint the row again. Both cases share one file system: the last index goes from 5 to 3
// and then from 3 to 1, and slot 3 is still there for the second case.
TEST_F(ClipMovesTest, SlotsMovedOntoASheetOrColumnSayTheTopRowWasReadAgain) {
    const QString column = kFolders.columnFolder(0, 7);
    fs.addFolder(column);
    struct Case {
        const char* name;
        bool toColumn;
    };
    for (const Case c : {Case{"onto the sheet", false}, Case{"into the floating column", true}}) {
        SCOPED_TRACE(c.name);
        Store store(fs);
        store.moves.folders().clips.floatingColumnFolder = column;
        const int lastSlot = store.topRow.row().lastSlotIndex;
        store.moves.DragList() = {{kSourceSlots, 1, kSlotColor, 1, QStringLiteral("slot one"), {}},
                                  {kSourceSlots, 3, kSlotColor, 3, QStringLiteral("slot three"), {}}};
        const MoveResult moved =
            c.toColumn ? store.moves.DropClipsToColumn(20, QStringList(kColumnCellCount), true, onSheet0)
                       : store.moves.DropClipsToSheet(60, store.captions(0), true, onSheet0);
        ASSERT_TRUE(moved.ok());
        EXPECT_TRUE(moved.slotsReloaded);
        EXPECT_EQ(store.topRow.row().lastSlotIndex, lastSlot - 2);
    }
}

TEST_F(ClipMovesTest, CellChangesPaintOnlyWhatIsShown) {
    ovanta::testing::RecordingMainWindowPort window;
    // The label is tied to cell 9, so a change to that cell must also repaint the label, with the
    // abbreviation and not the full caption. The other two changes belong to a sheet that is not
    // shown and to a column that is not open.
    window.hotKeyLabels[4] = {QStringLiteral("old"), 9};
    showCellChanges(window, window,
                    {{CellGrid::Sheet, 0, 9, QStringLiteral("new"), 0x80FFFF, QStringLiteral("abbr")},
                     {CellGrid::Sheet, 1, 3, QStringLiteral("elsewhere"), 0, {}},
                     {CellGrid::FloatingColumn, -1, 2, QStringLiteral("closed"), 0, {}}},
                    0);
    EXPECT_EQ(window.cell({CellGrid::Sheet, 9}).caption, QStringLiteral("new"));
    EXPECT_EQ(window.cell({CellGrid::Sheet, 9}).backColor, 0x80FFFF);
    EXPECT_EQ(window.hotKeyLabels[4].caption, QStringLiteral("abbr"));
    EXPECT_TRUE(window.cell({CellGrid::Sheet, 3}).caption.isEmpty());
    EXPECT_TRUE(window.cell({CellGrid::FloatingColumn, 2}).caption.isEmpty());
}

// A cut stopped at each of its file operations in turn loses no clip: before its list is
// saved the sources are whole and nothing is held; after, the held list names every clip.
TEST_F(ClipMovesTest, ACutStoppedAtAnyFileOperationLosesNoClip) {
    // An earlier cut that was never pasted: the new cut first keeps it as a deleted clip.
    {
        Store store(fs);
        ASSERT_TRUE(store.moves.HoldSelection(store.selection(1, {0}), true, {1, false, false}).ok());
    }
    addCarriedColumn(0, 3);
    const QByteArray earlier = *fs.contents(cellFiles(kFolders.holdFolder, 0).description);
    const QList<int> cells{1, 3, 5};
    QList<QByteArray> clips;
    for (const int cell : cells) clips.append(*descriptionAt(fs, sheetFolder(0), cell));

    // The program as it starts: the objects read the store, then the cut runs.
    struct Program {
        // The file system wrapper comes first because the other objects are built on it and make
        // all their file calls through it. With -1 nothing is stopped, so loading the store runs
        // through.
        Program(FakeFileSystem& fs)
            : files(fs, -1),
              rings(files, kFolders.clips),
              topRow(files, kFolders.clips.clipsFolder),
              moves(files, kFolders, rings, topRow) {
            rings.FindRingPositions();
            topRow.ReloadClipboardSlots();
            moves.LoadMoveList();
        }
        FailingAt files;
        ClipRings rings;
        ClipboardSlots topRow;
        ClipMoves moves;
    };
    int calls = 0;
    {
        FakeFileSystem pristine = fs;
        const QList<MoveEntry> selection = Store(pristine).selection(0, cells);
        Program program(pristine);
        // Restarting the count after loading leaves out the start-up reads, so the stops below
        // fall within the cut itself.
        program.files.restart(-1);
        ASSERT_TRUE(program.moves.HoldSelection(selection, true, onSheet0).ok());
        calls = program.files.calls();
    }
    // Guards the loop below: if the calls were no longer counted, it would run few times or not at
    // all and pass without testing anything.
    ASSERT_GT(calls, 30);

    for (int stop = 0; stop < calls; ++stop) {
        FakeFileSystem store = fs;
        // The selection is read past the failing wrapper, so a stop cannot damage the test's own
        // input. The inner block then ends the stopped program before the restarted one reads the
        // files.
        const QList<MoveEntry> selection = Store(store).selection(0, cells);
        {
            Program program(store);
            program.files.restart(stop);
            program.moves.HoldSelection(selection, true, onSheet0);
            ASSERT_TRUE(program.files.failed());
        }
        store.clearFailures();

        Store restarted(store);
        const QList<MoveEntry>& held = restarted.moves.MoveList();
        const auto heldAt = [&](const QByteArray& clip) {
            for (const MoveEntry& entry : held) {
                if (store.contents(cellFiles(kFolders.holdFolder, entry.Cell).description) == clip)
                    return true;
            }
            return false;
        };
        // The earlier cut left a list of one entry that also has the cut mark, so the mark alone
        // does not tell the lists apart. Three entries together with the mark can only be the new
        // list.
        const bool newListSaved = held.size() == 3 && restarted.moves.cutPending();
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const bool atSource = descriptionAt(store, sheetFolder(0), cells[k]) == clips[k];
            // The saved list is the turning point. Until it is on disk each clip must still be at
            // its source, because nothing would lead a restarted program to the held copy; from
            // then on either place will do.
            EXPECT_TRUE(atSource || (newListSaved && heldAt(clips[k]))) << "stop " << stop << ", clip " << k;
            if (!newListSaved) {
                EXPECT_TRUE(atSource) << "stop " << stop << ", clip " << k;
            }
        }
        // The carrier is cell 3, the second of the cells 1, 3 and 5, so its column is held under
        // place 1.
        const bool columnAtSource = store.exists(kFolders.columnFolder(0, 3) + QStringLiteral("/Group.0"));
        EXPECT_TRUE(columnAtSource || (newListSaved && store.exists(kFolders.columnFolder(100, 1) +
                                                                    QStringLiteral("/Group.0"))))
            << "stop " << stop;
        // The earlier cut clip is held, or kept as a deleted clip.
        bool earlierKept = heldAt(earlier);
        for (int cell = 0; cell < 3; ++cell) {
            earlierKept = earlierKept || descriptionAt(store, kFolders.clips.deletedFolder, cell) == earlier;
        }
        EXPECT_TRUE(earlierKept) << "stop " << stop;
    }
}

// Where a clip's description now lies: at one of `places` (folder, cell), or in the deleted-clips
// sheet.
bool foundAtOrDeleted(FakeFileSystem& fs, const QByteArray& clip,
                      const QList<std::pair<QString, int>>& places) {
    for (const auto& [folder, cell] : places) {
        if (descriptionAt(fs, folder, cell) == clip) return true;
    }
    for (int cell = 0; cell < kSheetCellCount; ++cell) {
        if (descriptionAt(fs, kFolders.clips.deletedFolder, cell) == clip) return true;
    }
    return false;
}

TEST_F(ClipMovesTest, AMoveLeftHalfWayInTheDragHoldingSheetIsKeptAsDeletedClips) {
    Store store(fs);
    // A stopped move left a copy of sheet 1's cell 2 (no longer at its source) in the holding sheet.
    const QByteArray stranded = *descriptionAt(fs, sheetFolder(1), 2);
    // Moves both parts of the clip by hand, so the drag holding sheet has the only copy, as after
    // a move that stopped between clearing its source and filling its target.
    for (const ClipPart part : {ClipPart::Data, ClipPart::Description}) {
        fs.addFile(cellFiles(kFolders.dragHoldFolder, 0).path(part),
                   *fs.contents(cellFiles(sheetFolder(1), 2).path(part)));
        fs.removeFile(cellFiles(sheetFolder(1), 2).path(part));
    }
    store.moves.DragList() = store.selection(0, {1});
    ASSERT_TRUE(store.moves.DropClipsToSheet(30, store.captions(0), true, onSheet0).ok());
    // With no places given, the deleted sheet is the only one searched. The next drag move has to
    // empty the holding sheet into it before using that sheet for its own clips.
    EXPECT_TRUE(foundAtOrDeleted(fs, stranded, {}));
    // A completed move leaves nothing behind that the next one would keep twice.
    EXPECT_EQ(filesIn(fs, kFolders.dragHoldFolder), 0);
    // The second move finds the holding sheet empty, so the number of deleted files must not grow.
    // Clips left over from the completed first move would be added here.
    const int deleted = filesIn(fs, kFolders.clips.deletedFolder);
    store.moves.DragList() = store.selection(0, {2});
    ASSERT_TRUE(store.moves.DropClipsToSheet(31, store.captions(0), true, onSheet0).ok());
    EXPECT_EQ(filesIn(fs, kFolders.clips.deletedFolder), deleted);
}

TEST_F(ClipMovesTest, ADragMoveStoppedAtAnyFileOperationLosesNoClip) {
    const QList<int> cells{1, 3, 5};
    constexpr int kTarget = 20;
    QList<QByteArray> clips;
    for (const int cell : cells) clips.append(*descriptionAt(fs, sheetFolder(0), cell));

    struct Program {
        explicit Program(FakeFileSystem& fs)
            : files(fs, -1),
              rings(files, kFolders.clips),
              topRow(files, kFolders.clips.clipsFolder),
              moves(files, kFolders, rings, topRow) {
            rings.FindRingPositions();
            topRow.ReloadClipboardSlots();
        }
        FailingAt files;
        ClipRings rings;
        ClipboardSlots topRow;
        ClipMoves moves;
    };
    // Runs one drag move of the three clips and returns the number of file calls. A stop of -1
    // lets it run to its end, which gives the upper limit for the loop. The selection and captions
    // are read through a separate Store, outside the failing wrapper.
    const auto move = [&](FakeFileSystem& store, int stop) {
        Store reader(store);
        const QList<MoveEntry> dragged = reader.selection(0, cells);
        const QStringList captions = reader.captions(0);
        Program program(store);
        program.files.stopAt(stop);
        program.moves.DragList() = dragged;
        program.moves.DropClipsToSheet(kTarget, captions, true, onSheet0);
        return program.files.calls();
    };
    FakeFileSystem pristine = fs;
    const int calls = move(pristine, -1);
    ASSERT_GT(calls, 20);

    for (int stop = 0; stop < calls; ++stop) {
        FakeFileSystem store = fs;
        move(store, stop);
        store.clearFailures();
        // The next start, and the next drag move (of another sheet's clip).
        Store restarted(store);
        // The drag list is not saved, so the restarted program knows nothing of the stopped move.
        // A new move of an unrelated clip is what brings stranded clips out of the holding sheet,
        // and it must succeed after every stop.
        restarted.moves.DragList() = restarted.selection(1, {0});
        ASSERT_TRUE(restarted.moves.DropClipsToSheet(40, restarted.captions(1), true, {1, false, false}).ok())
            << "stop " << stop;
        for (qsizetype k = 0; k < cells.size(); ++k) {
            // Clip k may be at its source, at its target 20 + k or among the deleted clips; for
            // cell 5, the third clip, the target is cell 22. A copy left in the drag holding sheet
            // alone does not count as found.
            EXPECT_TRUE(foundAtOrDeleted(store, clips[k],
                                         {{sheetFolder(0), cells[k]}, {sheetFolder(0), kTarget + int(k)}}))
                << "stop " << stop << ", clip " << k;
        }
    }
}

}  // namespace
