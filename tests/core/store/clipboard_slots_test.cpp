/*
 * Exercises the row of clipboard slots: making room for a new clip, placing a staged one,
 * reversing the row and reloading it from disk. Each clip exists twice, as files named after its
 * slot and as a cell of the in-memory row, and the tests check that both move together. Clips
 * carry their own number in content, caption and colour, so a file that lands in the wrong slot or
 * is lost shows up. Many tests make a rename fail, or start from half-moved files, to check that
 * no clip goes missing on the way.
 */
#include "core/store/clipboard_slots.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>

#include "doubles/fake_file_system.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::bytes;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kClips = QStringLiteral("/data/Clips");

QString label(int clip) {
    return QStringLiteral("clip%1").arg(clip);
}

// The stored form is the name, the colour and a closing marker. Tests compare whole descriptions,
// so both name and colour must have followed the clip.
QByteArray description(const QString& name, qint32 colour) {
    return bytes().utf16(name, 48).long32(colour).ansi(QStringLiteral("$$Unicode$$"));
}

class ClipboardSlotsTest : public ::testing::Test {
protected:
    // Slots 0..count-1 hold clips 0..count-1: content "img:clip<i>", a description named
    // "clip<i>" with a colour of its own.
    void fill(int count) {
        // Writes the files and sets the row to match by hand, so a test can start without a
        // reload. The last index is one below the count: 25 clips give 24, a full row.
        fs.addFolder(kClips);
        for (int i = 0; i < count; ++i) {
            fs.addFile(path(i, ".img"), "img:" + label(i).toLatin1());
            fs.addFile(path(i, ".tmb"), description(label(i), 0xFFFF00 + i));
            clipSlots.row().cells[i] = SlotCell{label(i), 0xFFFF00 + i};
        }
        clipSlots.row().lastSlotIndex = count - 1;
    }

    static QString path(int slot, const char* extension) {
        return kClips + QStringLiteral("/Clip%1").arg(slot) + QLatin1String(extension);
    }

    // The clip whose content file is in each slot, "" for none.
    QStringList contentBySlot() {
        // The position in the list is the slot and the value is the clip. `sliced(4)` cuts off the
        // "img:" that `fill` puts in front.
        QStringList clips;
        for (int i = 0; i < kSlotCount; ++i) {
            const std::optional<QByteArray> data = fs.contents(path(i, ".img"));
            clips.append(data ? QString::fromLatin1(data->sliced(4)) : QString());
        }
        return clips;
    }

    // Every clip content in the folder, whatever its name, and how often.
    QMap<QString, int> everyContent() {
        // Counts by content and not by name, so a clip stranded under a temporary name is still
        // found, a lost one is absent and a copied one counts 2.
        QMap<QString, int> found;
        for (const QString& p : fs.paths()) {
            const std::optional<QByteArray> data = fs.contents(p);
            if (data && data->startsWith("img:")) ++found[QString::fromLatin1(data->sliced(4))];
        }
        return found;
    }

    QStringList captions() const {
        QStringList all;
        for (const SlotCell& cell : clipSlots.row().cells) all.append(cell.caption);
        return all;
    }

    FakeFileSystem fs;
    ClipboardSlots clipSlots{fs, kClips};
};

TEST_F(ClipboardSlotsTest, LatestFirstWithAFullRowDropsSlot24) {
    fill(25);
    SlotResult result;
    EXPECT_EQ(clipSlots.takeSlotForNewClip(true, &result), 0);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 24);
    const QStringList clips = contentBySlot();
    EXPECT_EQ(clips[0], QString());  // free for the new clip
    // Every clip moves up by one, so slot 1 holds clip 0 and slot 24 holds clip 23; clip 24 has no
    // place left and goes.
    for (int i = 1; i < 25; ++i) EXPECT_EQ(clips[i], label(i - 1)) << i;
    EXPECT_FALSE(everyContent().contains(label(24)));
    EXPECT_EQ(fs.contents(path(24, ".tmb")), description(label(23), 0xFFFF00 + 23));
    // Captions and colours follow their clips; slot 0 keeps its caption and turns yellow.
    EXPECT_EQ(clipSlots.row().cells[1], (SlotCell{label(0), 0xFFFF00}));
    EXPECT_EQ(clipSlots.row().cells[24], (SlotCell{label(23), 0xFFFF00 + 23}));
    EXPECT_EQ(clipSlots.row().cells[0], (SlotCell{label(0), kSlotColor}));
}

