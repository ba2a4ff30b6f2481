#include "core/store/store_recovery.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "doubles/fake_file_system.h"
#include "doubles/stopping_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;
using ovanta::testing::StoppingFileSystem;
using Stopped = StoppingFileSystem::Stopped;

const StoreRoots kRoots{QStringLiteral("/data"), QStringLiteral("/data/Clip_Data"), false};
const ClipFolders kClipFolders = clipFoldersFor(kRoots);

// A clip as its two files hold it.
struct StoredClip {
    QByteArray data;
    QByteArray description;
    bool operator==(const StoredClip&) const = default;
};

StoredClip textClip(const QString& text) {
    return {formatListClipData({{kFormatUnicodeText, QString(), toUtf16Le(text + QChar(0))}}),
            textClipDescription(text, u"Editor", text, kNotHighlighted)};
}

void put(FakeFileSystem& fs, const ClipFileSet& files, const StoredClip& clip) {
    fs.addFile(files.data, clip.data);
    fs.addFile(files.description, clip.description);
}

std::optional<StoredClip> clipAt(FakeFileSystem& fs, const ClipFileSet& files) {
    const auto data = fs.contents(files.data);
    const auto description = fs.contents(files.description);
    if (!data && !description) return std::nullopt;
    return StoredClip{data.value_or("<no data>"), description.value_or("<no description>")};
}

QStringList leftovers(const FakeFileSystem& fs) {
    QStringList found;
    for (const QString& path : fs.paths()) {
        if (isAtomicWriteLeftover(path.section(u'/', -1)) || isPlacementLeftover(path.section(u'/', -1)))
            found.append(path);
    }
    return found;
}

