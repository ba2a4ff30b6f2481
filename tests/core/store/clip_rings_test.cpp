/*
 * Exercises the rings of numbered cells that hold past and deleted clips, and the drop of dragged
 * clips into a column. A clip goes into the cell after the newest one and the cell after that is
 * emptied, so the gap marks the newest clip when the position is looked up again from the files.
 * The fixture gives the tests an in-memory file system with the folders in place; they put clip
 * files there, take a step and compare the files and the ring index. Several tests make a copy or
 * move fail and expect files and index to be as they were before the step.
 */
#include "core/store/clip_rings.h"

#include <functional>

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::bytes;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

class ClipRingsTest : public ::testing::Test {
protected:
    // The column folder is set by hand to one below Clip_Data/Lists; the drop tests copy into it.
    static ClipFolders testFolders() {
        ClipFolders folders = ClipFolders::under(QStringLiteral("/data"), QStringLiteral("/data/Clip_Data"));
        folders.floatingColumnFolder = QStringLiteral("/data/Clip_Data/Lists/0L5");
        return folders;
    }

    // The members are built before this body runs, so the rings object already exists when its
    // folders are added. It does not look for its positions by itself here: tests that need them
    // from the files call FindRingPositions.
    ClipRingsTest() {
        for (const QString& folder : {folders.clipsFolder, folders.historyFolder, folders.deletedFolder,
                                      folders.floatingColumnFolder, folders.sheetFolder(2)}) {
            fs.addFolder(folder);
        }
    }

    // The prefixes differ by part, so a description copied over a data file, or the reverse, shows
    // up in the comparison. No layer file is written.
    void putSlot(int slot, const QByteArray& content) {
        const ClipFileSet files = slotFiles(folders.clipsFolder, slot);
        fs.addFile(files.data, "data:" + content);
        fs.addFile(files.description, "desc:" + content);
    }

    // Gives nothing when the cell has no such file, which is how the tests recognise the gap.
    std::optional<QByteArray> history(int cell, ClipPart part = ClipPart::Data) {
        return fs.contents(cellFiles(folders.historyFolder, cell).path(part));
    }
    std::optional<QByteArray> deleted(int cell, ClipPart part = ClipPart::Data) {
        return fs.contents(cellFiles(folders.deletedFolder, cell).path(part));
    }

    // The order of these members matters: rings is built from fs and folders, so both have to be
    // declared before it.
    FakeFileSystem fs;
    ClipFolders folders = testFolders();
    ClipRings rings{fs, folders};
};

// The ring has cells 0 to 532. An index below 0 stands for an empty ring, whose first clip goes to
// cell 0, and an index of 532 or more starts again at 0.
TEST(RingStep, WrapsAfterCell531AndTreatsLowValuesAsEmpty) {
    EXPECT_EQ(ringStep(-1), 0);
    EXPECT_EQ(ringStep(-5), 0);
    EXPECT_EQ(ringStep(0), 1);
    EXPECT_EQ(ringStep(531), 532);
    EXPECT_EQ(ringStep(532), 0);
    EXPECT_EQ(ringStep(900), 0);
}

// Captures 0 to 532 fill the ring without a gap: the step into cell 532 leaves cell 0 alone.
// Capture 533 then replaces the clip in cell 0 and empties cell 1, so that cell 2 holds the oldest
// clip left.
TEST_F(ClipRingsTest, HistoryFillsAllCellsThenWrapsLeavingTheGap) {
    for (int capture = 0; capture < 533; ++capture) {
        putSlot(0, QByteArray::number(capture));
        const RingResult result = rings.AddToHistory(0);
        ASSERT_TRUE(result.ok()) << capture;
        EXPECT_EQ(result.cell, capture);
    }
    EXPECT_EQ(rings.historyIndex(), 532);
    EXPECT_EQ(history(0), QByteArray("data:0"));
    EXPECT_EQ(history(532), QByteArray("data:532"));
    EXPECT_EQ(history(532, ClipPart::Description), QByteArray("desc:532"));

    putSlot(0, "533");
    ASSERT_TRUE(rings.AddToHistory(0).ok());
    EXPECT_EQ(rings.historyIndex(), 0);
    EXPECT_EQ(history(0), QByteArray("data:533"));
    EXPECT_FALSE(history(1));
    EXPECT_FALSE(history(1, ClipPart::Description));
    EXPECT_EQ(history(2), QByteArray("data:2"));
    // The slot keeps its clip.
    EXPECT_EQ(fs.contents(slotFiles(folders.clipsFolder, 0).data), QByteArray("data:533"));

    // A second object on the same files stands for a new start. It finds cell 1 empty and so takes
    // cell 0 as the newest, although the cells from 2 on are full.
    ClipRings reopened(fs, folders);
    reopened.FindRingPositions();
    EXPECT_EQ(reopened.historyIndex(), 0);
}

