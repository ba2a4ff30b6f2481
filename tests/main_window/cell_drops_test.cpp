/*
 * Drops drag lists on a sheet through CellDrops and checks the stored files, the captions and what
 * the user was told. The list lies in ClipMoves; LibFrame_DragDrop takes it with the target cell
 * and the button, asks the window what to do when needed, and lets the moves change the files. A
 * fake window answers the question and records messages. Refused and failed drops are checked by
 * comparing snapshots of the whole file system. The free functions for descriptions, renumbering
 * and placing the question are tested on their own.
 */
#include "main_window/cell_drops.h"

#include <gtest/gtest.h>

#include <QMap>

#include "core/formats/clip_description.h"
#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "core/store/store_fixture.h"
#include "main_window/blank_cells.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using core::MoveEntry;
using testing::bytes;
using testing::FakeFileSystem;
using testing::kFolders;
using testing::sheetFolder;

// The button decides the kind of drop: left moves the clips, right copies them.
constexpr int kLeft = 1;
constexpr int kRight = 2;
// The run of cells 0..61 is handed to each blank the fake window inserts, whatever the cell, so
// the insert tests drop within this range.
const std::pair<int, int> kFirstColumn{0, 61};

// The main window as the drops see it: the captions of sheet 0 kept from the cells' changes,
// the answer to the overwrite question, and a record of what the user was told.
class FakeDropWindow : public DropWindow {
public:
    FakeDropWindow(FakeFileSystem& fs, int sheet) : fs_(fs), sheet_(sheet) { reload(); }

    // The captions as the sheet's files give them.
    void reload() {
        // Appending below without this would leave the old captions in front after a second
        // reload, and cell numbers would no longer match the list.
        captions.clear();
        core::ClipFiles clipFiles(fs_);
        for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
            qint32 colour = 0;
            captions.append(clipFiles.ReadClipDescription(
                core::cellFiles(sheetFolder(sheet_), cell).description, colour));
        }
    }

    QStringList SheetCaptions() override { return captions; }
    // Every question is recorded, so a test can also prove that none was asked.
    OverwriteAnswer AskOverwrite(int cell) override {
        asked.append(cell);
        return answer;
    }
    // Runs the real blank insertion on the fake files. The cells are rebuilt from the captions, so
    // the captions alone decide which cell counts as empty.
    BlankResult InsertBlank(int cell) override {
        std::vector<core::CellView> cells;
        for (const QString& caption : captions) cells.push_back({caption, core::kSheetColor});
        // The namespace is needed: inside the class the plain name would find this method, not the
        // free function.
        const BlankResult result = main_window::InsertBlank(
            fs_,
            {sheet_,
             core::sheetFoldersFor({QStringLiteral("/data"), kFolders.clips.clipDataFolder, false}, sheet_)},
            cells, cell, kFirstColumn);
        // This is right after a failure too, because a run that stops leaves the cells as they
        // were.
        for (int k = 0; k < core::kSheetCellCount; ++k) captions[k] = cells[std::size_t(k)].caption;
        if (const QString message = blankFailureMessage(result); !message.isEmpty()) messages.append(message);
        return result;
    }
    void ShowMessage(const QString& text) override { messages.append(text); }
    void WarnTooFewCells(int count) override { warnedFor = count; }
    void SetDropBusy(bool busy) override { busyNow = busy; }
    void ShowMoveResult(const core::MoveResult& result) override {
        for (const core::CellChange& change : result.changes) {
            // Changes to other sheets or to the slots are passed over, since the captions belong
            // to the one sheet shown.
            if (change.grid == core::CellGrid::Sheet && change.sheet == sheet_)
                captions[change.cell] = change.caption;
        }
        if (result.slotsReloaded) ++slotsRedrawn;
        if (!result.message().isEmpty()) messages.append(result.message());
    }
    void SetCellLook(int cell, const QString& caption, core::ColorRef colour) override {
        captions[cell] = caption;
        looks[cell] = colour;
    }

    QStringList captions;
    // Cancel changes nothing, so a test that forgets to choose an answer cannot alter the store by
    // an unexpected question.
    OverwriteAnswer answer = OverwriteAnswer::Cancel;
    QList<int> asked;
    QStringList messages;
    // The number of cells asked for in the last warning; 0 means that no warning came.
    int warnedFor = 0;
    bool busyNow = false;
    int slotsRedrawn = 0;  // results that asked for the top row to be drawn again
    QMap<int, core::ColorRef> looks;