TEST(StoreRecoveryNames, OnlyTheAtomicWritesOwnTempNamesAreLeftovers) {
    const std::pair<const char*, bool> cases[] = {
        {".Clip0.img.1a2b3c4d.tmp", true},
        {".Group.50.ff.tmp", true},
        {".ClipNimbal.def.0.tmp", true},
        {".write-test.9.tmp", true},
        {"Clip0.img", false},
        {".Clip0.img.tmp", false},
        {".Clip0.img.123456789.tmp", false},
        {".Clip0.img.ABC.tmp", false},
        {"notes.1f.tmp", false},
        {"..1f.tmp", false},
        {".Clip0.img.zz.tmp", false},
        {".Clip0.img.1f.tmp.bak", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isAtomicWriteLeftover(QString::fromLatin1(name)), expected) << name;
}

TEST(StoreRecoveryNames, OnlyTheStagedAndParkedSlotFilesArePlacementLeftovers) {
    const std::pair<const char*, bool> cases[] = {
        {"Clip.img.new", true},  {"Clip.tmb.new", true},  {"clip.mix.NEW", true},
        {"Clip7.img.old", true}, {"Clip24.tmb.old", true}, {"Clip.txt.new", false},
        {"Clip7.img", false},    {"notes.old", false},     {"Clip7.img.old.old", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isPlacementLeftover(QString::fromLatin1(name)), expected) << name;
}

TEST(WriteLeftoverSweep, RemovesTheTempFilesOfAtomicWritesMadeBeforeItsTimeAndNothingElse) {
    FakeFileSystem fs;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    const QStringList debris = {
        "/data/.ClipNimbal.def.3f2a.tmp",
        "/data/Clip_Data/Clips/.Clip0.img.1a2b3c4d.tmp",
        "/data/Clip_Data/Group99/.Group.50.7e.tmp",
        "/data/Clip_Data/Lists/0L4/.Thumb.2.c0ffee.tmp",
    };
    const QStringList kept = {
        "/data/ClipNimbal.def",
        "/data/Clip_Data/Clips/backup.tmp",
        "/data/Clip_Data/Group0/.hidden",
        "/data/Clip_Data/Group0/.notes.txt.tmp",
        // Deeper than a stopped write of the store reaches.
        "/data/Clip_Data/Lists/0L4/a/b/.Thumb.2.c0ffee.tmp",
    };
    // A write of this run, under way while the sweep goes.
    const QString ownWrite = "/data/Clip_Data/Group3/.Group.4.9a.tmp";
    for (const QString& path : debris + kept) {
        fs.addFile(path, "x");
        fs.setModificationTime(path, start.addSecs(-60));
    }
    fs.addFile(ownWrite, "x");
    fs.setModificationTime(ownWrite, start.addMSecs(200));

    WriteLeftoverSweep sweep(fs, kRoots, start);
    // One folder a step: the store is walked over many steps, and each step removes what it saw.
    int steps = 1;
    while (sweep.Step(1)) ++steps;
    EXPECT_GT(steps, 8);
    EXPECT_FALSE(sweep.Step(1));

    EXPECT_EQ(sweep.removed(), debris.size());
    EXPECT_TRUE(sweep.fault().ok());
    for (const QString& path : debris) EXPECT_FALSE(fs.contents(path)) << path.toStdString();
    for (const QString& path : kept + QStringList{ownWrite})
        EXPECT_TRUE(fs.contents(path)) << path.toStdString();
}

TEST(WriteLeftoverSweep, ARemovalThatFailsIsReportedAndTheRestGoesOn) {
    FakeFileSystem fs;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    const QString stuck = "/data/Clip_Data/Clips/.Clip0.img.1a.tmp";
    const QString other = "/data/Clip_Data/Group5/.Group.1.2b.tmp";
    for (const QString& path : {stuck, other}) {
        fs.addFile(path, "x");
        fs.setModificationTime(path, start.addSecs(-1));
    }
    fs.failAlways(FileOp::Remove, stuck, FileError::AccessDenied);

    WriteLeftoverSweep sweep(fs, kRoots, start);
    while (sweep.Step(100)) {
    }
    EXPECT_EQ(sweep.removed(), 1);
    EXPECT_EQ(sweep.fault().error, FileError::AccessDenied);
    EXPECT_EQ(sweep.fault().path, stuck);
    EXPECT_FALSE(fs.contents(other));
}

TEST(StoreRecovery, LeavesTheTempFilesOfAtomicWritesToTheSweep) {
    FakeFileSystem fs;
    const QString debris = "/data/Clip_Data/Clips/.Clip0.img.1a2b3c4d.tmp";
    fs.addFile(debris, "x");
    const RecoveryReport report = StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), true).Recover();
    EXPECT_FALSE(report.changedAnything());
    EXPECT_TRUE(fs.contents(debris));
}

// Links standing where the store's folders should be lead outside it: the start-up steps write,
// rename and delete nothing there.
TEST(StoreRecovery, NoStartUpStepChangesAFolderThatALinkInTheStorePointsAt) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.path() + QStringLiteral("/Tolvane_Data");
    const QString outside = home.path() + QStringLiteral("/outside");
    const QString outsideRing = home.path() + QStringLiteral("/outside ring");
    const StoreRoots roots{data, data + QStringLiteral("/Clip_Data"), false};
    const ClipFolders folders = clipFoldersFor(roots);
    ASSERT_TRUE(QDir().mkpath(roots.ClipDataFolder));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(outsideRing));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        file.write(bytes);
    };
    // A clip's data without its description, a description without data, an atomic write's leftover.
    write(outside + QStringLiteral("/Group.3"), textClip(QStringLiteral("kept")).data);
    write(outside + QStringLiteral("/Thumb.4"), textClip(QStringLiteral("kept")).description);
    write(outside + QStringLiteral("/.Group.7.1a2b3c4d.tmp"), "x");
    write(outsideRing + QStringLiteral("/Thumb.2"), textClip(QStringLiteral("ring")).description);
    ASSERT_TRUE(QFile::link(outside, folders.sheetFolder(5)));
    ASSERT_TRUE(QFile::link(outsideRing, folders.deletedFolder));
    // A real sheet whose half clip would go to the deleted clips' ring.
    ASSERT_TRUE(QDir().mkpath(folders.sheetFolder(6)));
    write(folders.sheetFolder(6) + QStringLiteral("/Thumb.1"), textClip(QStringLiteral("half")).description);
    const auto listing = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList before = listing(outside);
    const QStringList ringBefore = listing(outsideRing);

    ovanta::platform::LinuxFileSystem files;
    StoreRecovery(files, roots, QStringLiteral("Ovanta"), true).Recover();
    WriteLeftoverSweep sweep(files, roots, QDateTime::currentDateTimeUtc().addSecs(3600));
    while (sweep.Step(10)) {
    }

    EXPECT_EQ(listing(outside), before);
    EXPECT_EQ(listing(outsideRing), ringBefore);
    EXPECT_TRUE(QFile::exists(folders.sheetFolder(6) + QStringLiteral("/Thumb.1")))
        << "a half clip is not moved into a ring that lies outside the store";
}