// Cells 0 to 9 and 11 are filled. The first gap is 10, so the newest is 9 and cell 11 does not
// count. The other ring has no files and gets -1.
TEST_F(ClipRingsTest, FindRingPositionsStopsAtTheFirstGap) {
    for (int i = 0; i <= 11; ++i) {
        if (i != 10) fs.addFile(cellFiles(folders.historyFolder, i).data, "x");
    }
    rings.FindRingPositions();
    EXPECT_EQ(rings.historyIndex(), 9);
    EXPECT_EQ(rings.deletedIndex(), -1);
}

// Letter case is ignored, but the number must be written plainly: a lenient number parser would
// read "02", "+2" or " 2" as 2. Thumb.2 is a description, which does not fill a cell without its
// data file, and a folder named Group.2 does not either.
TEST_F(ClipRingsTest, OnlyNamesAsTheStoreWritesThemHoldACellOfARing) {
    // Cells 0 and 1 are there in any case; each other name would fill cell 2 if it counted.
    fs.addFile(folders.deletedFolder + "/Group.0", "x");
    fs.addFile(folders.deletedFolder + "/GROUP.1", "x");
    for (const char* other : {"Group.02", "Group.+2", "Group. 2", "Group.2x", "Group.", "Grup.2", "Thumb.2"})
        fs.addFile(folders.deletedFolder + "/" + other, "x");
    fs.addFolder(folders.deletedFolder + "/Group.2");
    rings.FindRingPositions();
    EXPECT_EQ(rings.deletedIndex(), 1);
    fs.addFile(folders.deletedFolder + "/group.2", "x");
    rings.FindRingPositions();
    EXPECT_EQ(rings.deletedIndex(), 2);
}

TEST_F(ClipRingsTest, AFailedHistoryCopyLeavesTheRingAsItWas) {
    putSlot(3, "first");
    ASSERT_TRUE(rings.AddToHistory(3).ok());
    putSlot(3, "second");
    // The data file is copied before the description, so a failure here comes when cell 1 already
    // has its data file. Were that left behind, the next search would take cell 1 for the newest
    // clip. failNext affects one call, so the later attempt succeeds.
    fs.failNext(FileOp::Copy, slotFiles(folders.clipsFolder, 3).description, FileError::Busy);
    const RingResult result = rings.AddToHistory(3);
    EXPECT_EQ(result.error, FileError::Busy);
    EXPECT_EQ(rings.historyIndex(), 0);
    EXPECT_FALSE(history(1));  // the data copy was taken back: cell 1 is still the gap
    EXPECT_EQ(fs.contents(slotFiles(folders.clipsFolder, 3).data), QByteArray("data:second"));

    ASSERT_TRUE(rings.AddToHistory(3).ok());
    EXPECT_EQ(history(1), QByteArray("data:second"));
}