private:
    FakeFileSystem& fs_;
    int sheet_;
};

// A missing description gives an empty array, so comparing with QByteArray() means that the cell
// has no description file.
QByteArray description(FakeFileSystem& fs, const QString& folder, int cell) {
    return fs.contents(core::cellFiles(folder, cell).description).value_or(QByteArray());
}

bool holdsFiles(FakeFileSystem& fs, const QString& folder) {
    for (const QString& path : fs.paths()) {
        // The added slash keeps a folder whose name merely starts the same from matching. Entries
        // without contents are folders and do not count, so a folder left empty passes as holding
        // nothing.
        if (path.startsWith(folder + u'/') && fs.contents(path)) return true;
    }
    return false;
}

QMap<QString, QByteArray> snapshot(FakeFileSystem& fs) {
    QMap<QString, QByteArray> tree;
    for (const QString& path : fs.paths()) tree[path] = fs.contents(path).value_or("<folder>");
    return tree;
}

// The paths whose contents differ between two snapshots (short enough to read when a test fails).
QStringList changedPaths(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    // The first loop finds changed and removed paths, the second only the added ones, so no path
    // is listed twice.
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // The default differs from an empty array, so the removal of an empty file counts as a
        // change too.
        if (after.value(it.key(), "<none>") != it.value()) changed.append(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key())) changed.append(it.key());
    }
    return changed;
}

// The long Unicode layout, from its table: head, source (200 UTF-16 units), name (48), colour
// Long, "$$Unicode$$".
QByteArray longLayout(const QByteArray& head, const QString& note, const QString& name, qint32 colour) {
    // The part after the head has a fixed size of 400 + 96 + 4 + 11 = 511 bytes: 200 and 48 units
    // of two bytes, the Long and the marker.
    return bytes().raw(head).utf16(note, 200).utf16(name, 48).long32(colour).ansi(
        QStringLiteral("$$Unicode$$"));
}

class CellDropsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, while the file system is still empty. The ring
    // positions, the slots and the captions are therefore read again once the store is loaded.
    // Sheet 0 then holds clips in cells 0..7, and the top row fills slots 0..5.
    CellDropsTest() {
        EXPECT_TRUE(
            testing::loadGeneratedStore(fs, kFolders.clips.clipDataFolder, testing::smallStore(2, 8, 6)));
        fs.addFolder(kFolders.listIniFolder);
        rings.FindRingPositions();
        topRow.ReloadClipboardSlots();
        window.reload();
    }

    // Builds the list as a drag from these cells, with name and colour read from the stored
    // descriptions. The cell is entered twice, as Cell and as NameCell.
    QList<MoveEntry> carried(int sheet, const QList<int>& cells) {
        QList<MoveEntry> list;
        core::ClipFiles clipFiles(fs);
        for (const int cell : cells) {
            qint32 colour = 0;
            const QString name =
                clipFiles.ReadClipDescription(core::cellFiles(sheetFolder(sheet), cell).description, colour);
            list.append({sheet, cell, colour, cell, name, {}});
        }
        return list;
    }
    void addColumn(int sheet, int cell) {
        fs.addFile(kFolders.columnFolder(sheet, cell) + QStringLiteral("/Group.0"), "column clip");
    }

    // The order of these members matters: the window reads fs in its constructor, and moves and
    // drops are given the objects declared above them.
    FakeFileSystem fs;
    core::ClipRings rings{fs, kFolders.clips};
    core::ClipboardSlots topRow{fs, kFolders.clips.clipsFolder};
    core::ClipMoves moves{fs, kFolders, rings, topRow};
    FakeDropWindow window{fs, 0};
    CellDrops drops{fs, moves, window};
    core::MoveContext onSheet0{0, false, false};
};

