/*
 * Sorting moves the files of marked cells in two passes: they are parked under cell numbers from
 * 600 on, then placed in the marked cells in sorted order. A journal names the folder and the
 * cells parked so far, and ends with -1 once all are parked. At the next start
 * FinishInterruptedSort reads it: without the mark the clips go back to their old cells, with it
 * the placing is completed. The tests check the journal's format, whole sorts, recovery from
 * prepared states, and a stop at each file operation. Clip contents name their clip, so a wrong
 * move shows in the bytes.
 */
#include "core/store/cell_sort.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "core/store/clip_files.h"
#include "core/store/store_folders.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"
#include "platform/linux/linux_file_system.h"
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
using ovanta::testing::kFolders;
using ovanta::testing::sheetFolder;

// Each part gets its own prefix before the clip's name, so a test can tell which clip a file came
// from and whether its parts stayed together.
void putClip(FakeFileSystem& fs, const QString& folder, int cell, const QByteArray& name,
             bool layer = false) {
    const ClipFileSet files = cellFiles(folder, cell);
    fs.addFile(files.data, "data:" + name);
    fs.addFile(files.description, "desc:" + name);
    if (layer) fs.addFile(files.layer, "mix:" + name);
}

// An empty cell gives no value, which is different from a clip file without contents.
std::optional<QByteArray> dataAt(FakeFileSystem& fs, const QString& folder, int cell) {
    return fs.contents(cellFiles(folder, cell).data);
}

// Every file under a folder whose cell number is a parked one.
QStringList parkedFiles(FakeFileSystem& fs, const QString& folder) {
    QStringList parked;
    for (const QString& path : fs.paths()) {
        // The slash belongs to the prefix: without it, Group30 would count as part of Group3.
        if (!path.startsWith(folder + u'/')) continue;
        const std::optional<CellFileName> name = parseCellFileName(path.sliced(path.lastIndexOf(u'/') + 1));
        if (name && name->cell >= kFirstParkedCell) parked.append(path);
    }
    return parked;
}

TEST(SortJournal, ReadsWhatTheSortWritesAndLeavesOutATornLastEntry) {
    const QByteArray header = sortJournalHeader(QStringLiteral("/data/Clip_Data/Group3"));
    // The header is the length of the path as a Long, 22 here, followed by its characters.
    EXPECT_EQ(header, QByteArray(bytes().long32(22).ansi(QStringLiteral("/data/Clip_Data/Group3"))));

    // Entries follow in parking order: the first names the cell whose clip lies at 600, the second
    // the one at 601.
    const QByteArray twoParked = header + QByteArray(bytes().long32(7).long32(3));
    std::optional<SortJournal> journal = parseSortJournal(twoParked);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->folder, QStringLiteral("/data/Clip_Data/Group3"));
    EXPECT_EQ(journal->cells, (QList<int>{7, 3}));
    EXPECT_FALSE(journal->allParked);

    // Three bytes of a fourth Long: the entry was never completed.
    journal = parseSortJournal(twoParked + QByteArray(bytes().long32(-1)).left(3));
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->cells, (QList<int>{7, 3}));
    EXPECT_FALSE(journal->allParked);

    // The complete -1 is what turns an undo into a finish; cut to three bytes above, it left
    // allParked false.
    journal = parseSortJournal(twoParked + QByteArray(bytes().long32(-1)));
    ASSERT_TRUE(journal);
    EXPECT_TRUE(journal->allParked);

    // A path outside the ANSI code page survives.
    const QString greek = QStringLiteral("/data/\u039a\u03bb\u03b9\u03c0/Group0");
    EXPECT_EQ(parseSortJournal(sortJournalHeader(greek))->folder, greek);
}