// A disk that cannot take the copies, found before the step (no room) or in the middle of
// it (the writes fail): the ring keeps every clip it had, the oldest included, and takes the
// clip once there is room again.
TEST_F(ClipRingsTest, AHistoryCopyOnAFullDiskKeepsTheRingWhole) {
    // The data file has 3005 bytes and the description 8. A limit of 3007 therefore lets the data
    // copy finish and stops the description after 2 bytes, while free space of 100 is too little
    // from the start.
    const struct {
        const char* what;
        std::function<void(FakeFileSystem&)> fill;
    } faults[] = {
        {"no room", [](FakeFileSystem& files) { files.setFreeSpace(100); }},
        {"writes fail part way", [](FakeFileSystem& files) { files.failWritesAfter(3007); }},
        {"no rights", [](FakeFileSystem& files) { files.failWritesAfter(0, FileError::AccessDenied); }},
    };
    for (const auto& fault : faults) {
        // Each fault gets its own file system and ring, so what one leaves behind cannot hide a
        // mistake in the next. The fixture is used just for its folder paths.
        FakeFileSystem files;
        ClipRings ring{files, folders};
        for (const QString& folder : {folders.clipsFolder, folders.historyFolder}) files.addFolder(folder);
        // A ring that went round: the newest in cell 4, the gap in 5, the oldest in 6.
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            if (cell == 5) continue;
            files.addFile(cellFiles(folders.historyFolder, cell).data, "data:" + QByteArray::number(cell));
            files.addFile(cellFiles(folders.historyFolder, cell).description, "desc");
        }
        ring.setHistoryIndex(4);
        const ClipFileSet slot = slotFiles(folders.clipsFolder, 0);
        files.addFile(slot.data, "data:" + QByteArray(3000, 'n'));
        files.addFile(slot.description, "desc:new");
        // The list of paths is taken after the setup and before the fault, so a partly written
        // copy would show as an extra path and a removed clip as a missing one.
        const QStringList before = files.paths();

        fault.fill(files);
        EXPECT_FALSE(ring.AddToHistory(0).ok()) << fault.what;
        EXPECT_EQ(ring.historyIndex(), 4) << fault.what;
        EXPECT_EQ(files.paths(), before) << fault.what;
        EXPECT_EQ(files.contents(cellFiles(folders.historyFolder, 6).data), QByteArray("data:6"))
            << fault.what;

        // The same ring object goes on once the fault is gone: the clip lands in cell 5, the gap
        // it would have used at first.
        files.clearFailures();
        files.setFreeSpace(qint64(1) << 30);
        ASSERT_TRUE(ring.AddToHistory(0).ok()) << fault.what;
        EXPECT_EQ(ring.historyIndex(), 5) << fault.what;
        EXPECT_EQ(files.contents(cellFiles(folders.historyFolder, 5).data), files.contents(slot.data));
    }
}

// One folder sync a step: after both copies, so the new cell's names are durable before the
// gap after it (the oldest clip) is removed.
TEST_F(ClipRingsTest, AHistoryStepSyncsTheRingFolderOnceBeforeTheGapGoes) {
    putSlot(0, "clip");
    fs.addFile(cellFiles(folders.historyFolder, 1).data, "oldest");
    // Forgets the calls made by the setup, so that the list below starts with the step itself.
    fs.clearCalls();
    ASSERT_TRUE(rings.AddToHistory(0).ok());
    QStringList steps;
    for (const auto& call : fs.calls()) {
        if (call.op == FileOp::Copy) steps.append(QStringLiteral("copy ") + call.target);
        if (call.op == FileOp::SyncFolder) steps.append(QStringLiteral("sync ") + call.path);
        // Of the removals, just that of cell 1's data file is recorded. Removing other files, such
        // as stale ones in the new cell, does not disturb the expected order.
        if (call.op == FileOp::Remove && call.path == cellFiles(folders.historyFolder, 1).data)
            steps.append(QStringLiteral("remove ") + call.path);
    }
    const ClipFileSet cell = cellFiles(folders.historyFolder, 0);
    EXPECT_EQ(steps,
              QStringList({QStringLiteral("copy ") + cell.data, QStringLiteral("copy ") + cell.description,
                           QStringLiteral("sync ") + folders.historyFolder,
                           QStringLiteral("remove ") + cellFiles(folders.historyFolder, 1).data}));
    EXPECT_FALSE(history(1));
}