TEST_F(ClipboardSlotsTest, LatestLastWithAFullRowDropsSlot0) {
    fill(25);
    clipSlots.row().lastShownSlot = 5;
    EXPECT_EQ(clipSlots.takeSlotForNewClip(false), 24);
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 24);
    const QStringList clips = contentBySlot();
    for (int i = 0; i < 24; ++i) EXPECT_EQ(clips[i], label(i + 1)) << i;
    EXPECT_EQ(clips[24], QString());
    EXPECT_FALSE(everyContent().contains(label(0)));
    EXPECT_EQ(clipSlots.row().cells[23].caption, label(24));
    EXPECT_EQ(clipSlots.row().cells[24].backColor, kSlotColor);
    // The shown slot follows its clip: the clip from slot 5 now lies in slot 4.
    EXPECT_EQ(clipSlots.row().lastShownSlot, 4);
}

TEST_F(ClipboardSlotsTest, LatestLastWithRoomTakesTheNextSlotWithoutMoving) {
    fill(10);
    // Clears the record of calls so that the count below covers only the call under test.
    fs.clearCalls();
    EXPECT_EQ(clipSlots.takeSlotForNewClip(false), 10);
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 10);
    EXPECT_EQ(fs.callCount(FileOp::Move), 0);
}

TEST_F(ClipboardSlotsTest, LatestFirstWithRoomGrowsTheRow) {
    fill(3);
    // Slot 2 is the last used one; its clip moves to slot 3, and both the shown slot and the last
    // index have to follow.
    clipSlots.row().lastShownSlot = 2;
    EXPECT_EQ(clipSlots.takeSlotForNewClip(true), 0);
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 3);
    EXPECT_EQ(contentBySlot().mid(0, 5), (QStringList{QString(), label(0), label(1), label(2), QString()}));
    EXPECT_EQ(clipSlots.row().lastShownSlot, 3);

    // With nothing stored there is nothing to shift, and the last index becomes 0 with the first
    // clip.
    ClipboardSlots empty(fs, QStringLiteral("/data/Empty"));
    fs.addFolder(QStringLiteral("/data/Empty"));
    EXPECT_EQ(empty.takeSlotForNewClip(true), 0);
    EXPECT_EQ(empty.row().lastSlotIndex, 0);
}

TEST_F(ClipboardSlotsTest, TheEditorsMarksMoveWithTheirClipAndNeverReachTheDisk) {
    struct Case {
        const char* what;
        std::function<void()> move;
        // The mark starts in slot 2. A shift takes it to 3 or 1, and a reversal of 25 slots takes
        // it to 24 - 2 = 22. A reload rebuilds the row from disk, where the mark was not written,
        // so it is gone.
        int editedAfter;  // -1: the clip left the row
    } cases[] = {
        {"shift down", [&] { clipSlots.takeSlotForNewClip(true); }, 3},
        {"shift up", [&] { clipSlots.takeSlotForNewClip(false); }, 1},
        {"reversal", [&] { clipSlots.RefreshTopRowCells(); }, 22},
        {"a new clip, latest first", [&] { clipSlots.placeNewClip(true); }, 3},
        {"reload", [&] { clipSlots.ReloadClipboardSlots(); }, -1},
    };
    for (const Case& c : cases) {
        // Fills the row again because the case before has moved the files and cells.
        fill(25);
        const QByteArray description = *fs.contents(path(2, ".tmb"));
        // Marking replaces the caption in the row and hands back the old one, which is needed
        // later to take the mark off again.
        EXPECT_EQ(clipSlots.markEditInProgress(2), label(2)) << c.what;
        clipSlots.markSavedByEditor(2);
        EXPECT_EQ(clipSlots.row().cells[2].caption, QStringLiteral(" --Edit in progress--")) << c.what;
        EXPECT_EQ(fs.contents(path(2, ".tmb")), description) << c.what;
        c.move();
        EXPECT_EQ(clipSlots.editInProgressSlot(), c.editedAfter) << c.what;
        // The saved mark must sit on the same slot as the edit mark and on no other. After the
        // reload the expected slot is -1, so no slot may carry it.
        for (int slot = 0; slot < kSlotCount; ++slot)
            EXPECT_EQ(clipSlots.savedByEditor(slot), slot == c.editedAfter) << c.what << " " << slot;
        clipSlots.clearEditInProgress(label(2));
        EXPECT_EQ(clipSlots.editInProgressSlot(), -1) << c.what;
    }
}