TEST(StoreRecovery, ADataFileWithoutDescriptionGetsOneNamedFromItsText) {
    FakeFileSystem fs;
    const ClipFileSet cell = cellFiles(kClipFolders.sheetFolder(0), 7);
    fs.addFile(cell.data, textClip(QStringLiteral("  Meeting notes\r\nsecond line")).data);

    StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), true).Recover();

    const auto description = fs.contents(cell.description);
    ASSERT_TRUE(description);
    const ClipTrailer trailer = readClipTrailer(*description);
    EXPECT_EQ(trailer.name, QStringLiteral("Meeting notes"));
    EXPECT_EQ(trailer.source, QStringLiteral("Ovanta"));
}

TEST(StoreRecovery, ADescriptionWithoutDataGoesToTheDeletedClipsWithItsPreviewAsText) {
    FakeFileSystem fs;
    const ClipFileSet cell = cellFiles(kClipFolders.sheetFolder(3), 2);
    fs.addFile(cell.description, textClip(QStringLiteral("kept preview")).description);
    put(fs, cellFiles(kClipFolders.deletedFolder, 0), textClip(QStringLiteral("deleted before")));

    const RecoveryReport report = StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), true).Recover();

    EXPECT_EQ(report.clipsRecycled, 1);
    EXPECT_FALSE(fs.contents(cell.description));
    const ClipFileSet recycled = cellFiles(kClipFolders.deletedFolder, 1);
    const auto data = fs.contents(recycled.data);
    ASSERT_TRUE(data);
    EXPECT_EQ(clipDisplayText(parseClipDataFile(*data), true), QStringLiteral("kept preview"));
    EXPECT_EQ(fs.contents(recycled.description), textClip(QStringLiteral("kept preview")).description);
}

// The newest clip of a full ring is told by its file's time, and clips written within one
// tick of the clock share one: a ring written whole at once (a restore, a sort) loses nothing,
// and of a wrapped ring only the clip after the newest goes. Only a ring whose times follow
// the order it is written in shows a stopped write: a clip rewritten in its cell later, or a
// ring copied back in the order of its names, loses nothing.
TEST(StoreRecovery, AFullRingDropsTheClipAfterTheNewestOnlyWhenItsTimesShowAStoppedWrite) {
    const QDateTime tick = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    struct Case {
        const char* name;
        std::function<QDateTime(int cell)> time;
        int removedCell;  // -1: none
    };
    const Case cases[] = {
        {"written at once", [&](int) { return tick; }, -1},
        // The cells up to the newest (40) were written last, the newest two in one tick; the
        // rest long before.
        {"wrapped",
         [&](int cell) {
             if (cell > 40) return tick.addDays(-1).addSecs(cell);
             return cell < 39 ? tick.addMSecs(-1000 + cell) : tick;
         },
         41},
        {"whole, then a clip edited in its cell",
         [&](int cell) { return cell == 100 ? tick.addSecs(600) : tick.addSecs(cell); }, -1},
        {"copied back in the order of the names",
         [&](int cell) {
             const QString name = cellFileName(cell, ClipPart::Data);
             int before = 0;
             for (int other = 0; other < kSheetCellCount; ++other)
                 before += cellFileName(other, ClipPart::Data) < name ? 1 : 0;
             return tick.addMSecs(before * 10);
         },
         -1},
    };
    for (const Case& c : cases) {
        FakeFileSystem fs;
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            const ClipFileSet files = cellFiles(kClipFolders.historyFolder, cell);
            put(fs, files, textClip(QStringLiteral("history %1").arg(cell)));
            fs.setModificationTime(files.data, c.time(cell));
        }

        const RecoveryReport report = StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), true).Recover();

        EXPECT_EQ(report.gapLeftoversRemoved, c.removedCell < 0 ? 0 : 1) << c.name;
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            EXPECT_EQ(fs.contents(cellFiles(kClipFolders.historyFolder, cell).data).has_value(),
                      cell != c.removedCell)
                << c.name << ": cell " << cell;
        }
    }
}