// The slot has no layer file to overwrite the old one with. If the old one stayed, the new clip
// would be shown with the layers of the clip that was in the cell before.
TEST_F(ClipRingsTest, AStaleLayerFileDoesNotStayWithANewHistoryClip) {
    fs.addFile(cellFiles(folders.historyFolder, 0).layer, "old layers");
    putSlot(0, "new");
    ASSERT_TRUE(rings.AddToHistory(0).ok());
    EXPECT_FALSE(history(0, ClipPart::Layer));
}

TEST_F(ClipRingsTest, AFolderByADescriptionsNameIsLeftOutOfTheHistoryClip) {
    const ClipFileSet slot = slotFiles(folders.clipsFolder, 0);
    fs.addFile(slot.data, "data:new");
    fs.addFolder(slot.description);
    fs.addFile(cellFiles(folders.historyFolder, 0).description, "stale");
    ASSERT_TRUE(rings.AddToHistory(0).ok());
    EXPECT_EQ(history(0), QByteArray("data:new"));
    EXPECT_FALSE(history(0, ClipPart::Description)) << "nothing stale stays with the new clip";
    EXPECT_TRUE(fs.hasFolder(slot.description));
}

// The files are added as 12, 3, 0 but are recycled in ascending cell order. Starting from index
// 530, cell 0 goes to 531, cell 3 to 532 and cell 12, after the wrap, to 0; cell 1 is the gap.
// Group.notes has no cell number and is passed over.
TEST_F(ClipRingsTest, RecyclingAFolderCopiesClipsAndMovesLayers) {
    const QString column = QStringLiteral("/data/Clip_Data/Lists/0L9");
    for (const int k : {12, 3, 0}) {
        fs.addFile(cellFiles(column, k).data, "data:" + QByteArray::number(k));
        fs.addFile(cellFiles(column, k).description, "desc:" + QByteArray::number(k));
    }
    fs.addFile(cellFiles(column, 3).layer, "layers:3");
    fs.addFile(column + QStringLiteral("/Group.notes"), "not a cell");
    rings.setDeletedIndex(530);
    const RingResult result = rings.RecycleSheetFolder(column);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(rings.deletedIndex(), 0);
    EXPECT_EQ(deleted(531), QByteArray("data:0"));
    EXPECT_EQ(deleted(532), QByteArray("data:3"));
    EXPECT_EQ(deleted(532, ClipPart::Layer), QByteArray("layers:3"));
    EXPECT_EQ(deleted(0), QByteArray("data:12"));
    EXPECT_FALSE(deleted(1));
    EXPECT_FALSE(fs.contents(cellFiles(column, 3).layer));  // moved
    EXPECT_TRUE(fs.contents(cellFiles(column, 12).data));   // copied
}

TEST_F(ClipRingsTest, RecyclingMovedClipsSkipsClipCollections) {
    const ClipFileSet slot = slotFiles(folders.clipsFolder, 4);
    fs.addFile(slot.data, "data:slot4");
    fs.addFile(slot.description, "desc:slot4");
    // The layer file's name is written out here rather than taken from slotFiles, which pins the
    // name a slot uses on disk.
    fs.addFile(folders.clipsFolder + QStringLiteral("/Clip4.Mix"), "layers:slot4");
    const ClipFileSet collection = cellFiles(folders.sheetFolder(2), 8);
    // The marker has 13 characters, 26 bytes in UTF-16, which is the number written before it. A
    // clip that starts like this is a collection: it stays where it is, uses no cell of the ring
    // and does not make the call fail.
    fs.addFile(collection.data,
               bytes().long32(-1).long32(-1).long32(26).utf16(QStringLiteral("$$Clip Coll$$")));
    fs.addFile(collection.description, "desc:collection");
    ASSERT_TRUE(rings.RecycleMovedClips({slot, collection}).ok());
    EXPECT_EQ(rings.deletedIndex(), 0);
    EXPECT_EQ(deleted(0), QByteArray("data:slot4"));
    EXPECT_EQ(deleted(0, ClipPart::Layer), QByteArray("layers:slot4"));
    EXPECT_FALSE(fs.contents(slot.data));
    EXPECT_TRUE(fs.contents(collection.data));
    EXPECT_FALSE(deleted(1));
}