TEST(SortJournal, RefusesWhatItCannotTrust) {
    const QByteArray header = sortJournalHeader(QStringLiteral("/f"));
    // Each row breaks one rule of the format. Cells run from 0 to 532, so 533 is refused, and -1
    // is the one negative entry allowed. A cell may appear once, and nothing may follow the mark.
    // The huge length would overflow if the four bytes of the length field were added to it in 32
    // bits.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"negative length", bytes().long32(-2).ansi(QStringLiteral("/f"))},
        {"length past the end", bytes().long32(40).ansi(QStringLiteral("/f"))},
        {"huge length", bytes().long32(0x7FFFFFFF)},
        {"cell beyond a sheet", header + QByteArray(bytes().long32(533))},
        {"negative cell", header + QByteArray(bytes().long32(-7))},
        {"cell named twice", header + QByteArray(bytes().long32(4).long32(4))},
        {"entry after the mark", header + QByteArray(bytes().long32(4).long32(-1).long32(5))},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseSortJournal(c.bytes)) << c.what;
}

class CellSortTest : public ::testing::Test {
protected:
    CellSortTest() {
        fs.addFolder(kFolders.clips.clipDataFolder);
        fs.addFolder(kFolders.listsFolder);
        fs.addFolder(kFolders.listIniFolder);
        fs.addFolder(sheetFolder(3));
    }

    FakeFileSystem fs;
    // Declared after fs because members are built in order of declaration, and the sort is handed
    // a file system that must already exist.
    CellSort sort{fs, kFolders};
};

TEST_F(CellSortTest, MarkedCellsTakeTheirClipsInAlphabeticalOrder) {
    putClip(fs, sheetFolder(3), 3, "pear", true);
    putClip(fs, sheetFolder(3), 5, "plum");
    putClip(fs, sheetFolder(3), 7, "Apple");
    putClip(fs, sheetFolder(3), 9, "fig");

    // The request names the folder, the sheet and each marked cell with its caption. Cell 5 holds
    // a clip but is left out, so it must keep its place.
    const SortResult result = sort.SortSelectedClips(
        {sheetFolder(3),
         3,
         {{3, QStringLiteral("pear")}, {7, QStringLiteral("Apple")}, {9, QStringLiteral("fig")}}});

    ASSERT_TRUE(result.ok()) << result.fault.path.toStdString();
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 3), "data:Apple");
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 7), "data:fig");
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 9), "data:pear");
    EXPECT_EQ(fs.contents(cellFiles(sheetFolder(3), 9).layer), "mix:pear");
    // Apple came without a layer. The layer pear had in cell 3 must have left with it, or Apple
    // would show another clip's layer.
    EXPECT_FALSE(fs.contents(cellFiles(sheetFolder(3), 3).layer));
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 5), "data:plum");
    // Each move is the old cell and then the new one, listed by new cell: Apple from 7 to 3, fig
    // from 9 to 7, pear from 3 to 9.
    EXPECT_EQ(result.moves, (QList<CellMove>{{7, 3}, {9, 7}, {3, 9}}));
    // A journal left behind after a complete sort would make the next start move clips again.
    EXPECT_FALSE(fs.exists(sort.journalPath()));
    EXPECT_TRUE(parkedFiles(fs, sheetFolder(3)).isEmpty());
    // Each file moved twice, none copied.
    EXPECT_EQ(fs.callCount(ovanta::testing::FileOp::Copy), 0);
}

TEST_F(CellSortTest, ACarriedColumnTakesTheNumberOfItsNewCell) {
    putClip(fs, sheetFolder(3), 2, "zebra");
    putClip(fs, sheetFolder(3), 4, "ant");
    // Cell 2 of sheet 3 carries a floating column, whose folder and ini file have the cell number
    // in their names. When zebra moves from 2 to 4, both must be renamed with it.
    fs.addFile(kFolders.columnFolder(3, 2) + QStringLiteral("/Group.0"), "column clip");
    fs.addFile(kFolders.columnFolder(3, 2) + QStringLiteral("/3L2.ini"), "inner window");
    fs.addFile(kFolders.columnIniFile(3, 2), "window");
    ovanta::testing::RecordingMainWindowPort window;
    window.floatingColumnOpen = true;
    StoreFolders folders = kFolders;
    // The open floating column shows the very folder that is about to move, and the sort is
    // expected to close it.
    folders.clips.floatingColumnFolder = kFolders.columnFolder(3, 2);
    CellSort withWindow(fs, folders, &window);

    ASSERT_TRUE(withWindow
                    .SortSelectedClips(
                        {sheetFolder(3), 3, {{2, QStringLiteral("zebra")}, {4, QStringLiteral("ant")}}})
                    .ok());

    EXPECT_FALSE(window.floatingColumnOpen);
    EXPECT_EQ(fs.contents(kFolders.columnFolder(3, 4) + QStringLiteral("/Group.0")), "column clip");
    EXPECT_EQ(fs.contents(kFolders.columnIniFile(3, 4)), "window");
    // The clip now in cell 2 came from cell 4, which carried no column, so nothing may remain
    // under the old number.
    EXPECT_FALSE(fs.hasFolder(kFolders.columnFolder(3, 2)));
    EXPECT_FALSE(fs.exists(kFolders.columnIniFile(3, 2)));
}