TEST_F(ClipboardSlotsTest, AFailedMoveStopsTheShiftAndLosesNoFile) {
    // The shift starts at the top: 11 goes to 12, then 10 to 11, down to 7 to 8. The move from 6
    // to 7 fails, which leaves slot 7 empty and slots 0 to 6 as they were.
    fill(12);
    // The description of slot 6 cannot move: its content file has moved already and goes back.
    fs.failAlways(FileOp::Move, path(6, ".tmb"), FileError::Busy);
    SlotResult result;
    EXPECT_EQ(clipSlots.takeSlotForNewClip(true, &result), -1);
    EXPECT_EQ(result.error, FileError::Busy);
    EXPECT_EQ(result.path, path(6, ".tmb"));

    const QMap<QString, int> found = everyContent();
    // Exactly 1 rules out a lost clip as well as one left behind in two places.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(found.value(label(i)), 1) << i;
    const QStringList clips = contentBySlot();
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(clips[i], label(i)) << i;  // untouched, slot 6 whole
    EXPECT_EQ(fs.contents(path(6, ".tmb")), description(label(6), 0xFFFF00 + 6));
    EXPECT_EQ(clips[7], QString());
    for (int i = 8; i <= 12; ++i) EXPECT_EQ(clips[i], label(i - 1)) << i;
    // The row shows where the clips are now.
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 12);
    EXPECT_EQ(clipSlots.row().cells[12].caption, label(11));
    EXPECT_EQ(clipSlots.row().cells[6].caption, label(6));
}

TEST_F(ClipboardSlotsTest, AFailedShiftUpLosesOnlyTheDroppedClip) {
    fill(25);
    // Shifting up starts at the bottom once clip 0 has gone: 1 to 0, up to 12 to 11. The move of
    // 13 to 12 fails, so slot 12 stays empty and clip 13 stays in its slot.
    fs.failNext(FileOp::Move, path(13, ".img"), FileError::AccessDenied);
    EXPECT_EQ(clipSlots.takeSlotForNewClip(false), -1);
    const QMap<QString, int> found = everyContent();
    EXPECT_FALSE(found.contains(label(0)));
    for (int i = 1; i < 25; ++i) EXPECT_EQ(found.value(label(i)), 1) << i;
    EXPECT_EQ(contentBySlot()[13], label(13));
    EXPECT_EQ(contentBySlot()[12], QString());
}

