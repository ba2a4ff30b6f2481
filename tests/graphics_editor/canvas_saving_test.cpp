// A save stopped at every file event, then the store's recovery at the next start: the slots are
// readable and hold their old clips or the saved one, whole, with nothing left behind.
#include "graphics_editor/canvas_saving.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "core/store/store_recovery.h"
#include "doubles/fake_file_system.h"
#include "doubles/stopping_file_system.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

using testing::FakeFileSystem;
using testing::StoppingFileSystem;

// These paths exist only inside the fake file system, so the tests touch no real folder.
const core::StoreRoots kRoots{QStringLiteral("/data"), QStringLiteral("/data/Clip_Data"), false};

// The three files of one slot, read as bytes. Equality compares all three, so a clip with new data
// but old layers equals neither the old clip nor the saved one, which is how a half-done save is
// noticed.
struct Clip {
    QByteArray data, description, layers;
    bool operator==(const Clip&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace when a comparison fails. The
// description is given by its size, because 600 equal letters would tell a reader nothing.
void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clip.data.left(20).toStdString() << " / " << clip.description.size() << " bytes / "
         << clip.layers.left(20).toStdString();
}

// The number shows in all three files, so files swapped between slots are noticed. Clip 1 is "old
// data 1", 600 times 'b' and "old layers 1"; the highest number used, 24, still gives a letter,
// 'y'.
Clip oldClip(int n) {
    return {QByteArray("old data ") + QByteArray::number(n), QByteArray(600, char('a' + n)),
            QByteArray("old layers ") + QByteArray::number(n)};
}

// The description's capital 'N' cannot match an old clip's, which use small letters.
SavedClip savedClip() {
    SavedClip saved;
    saved.data = "new data";
    saved.description = QByteArray(600, 'N');
    saved.layers = "new layers";
    saved.ok = true;
    return saved;
}

Clip clipAt(FakeFileSystem& fs, const core::ClipFileSet& files) {
    return {fs.contents(files.data).value_or("<none>"), fs.contents(files.description).value_or("<none>"),
            fs.contents(files.layer).value_or("<none>")};
}

// The two predicates judge a bare file name, so the folder is cut off first; the full path is kept
// for the failure message.
QStringList leftovers(const FakeFileSystem& fs) {
    QStringList found;
    for (const QString& path : fs.paths()) {
        const QString name = path.section(u'/', -1);
        if (core::isAtomicWriteLeftover(name) || core::isPlacementLeftover(name)) found.append(path);
    }
    return found;
}

// Stands for the next start of the program: the recovery comes first, then the sweep goes on in
// steps of 100 until it reports nothing more to do. The sweep gets a fixed time in the year 2096
// instead of the clock's, so the result does not depend on when the test runs.
void recover(FakeFileSystem& fs, bool latestFirst) {
    core::StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), latestFirst).Recover();
    core::WriteLeftoverSweep sweep(fs, kRoots, QDateTime::fromSecsSinceEpoch(4'000'000'000));
    while (sweep.Step(100)) {
    }
}

// The flattened picture stays a bitmap up to 1,000,000 bytes; past that it becomes a JPEG of
// quality 100 (unless the settings ask for bitmaps).
TEST(SavedClipFiles, ABitmapPastAMillionBytesBecomesAJpeg) {
    // Saves a canvas holding a single picture shown at its own size, 15 twips to the pixel: 1377
    // pixels become 20,655 twips. The window's 28,800 by 16,200 twips are larger than the picture
    // both ways.
    const auto saveOf = [](int w, int h, qint16 largeFormat) {
        CanvasItems items;
        items.reset();
        PicItem& item = items.PicItems[0];
        item.Kind = qint16(ItemKind::Picture);
        item.Width = float(w * 15);
        item.Height = float(h * 15);
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(qRgb(10, 120, 200));
        items.Pictures[0] = picture;
        SaveRequest request;
        request.name = QStringLiteral("Wide");
        request.previewBox = QSize(200, 150);
        request.window.Width = 28800;
        request.window.Height = 16200;
        request.window.LargeGraphicFormat = largeFormat;
        return makeSavedClip(items, request);
    };
    // 1377 pixels take rows of 4132 bytes: 242 rows and the header make 999,998 bytes.
    const SavedClip largest = saveOf(1377, 242, 0);
    ASSERT_TRUE(largest.ok);
    EXPECT_EQ(largest.data.size(), 999'998);
    EXPECT_TRUE(largest.data.startsWith("BM"));
    // One more row of 4132 bytes would make the bitmap 1,004,130 bytes, just past the limit, so
    // these two heights hold the boundary from both sides.
    const SavedClip over = saveOf(1377, 243, 0);
    ASSERT_TRUE(over.ok);
    EXPECT_TRUE(over.data.startsWith("\xFF\xD8")) << "a JPEG";
    EXPECT_EQ(QImage::fromData(over.data).size(), QSize(1377, 243));
    EXPECT_TRUE(saveOf(1377, 243, 1).data.startsWith("BM")) << "bitmaps asked for";
    // The description: the thumbnail's JPEG and the long trailer.
    EXPECT_TRUE(over.description.startsWith("\xFF\xD8"));
}

// The parameter says whether the latest clip comes first in the row. Each test copies the prepared
// file system before changing it, so what one stop leaves behind cannot reach the next.
class StoppedSave : public ::testing::TestWithParam<bool> {
protected:
    // Fills slots 0, 1 and 2 with whole clips. The folder's path is a member initialised before
    // this body runs, so it can be used here.
    StoppedSave() {
        pristine.addFolder(QStringLiteral("/data"));
        pristine.addFolder(QStringLiteral("/data/Clip_Data"));
        pristine.addFolder(folder);
        for (int n = 0; n < 3; ++n) {
            const core::ClipFileSet files = core::slotFiles(folder, n);
            const Clip clip = oldClip(n);
            pristine.addFile(files.data, clip.data);
            pristine.addFile(files.description, clip.description);
            pristine.addFile(files.layer, clip.layers);
        }
    }

    // Both recovery and slots work from this folder, derived from the same roots that recover()
    // uses.
    const QString folder = core::clipFoldersFor(kRoots).clipsFolder;
    FakeFileSystem pristine;
};

TEST_P(StoppedSave, ANewSlotClipStoppedAnywhereLeavesEveryClipWhole) {
    const bool latestFirst = GetParam();
    FakeFileSystem clean = pristine;
    // A stop of -1 is never reached, so this run completes and only counts the file changes. That
    // count bounds the loop below, so every change is tried as a stopping point without writing
    // the number down.
    StoppingFileSystem counting(clean, -1, StoppingFileSystem::Stop::Throw);
    core::ClipboardSlots countingRow(counting, folder);
    countingRow.ReloadClipboardSlots();
    // Latest first, the new clip enters at slot 0 and the others move up; latest last, it goes
    // behind slots 0 to 2, into slot 3.
    ASSERT_EQ(placeSavedClipInSlots(counting, countingRow, latestFirst, savedClip()).slot,
              latestFirst ? 0 : 3);
    ASSERT_GT(counting.changes(), 3);

    for (int stop = 0; stop < counting.changes(); ++stop) {
        SCOPED_TRACE(stop);
        FakeFileSystem fs = pristine;
        {
            // The inner block ends the row and the stopping file system before the recovery, as
            // the end of the program would: only what reached the files is carried over.
            StoppingFileSystem stopping(fs, stop, StoppingFileSystem::Stop::Throw);
            core::ClipboardSlots row(stopping, folder);
            row.ReloadClipboardSlots();
            // Every stop lies below the counted number of changes, so each must be reached and
            // must throw. The reload stands outside the expectation, so even stop 0 has to fall
            // within the placing itself.
            EXPECT_THROW(placeSavedClipInSlots(stopping, row, latestFirst, savedClip()),
                         StoppingFileSystem::Stopped);
        }
        // The recovery works on the plain file system, which no longer stops.
        recover(fs, latestFirst);
        EXPECT_TRUE(leftovers(fs).isEmpty()) << leftovers(fs).join(u' ').toStdString();
        // A fresh row is read from the files, since the interrupted one would know only what it
        // held in memory.
        core::ClipboardSlots row(fs, folder);
        row.ReloadClipboardSlots();
        QList<Clip> olds;
        int news = 0;
        for (int slot = 0; slot <= row.row().lastSlotIndex; ++slot) {
            const Clip clip = clipAt(fs, core::slotFiles(folder, slot));
            // The new clip, or what the recovery kept of it: its picture whole, its description
            // made again when it had not been written.
            if (clip.data == "new data") {
                ++news;
                EXPECT_NE(clip.description, "<none>");
            } else {
                olds.append(clip);
            }
        }
        // None is right when the stop came before the new clip was stored; two would mean that an
        // interrupted move had left a copy.
        EXPECT_LE(news, 1);
        // The new clip enters at one end of the row in either order, so leaving it out must give
        // clips 0, 1 and 2 in sequence, without a gap or a duplicate.
        EXPECT_EQ(olds, (QList<Clip>{oldClip(0), oldClip(1), oldClip(2)}))
            << "every old clip whole, in order";
    }
}

// A save into a cell stopped (the program killed) or failing (every file operation from there on)
// at each of its file events: after the next start the clip is wholly old or wholly new.
TEST_P(StoppedSave, ASaveIntoACellStoppedOrFailingAnywhereLeavesTheClipWhollyOldOrNew) {
    // The middle slot is the target, so that its neighbours on both sides can show that the save
    // touched nothing else.
    const core::ClipFileSet target = core::slotFiles(folder, 1);
    const Clip saved{"new data", QByteArray(600, 'N'), "new layers"};
    FakeFileSystem clean = pristine;
    StoppingFileSystem counting(clean, -1, StoppingFileSystem::Stop::Throw);
    // The uninterrupted run gives the count of changes and also proves that a completed save
    // yields exactly the clip the stopped runs are compared with.
    ASSERT_EQ(replaceSavedClip(counting, kRoots, target, savedClip()), platform::FileError::None);
    ASSERT_EQ(clipAt(clean, target), saved);
    for (const auto how : {StoppingFileSystem::Stop::Throw, StoppingFileSystem::Stop::FailFromThere}) {
        int old = 0, renewed = 0;
        for (int stop = 0; stop < counting.changes(); ++stop) {
            SCOPED_TRACE(::testing::Message() << "stop " << stop << (how == StoppingFileSystem::Stop::Throw ? " thrown" : " failing"));
            FakeFileSystem fs = pristine;
            {
                StoppingFileSystem stopping(fs, stop, how);
                if (how == StoppingFileSystem::Stop::Throw) {
                    // A thrown stop ends the call in the middle, so there is no result to look at;
                    // the failing kind returns, and its result is checked against the files.
                    EXPECT_THROW(replaceSavedClip(stopping, kRoots, target, savedClip()), StoppingFileSystem::Stopped);
                } else if (replaceSavedClip(stopping, kRoots, target, savedClip()) == platform::FileError::None) {
                    // Only the journal's removal failed: a success is never reported for less.
                    EXPECT_EQ(stop, counting.changes() - 1);
                    EXPECT_EQ(clipAt(fs, target), saved);
                }
            }
            // Failures still set on the file system would hit the recovery as well, and the test
            // would no longer show what a healthy start can repair.
            fs.clearFailures();  // the next start
            recover(fs, GetParam());
            const Clip clip = clipAt(fs, target);
            EXPECT_TRUE(clip == oldClip(1) || clip == saved) << ::testing::PrintToString(clip);
            (clip == saved ? renewed : old) += 1;
            // Whether the clip came out old or new, the temporary files of the save and its
            // journal must be gone, wherever they lay.
            for (const QString& path : fs.paths()) {
                EXPECT_FALSE(path.endsWith(u".saving") || path.endsWith(u".jnl") || path.endsWith(u".tmp"))
                    << path.toStdString();
            }
            EXPECT_EQ(clipAt(fs, core::slotFiles(folder, 0)), oldClip(0));
            EXPECT_EQ(clipAt(fs, core::slotFiles(folder, 2)), oldClip(2));
        }
        // Both outcomes must occur over the run of stops. Without this, a recovery that went back
        // to the old clip every time would pass all the checks above.
        EXPECT_GT(old, 0);
        EXPECT_GT(renewed, 0);
    }
}

TEST_P(StoppedSave, AFullRowTakesTheNewClipAtItsEndAndDropsTheOldest) {
    const bool latestFirst = GetParam();
    FakeFileSystem fs = pristine;
    // Slots 0 to 2 come from the fixture, so this adds the rest up to the last slot, 24.
    for (int n = 3; n < core::kSlotCount; ++n) {
        const core::ClipFileSet files = core::slotFiles(folder, n);
        const Clip clip = oldClip(n);
        fs.addFile(files.data, clip.data);
        fs.addFile(files.description, clip.description);
        fs.addFile(files.layer, clip.layers);
    }
    core::ClipboardSlots row(fs, folder);
    row.ReloadClipboardSlots();
    ASSERT_EQ(row.row().lastSlotIndex, 24);
    const int slot = placeSavedClipInSlots(fs, row, latestFirst, savedClip()).slot;
    // One clip goes and one comes, so the row stays full and its last index does not move.
    EXPECT_EQ(row.row().lastSlotIndex, 24);
    // Latest first the oldest is slot 24 and the row moves away from slot 0; latest last the
    // oldest is slot 0 and the row moves towards it.
    EXPECT_EQ(slot, latestFirst ? 0 : 24);
    EXPECT_EQ(clipAt(fs, core::slotFiles(folder, slot)), (Clip{"new data", QByteArray(600, 'N'), "new layers"}));
    EXPECT_TRUE(fs.exists(core::slotFiles(folder, slot).layer));
    // Latest first, clip 0 has moved to slot 1 and clip 23 to slot 24, so clip 24 is gone. Latest
    // last, clip 1 has moved to slot 0 and clip 24 to slot 23, so clip 0 is gone.
    EXPECT_EQ(clipAt(fs, core::slotFiles(folder, latestFirst ? 1 : 0)), oldClip(latestFirst ? 0 : 1));
    EXPECT_EQ(clipAt(fs, core::slotFiles(folder, latestFirst ? 24 : 23)), oldClip(latestFirst ? 23 : 24));
    EXPECT_TRUE(leftovers(fs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, StoppedSave, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest wants these names unique and made of letters, digits and
                             // underscores, so they hold no spaces.
                             return info.param ? std::string("LatestFirst") : std::string("LatestLast");
                         });

}  // namespace
}  // namespace ovanta::graphics_editor