// Lists every folder in the order it is told: sorted, or the reverse of that.
class OrderedListingFileSystem : public FakeFileSystem {
public:
    explicit OrderedListingFileSystem(bool reversed) : reversed_(reversed) {}
    ovanta::platform::FileResult<QList<ovanta::platform::FolderEntry>> listFolder(
        const QString& folder, const QString& pattern, ovanta::platform::ListFilter filter) override {
        auto listed = FakeFileSystem::listFolder(folder, pattern, filter);
        if (reversed_) std::reverse(listed.value.begin(), listed.value.end());
        return listed;
    }

private:
    bool reversed_;
};

TEST(StoreRecovery, TwoSpellingsOfOnePartResolveToTheSameFileInAnyListingOrder) {
    for (const bool reversed : {false, true}) {
        OrderedListingFileSystem fs(reversed);
        const QString folder = kClipFolders.sheetFolder(3);
        fs.addFile(joinPath(folder, QStringLiteral("THUMB.2")),
                   textClip(QStringLiteral("upper")).description);
        fs.addFile(joinPath(folder, QStringLiteral("Thumb.02")),
                   textClip(QStringLiteral("zero")).description);
        fs.addFile(joinPath(folder, QStringLiteral("Thumb.2")), textClip(QStringLiteral("kept")).description);
        put(fs, cellFiles(kClipFolders.deletedFolder, 0), textClip(QStringLiteral("deleted before")));

        const RecoveryReport report = StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), true).Recover();

        EXPECT_EQ(report.clipsRecycled, 1) << reversed;
        const auto data = fs.contents(cellFiles(kClipFolders.deletedFolder, 1).data);
        ASSERT_TRUE(data) << reversed;
        EXPECT_EQ(clipDisplayText(parseClipDataFile(*data), true), QStringLiteral("kept")) << reversed;
    }
}

// A capture stopped after each of its file events in turn (the slot shift, the new clip's two
// files, the copy into the history ring), then the recovery, then the store loaded again:
// every clip stored before is whole and in its order, the new clip is whole or absent, and no
// temp file, hole or half-made ring cell is left.
struct CaptureCase {
    const char* name;
    bool latestFirst;
    int slotCount;
    int droppedSlot;  // the clip a full row drops by design, -1 for none
};

class StoppedCaptureTest : public ::testing::TestWithParam<CaptureCase> {
protected:
    static constexpr int kHistoryGap = 10;  // the ring has wrapped: the newest is in cell 9
    static constexpr int kLayeredSlot = 2;  // its clip has a layer file too

    void makeStore(FakeFileSystem& fs) const {
        fs.addFolder(kClipFolders.clipsFolder);
        fs.addFolder(kClipFolders.deletedFolder);
        for (int slot = 0; slot < GetParam().slotCount; ++slot)
            put(fs, slotFiles(kClipFolders.clipsFolder, slot),
                textClip(QStringLiteral("slot clip %1").arg(slot)));
        fs.addFile(slotFiles(kClipFolders.clipsFolder, kLayeredSlot).layer, "layers of slot clip 2");
        // In the order the ring was written: from the oldest, after the gap, round to the newest.
        for (int step = 1; step < kSheetCellCount; ++step) {
            const int cell = (kHistoryGap + step) % kSheetCellCount;
            put(fs, cellFiles(kClipFolders.historyFolder, cell),
                textClip(QStringLiteral("history %1").arg(cell)));
        }
    }