// A new clip written under the staged names takes its slot by renames; the clip that leaves
// the row goes only when every rename worked. A rename that fails at any point puts every
// file back where it was, the staged files included, and the row is unchanged.
TEST_F(ClipboardSlotsTest, PlacingANewClipIsWholeOrNothing) {
    const struct {
        bool latestFirst;
        int used;
        int slot;         // where the new clip goes
        QString dropped;  // the clip that leaves the row
    } cases[] = {
        {true, 25, 0, label(24)},
        {false, 25, 24, label(0)},
        {true, 4, 0, QString()},
        {false, 4, 4, QString()},
    };
    // The staged names depend on the folder, so they can be taken from a temporary object and used
    // for every placer below.
    const ClipFileSet staged = ClipboardSlots(fs, kClips).stagedFiles();
    // Which file's rename fails: none, the last one made, the first staged one, a slot's.
    const QStringList failing = {QString(), staged.description, staged.data, path(1, ".img")};
    for (const auto& c : cases) {
        for (const QString& fail : failing) {
            SCOPED_TRACE(::testing::Message() << "latest first " << c.latestFirst << ", used " << c.used
                                              << ", failing " << fail.toStdString());
            FakeFileSystem files;
            ClipboardSlots placer(files, kClips);
            files.addFolder(kClips);
            for (int i = 0; i < c.used; ++i) {
                files.addFile(path(i, ".img"), "img:" + label(i).toLatin1());
                files.addFile(path(i, ".tmb"), description(label(i), 0xFFFF00 + i));
                placer.row().cells[i] = SlotCell{label(i), 0xFFFF00 + i};
            }
            placer.row().lastSlotIndex = c.used - 1;
            files.addFile(staged.data, "img:new");
            files.addFile(staged.description, description("new", 0));
            // The list of paths and the copy of the row are taken after the staged files are
            // written, since a failed placement has to bring those back too.
            const QStringList before = files.paths();
            const TopRow rowBefore = placer.row();
            if (!fail.isEmpty()) files.failAlways(FileOp::Move, fail, FileError::DiskFull);

            SlotResult result;
            const int slot = placer.placeNewClip(c.latestFirst, &result);
            // Appending to a row with 4 clips moves no slot, so the failure set on slot 1 is not
            // met and the case has nothing to check.
            if (!fail.isEmpty() && files.callCount(FileOp::Move, fail) == 0) continue;  // no shift here
            if (fail.isEmpty()) {
                EXPECT_EQ(slot, c.slot);
                EXPECT_TRUE(result.ok());
                EXPECT_EQ(files.contents(path(c.slot, ".img")), QByteArray("img:new"));
                EXPECT_EQ(files.contents(path(c.slot, ".tmb")), description("new", 0));
                EXPECT_FALSE(files.contents(staged.data));
                int stored = 0;
                for (const QString& p : files.paths()) {
                    stored += p.endsWith(".img") ? 1 : 0;
                    // The clip that leaves the row may be set aside under such a name while the
                    // renames run, but it must be gone once they have all worked.
                    EXPECT_FALSE(p.endsWith(".old")) << p.toStdString();
                    if (!c.dropped.isEmpty()) {
                        EXPECT_NE(files.contents(p), QByteArray("img:" + c.dropped.toLatin1()));
                    }
                }
                // 4 clips become 5, while a full row stays at 25 because one clip leaves. The last
                // index moves from 3 to 4, or stays at 24.
                EXPECT_EQ(stored, std::min(c.used + 1, kSlotCount));
                EXPECT_EQ(placer.row().lastSlotIndex, std::min(c.used, kSlotCount - 1));
            } else {
                EXPECT_EQ(slot, -1);
                EXPECT_EQ(result.error, FileError::DiskFull);
                EXPECT_EQ(files.paths(), before);
                for (int i = 0; i < c.used; ++i)
                    EXPECT_EQ(files.contents(path(i, ".img")), "img:" + label(i).toLatin1()) << i;
                EXPECT_EQ(placer.row().lastSlotIndex, rowBefore.lastSlotIndex);
                // A failed placement leaves the cells as they were, unlike a failed
                // `takeSlotForNewClip`, which keeps the moves already made and updates the row to
                // match.
                EXPECT_EQ(placer.row().cells, rowBefore.cells);
            }
        }
    }
}