TEST_F(CellSortTest, SortingTheFloatingColumnLeavesTheSheetsColumnsAlone) {
    const QString column = kFolders.columnFolder(3, 40);
    putClip(fs, column, 3, "b");
    putClip(fs, column, 7, "a");
    fs.addFile(kFolders.columnFolder(3, 3) + QStringLiteral("/Group.0"), "another column");

    // The -1 in place of a sheet number says that these cells belong to a column. Their numbers
    // are cells inside the column, so the folder of the sheet's own cell 3 has nothing to do with
    // them.
    ASSERT_TRUE(
        sort.SortSelectedClips({column, -1, {{3, QStringLiteral("b")}, {7, QStringLiteral("a")}}}).ok());

    EXPECT_EQ(dataAt(fs, column, 3), "data:a");
    EXPECT_EQ(dataAt(fs, column, 7), "data:b");
    EXPECT_EQ(fs.contents(kFolders.columnFolder(3, 3) + QStringLiteral("/Group.0")), "another column");
    // The column of the sheet's cell 3 was not parked either, which would have left a folder
    // numbered 600.
    EXPECT_FALSE(fs.hasFolder(kFolders.columnFolder(3, 600)));
}

TEST_F(CellSortTest, AStopWhileParkingIsUndoneAtTheNextStart) {
    // Parked at 600 from cell 7 and at 601 from cell 3.
    putClip(fs, sheetFolder(3), 600, "seven");
    putClip(fs, sheetFolder(3), 601, "three");
    fs.addFile(sort.journalPath(),
               sortJournalHeader(sheetFolder(3)) + QByteArray(bytes().long32(7).long32(3)));

    const SortRecoveryResult result = sort.FinishInterruptedSort();

    // The journal has no -1, so the entries are read as old cells: the clip at 600 returns to the
    // first one, 7, and the clip at 601 to the second, 3.
    EXPECT_EQ(result.outcome, SortRecovery::Undone);
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 7), "data:seven");
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 3), "data:three");
    EXPECT_FALSE(fs.exists(sort.journalPath()));
    EXPECT_TRUE(parkedFiles(fs, sheetFolder(3)).isEmpty());
}

TEST_F(CellSortTest, AStopWhilePlacingIsFinishedAtTheNextStart) {
    // Sorted order: the clip of cell 7 first, then cell 3; cell 3 already got its clip.
    putClip(fs, sheetFolder(3), 3, "seven");
    putClip(fs, sheetFolder(3), 601, "three");
    fs.addFile(sort.journalPath(),
               sortJournalHeader(sheetFolder(3)) + QByteArray(bytes().long32(7).long32(3).long32(-1)));

    // With the mark, parked clips go to the marked cells in ascending order, here 3 and 7, so 601
    // goes to 7. That nothing lies at 600 is no error, as its clip was placed before the stop.
    EXPECT_EQ(sort.FinishInterruptedSort().outcome, SortRecovery::Finished);
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 3), "data:seven");
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 7), "data:three");
}