    void capture(ovanta::platform::FileSystem& files) const {
        // As a capture does: the new clip is written whole under its staged names, then the
        // row makes room for it by renames.
        ClipboardSlots topRow(files, kClipFolders.clipsFolder);
        topRow.ReloadClipboardSlots();
        const ClipFileSet staged = topRow.stagedFiles();
        const StoredClip clip = textClip(QStringLiteral("the new clip"));
        ASSERT_EQ(files.writeFilesAtomic({{staged.data, clip.data}, {staged.description, clip.description}}),
                  FileError::None);
        const int slot = topRow.placeNewClip(GetParam().latestFirst);
        ASSERT_GE(slot, 0);
        ClipRings rings(files, kClipFolders);
        rings.FindRingPositions();
        ASSERT_TRUE(rings.AddToHistory(slot).ok());
    }

    // The recovery at start, then the sweep of temp files after it, to its end.
    static RecoveryReport recoverAndSweep(FakeFileSystem& fs) {
        const RecoveryReport report =
            StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), GetParam().latestFirst).Recover();
        WriteLeftoverSweep sweep(fs, kRoots, QDateTime::fromSecsSinceEpoch(4'000'000'000));
        while (sweep.Step(100)) {
        }
        EXPECT_TRUE(sweep.fault().ok());
        return report;
    }

    void expectWhole(FakeFileSystem& fs, const QList<StoredClip>& slotsBefore, const QString& where) {
        const std::string at = where.toStdString();
        EXPECT_TRUE(leftovers(fs).isEmpty()) << at << ": " << leftovers(fs).join(u' ').toStdString();

        ClipboardSlots topRow(fs, kClipFolders.clipsFolder);
        topRow.ReloadClipboardSlots();
        QList<StoredClip> before;
        for (int slot = 0; slot < slotsBefore.size(); ++slot) {
            if (slot != GetParam().droppedSlot) before.append(slotsBefore[slot]);
        }
        QList<StoredClip> kept;
        int newClips = 0;
        for (int slot = 0; slot <= topRow.row().lastSlotIndex; ++slot) {
            const std::optional<StoredClip> clip = clipAt(fs, slotFiles(kClipFolders.clipsFolder, slot));
            ASSERT_TRUE(clip) << at << ": a hole at slot " << slot;
            ASSERT_NE(clip->description, "<no description>") << at << ": slot " << slot;
            ASSERT_NE(clip->data, "<no data>") << at << ": slot " << slot;
            const bool layered =
                clip->data == textClip(QStringLiteral("slot clip %1").arg(kLayeredSlot)).data;
            EXPECT_EQ(fs.contents(slotFiles(kClipFolders.clipsFolder, slot).layer).has_value(), layered)
                << at << ": the layer file at slot " << slot;
            if (clip->data == textClip(QStringLiteral("the new clip")).data) {
                ++newClips;
            } else {
                kept.append(*clip);
            }
        }
        EXPECT_LE(newClips, 1) << at;
        // The dropped clip may still be there when the stop came before it was dropped.
        if (kept.size() == slotsBefore.size()) {
            EXPECT_EQ(kept, slotsBefore) << at;
        } else {
            EXPECT_EQ(kept, before) << at;
        }

        ClipRings rings(fs, kClipFolders);
        rings.FindRingPositions();
        EXPECT_TRUE(rings.historyIndex() == kHistoryGap - 1 || rings.historyIndex() == kHistoryGap) << at;
        for (int cell = 0; cell < kSheetCellCount; ++cell) {
            const std::optional<StoredClip> clip = clipAt(fs, cellFiles(kClipFolders.historyFolder, cell));
            if (cell == kHistoryGap) {
                if (clip) {
                    EXPECT_EQ(clip->data, textClip(QStringLiteral("the new clip")).data) << at;
                }
            } else if (cell == kHistoryGap + 1) {
                if (clip) {
                    EXPECT_EQ(*clip, textClip(QStringLiteral("history %1").arg(cell))) << at;
                }
            } else {
                EXPECT_EQ(clip, textClip(QStringLiteral("history %1").arg(cell)))
                    << at << ": history cell " << cell;
            }
        }
        EXPECT_TRUE(fs.listFolder(kClipFolders.deletedFolder, QStringLiteral("*"),
                                  ovanta::platform::ListFilter::FilesOnly)
                        .value.isEmpty())
            << at;
    }
};