// A folder where a slot's description belongs is not the store's: the clip that would take that
// name goes in without its description, the rest moves as ever, and the folder stays.
TEST_F(ClipboardSlotsTest, AFolderWhereADescriptionBelongsIsPassedByAndKept) {
    const struct {
        bool latestFirst;
        int used;
        int folderSlot;
        int slot;  // where the new clip goes
    } cases[] = {
        {true, 3, 0, 0},    // the new clip's own description
        {true, 3, 1, 0},    // slot 0's clip moving into slot 1
        {false, 25, 24, 24},
        {false, 25, 5, 24},  // slot 6's clip moving into slot 5
    };
    const ClipFileSet staged = ClipboardSlots(fs, kClips).stagedFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "latest first " << c.latestFirst << ", folder in slot " << c.folderSlot);
        FakeFileSystem files;
        ClipboardSlots placer(files, kClips);
        for (int i = 0; i < c.used; ++i) {
            files.addFile(path(i, ".img"), "img:" + label(i).toLatin1());
            // The clip in the folder's slot starts without a description, because the name is
            // taken by the folder.
            if (i != c.folderSlot) files.addFile(path(i, ".tmb"), description(label(i), 0));
        }
        files.addFolder(path(c.folderSlot, ".tmb"));
        placer.row().lastSlotIndex = c.used - 1;
        files.addFile(staged.data, "img:new");
        files.addFile(staged.description, description("new", 0));

        SlotResult result;
        ASSERT_EQ(placer.placeNewClip(c.latestFirst, &result), c.slot);
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_TRUE(files.hasFolder(path(c.folderSlot, ".tmb")));
        EXPECT_EQ(files.contents(path(c.slot, ".img")), QByteArray("img:new"));
        // Every description that is there belongs to the clip beside it.
        for (int i = 0; i < kSlotCount; ++i) {
            const auto data = files.contents(path(i, ".img"));
            const auto text = files.contents(path(i, ".tmb"));
            // A clip that met the folder, or began without a description, has none to compare.
            if (!data || !text) continue;
            // The colour is 0 for each clip here, so the name alone ties a description to the
            // content beside it.
            EXPECT_EQ(*text, description(QString::fromLatin1(data->sliced(4)), 0)) << i;
        }
        // A description that found a folder in its place must not stay behind under a temporary
        // name either.
        for (const QString& p : files.paths()) EXPECT_FALSE(p.endsWith(".old") || p.endsWith(".new")) << p.toStdString();
    }
}

TEST_F(ClipboardSlotsTest, LayerFilesMoveWithTheirClipWhateverTheirCase) {
    fill(25);
    fs.addFile(kClips + QStringLiteral("/Clip3.Mix"), "layers of clip3");
    fs.addFile(kClips + QStringLiteral("/Clip24.mix"), "layers of clip24");
    ASSERT_EQ(clipSlots.takeSlotForNewClip(true), 0);
    // The moved file takes the lower-case ending, whatever the case of the name it was found
    // under.
    EXPECT_EQ(fs.contents(path(4, ".mix")), QByteArray("layers of clip3"));
    EXPECT_FALSE(fs.contents(kClips + QStringLiteral("/Clip3.Mix")));
    // Clip 23 had no layers: the dropped clip's layer file does not stay behind in slot 24.
    EXPECT_FALSE(fs.contents(path(24, ".mix")));
}

TEST_F(ClipboardSlotsTest, ReversalSwapsFilesCaptionsAndColours) {
    fill(3);
    // With three clips, slots 0 and 2 change places and slot 1 keeps its clip, so the shown slot
    // goes from 0 to 2 with its clip.
    clipSlots.row().lastShownSlot = 0;
    ASSERT_TRUE(clipSlots.RefreshTopRowCells().ok());
    EXPECT_EQ(contentBySlot().mid(0, 3), (QStringList{label(2), label(1), label(0)}));
    EXPECT_EQ(fs.contents(path(0, ".tmb")), description(label(2), 0xFFFF02));
    EXPECT_EQ(clipSlots.row().cells[0], (SlotCell{label(2), 0xFFFF02}));
    EXPECT_EQ(clipSlots.row().cells[2], (SlotCell{label(0), 0xFFFF00}));
    EXPECT_EQ(clipSlots.row().lastShownSlot, 2);
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 2);
    // During a reversal the clips are parked under numbers from 100 up. The search for "Clip10"
    // catches those names, and works here because the row is too short to have a slot 10.
    for (const QString& p : fs.paths()) EXPECT_FALSE(p.contains(QStringLiteral("Clip10"))) << p.toStdString();
}