TEST_F(ClipRingsTest, AFailedRecycleMoveGivesTheClipBack) {
    const ClipFileSet cell = cellFiles(folders.sheetFolder(2), 1);
    fs.addFile(cell.data, "data:c");
    fs.addFile(cell.description, "desc:c");
    // The data file has no fault set, so it can move while the description cannot. Whatever had
    // moved by then must go back, since a clip split between two folders would be lost to both,
    // and the index must not advance.
    fs.failNext(FileOp::Move, cell.description, FileError::AccessDenied);
    EXPECT_EQ(rings.RecycleMovedClips({cell}).error, FileError::AccessDenied);
    EXPECT_EQ(fs.contents(cell.data), QByteArray("data:c"));
    EXPECT_EQ(fs.contents(cell.description), QByteArray("desc:c"));
    EXPECT_FALSE(deleted(0));
    EXPECT_EQ(rings.deletedIndex(), -1);
}

TEST_F(ClipRingsTest, DropCopiesSlotClipsIntoFreeColumnCells) {
    putSlot(1, "one");
    putSlot(2, "two");
    fs.addFile(cellFiles(folders.floatingColumnFolder, 11).layer, "stale layers");
    QList<DraggedClip> drag{{kSourceSlots, 1, 0xC0FFFF, QStringLiteral("One")},
                            {kSourceSlots, 2, 0x80FF80, QStringLiteral("Two")}};
    // One caption for each of the column's 62 cells; an empty one means the cell is free. The drop
    // at 10 needs cells 10 and 11, so the caption in cell 12 does not matter. Cell 11 counts as
    // free although a layer file lies there, and that file must go.
    QStringList captions(62);
    captions[12] = QStringLiteral("occupied later on");
    const DropResult result = rings.DropClipsToColumn(10, drag, captions);
    EXPECT_FALSE(result.tooFewFreeCells);
    EXPECT_TRUE(result.error == FileError::None);
    EXPECT_EQ(result.changes, (QList<ColumnCellChange>{{10, QStringLiteral("One"), 0xC0FFFF},
                                                       {11, QStringLiteral("Two"), 0x80FF80}}));
    EXPECT_EQ(fs.contents(cellFiles(folders.floatingColumnFolder, 11).data), QByteArray("data:two"));
    EXPECT_FALSE(fs.contents(cellFiles(folders.floatingColumnFolder, 11).layer));
    // The drag list is changed by the call: each entry now names the column cell that holds the
    // copy, so a following drag starts from there. The slot's own files remain.
    EXPECT_EQ(drag[1], (DraggedClip{kSourceFloatingColumn, 11, 0x80FF80, QStringLiteral("Two")}));
    EXPECT_TRUE(fs.contents(slotFiles(folders.clipsFolder, 2).data));
}

TEST_F(ClipRingsTest, DropNeedsAFreeCellForEveryClip) {
    QList<DraggedClip> five;
    for (int i = 0; i < 5; ++i) five.append({2, i, 0xFFFFFF, QStringLiteral("c")});
    // From cell 58 there are four cells left, 58 to 61, for five clips.
    const DropResult atTheEnd = rings.DropClipsToColumn(58, five, QStringList(62));
    EXPECT_TRUE(atTheEnd.tooFewFreeCells);
    EXPECT_EQ(atTheEnd.draggedCount, 5);
    EXPECT_TRUE(atTheEnd.changes.isEmpty());

    QStringList captions(62);
    captions[20] = QStringLiteral("taken");
    EXPECT_TRUE(rings.DropClipsToColumn(20, five, captions).tooFewFreeCells);  // not onto a used cell
    // The cells must follow each other: five clips from 17 need 17 to 21, and 20 is taken. It is
    // not skipped in favour of cell 22.
    EXPECT_TRUE(rings.DropClipsToColumn(17, five, captions).tooFewFreeCells);
    // The room is checked for the whole drag before the first copy, so a refused drop leaves
    // nothing half done.
    EXPECT_EQ(fs.callCount(FileOp::Copy), 0);
}

}  // namespace
