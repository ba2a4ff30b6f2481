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

const core::StoreRoots kRoots{QStringLiteral("/data"), QStringLiteral("/data/Clip_Data"), false};

struct Clip {
    QByteArray data, description, layers;
    bool operator==(const Clip&) const = default;
};

void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clip.data.left(20).toStdString() << " / " << clip.description.size() << " bytes / "
         << clip.layers.left(20).toStdString();
}

Clip oldClip(int n) {
    return {QByteArray("old data ") + QByteArray::number(n), QByteArray(600, char('a' + n)),
            QByteArray("old layers ") + QByteArray::number(n)};
}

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

QStringList leftovers(const FakeFileSystem& fs) {
    QStringList found;
    for (const QString& path : fs.paths()) {
        const QString name = path.section(u'/', -1);
        if (core::isAtomicWriteLeftover(name) || core::isPlacementLeftover(name)) found.append(path);
    }
    return found;
}

void recover(FakeFileSystem& fs, bool latestFirst) {
    core::StoreRecovery(fs, kRoots, QStringLiteral("Ovanta"), latestFirst).Recover();
    core::WriteLeftoverSweep sweep(fs, kRoots, QDateTime::fromSecsSinceEpoch(4'000'000'000));
    while (sweep.Step(100)) {
    }
}

class StoppedSave : public ::testing::TestWithParam<bool> {
protected:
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

    const QString folder = core::clipFoldersFor(kRoots).clipsFolder;
    FakeFileSystem pristine;
};

TEST_P(StoppedSave, ANewSlotClipStoppedAnywhereLeavesEveryClipWhole) {
    const bool latestFirst = GetParam();
    FakeFileSystem clean = pristine;
    StoppingFileSystem counting(clean, -1, StoppingFileSystem::Stop::Throw);
    core::ClipboardSlots countingRow(counting, folder);
    countingRow.ReloadClipboardSlots();
    ASSERT_EQ(placeSavedClipInSlots(counting, countingRow, latestFirst, savedClip()).slot,
              latestFirst ? 0 : 3);
    ASSERT_GT(counting.changes(), 3);

    for (int stop = 0; stop < counting.changes(); ++stop) {
        SCOPED_TRACE(stop);
        FakeFileSystem fs = pristine;
        {
            StoppingFileSystem stopping(fs, stop, StoppingFileSystem::Stop::Throw);
            core::ClipboardSlots row(stopping, folder);
            row.ReloadClipboardSlots();
            EXPECT_THROW(placeSavedClipInSlots(stopping, row, latestFirst, savedClip()),
                         StoppingFileSystem::Stopped);
        }
        recover(fs, latestFirst);
        EXPECT_TRUE(leftovers(fs).isEmpty()) << leftovers(fs).join(u' ').toStdString();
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
        EXPECT_LE(news, 1);
        EXPECT_EQ(olds, (QList<Clip>{oldClip(0), oldClip(1), oldClip(2)}))
            << "every old clip whole, in order";
    }
}

// A save into a cell stopped (the program killed) or failing (every file operation from there on)
// at each of its file events: after the next start the clip is wholly old or wholly new.
TEST_P(StoppedSave, ASaveIntoACellStoppedOrFailingAnywhereLeavesTheClipWhollyOldOrNew) {
    const core::ClipFileSet target = core::slotFiles(folder, 1);
    const Clip saved{"new data", QByteArray(600, 'N'), "new layers"};
    FakeFileSystem clean = pristine;
    StoppingFileSystem counting(clean, -1, StoppingFileSystem::Stop::Throw);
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
                    EXPECT_THROW(replaceSavedClip(stopping, kRoots, target, savedClip()), StoppingFileSystem::Stopped);
                } else if (replaceSavedClip(stopping, kRoots, target, savedClip()) == platform::FileError::None) {
                    // Only the journal's removal failed: a success is never reported for less.
                    EXPECT_EQ(stop, counting.changes() - 1);
                    EXPECT_EQ(clipAt(fs, target), saved);
                }
            }
            fs.clearFailures();  // the next start
            recover(fs, GetParam());
            const Clip clip = clipAt(fs, target);
            EXPECT_TRUE(clip == oldClip(1) || clip == saved) << ::testing::PrintToString(clip);
            (clip == saved ? renewed : old) += 1;
            for (const QString& path : fs.paths()) {
                EXPECT_FALSE(path.endsWith(u".saving") || path.endsWith(u".jnl") || path.endsWith(u".tmp"))
                    << path.toStdString();
            }
            EXPECT_EQ(clipAt(fs, core::slotFiles(folder, 0)), oldClip(0));
            EXPECT_EQ(clipAt(fs, core::slotFiles(folder, 2)), oldClip(2));
        }
        EXPECT_GT(old, 0);
        EXPECT_GT(renewed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrders, StoppedSave, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("LatestFirst") : std::string("LatestLast");
                         });

}  // namespace
}  // namespace ovanta::graphics_editor