TEST_F(CellSortTest, WithoutAJournalNothingHappens) {
    putClip(fs, sheetFolder(3), 600, "stray");
    // Clears the record of calls, so the count of moves below covers the recovery alone.
    fs.clearCalls();
    EXPECT_EQ(sort.FinishInterruptedSort().outcome, SortRecovery::NoJournal);
    EXPECT_EQ(fs.callCount(ovanta::testing::FileOp::Move), 0);
    EXPECT_TRUE(fs.exists(cellFiles(sheetFolder(3), 600).data));
}

TEST_F(CellSortTest, ADamagedJournalMovesNothingKeepsItselfAndBlocksTheNextSort) {
    putClip(fs, sheetFolder(3), 600, "parked");
    putClip(fs, sheetFolder(3), 1, "b");
    putClip(fs, sheetFolder(3), 2, "a");
    fs.addFile(sort.journalPath(), sortJournalHeader(sheetFolder(3)) + QByteArray(bytes().long32(900)));

    EXPECT_EQ(sort.FinishInterruptedSort().outcome, SortRecovery::Damaged);
    EXPECT_TRUE(fs.exists(sort.journalPath()));
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 600), "data:parked");

    // A new sort would park at 600 again, where a clip still lies, and would need the journal's
    // place. It must refuse before it moves anything.
    EXPECT_FALSE(
        sort.SortSelectedClips({sheetFolder(3), 3, {{1, QStringLiteral("b")}, {2, QStringLiteral("a")}}})
            .ok());
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 1), "data:b");
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 600), "data:parked");
}

TEST_F(CellSortTest, AJournalNamingAFolderOutsideTheStoreIsDamaged) {
    fs.addFile(QStringLiteral("/home/user/Group.600"), "not ours");
    // The journal is well formed; its folder alone rules it out. If it were followed, Group.600 in
    // the user's folder would be renamed to Group.1.
    fs.addFile(sort.journalPath(),
               sortJournalHeader(QStringLiteral("/home/user")) + QByteArray(bytes().long32(1)));
    EXPECT_EQ(sort.FinishInterruptedSort().outcome, SortRecovery::Damaged);
    EXPECT_TRUE(fs.exists(QStringLiteral("/home/user/Group.600")));
    EXPECT_FALSE(fs.exists(QStringLiteral("/home/user/Group.1")));
}

// A sheet folder that is a link out of the store is not the store's: nothing in it moves.
TEST(CellSortOnDisk, AJournalNamingASheetFolderThatLinksOutIsDamaged) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // Runs on the real file system because the case depends on a true symbolic link.
    ovanta::platform::LinuxFileSystem fs;
    const QString data = temporary.path() + QStringLiteral("/data/");
    const StoreRoots roots{data, data + QStringLiteral("Clip_Data/"), false};
    const StoreFolders folders = StoreFolders::from(roots, sheetFoldersFor(roots, 0));
    const QString outside = temporary.path() + QStringLiteral("/outside");
    // The store folder is made but not its sheet folder 3, since the link below has to take that
    // name.
    ASSERT_EQ(fs.makeFolderPath(roots.ClipDataFolder, ovanta::platform::FolderAccess::Default), FileError::None);
    ASSERT_EQ(fs.makeFolderPath(outside, ovanta::platform::FolderAccess::Default), FileError::None);
    // By its text the path is a proper sheet folder of the store; it shows where it leads only
    // once the link is resolved.
    ASSERT_TRUE(QFile::link(outside, folders.clips.sheetFolder(3)));
    const QString parked = cellFiles(outside, 600).data;
    ASSERT_EQ(fs.writeFileAtomic(parked, "the user's"), FileError::None);
    CellSort sort(fs, folders);
    ASSERT_EQ(fs.writeFileAtomic(sort.journalPath(),
                                 sortJournalHeader(folders.clips.sheetFolder(3)) + QByteArray(bytes().long32(7))),
              FileError::None);

    EXPECT_EQ(sort.FinishInterruptedSort().outcome, SortRecovery::Damaged);
    EXPECT_EQ(fs.readFile(parked).value, "the user's");
    EXPECT_FALSE(fs.exists(cellFiles(outside, 7).data));
}