TEST_F(ClipboardSlotsTest, AFailedReversalIsUndone) {
    fill(6);
    const QStringList before = contentBySlot();
    const QStringList captionsBefore = captions();
    // Slot 5 parks as 100, 4 as 101 and 3 as 102. A failure set on a path hits the move away from
    // it, so this one strikes on the way back from parking, and the whole row has to be restored.
    fs.failNext(FileOp::Move, path(102, ".img"), FileError::DiskFull);
    EXPECT_EQ(clipSlots.RefreshTopRowCells().error, FileError::DiskFull);
    EXPECT_EQ(contentBySlot(), before);
    EXPECT_EQ(captions(), captionsBefore);
    EXPECT_EQ(fs.contents(path(5, ".tmb")), description(label(5), 0xFFFF05));
}

TEST_F(ClipboardSlotsTest, FinishesAReversalCutOffWhileParking) {
    fill(5);
    // Slots 4 and 3 were parked, and the content file of slot 2; then the program stopped.
    fs.moveFile(path(4, ".img"), path(100, ".img"), ovanta::platform::IfTargetExists::Fail);
    fs.moveFile(path(4, ".tmb"), path(100, ".tmb"), ovanta::platform::IfTargetExists::Fail);
    fs.moveFile(path(3, ".img"), path(101, ".img"), ovanta::platform::IfTargetExists::Fail);
    fs.moveFile(path(3, ".tmb"), path(101, ".tmb"), ovanta::platform::IfTargetExists::Fail);
    fs.moveFile(path(2, ".img"), path(102, ".img"), ovanta::platform::IfTargetExists::Fail);
    // A parked number tells the target slot: 100 belongs in slot 0, 101 in slot 1, 102 in slot 2.
    // Slots 1 and 0 are still to be parked, and the description of clip 2 has to rejoin its
    // content, which is parked already.
    EXPECT_EQ(clipSlots.finishSlotReversal(), ClipboardSlots::Reversal::Finished);
    EXPECT_EQ(contentBySlot().mid(0, 6),
              (QStringList{label(4), label(3), label(2), label(1), label(0), QString()}));
    EXPECT_EQ(fs.contents(path(2, ".tmb")), description(label(2), 0xFFFF02));
    EXPECT_EQ(fs.contents(path(0, ".tmb")), description(label(4), 0xFFFF04));
}

TEST_F(ClipboardSlotsTest, FinishesAReversalCutOffWhileReturning) {
    fill(4);
    for (int n = 3; n >= 0; --n) {
        for (const char* extension : {".img", ".tmb"}) {
            // Parks the row the way a reversal does: slot 3 becomes 100, slot 2 becomes 101, and
            // slot 0 becomes 103.
            fs.moveFile(path(n, extension), path(100 + 3 - n, extension),
                        ovanta::platform::IfTargetExists::Fail);
        }
    }
    // Only the content is back in slot 0 while its description is still parked as 100. Slot 0 must
    // be taken as done and not parked a second time, or clip 3 would lose its place.
    fs.moveFile(path(100, ".img"), path(0, ".img"), ovanta::platform::IfTargetExists::Fail);
    EXPECT_EQ(clipSlots.finishSlotReversal(), ClipboardSlots::Reversal::Finished);
    EXPECT_EQ(contentBySlot().mid(0, 4), (QStringList{label(3), label(2), label(1), label(0)}));
    EXPECT_EQ(fs.contents(path(0, ".tmb")), description(label(3), 0xFFFF03));
    // Once the parked names are gone, a second call finds nothing to do.
    EXPECT_EQ(clipSlots.finishSlotReversal(), ClipboardSlots::Reversal::NoneLeft);
}