TEST_P(StoppedCaptureTest, EveryClipIsWholeAfterAStopAtAnyFileEvent) {
    FakeFileSystem pristine;
    makeStore(pristine);
    FakeFileSystem clean = pristine;
    StoppingFileSystem counting(clean, -1, StoppingFileSystem::Stop::Throw);
    capture(counting);
    ASSERT_GT(counting.changes(), 4);

    for (int stop = 0; stop < counting.changes(); ++stop) {
        FakeFileSystem fs = pristine;
        QList<StoredClip> slotsBefore;
        for (int slot = 0; slot < GetParam().slotCount; ++slot)
            slotsBefore.append(*clipAt(fs, slotFiles(kClipFolders.clipsFolder, slot)));
        StoppingFileSystem stopping(fs, stop, StoppingFileSystem::Stop::Throw);
        EXPECT_THROW(capture(stopping), Stopped) << stop;

        const RecoveryReport report = recoverAndSweep(fs);
        EXPECT_TRUE(report.fault.ok()) << stop;
        expectWhole(fs, slotsBefore, QStringLiteral("%1, stop at event %2").arg(GetParam().name).arg(stop));
    }
}

TEST_P(StoppedCaptureTest, ARecoveryStoppedInTurnIsFinishedByTheNextOne) {
    FakeFileSystem pristine;
    makeStore(pristine);
    FakeFileSystem clean = pristine;
    StoppingFileSystem counting(clean, -1, StoppingFileSystem::Stop::Throw);
    capture(counting);
    QList<StoredClip> slotsBefore;
    for (int slot = 0; slot < GetParam().slotCount; ++slot)
        slotsBefore.append(*clipAt(pristine, slotFiles(kClipFolders.clipsFolder, slot)));

    // A full row gives long recoveries: every few events of each are enough there.
    const int stride = GetParam().slotCount == kSlotCount ? 5 : 1;
    for (int stop = 0; stop < counting.changes(); stop += 1 + stride) {
        for (int recoveryStop = 0;; recoveryStop += stride) {
            FakeFileSystem fs = pristine;
            StoppingFileSystem stopping(fs, stop, StoppingFileSystem::Stop::Throw);
            EXPECT_THROW(capture(stopping), Stopped);
            StoppingFileSystem stoppingRecovery(fs, recoveryStop, StoppingFileSystem::Stop::Throw);
            bool stopped = false;
            try {
                StoreRecovery(stoppingRecovery, kRoots, QStringLiteral("Ovanta"), GetParam().latestFirst)
                    .Recover();
            } catch (const Stopped&) {
                stopped = true;
            }
            recoverAndSweep(fs);
            expectWhole(fs, slotsBefore,
                        QStringLiteral("%1, stop at %2, then at %3")
                            .arg(GetParam().name)
                            .arg(stop)
                            .arg(recoveryStop));
            if (!stopped || HasFailure()) break;
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, StoppedCaptureTest,
                         ::testing::Values(CaptureCase{"latest first", true, 6, -1},
                                           CaptureCase{"latest first, full row", true, 25, 24},
                                           CaptureCase{"latest last, full row", false, 25, 0}),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.name)
                                 .remove(QRegularExpression(QStringLiteral("[^a-z]")))
                                 .toStdString();
                         });

}  // namespace