TEST_F(CellSortTest, RecoveryNeverReplacesAClipInItsTarget) {
    putClip(fs, sheetFolder(3), 600, "parked");
    putClip(fs, sheetFolder(3), 7, "someone else");
    fs.addFile(sort.journalPath(), sortJournalHeader(sheetFolder(3)) + QByteArray(bytes().long32(7)));

    // Cell 7 is taken by another clip, so the undo fails instead of overwriting. Both clips stay
    // where they are and the journal is kept, so the parked one can still be traced.
    EXPECT_EQ(sort.FinishInterruptedSort().outcome, SortRecovery::Failed);
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 7), "data:someone else");
    EXPECT_EQ(dataAt(fs, sheetFolder(3), 600), "data:parked");
    EXPECT_TRUE(fs.exists(sort.journalPath()));
}

// The sort is stopped after each of its file operations in turn (the failing call changes
// nothing, and nothing runs after it), the recovery runs as at the next start, and every
// clip is found exactly once: all in their old cells or all in their new ones.
class SortInterruptionTest : public ::testing::Test {
protected:
    static constexpr int kSheet = 0;
    // Listed in ascending order, with gaps at 3 and 5, so unmarked cells lie between marked ones.
    static inline const QList<int> kMarked{1, 2, 4, 6, 7};

    // Returns void because the ASSERT macros can only be used in functions that do.
    void makeStore(FakeFileSystem& fs) {
        ASSERT_TRUE(ovanta::testing::loadGeneratedStore(fs, kFolders.clips.clipDataFolder,
                                                        ovanta::testing::smallStore(1, 9)));
        fs.addFolder(kFolders.listIniFolder);
        // Cell 4 carries a floating column; cell 6 is marked but empty.
        fs.addFile(kFolders.columnFolder(kSheet, 4) + QStringLiteral("/Group.0"), "column of cell 4");
        fs.addFile(kFolders.columnIniFile(kSheet, 4), "window of cell 4");
        // All three parts must go for the cell to count as empty; it stays in kMarked, so the sort
        // also has to handle a marked cell without files.
        for (const ClipPart part : {ClipPart::Data, ClipPart::Description, ClipPart::Layer}) {
            fs.removeFile(cellFiles(sheetFolder(kSheet), 6).path(part));
        }
        fs.clearCalls();
    }

    SortRequest request(FakeFileSystem& fs) {
        SortRequest request{sheetFolder(kSheet), kSheet, {}};
        // Captions are read through the plain fake, not through the FailingAt wrapper, so these
        // reads are not counted as operations of the sort.
        ClipFiles clipFiles(fs);
        for (const int cell : kMarked) {
            qint32 colour = 0;
            request.cells.append({cell, clipFiles.ReadClipDescription(
                                            cellFiles(sheetFolder(kSheet), cell).description, colour)});
        }
        return request;
    }

    // The description (unique to each generated clip) of every cell.
    static QMap<int, QByteArray> descriptions(FakeFileSystem& fs) {
        QMap<int, QByteArray> cells;
        // The range goes well past 532 to take in the parked numbers, so a clip stuck at 600 makes
        // the map differ from both expected states.
        for (int cell = 0; cell < 1000; ++cell) {
            if (auto bytes = fs.contents(cellFiles(sheetFolder(kSheet), cell).description))
                cells[cell] = *bytes;
        }
        return cells;
    }

    void expectEveryClipOnce(FakeFileSystem& fs, const QMap<int, QByteArray>& before,
                             const QMap<int, QByteArray>& sorted, const QString& where) {
        const QMap<int, QByteArray> after = descriptions(fs);
        // Whole maps are compared: a mixture of old and new places fails, and so does a lost or
        // doubled clip.
        EXPECT_TRUE(after == before || after == sorted) << where.toStdString();
        EXPECT_TRUE(parkedFiles(fs, sheetFolder(kSheet)).isEmpty()) << where.toStdString();
        EXPECT_FALSE(fs.exists(CellSort(fs, kFolders).journalPath())) << where.toStdString();
        // The column follows its carrier.
        const int carrier = after == before ? 4 : sorted.key(before[4]);
        // In the old state the carrier is cell 4. In the sorted one it is the cell whose
        // description equals the one cell 4 had, which works because the descriptions are unique.
        EXPECT_EQ(fs.contents(kFolders.columnFolder(kSheet, carrier) + QStringLiteral("/Group.0")),
                  "column of cell 4")
            << where.toStdString();
        EXPECT_EQ(fs.contents(kFolders.columnIniFile(kSheet, carrier)), "window of cell 4")
            << where.toStdString();
    }
};