TEST_F(ClipboardSlotsTest, ReloadReadsCaptionsAndTheHighestSlot) {
    fs.addFile(path(0, ".img"), "img:a");
    fs.addFile(path(0, ".tmb"), description(QStringLiteral("Highlighted  "), 0x80FF80));
    fs.addFile(path(7, ".img"), "img:b");
    fs.addFile(path(7, ".tmb"), description(QStringLiteral("Captured"), kNotHighlighted));
    fs.addFile(kClips + QStringLiteral("/Clipboard.img"), "not a slot");
    clipSlots.row().cells[3].caption = QStringLiteral("stale");
    // The name loses its trailing spaces before the callback gets it, so the result is
    // "[Highlighted]" with no gap before the bracket.
    clipSlots.ReloadClipboardSlots([](const QString& name) { return QStringLiteral("[%1]").arg(name); });
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 7);
    EXPECT_EQ(clipSlots.row().cells[0], (SlotCell{QStringLiteral("[Highlighted]"), 0x80FF80}));
    // The stored value for a clip without highlight is not shown as a colour; the cell gets the
    // ordinary slot colour.
    EXPECT_EQ(clipSlots.row().cells[7], (SlotCell{QStringLiteral("[Captured]"), kSlotColor}));
    // The stale caption set above must be wiped, since slot 3 has no files.
    EXPECT_EQ(clipSlots.row().cells[3], SlotCell{});

    ClipboardSlots counted(fs, kClips);
    for (int i = 1; i <= 3; ++i) fs.addFile(path(i, ".img"), "img:c");
    counted.ReloadClipboardSlots();
    // Five slots are filled now, 0 to 3 and 7, and the result is 7: the highest number counts, not
    // how many there are.
    EXPECT_EQ(counted.row().lastSlotIndex, 7);
    fs.removeFile(path(7, ".img"));
    counted.ReloadClipboardSlots();
    // The description of slot 7 is still there, so it is the content file that makes a slot count
    // as used.
    EXPECT_EQ(counted.row().lastSlotIndex, 3);
}

TEST_F(ClipboardSlotsTest, AtStartADamagedSlotShowsMissingFile) {
    // Five slots are damaged, each in its own way, and slot 5 is left whole, which keeps the last
    // index at 5 and shows that a good slot is unaffected.
    fill(6);
    const QByteArray named = description(QStringLiteral("kept"), 0x80FF80);
    fs.addFile(path(0, ".tmb"), QByteArray());                      // empty description
    fs.removeFile(path(1, ".tmb"));                                 // no description
    fs.addFile(path(2, ".tmb"), named.right(50).left(10));          // too short for a trailer
    fs.addFile(path(3, ".tmb"), description(QString(), 0x80FF80));  // no name
    fs.removeFile(path(4, ".img"));                                 // no content
    // The description alone is valid, with name and colour, but without content the slot must
    // still show as missing.
    fs.addFile(path(4, ".tmb"), named);
    fs.addFile(path(5, ".tmb"), named);
    const QString missing = QStringLiteral("Missing File");
    const SlotCell expected[] = {{missing, kSlotColor}, {missing, kSlotColor},
                                 {missing, kSlotColor}, {missing, kSlotColor},
                                 {missing, kSlotColor}, {QStringLiteral("kept"), 0x80FF80}};

    clipSlots.ReloadClipboardSlots({}, ClipboardSlots::DamagedSlots::MissingFile);
    EXPECT_EQ(clipSlots.row().lastSlotIndex, 5);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(clipSlots.row().cells[slot], expected[slot]) << slot;
    // The missing mark stops at the last used slot; those beyond it are simply empty.
    EXPECT_EQ(clipSlots.row().cells[6], SlotCell{});

    // Without the option, a damaged slot becomes a blank cell with no caption, while the whole one
    // reads the same in both modes.
    clipSlots.ReloadClipboardSlots();
    EXPECT_EQ(clipSlots.row().cells[0], SlotCell{});
    EXPECT_EQ(clipSlots.row().cells[5], expected[5]);
}

}  // namespace
