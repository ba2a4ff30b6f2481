// The journal of a clip's files replaced as one: what the next start does with each state it can
// be left in, and that it never acts outside the data folders.
#include "core/store/clip_replacement.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace ovanta::core {
namespace {

using testing::FakeFileSystem;

const StoreRoots kRoots{QStringLiteral("/data"), QStringLiteral("/clips"), false};
const QString kJournal = QStringLiteral("/data/Recovery/Save.jnl");
const QString kTarget = QStringLiteral("/clips/Sheet1/Thumb.4");

// Builds a journal that names one file. The closing "end" line marks it as complete: the torn case
// cuts that line off and expects Damaged.
QByteArray journal(const char* phase, const QString& target) {
    return QByteArray("Ovanta clip save 1\nphase\t") + phase + "\nfile\t" + target.toUtf8() + "\nend\n";
}

// One state to start from and the result to expect. targetAfter is what the target holds
// afterwards, and journalKept tells whether the journal is still there under its own name.
struct Left {
    const char* what;
    QByteArray journalBytes;
    bool staged;
    ClipSaveRecovery expected;
    QByteArray targetAfter;
    bool journalKept;
};

TEST(ClipSaveJournal, TheNextStartFinishesOrDropsWhatItNamesAndNothingElse) {
    const QString outside = QStringLiteral("/home/user/.bashrc");
    // chopped(4) takes off exactly "end" and its newline. With the swap phase and no staged file
    // the rename has been made already, so nothing is left to do and the save counts as Finished.
    const Left cases[] = {
        {"not committed", journal("write", kTarget), true, ClipSaveRecovery::Dropped, "old", false},
        {"committed", journal("swap", kTarget), true, ClipSaveRecovery::Finished, "new", false},
        {"committed, already renamed", journal("swap", kTarget), false, ClipSaveRecovery::Finished, "old", false},
        {"torn", journal("swap", kTarget).chopped(4), true, ClipSaveRecovery::Damaged, "old", true},
        {"relative path", journal("swap", QStringLiteral("clips/Sheet1/Thumb.4")), true, ClipSaveRecovery::Damaged,
         "old", true},
        {"outside the roots", journal("swap", outside), false, ClipSaveRecovery::SetAside, "old", false},
        {"climbing out", journal("swap", QStringLiteral("/clips/../home/user/.bashrc")), false,
         ClipSaveRecovery::SetAside, "old", false},
    };
    for (const Left& left : cases) {
        SCOPED_TRACE(left.what);
        FakeFileSystem fs;
        fs.addFile(kTarget, "old");
        fs.addFile(outside, "mine");
        // The file outside has a staged copy too, so a recovery that followed the journal out of
        // the roots would turn "mine" into "theirs".
        fs.addFile(stagedClipFilePath(outside), "theirs");
        fs.addFile(kJournal, left.journalBytes);
        if (left.staged) fs.addFile(stagedClipFilePath(kTarget), "new");
        EXPECT_EQ(FinishInterruptedClipSave(fs, kRoots), left.expected);
        EXPECT_EQ(fs.contents(kTarget), left.targetAfter);
        EXPECT_EQ(fs.contents(outside), "mine");
        EXPECT_EQ(fs.exists(kJournal), left.journalKept);
        // A refused journal moves to the same name with .bad added, so it is gone from kJournal
        // but not lost.
        if (left.expected == ClipSaveRecovery::SetAside) EXPECT_TRUE(fs.exists(kJournal + QStringLiteral(".bad")));
        if (left.expected == ClipSaveRecovery::Dropped || left.expected == ClipSaveRecovery::Finished)
            EXPECT_FALSE(fs.exists(stagedClipFilePath(kTarget)));
    }
}

TEST(ClipSaveJournal, AReplacementFinishesOneLeftBeforeItAndLeavesNothingBehind) {
    FakeFileSystem fs;
    const QString other = QStringLiteral("/clips/Sheet1/Group.4");
    fs.addFile(kTarget, "old");
    fs.addFile(other, "old group");
    // This journal is already committed for another file. The replacement has to finish it first:
    // if it dropped or overwrote the journal, "new group" would not reach Group.4.
    fs.addFile(kJournal, journal("swap", other));
    fs.addFile(stagedClipFilePath(other), "new group");
    ASSERT_EQ(ReplaceClipFiles(fs, kRoots, {{kTarget, "new"}}), platform::FileError::None);
    EXPECT_EQ(fs.contents(other), "new group");
    EXPECT_EQ(fs.contents(kTarget), "new");
    // The full listing shows that neither a journal nor a staged file remains of either
    // replacement; the Recovery folder itself stays.
    EXPECT_EQ(fs.paths(), (QStringList{"/", "/clips", "/clips/Sheet1", "/clips/Sheet1/Group.4",
                                       "/clips/Sheet1/Thumb.4", "/data", "/data/Recovery"}));
}

}  // namespace
}  // namespace ovanta::core