TEST_F(CellDropsTest, RefusedDropsSayWhyAndChangeNothing) {
    struct Case {
        const char* name;
        int shownSheet;
        int dropCell;
        int columnSheet = -1;  // a floating column on this sheet's cell `columnCell`
        int columnCell = -1;
        const char* message;  // "" for none
    };
    const Case cases[] = {
        {"deleted clips sheet", core::kDeletedSheet, 20, -1, -1, drop_message::kDeletedSheet},
        {"history sheet", core::kHistorySheet, 20, -1, -1, drop_message::kHistorySheet},
        {"the cell itself", 0, 3, -1, -1, ""},
        {"the carried cell has a column", 0, 5, 0, 3, drop_message::kFloatingColumns},
        {"the drop cell has a column", 0, 5, 0, 5, drop_message::kFloatingColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy is assigned back at the end of the case. The object itself stays the same, so
        // the references held by the other members remain valid, and a column added for one case
        // does not reach the next.
        FakeFileSystem saved = fs;
        if (c.columnCell >= 0) addColumn(c.columnSheet, c.columnCell);
        // Taken after the column is added, so only what the drop itself does can show as a
        // difference.
        const auto before = snapshot(fs);
        window.messages.clear();
        window.asked.clear();
        // With this answer a drop that got as far as the question would go through and be noticed.
        // A refusal has to come first, although cell 5 holds a clip.
        window.answer = OverwriteAnswer::Overwrite;
        moves.DragList() = carried(0, {3});
        drops.LibFrame_DragDrop(c.dropCell, kLeft, {c.shownSheet, false, false});
        EXPECT_EQ(changedPaths(before, snapshot(fs)), QStringList{});
        EXPECT_EQ(window.messages,
                  c.message[0] ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_TRUE(window.asked.isEmpty());
        fs = saved;
    }
    EXPECT_EQ(QString::fromLatin1(drop_message::kHistorySheet),
              QStringLiteral("You cannot drag clips to the clipboard history sheet sheet"));
}

TEST_F(CellDropsTest, SeveralCellsOnAFilledCellOrACancelChangeNothing) {
    const auto before = snapshot(fs);
    moves.DragList() = carried(0, {0, 1});
    drops.LibFrame_DragDrop(5, kLeft, onSheet0);
    moves.DragList() = carried(0, {0});
    window.answer = OverwriteAnswer::Cancel;
    drops.LibFrame_DragDrop(5, kLeft, onSheet0);
    // Only the single clip led to a question. Two clips on a filled cell are turned away without
    // one, otherwise 5 would be listed twice.
    EXPECT_EQ(window.asked, QList<int>{5});
    EXPECT_EQ(changedPaths(before, snapshot(fs)), QStringList{});
    EXPECT_TRUE(window.messages.isEmpty());
}

// The clip of cell 1 lands on cell 6: data, preview and source come from the carried clip, name
// and colour stay those of the cell.
TEST_F(CellDropsTest, OverwriteKeepsTheCellsNameAndColourInTheLongLayout) {
    for (const int button : {kLeft, kRight}) {
        SCOPED_TRACE(button);
        FakeFileSystem saved = fs;
        const QByteArray carriedBytes = description(fs, sheetFolder(0), 1);
        const core::ClipTrailer carriedTrailer = core::readClipTrailer(carriedBytes);
        const core::ClipTrailer target = core::readClipTrailer(description(fs, sheetFolder(0), 6));
        const QByteArray carriedData = *fs.contents(core::cellFiles(sheetFolder(0), 1).data);
        // An empty source would let the comparison below pass without showing that the source was
        // carried over.
        ASSERT_FALSE(carriedTrailer.source.isEmpty());

        moves.DragList() = carried(0, {1});
        window.answer = OverwriteAnswer::Overwrite;
        drops.LibFrame_DragDrop(6, button, onSheet0);

        EXPECT_EQ(fs.contents(core::cellFiles(sheetFolder(0), 6).data), carriedData);
        // Cutting 511 bytes, the length of the long trailer, leaves the carried clip's head. The
        // trailer is then rebuilt with its own source and the target's name and colour.
        EXPECT_EQ(description(fs, sheetFolder(0), 6),
                  longLayout(carriedBytes.left(carriedBytes.size() - 511), carriedTrailer.source, target.name,
                             target.colour));
        EXPECT_EQ(window.captions[6], target.name);
        // The carried cell keeps its clip only after a copy.
        EXPECT_EQ(fs.exists(core::cellFiles(sheetFolder(0), 1).data), button == kRight);
        // The folder used during the drag must be emptied again by both kinds of drop.
        EXPECT_FALSE(holdsFiles(fs, kFolders.dragHoldFolder));
        EXPECT_FALSE(window.busyNow);
        fs = saved;
        // The captions were changed along with the files, so they have to follow the restored
        // store before the next button.
        window.reload();
    }
}

// Whatever form the old description has, the part before its trailer is kept and a long trailer is
// put after it. Where no whole trailer can be read, as with three letters, a lone marker or no
// file, the head becomes 20 spaces. The old name and colour 0x1234 must not survive in any case.
TEST(OverwrittenDescription, RebuildsEveryFormInTheLongLayoutKeepingItsHead) {
    const QString note = QStringLiteral("Notepad  12:00");
    const QString name = QStringLiteral("Kept name");
    const qint32 colour = 0x80FFFF;
    const QByteArray head = bytes().utf16(QStringLiteral("the preview text"));
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray keptHead;
    };
    const Case cases[] = {
        {"long Unicode", bytes().raw(head).raw(core::longTrailer(u"old note", u"old", 0x1234)), head},
        {"short Unicode", bytes().raw(head).raw(core::shortTrailer(u"old", 0x1234)), head},
        {"ANSI", bytes().ansi(QStringLiteral("old text")).ansi(QStringLiteral("old"), 46).long32(0x1234),
         bytes().ansi(QStringLiteral("old text"))},
        {"too short for a trailer", bytes().ansi(QStringLiteral("abc")), QByteArray(20, ' ')},
        {"marker without its trailer", bytes().ansi(QStringLiteral("$$Unicode$$")), QByteArray(20, ' ')},
        {"missing", QByteArray(), QByteArray(20, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is passed in already padded to its 200 units, the name is passed short; both
        // must fill their fields in the result.
        EXPECT_EQ(overwrittenDescription(c.file, note.leftJustified(200, u' '), name, colour),
                  longLayout(c.keptHead, note, name, colour));
    }
    // A clip that came from the clipboard keeps the mark that says so.
    const QByteArray captured =
        bytes().raw(head).raw(core::longTrailer(u"old note", u"old", 0x1234, core::ClipOrigin::Clipboard));
    EXPECT_EQ(core::readClipTrailer(overwrittenDescription(captured, note, name, colour)).origin,
              core::ClipOrigin::Clipboard);
}

// Dropping 5 on 2 first shifts 2..7 to 3..8, which puts the dragged clip into 6. The drag list has
// to follow that shift: cell 5 now holds the former clip 4, and moving it would take the wrong
// one.
TEST_F(CellDropsTest, InsertMovesTheDraggedClipEvenFromInsideTheShiftedRun) {
    QList<QByteArray> before;
    for (int cell = 0; cell < 8; ++cell) before.append(description(fs, sheetFolder(0), cell));
    moves.DragList() = carried(0, {5});
    window.answer = OverwriteAnswer::Insert;
    drops.LibFrame_DragDrop(2, kLeft, onSheet0);

    // 2..7 went one down to make room; the dragged clip (5, then 6) took cell 2.
    const QList<QByteArray> expected{before[0], before[1],    before[5], before[2], before[3],
                                     before[4], QByteArray(), before[6], before[7]};
    for (int cell = 0; cell < expected.size(); ++cell)
        EXPECT_EQ(description(fs, sheetFolder(0), cell), expected[cell]) << "cell " << cell;
    // The gap left by the dragged clip stays open; the cells behind it do not close up.
    EXPECT_TRUE(window.captions[6].isEmpty());
}

TEST_F(CellDropsTest, InsertOnAFullSheetIsRefused) {
    // Only the captions are filled and no files are added, which is enough because the blank
    // insertion judges empty cells by caption.
    for (int cell = 8; cell < core::kSheetCellCount; ++cell) window.captions[cell] = QStringLiteral("x");
    const auto before = snapshot(fs);
    moves.DragList() = carried(0, {5});
    window.answer = OverwriteAnswer::Insert;
    drops.LibFrame_DragDrop(2, kLeft, onSheet0);
    EXPECT_EQ(window.messages, QStringList{QString::fromLatin1(drop_message::kSheetFull)});
    EXPECT_EQ(changedPaths(before, snapshot(fs)), QStringList{});
}

// With the absorbing cell below, entries from the blank up to just before it go up by one: for 2
// and 8 these are 2..7. With it above, entries after it up to and including the blank go down by
// one: for 6 and 3 these are 4..6. The absorbing cell was empty and keeps its number, and where
// both are the same nothing shifts.
TEST(FollowInsertedBlank, RenumbersOnlyTheEntriesOfTheShiftedRun) {
    struct Case {
        int cell, absorbing, entry, expected;
    };
    const Case cases[] = {
        {2, 8, 5, 6}, {2, 8, 2, 3}, {2, 8, 8, 8}, {2, 8, 1, 1},
        {6, 3, 5, 4}, {6, 3, 6, 5}, {6, 3, 3, 3}, {4, 4, 4, 4},
    };
    for (const Case& c : cases) {
        // The second entry has the same cell on sheet 1, so matching by cell number alone would be
        // caught.
        QList<MoveEntry> list{{0, c.entry, 0, c.entry, {}, {}}, {1, c.entry, 0, c.entry, {}, {}}};
        followInsertedBlank(list, 0, c.cell, c.absorbing);
        EXPECT_EQ(list[0].Cell, c.expected) << c.cell << "->" << c.absorbing << " entry " << c.entry;
        EXPECT_EQ(list[0].NameCell, c.expected);
        EXPECT_EQ(list[1].Cell, c.entry);  // another sheet
    }
}

// Cells 6 and 7 are both sources and targets. A move empties them itself and so may land there,
// while a copy would leave them filled and is refused without a change.
TEST_F(CellDropsTest, ThreeMarkedCellsMoveOneCellDownButCopyOnlyIntoFreeCells) {
    QList<QByteArray> before;
    for (int cell = 0; cell < 8; ++cell) before.append(description(fs, sheetFolder(0), cell));
    const auto untouched = snapshot(fs);
    moves.DragList() = carried(0, {5, 6, 7});
    drops.LibFrame_DragDrop(6, kRight, onSheet0);
    EXPECT_EQ(changedPaths(untouched, snapshot(fs)), QStringList{});

    // The list is not set again, so this also needs the refused copy to have left it in place.
    drops.LibFrame_DragDrop(6, kLeft, onSheet0);
    EXPECT_TRUE(window.asked.isEmpty());
    EXPECT_EQ(window.warnedFor, 0);
    EXPECT_EQ(description(fs, sheetFolder(0), 5), QByteArray());
    // Old 5, 6 and 7 must arrive in 6, 7 and 8. Writing 5 over 6 before 6 is taken away would lose
    // a clip.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(description(fs, sheetFolder(0), 6 + k), before[5 + k]) << k;
    EXPECT_TRUE(window.captions[5].isEmpty());
    EXPECT_FALSE(window.captions[8].isEmpty());
}

// From the last cell on there is room for one clip only, and two are carried. The warning gives
// the number carried, 2, and neither button places the one that would fit.
TEST_F(CellDropsTest, TooFewFreeCellsWarnAndChangeNothing) {
    for (const int button : {kLeft, kRight}) {
        SCOPED_TRACE(button);
        const auto before = snapshot(fs);
        // The window lives through both rounds, so the first warning would otherwise hide a
        // missing second one.
        window.warnedFor = 0;
        moves.DragList() = carried(0, {1, 2});
        drops.LibFrame_DragDrop(core::kSheetCellCount - 1, button, onSheet0);
        EXPECT_EQ(window.warnedFor, 2);
        EXPECT_EQ(changedPaths(before, snapshot(fs)), QStringList{});
        EXPECT_FALSE(window.busyNow);
    }
}

TEST_F(CellDropsTest, ASlotDraggedOntoTheSheetLeavesTheSlotsClosedUp) {
    const QString slotFolder = kFolders.clips.clipsFolder;
    QList<QByteArray> before;
    for (int slot = 0; slot < 6; ++slot)
        before.append(*fs.contents(core::slotFiles(slotFolder, slot).description));
    // The name in the entry becomes the caption of cell 20, as the last check shows; it is not
    // read from the slot's file.
    moves.DragList() = {{core::kSourceSlots, 1, core::kSheetColor, 0, QStringLiteral("slot"), {}}};
    drops.LibFrame_DragDrop(20, kLeft, onSheet0);

    EXPECT_EQ(description(fs, sheetFolder(0), 20), before[1]);
    // Slot 1 has left, so 2..5 move to 1..4 and the files of slot 5 must be gone.
    const QList<QByteArray> closed{before[0], before[2], before[3], before[4], before[5]};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(fs.contents(core::slotFiles(slotFolder, slot).description), closed[slot]) << slot;
    EXPECT_FALSE(fs.exists(core::slotFiles(slotFolder, 5).description));
    EXPECT_EQ(window.captions[20], QStringLiteral("slot"));
}

// The three cases run on the same store, and each uses up one slot. Cell 3 is still filled in the
// last one, since the insert before put its slot clip there.
TEST_F(CellDropsTest, EveryDropThatClosesUpTheSlotsRedrawsThem) {
    struct Case {
        const char* name;
        int cell;  // 20 is empty, 3 holds a clip
        OverwriteAnswer answer;
    };
    const Case cases[] = {
        {"a plain drop", 20, OverwriteAnswer::Cancel},
        {"Insert Clip Here", 3, OverwriteAnswer::Insert},
        {"Overwrite", 3, OverwriteAnswer::Overwrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.slotsRedrawn = 0;
        window.answer = c.answer;
        // Read anew for each case because the row is one slot shorter every time.
        const int lastSlot = topRow.row().lastSlotIndex;
        moves.DragList() = {{core::kSourceSlots, 1, core::kSlotColor, 1, QStringLiteral("slot"), {}}};
        drops.LibFrame_DragDrop(c.cell, kLeft, onSheet0);
        EXPECT_EQ(topRow.row().lastSlotIndex, lastSlot - 1);
        // Once for each drop: neither left out nor drawn twice.
        EXPECT_EQ(window.slotsRedrawn, 1);
    }
}

TEST_F(CellDropsTest, AnInsertWhoseShiftCannotMoveAFileDropsNothingAndSaysWhich) {
    // Kept to show that the captions stay as they were, like the files.
    const QStringList captions = window.captions;
    const auto before = snapshot(fs);
    // Cells 2..7 go one down from 7 on; the description of cell 4 does not move.
    const QString stuck = core::cellFiles(sheetFolder(0), 4).description;
    fs.failNext(testing::FileOp::Move, stuck, platform::FileError::AccessDenied);
    moves.DragList() = carried(0, {5});
    window.answer = OverwriteAnswer::Insert;
    drops.LibFrame_DragDrop(2, kLeft, onSheet0);

    // Cells 7, 6 and 5 had already moved when 4 failed, so they must have been moved back, and the
    // dragged clip must not have been dropped.
    EXPECT_EQ(changedPaths(before, snapshot(fs)), QStringList{});
    EXPECT_EQ(window.captions, captions);
    // The fake window has already recorded the text of the failed blank, so a second message from
    // the drop would be counted here. The stop also guards the access to the first entry.
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].contains(stuck)) << window.messages[0].toStdString();
}

TEST(OverwritePlace, StaysInsideTheMainWindowsRightAndBottomEdges) {
    const core::TwipsBox window{1000, 1000, 6000, 4000};
    // The window ends at 7000 and 5000. From (2000, 2000) the box ends at 5000 and 3500, so it
    // fits and stays where it is.
    EXPECT_EQ(overwritePlace({2000, 2000}, {0, 0, 3000, 1500}, window), (core::TwipsPoint{2000, 2000}));
    // Here it would end at 8000 and 5500, so it moves to 7000 - 3000 = 4000 and 5000 - 1500 =
    // 3500.
    EXPECT_EQ(overwritePlace({5000, 4000}, {0, 0, 3000, 1500}, window), (core::TwipsPoint{4000, 3500}));
}

}  // namespace
}  // namespace ovanta::main_window