TEST_F(SortInterruptionTest, EveryClipIsFoundOnceAfterAStopAtAnyFileOperation) {
    FakeFileSystem clean;
    makeStore(clean);
    const QMap<int, QByteArray> before = descriptions(clean);
    // With -1 no call fails; this run just counts the operations and records the sorted state for
    // comparison.
    FailingAt counting(clean, -1);
    CellSort(counting, kFolders).SortSelectedClips(request(clean));
    const QMap<int, QByteArray> sorted = descriptions(clean);
    // If the sort changed nothing, before and sorted would be equal and the checks below could not
    // tell an undo from a finish.
    ASSERT_NE(sorted, before);
    ASSERT_GT(counting.calls(), 20);

    for (int stop = 0; stop < counting.calls(); ++stop) {
        FakeFileSystem fs;
        makeStore(fs);
        FailingAt failing(fs, stop);
        const SortResult result = CellSort(failing, kFolders).SortSelectedClips(request(fs));
        // The setup is the same in each round, so the sort must reach the chosen call; otherwise
        // the round would have tested no stop.
        ASSERT_TRUE(failing.failed());
        EXPECT_FALSE(result.ok()) << stop;
        // Lifts the failures, so that the recovery works on a file system that obeys again.
        fs.clearFailures();

        // A new CellSort on the same files knows nothing of the stopped one, so the journal and
        // the parked files are all it has to go on.
        const SortRecoveryResult recovery = CellSort(fs, kFolders).FinishInterruptedSort();
        // NoJournal is accepted along with Undone and Finished: a stop before the journal is
        // written leaves nothing to recover.
        EXPECT_NE(recovery.outcome, SortRecovery::Failed) << stop;
        EXPECT_NE(recovery.outcome, SortRecovery::Damaged) << stop;
        expectEveryClipOnce(fs, before, sorted, QStringLiteral("stop at call %1").arg(stop));
    }
}

TEST_F(SortInterruptionTest, ARecoveryStoppedInTurnIsFinishedByTheNextOne) {
    FakeFileSystem clean;
    makeStore(clean);
    const QMap<int, QByteArray> before = descriptions(clean);
    FailingAt counting(clean, -1);
    CellSort(counting, kFolders).SortSelectedClips(request(clean));
    const QMap<int, QByteArray> sorted = descriptions(clean);

    // Takes every third stop, since each one runs a whole series of interrupted recoveries below.
    for (int stop = 0; stop < counting.calls(); stop += 3) {
        // The number of recovery operations differs with the stop, so the loop has no bound here;
        // it ends at the first recovery that runs through without reaching its failing call.
        for (int recoveryStop = 0;; ++recoveryStop) {
            FakeFileSystem fs;
            makeStore(fs);
            FailingAt failing(fs, stop);
            CellSort(failing, kFolders).SortSelectedClips(request(fs));
            fs.clearFailures();
            // A fresh wrapper starts its own count, so recoveryStop counts the operations of the
            // recovery and not those of the sort.
            FailingAt failingRecovery(fs, recoveryStop);
            CellSort(failingRecovery, kFolders).FinishInterruptedSort();
            const bool stopped = failingRecovery.failed();
            fs.clearFailures();
            // When the recovery before was not stopped, this one has nothing left to do and must
            // leave the clips as they are.
            CellSort(fs, kFolders).FinishInterruptedSort();
            expectEveryClipOnce(fs, before, sorted,
                                QStringLiteral("stop at %1, then at %2").arg(stop).arg(recoveryStop));
            // Leaves only after the check, so the recovery that was not interrupted is verified as
            // well.
            if (!stopped) break;
        }
    }
}

}  // namespace
