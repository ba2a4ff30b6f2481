/*
 * Runs whole backup, restore, move and use actions through Backup::MoveBtn_Click and compares the
 * folders before and after as maps from relative path to bytes. Questions and reloads go to
 * recording doubles, so a test can check what was asked and refreshed, and in which order. The
 * fake file system lets single operations fail, the interruption tests cut an action off after
 * each change and then run the recoveries of the next start, and two tests make the round trip on
 * real files.
 */
#include "protection/backup_actions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/data_folders.h"
#include "core/store/file_layer.h"
#include "core/store/staged_copy.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_platform.h"
#include "doubles/stopping_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace {

using ovanta::core::AppState;
using ovanta::core::BackupKind;
using ovanta::core::DataFolders;
using ovanta::core::FileLayer;
using ovanta::core::toUtf16Le;
using ovanta::platform::FileError;
using ovanta::protection::Backup;
using ovanta::protection::BackupAction;
using ovanta::protection::BackupOutcome;
using ovanta::protection::BackupQuestions;
using ovanta::protection::BackupReloads;
using ovanta::testing::FakeClock;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FakePlatform;
using ovanta::testing::FileOp;
using ovanta::testing::StoppingFileSystem;
namespace text = ovanta::protection::backup_text;
namespace platform = ovanta::platform;

// The first two paths end in a slash, so names are appended to them directly and chopped(1) gives
// the bare folder. The backup folder has no slash, so names in it are added with one in front.
const QString kRoot = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data/");
const QString kClips = kRoot + QStringLiteral("Clip_Data/");
const QString kBackup = QStringLiteral("/media/stick/Backup");

// Answers from a script; every question and message is kept in the order it came.
class ScriptedQuestions : public BackupQuestions {
public:
    // Answers to the question of what to back up or restore, taken from the front. An empty queue
    // answers like a user who cancels, and the action is then refused.
    std::deque<std::optional<BackupKind>> kinds;
    // Both questions are answered with yes unless a test says otherwise, so a test sets only the
    // refusal it is about.
    bool overwrite = true;
    bool yes = true;
    QStringList asked;  // "kind: ...", "overwrite: ...", "yesno: ...", "tell: ..."
    // Kept apart from the questions, so that a run without any question can be checked as an empty
    // list although it ends with a message.
    QString endMessage;
    // Set when the action begins its work. Tests of a refusal need it to stay false, which shows
    // that the checks came before the work.
    bool started = false;
    int repaints = 0;

    std::optional<BackupKind> AskKind(const QString& caption) override {
        asked << QStringLiteral("kind: ") + caption;
        if (kinds.empty()) return std::nullopt;
        const auto kind = kinds.front();
        kinds.pop_front();
        return kind;
    }
    // Only the first line is recorded, so a test that compares the list does not depend on the
    // details in the second.
    bool AskOverwrite(const QString& line0, const QString&) override {
        asked << QStringLiteral("overwrite: ") + line0;
        return overwrite;
    }
    bool AskYesNo(const QString& text) override {
        asked << QStringLiteral("yesno: ") + text;
        return yes;
    }
    void Tell(const QString& text) override { asked << QStringLiteral("tell: ") + text; }
    void ActionStarts() override { started = true; }
    void ShowProgress(const QString&) override {}
    void RepaintProgress(qint64, qint64) override { ++repaints; }
    void HideProgress() override {}
    void ShowEndMessage(const QString& text) override { endMessage = text; }
};

// Notes each reload by name and carries none of them out. The tests compare the whole list, so a
// missing, an extra or a swapped call shows. As nothing is really resolved, the state keeps its
// old clip data folder after a move.
class RecordedReloads : public BackupReloads {
public:
    QStringList calls;
    void ForgetClipKeys() override { calls << QStringLiteral("ForgetClipKeys"); }
    void ResolveClipDataFolder() override { calls << QStringLiteral("ResolveClipDataFolder"); }
    void MakeSheetFolders() override { calls << QStringLiteral("MakeSheetFolders"); }
    void LoadExcludeList() override { calls << QStringLiteral("LoadExcludeList"); }
    void LoadMacroKeys() override { calls << QStringLiteral("LoadMacroKeys"); }
    void LoadSheet() override { calls << QStringLiteral("LoadSheet"); }
};

// Every file under `folder` by its path relative to it, with its bytes; the staging folders
// left out.
QMap<QString, QByteArray> filesUnder(const FakeFileSystem& fs, QString folder) {
    // With the slash in place, a folder called Backup does not also match the files of a neighbour
    // called Backup2.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    QMap<QString, QByteArray> files;
    for (const QString& path : fs.paths()) {
        // The file system lists folders among its paths, but only files have bytes to compare, so
        // an empty folder does not show up in the result.
        if (!path.startsWith(folder) || fs.hasFolder(path)) continue;
        const QString relative = path.mid(folder.size());
        if (relative.contains(ovanta::core::kReplaceStagingName)) continue;
        // The mark of a folder chosen as the data folder, checked where it is written.
        if (relative == ovanta::core::DataFolders::kChosenFolderMarker) continue;
        files.insert(relative, *fs.contents(path));
    }
    return files;
}

// A small store: every kind of set folder, floating columns of sheets 1, 10 and 11, root files.
void addStore(FakeFileSystem& fs, const QString& clips, const QByteArray& tag) {
    // The number before the L is the sheet: 1L7 and 1L45 belong to sheet 1, 10L7 to sheet 10 and
    // 11L3 to sheet 11. A match on the first digit alone would take all four. The list has 17
    // files, a number that the test of the listings relies on, so change both together.
    const char* const files[] = {
        "Groups.dat",         "Keys.dat",           "Group0/Group.1",     "Group1/Group.5",
        "Group10/Group.2",    "Group20/Group.3",    "Group21/Group.4",    "Group21/Macros.dat",
        "Group97/2024_01_05", "Group98/Group.7",    "Group99/Group.8",    "Clips/Clip.1",
        "Lists/1L7/Group.0",  "Lists/1L45/Group.0", "Lists/10L7/Group.0", "Lists/11L3/Group.0",
        "Group0/.hidden",
    };
    // The bytes are the tag and the name, as in "live Keys.dat". A file put in the wrong place or
    // taken from the wrong side therefore differs from what is expected.
    for (const char* name : files) fs.addFile(clips + QLatin1String(name), tag + ' ' + name);
}

class BackupActionsTest : public ::testing::Test {
protected:
    // The folder /media/stick exists but the backup folder in it does not, so a first backup has
    // to create its target. The store itself lies in the default folder below the data folder.
    BackupActionsTest() {
        state.DataFolder = kRoot;
        state.ClipDataFolder = kClips;
        state.Views.CurrentView.Sheet = 1;
        fake.files.addFolder(kRoot);
        fake.files.addFolder(QStringLiteral("/media/stick"));
        addStore(fake.files, kClips, "live");
    }

    // Makes a new Backup for each call, so two actions in one test share only the file system, the
    // clock, the state and the doubles, much as two openings of the same window would.
    BackupOutcome run(BackupAction action, const QString& folder, bool oldBackup = false) {
        Backup backup(fake.files, fake.clock, state, questions, reloads);
        return backup.MoveBtn_Click(int(action), folder, oldBackup);
    }
    // A first backup of all data, with no question.
    void backUpAll() {
        ASSERT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Ended);
        // Puts the answers back to their defaults and empties the record, so that the test which
        // called this sees only its own questions.
        questions = {};
    }

    FakePlatform fake;
    AppState state;
    ScriptedQuestions questions;
    RecordedReloads reloads;
};

TEST_F(BackupActionsTest, ABackupToAnEmptyFolderAsksNothingAndASecondAsksWhatToBackUp) {
    // Taken before the action, as it serves twice: the backup has to equal it, and the live data
    // have to be unchanged by being backed up.
    const auto live = filesUnder(fake.files, kClips);
    ASSERT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(questions.asked, QStringList());
    EXPECT_EQ(questions.endMessage, text::kBackupComplete);
    auto backedUp = filesUnder(fake.files, kBackup);
    // The mark of a full backup exists only in the backup, so it is taken out before the rest is
    // compared with the live data.
    EXPECT_EQ(backedUp.take(QStringLiteral("FullDone.chk")), QByteArray());
    EXPECT_EQ(backedUp, live);
    EXPECT_EQ(filesUnder(fake.files, kClips), live);

    // The reset also leaves the queue of kinds empty, so the question of what to back up gets no
    // answer. The action must then end without having started or changed a file.
    questions = {};
    const auto before = filesUnder(fake.files, kBackup);
    EXPECT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Refused);
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("kind: Backup What?")});
    EXPECT_FALSE(questions.started);
    EXPECT_EQ(filesUnder(fake.files, kBackup), before);
}

TEST_F(BackupActionsTest, ARestoreOfAllDataMarksTheBackupAndTheClipDataAndReloads) {
    // The backup has the same names as the live store but other bytes, so equal folders afterwards
    // prove that the contents came over. It carries no mark of a full backup yet; the restore has
    // to write it.
    addStore(fake.files, kBackup + QStringLiteral("/"), "saved");
    // Set beforehand so that the step to 2, which the restore has to make, can be seen.
    state.PlannerState = 1;
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(questions.asked,
              QStringList{QStringLiteral("overwrite: The current folder already contains data files !")});
    EXPECT_EQ(questions.endMessage, text::kRestoreComplete);
    EXPECT_TRUE(fake.files.exists(kBackup + QStringLiteral("/FullDone.chk")));
    // Both sides now carry the mark, so here the two maps agree without taking it out.
    EXPECT_EQ(filesUnder(fake.files, kClips), filesUnder(fake.files, kBackup));
    EXPECT_EQ(reloads.calls, (QStringList{"ForgetClipKeys", "ResolveClipDataFolder", "LoadExcludeList",
                                          "LoadMacroKeys", "LoadSheet"}));
    EXPECT_EQ(state.PlannerState, 2);
}

TEST_F(BackupActionsTest, ARestoreNamesTheBackupsLinksAndSpecialFilesFirstAndKeepsWhatTheyWouldReplace) {
    addStore(fake.files, kBackup + QStringLiteral("/"), "saved");
    const QString backup = kBackup + QStringLiteral("/");
    for (const char* name : {"Group1/Group.5", "Clips/Clip.1", "Group10/Group.2"})
        fake.files.removeFile(backup + QLatin1String(name));
    // The whole folder goes, and a link takes its name. The backup then has three kinds of entries
    // that cannot be restored: a link for a file, a special file, and a link for a folder.
    fake.files.removeFolder(backup + QStringLiteral("Group10"));
    fake.files.addLink(backup + QStringLiteral("Group1/Group.5"));
    fake.files.addSpecialFile(backup + QStringLiteral("Clips/Clip.1"));
    fake.files.addLink(backup + QStringLiteral("Group10"));
    const QStringList skipped{backup + QStringLiteral("Group1/Group.5"), backup + QStringLiteral("Group10"),
                              backup + QStringLiteral("Clips/Clip.1")};
    const auto live = filesUnder(fake.files, kClips);

    // No: nothing is replaced.
    questions.yes = false;
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Refused);
    // Only one question may have come: after a No to the skipped entries, the question about
    // overwriting must not follow.
    ASSERT_EQ(questions.asked.size(), 1) << qPrintable(questions.asked.join(u'\n'));
    EXPECT_TRUE(questions.asked[0].startsWith(QStringLiteral("yesno: "))) << qPrintable(questions.asked[0]);
    for (const QString& path : skipped) EXPECT_TRUE(questions.asked[0].contains(path)) << qPrintable(path);
    EXPECT_FALSE(questions.started);
    EXPECT_EQ(filesUnder(fake.files, kClips), live);

    // Yes: the rest is restored, and the live clips of those names stay.
    questions = {};
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(questions.asked.size(), 2) << "the entries, then the overwrite";
    // What is expected is built from both sides: the files of the backup without the three
    // entries, and the live files of those names. The folder link is one entry in the backup but
    // stands for a folder of live files, so what is put back for it is Group10/Group.2.
    auto expected = filesUnder(fake.files, kBackup);
    for (const char* name : {"Group1/Group.5", "Clips/Clip.1", "Group10"})
        expected.remove(QLatin1String(name));
    for (const char* name : {"Group1/Group.5", "Clips/Clip.1", "Group10/Group.2"})
        expected.insert(QLatin1String(name), live.value(QLatin1String(name)));
    EXPECT_EQ(filesUnder(fake.files, kClips), expected);
}

// A clip is its data and its description: when the backup holds one of them as no plain file,
// neither is restored, so a cell never pairs live content with the backup's name and preview.
TEST_F(BackupActionsTest, ARestoreSkipsAClipWholeWhenItsDataOrDescriptionIsNoPlainFile) {
    addStore(fake.files, kBackup + QStringLiteral("/"), "saved");
    const QString backup = kBackup + QStringLiteral("/");
    // Group.1 and Group.5 from the store get the Thumb file of the same number as their partner,
    // while Clip1.img and Clip1.tmb are added as a pair. Each of these files exists on both sides
    // with different bytes.
    for (const char* name : {"Group0/Thumb.1", "Group1/Thumb.5", "Clips/Clip1.img", "Clips/Clip1.tmb"}) {
        fake.files.addFile(kClips + QLatin1String(name), QByteArray("live ") + name);
        fake.files.addFile(backup + QLatin1String(name), QByteArray("saved ") + name);
    }
    // One clip loses its data to a link and the other its description to a special file, so the
    // rule is tried in both directions.
    fake.files.removeFile(backup + QStringLiteral("Group1/Group.5"));
    fake.files.addLink(backup + QStringLiteral("Group1/Group.5"));
    fake.files.removeFile(backup + QStringLiteral("Clips/Clip1.tmb"));
    fake.files.addSpecialFile(backup + QStringLiteral("Clips/Clip1.tmb"));
    const auto live = filesUnder(fake.files, kClips);

    questions.kinds = {BackupKind::AllData};
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    const auto restored = filesUnder(fake.files, kClips);
    // Two files are unusable but four names are checked: the good half of each pair must stay live
    // too, and the end message must name it as well.
    for (const char* name : {"Group1/Group.5", "Group1/Thumb.5", "Clips/Clip1.img", "Clips/Clip1.tmb"}) {
        EXPECT_EQ(restored.value(QLatin1String(name)), live.value(QLatin1String(name))) << name;
        EXPECT_TRUE(questions.endMessage.contains(backup + QLatin1String(name)))
            << name << " is not named in: " << qPrintable(questions.endMessage);
    }
    EXPECT_EQ(restored.value(QStringLiteral("Group0/Thumb.1")), "saved Group0/Thumb.1")
        << "a whole clip is restored";
}

TEST_F(BackupActionsTest, YearPlannerOnlyBacksUpTheRootFilesTooAndRestoresOnlyTheYearPlanner) {
    backUpAll();
    // One change each to a root file, to the year planner and to an ordinary cell. Only the first
    // two may reach the backup; the cell has to keep the bytes of the first backup there.
    fake.files.addFile(kClips + QStringLiteral("Keys.dat"), "new keys");
    fake.files.addFile(kClips + QStringLiteral("Group97/2024_02_01"), "new entry");
    fake.files.addFile(kClips + QStringLiteral("Group0/Group.1"), "changed clip");
    questions.kinds = {BackupKind::YearPlanner};
    ASSERT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(fake.files.contents(kBackup + QStringLiteral("/Keys.dat")), "new keys");
    EXPECT_EQ(fake.files.contents(kBackup + QStringLiteral("/Group97/2024_02_01")), "new entry");
    EXPECT_EQ(fake.files.contents(kBackup + QStringLiteral("/Group0/Group.1")), "live Group0/Group.1");

    // Back in the clip data, only the year planner is taken from the backup.
    fake.files.addFile(kBackup + QStringLiteral("/Group97/2024_03_01"), "entry in the backup");
    // This change in the backup must not come back: a restore of the year planner leaves the root
    // files alone, although a backup of it takes them along.
    fake.files.addFile(kBackup + QStringLiteral("/Keys.dat"), "keys in the backup");
    fake.files.removeFile(kClips + QStringLiteral("Group97/2024_02_01"));
    auto expected = filesUnder(fake.files, kClips);
    // Drops the live planner entries from the expected files; those of the backup are put in their
    // place below. So 2024_02_01, deleted a moment ago, is expected again, and 2024_03_01 is new.
    // erase() already gives the next entry, and stepping on as well would skip one.
    for (auto it = expected.begin(); it != expected.end();)
        it = it.key().startsWith(QStringLiteral("Group97/")) ? expected.erase(it) : std::next(it);
    questions = {};
    questions.kinds = {BackupKind::YearPlanner};
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    for (const QString& name : filesUnder(fake.files, kBackup + QStringLiteral("/Group97")).keys())
        expected.insert(QStringLiteral("Group97/") + name,
                        *fake.files.contents(kBackup + QStringLiteral("/Group97/") + name));
    EXPECT_EQ(filesUnder(fake.files, kClips), expected);
}

TEST_F(BackupActionsTest, RestoringSheetOneLeavesTheFloatingColumnsOfSheetsTenToNineteenAlone) {
    backUpAll();
    // All three names start with the digit 1, but only 1L7 belongs to the sheet in view, which the
    // fixture sets to 1. After the restore it has its old bytes, while the columns of sheets 10
    // and 11 keep the changed ones.
    for (const char* column : {"1L7", "10L7", "11L3"})
        fake.files.addFile(kClips + QStringLiteral("Lists/%1/Group.0").arg(QLatin1String(column)), "changed");
    questions.kinds = {BackupKind::ThisSheet};
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(fake.files.contents(kClips + QStringLiteral("Lists/1L7/Group.0")), "live Lists/1L7/Group.0");
    EXPECT_EQ(fake.files.contents(kClips + QStringLiteral("Lists/10L7/Group.0")), "changed");
    EXPECT_EQ(fake.files.contents(kClips + QStringLiteral("Lists/11L3/Group.0")), "changed");
}

TEST_F(BackupActionsTest, UseThisFolderCopiesAndErasesNothingAndPointsDataDirAtIt) {
    const QString other = QStringLiteral("/srv/other");
    // The complete list of paths before the action. Each of them has to exist afterwards, which
    // shows that pointing at another folder erases nothing.
    const auto paths = fake.files.paths();
    state.PlannerState = 1;
    ASSERT_EQ(run(BackupAction::Use, other), BackupOutcome::Closed);
    // The file holds the folder in little-endian UTF-16 and with a slash at its end, although the
    // folder was given without one.
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), toUtf16Le(u"/srv/other/"));
    EXPECT_TRUE(fake.files.exists(other + QStringLiteral("/ClipData.chk"))) << "marked as chosen";
    // The helper leaves out the mark checked above, so an empty result means that nothing else was
    // written to the folder.
    EXPECT_TRUE(filesUnder(fake.files, other).isEmpty());
    for (const QString& path : paths) EXPECT_TRUE(fake.files.exists(path)) << path.toStdString();
    // The chosen folder may be empty, so the sheet folders are made before anything is loaded from
    // it. The reloads after a full restore are the same but for that step.
    EXPECT_EQ(reloads.calls, (QStringList{"ForgetClipKeys", "ResolveClipDataFolder", "MakeSheetFolders",
                                          "LoadExcludeList", "LoadMacroKeys", "LoadSheet"}));
    EXPECT_EQ(state.PlannerState, 2);
    EXPECT_TRUE(questions.endMessage.isEmpty());
}

TEST_F(BackupActionsTest, TheFreeSpaceTestRefusesEqualClustersAndAsksWhenItCannotTell) {
    // Each row sets how many clusters are left over once the space that the old backup frees is
    // counted in, and what the user answers if asked.
    struct Case {
        const char* name;
        std::optional<qint64> spare;  // free + freed - needed clusters; none: the query fails
        bool yes;
        BackupOutcome outcome;
        QString asked;
    };
    const Case cases[] = {
        {"free and freed equal the need", 0, true, BackupOutcome::Refused,
         QStringLiteral("tell: Insufficient disk space for backup.")},
        {"one more", 1, true, BackupOutcome::Ended, QString()},
        {"unknown, No", std::nullopt, false, BackupOutcome::Refused,
         QStringLiteral("yesno: ") + text::kSpaceUnknown},
        {"unknown, Yes", std::nullopt, true, BackupOutcome::Ended,
         QStringLiteral("yesno: ") + text::kSpaceUnknown},
    };
    // Some rows write a backup, so each gets a file system of its own and its own script of
    // answers. Only the state and the recorded reloads are shared between the rows.
    for (const Case& c : cases) {
        FakePlatform local;
        local.files.addFolder(kRoot);
        // The old file is what the target can give back, so that the freed clusters enter the sum.
        // The folder has no mark of a full backup, so the space question is the only one that may
        // come.
        local.files.addFile(kBackup + QStringLiteral("/Group97/2023_12_24"), "old entry");
        addStore(local.files, kClips, "live");
        // Clusters far larger than the files, so that the bytes the copy writes always fit.
        constexpr qint64 kCluster = 65536;
        local.files.setClusterSize(kCluster);
        ovanta::core::BackupSets sets(local.files);
        // The need and the freed space are counted by the same class that handles the sets, and
        // not written here as numbers, so the test stays exact when the store above changes.
        const qint64 need =
            sets.Countclusters(ovanta::core::SetPlace::plain(kClips.chopped(1), kRoot.chopped(1)), kCluster)
                .value;
        const qint64 freed =
            sets.Countclusters(ovanta::core::SetPlace::plain(kBackup, kRoot.chopped(1)), kCluster).value;
        // The free space set below is the difference of the two and must not fall to zero or less.
        ASSERT_GT(need, freed);
        // Take a need of 18 clusters of which 1 is freed. A spare of 0 sets 17 free, 17 + 1 just
        // equals the need, and the action is refused; a spare of 1 sets 18 free, and it runs.
        if (c.spare)
            local.files.setFreeSpace((need - freed + *c.spare) * kCluster);
        else
            local.files.failAlways(FileOp::SpaceInfo, kBackup, FileError::Other);
        ScriptedQuestions asked;
        asked.yes = c.yes;
        Backup backup(local.files, local.clock, state, asked, reloads);
        EXPECT_EQ(backup.MoveBtn_Click(int(BackupAction::Backup), kBackup), c.outcome) << c.name;
        EXPECT_EQ(asked.asked, c.asked.isEmpty() ? QStringList() : QStringList{c.asked}) << c.name;
        // This root file reaches the backup only if the copy really ran, so it must exist in just
        // those rows that end well.
        EXPECT_EQ(local.files.exists(kBackup + QStringLiteral("/Keys.dat")),
                  c.outcome == BackupOutcome::Ended)
            << c.name;
    }
}

TEST_F(BackupActionsTest, ChecksRefuseBeforeAnythingIsWritten) {
    fake.files.addFile(QStringLiteral("/media/locked/Keys.dat"), "k");
    // The folder has a file but it cannot be read, which has to give another message than a folder
    // with nothing in it.
    fake.files.failAlways(FileOp::ReadAt, QStringLiteral("/media/locked/Keys.dat"), FileError::AccessDenied);
    fake.files.addFolder(QStringLiteral("/media/empty"));
    fake.files.addFolder(QStringLiteral("/media/readonly"));
    // The failure sits on the write test of the folder, so the refusal has to come from a check
    // made in advance and not from a copy that broke off.
    fake.files.failAlways(FileOp::TestWrite, QStringLiteral("/media/readonly"), FileError::AccessDenied);
    fake.files.addFile(kRoot + QStringLiteral("ClipNimbal.def"), "settings");
    struct Case {
        BackupAction action;
        QString folder;
        QString message;
    };
    const Case cases[] = {
        {BackupAction::Backup, QStringLiteral("/media/readonly"), text::kNoWriteAccess},
        {BackupAction::Move, QStringLiteral("/media/readonly"), text::kNoWriteAccess},
        {BackupAction::Use, QStringLiteral("/media/readonly"), text::kNoWriteAccess},
        {BackupAction::Restore, QStringLiteral("/media/empty"), text::kFolderEmpty},
        {BackupAction::Restore, QStringLiteral("/media/locked"), text::kNoReadAccess},
        // Nested: inside the clip data, or holding it.
        {BackupAction::Backup, kClips + QStringLiteral("Group3"),
         ovanta::core::kNestedFoldersMessage.toString()},
        {BackupAction::Move, kClips + QStringLiteral("Lists/New"),
         ovanta::core::kNestedFoldersMessage.toString()},
        {BackupAction::Restore, kRoot, ovanta::core::kNestedFoldersMessage.toString()},
    };
    // Compared once after all the cases, so a refused action may leave behind neither a new folder
    // nor a probe file.
    const QStringList paths = fake.files.paths();
    for (const Case& c : cases) {
        questions = {};
        EXPECT_EQ(run(c.action, c.folder), BackupOutcome::Refused) << c.folder.toStdString();
        // The message must be the only entry: a refused folder is reported before the user is
        // asked anything about the data.
        EXPECT_EQ(questions.asked, QStringList{QStringLiteral("tell: ") + c.message})
            << c.folder.toStdString();
        EXPECT_FALSE(questions.started);
    }
    EXPECT_EQ(fake.files.paths(), paths);
}

TEST_F(BackupActionsTest, TheUsersOwnFilesSurviveAndAreListedAtTheEnd) {
    // One file lies beside the program's files and one in a folder the program does not know; both
    // must be left as they are.
    fake.files.addFile(kBackup + QStringLiteral("/Mine.txt"), "mine");
    fake.files.addFile(kBackup + QStringLiteral("/My Folder/Letter.odt"), "letter");
    fake.files.addFile(kClips + QStringLiteral("Notes.txt"), "notes");
    ASSERT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Ended);
    // Only the start is compared, as the list of files that are not the program's follows the
    // usual text.
    EXPECT_TRUE(questions.endMessage.startsWith(text::kBackupComplete));
    EXPECT_TRUE(questions.endMessage.contains(QStringLiteral("Mine.txt")));
    EXPECT_EQ(fake.files.contents(kBackup + QStringLiteral("/Mine.txt")), "mine");
    EXPECT_EQ(fake.files.contents(kBackup + QStringLiteral("/My Folder/Letter.odt")), "letter");
    // The user's file in the clip data is no data of the program's: not backed up, and kept by a restore.
    EXPECT_FALSE(fake.files.exists(kBackup + QStringLiteral("/Notes.txt")));
    questions = {};
    questions.kinds = {BackupKind::AllData};
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(fake.files.contents(kClips + QStringLiteral("Notes.txt")), "notes");
    // The user's file in the backup does not travel either: a restore takes the names of the set,
    // not whatever lies in the folder.
    EXPECT_FALSE(fake.files.exists(kClips + QStringLiteral("Mine.txt")));
}

TEST_F(BackupActionsTest, AFileThatCannotBeCopiedOrReplacedStopsTheActionWithItsName) {
    // With a complete backup in place, each case has to replace files, and there is a whole
    // earlier state to which the backup must return.
    backUpAll();
    const auto firstBackup = filesUnder(fake.files, kBackup);
    fake.files.addFile(kClips + QStringLiteral("Group0/Group.1"), "changed clip");
    struct Case {
        FileOp op;
        QString path;
    };
    const Case cases[] = {
        {FileOp::Copy, kClips + QStringLiteral("Group0/Group.1")},    // cannot be read
        {FileOp::Move, kBackup + QStringLiteral("/Group0/Group.1")},  // the old one cannot be moved away
    };
    for (const Case& c : cases) {
        questions = {};
        questions.kinds = {BackupKind::AllData};
        fake.files.failAlways(c.op, c.path, FileError::AccessDenied);
        EXPECT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Failed) << c.path.toStdString();
        // Two questions before the start, then the message about the failure. The size is asserted
        // because the next line reads the third entry.
        ASSERT_EQ(questions.asked.size(), 3);
        EXPECT_TRUE(questions.asked[2].contains(c.path)) << questions.asked[2].toStdString();
        // The file that failed is not the only one in question: whatever was replaced before the
        // stop must be back as well, so the whole folder is compared.
        EXPECT_EQ(filesUnder(fake.files, kBackup), firstBackup) << c.path.toStdString();
        // A failure set on a path stays until it is cleared, and the first one would stop the
        // second case before it reached its own.
        fake.files.clearFailures();
    }
}

TEST_F(BackupActionsTest, AnOldFolderFileThatCannotBeDeletedIsNamedAfterTheMove) {
    const QString target = QStringLiteral("/srv/new clips");
    fake.files.failAlways(FileOp::Remove, kClips + QStringLiteral("Keys.dat"), FileError::AccessDenied);
    // The action still counts as ended. Its data are complete in the new folder and Data.dir names
    // that folder, so a file left in the old one is only reported.
    ASSERT_EQ(run(BackupAction::Move, target), BackupOutcome::Ended);
    ASSERT_EQ(questions.asked.size(), 1);
    EXPECT_TRUE(questions.asked[0].contains(kClips + QStringLiteral("Keys.dat")))
        << questions.asked[0].toStdString();
    EXPECT_EQ(fake.files.contents(target + QStringLiteral("/Keys.dat")), "live Keys.dat");
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), toUtf16Le(u"/srv/new clips/"));
}

TEST_F(BackupActionsTest, AMoveCarriesTheDataAndEndsOnTheNewFolder) {
    const auto live = filesUnder(fake.files, kClips);
    const QString target = QStringLiteral("/srv/new clips");
    ASSERT_EQ(run(BackupAction::Move, target), BackupOutcome::Ended);
    EXPECT_EQ(questions.endMessage, text::kMoveComplete);
    EXPECT_EQ(filesUnder(fake.files, target), live);
    EXPECT_TRUE(filesUnder(fake.files, kClips).isEmpty());
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), toUtf16Le(u"/srv/new clips/"));
    EXPECT_TRUE(fake.files.exists(target + QStringLiteral("/ClipData.chk"))) << "marked as chosen";
    // Once the move is complete, its note in the recovery folder has to be gone, or the next start
    // would find a move to finish.
    EXPECT_FALSE(fake.files.exists(kRoot + QStringLiteral("Recovery/Moving.dat")));
    // The contents are the same as before and only their place has changed, so the keys and the
    // exclude list are not loaded again.
    EXPECT_EQ(reloads.calls, (QStringList{"ResolveClipDataFolder", "LoadSheet"}));

    // Back to the default folder: "Data.dir" goes.
    state.ClipDataFolder = target + QStringLiteral("/");
    // The double resolved nothing after the first move, so the test had to point the state at the
    // new folder itself. This second move then starts from where the data are.
    ASSERT_EQ(run(BackupAction::Move, kClips), BackupOutcome::Ended);
    EXPECT_EQ(filesUnder(fake.files, kClips), live);
    // The default folder is found without the file, so one left here would still lead to the
    // folder that was just given up.
    EXPECT_FALSE(fake.files.exists(kRoot + QStringLiteral("Data.dir")));
}

// The picture counter is one of the store's files: every action carries it, and no end message
// calls it the user's.
TEST_F(BackupActionsTest, ThePictureCounterTravelsWithTheStoreAndIsNeverCalledTheUsers) {
    const QString counter = QStringLiteral("Common.def");
    // The length is given because the second byte is zero: as a plain C string the value would end
    // after the first.
    fake.files.addFile(kClips + counter, QByteArray("\x07\x00", 2));
    ASSERT_EQ(run(BackupAction::Backup, kBackup), BackupOutcome::Ended);
    // Compared in full: if the counter were taken for a file of the user's, its name would follow
    // the usual text.
    EXPECT_EQ(questions.endMessage, text::kBackupComplete);
    EXPECT_EQ(fake.files.contents(kBackup + QStringLiteral("/") + counter), QByteArray("\x07\x00", 2));

    // The live counter goes from 7 to 9, so finding 7 after the restore proves that it came from
    // the backup.
    fake.files.addFile(kClips + counter, QByteArray("\x09\x00", 2));
    questions = {};
    questions.kinds = {BackupKind::AllData};
    ASSERT_EQ(run(BackupAction::Restore, kBackup), BackupOutcome::Ended);
    EXPECT_EQ(questions.endMessage, text::kRestoreComplete);
    EXPECT_EQ(fake.files.contents(kClips + counter), QByteArray("\x07\x00", 2));

    const QString moved = QStringLiteral("/srv/new clips");
    questions = {};
    ASSERT_EQ(run(BackupAction::Move, moved), BackupOutcome::Ended);
    EXPECT_EQ(questions.endMessage, text::kMoveComplete);
    EXPECT_EQ(fake.files.contents(moved + QStringLiteral("/") + counter), QByteArray("\x07\x00", 2));
    EXPECT_FALSE(fake.files.exists(kClips + counter));
}

// A disk that fills up is named by the file the copy was writing there, not by the live file.
TEST_F(BackupActionsTest, AFullDiskIsNamedInTheTarget) {
    const QString moved = QStringLiteral("/srv/new clips");
    for (const auto& [action, target] :
         {std::pair{BackupAction::Backup, kBackup}, std::pair{BackupAction::Move, moved}}) {
        SCOPED_TRACE(target.toStdString());
        questions = {};
        // The failure is tied to the file being read, while the message must name the one being
        // written. The two paths differ, so a message built from the wrong one is caught.
        fake.files.failAlways(FileOp::Copy, kClips + QStringLiteral("Group1/Group.5"), FileError::DiskFull);
        EXPECT_EQ(run(action, target), BackupOutcome::Failed);
        ASSERT_FALSE(questions.asked.isEmpty());
        // The name expected is the one the file would finally have in the target, so the message
        // must not show a path in a staging folder.
        EXPECT_TRUE(questions.asked.back().contains(QStringLiteral("\"") + target +
                                                    QStringLiteral("/Group1/Group.5\": the disk is full.")))
            << questions.asked.back().toStdString();
        EXPECT_FALSE(questions.asked.back().contains(kClips)) << questions.asked.back().toStdString();
        fake.files.clearFailures();
    }
}

// The store is listed once for the checks, the copy and, in a move, the erase of the old folder.
TEST_F(BackupActionsTest, AnActionListsEachFolderOfTheStoreOnce) {
    const QString moved = QStringLiteral("/media/stick/Moved");
    for (const auto& [action, folder] :
         {std::pair{BackupAction::Backup, kBackup}, std::pair{BackupAction::Move, moved}}) {
        SCOPED_TRACE(folder.toStdString());
        state.ClipDataFolder = kClips;
        // The log also has the calls made by the round before, so only those from this point on
        // are counted.
        const qsizetype before = fake.files.calls().size();
        ASSERT_EQ(run(action, folder), BackupOutcome::Ended);
        QMap<QString, int> listings;
        for (qsizetype i = before; i < fake.files.calls().size(); ++i) {
            const auto& call = fake.files.calls()[i];
            // The prefix has no slash at its end, so that the listing of the clip data folder
            // itself is counted along with those of the folders in it.
            if (call.op == FileOp::ListItems && call.path.startsWith(kClips.chopped(1)))
                ++listings[call.path];
        }
        // A folder that was not listed has the value 0 here. These two lines therefore also prove
        // that the log was filled, since the loop below would pass on an empty one.
        EXPECT_EQ(listings.value(kClips + QStringLiteral("Group1")), 1);
        EXPECT_EQ(listings.value(kClips + QStringLiteral("Lists")), 1);
        for (auto it = listings.cbegin(); it != listings.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << qPrintable(it.key());
        // All 17 files of the store have to arrive, so the single listing has not left out a
        // folder.
        if (action == BackupAction::Move) EXPECT_EQ(filesUnder(fake.files, moved).size(), 17);
        questions = {};
    }
}

// A file that arrives in the old folder while a move copies is neither copied nor erased.
TEST(BackupMoveTest, AFileArrivingInTheOldFolderDuringTheMoveIsKeptAndNamed) {
    // Adds a clip to the old folder at the first copy, when the move has already listed what it
    // will carry. The flag keeps the file from being added again with each further copy.
    class ArrivingDuringCopy final : public FakeFileSystem {
    public:
        FileError copyFile(const QString& from, const QString& to) override {
            if (!arrived_) {
                arrived_ = true;
                addFile(kClips + QStringLiteral("Group3/Group.9"), "new clip");
            }
            return FakeFileSystem::copyFile(from, to);
        }

    private:
        bool arrived_ = false;
    };
    // The fixture's fake platform brings a plain fake file system, so here the parts of a Backup
    // are put together by hand around this one.
    ArrivingDuringCopy files;
    files.addFolder(kRoot);
    files.addFolder(QStringLiteral("/media/stick"));
    addStore(files, kClips, "live");
    // Taken before the move, so it lacks the clip that arrives later, and the new folder must not
    // have that clip either.
    const auto live = filesUnder(files, kClips);
    ovanta::testing::FakeClock clock;
    AppState state;
    state.DataFolder = kRoot;
    state.ClipDataFolder = kClips;
    ScriptedQuestions questions;
    RecordedReloads reloads;
    const QString moved = QStringLiteral("/media/stick/Moved");
    Backup backup(files, clock, state, questions, reloads);
    ASSERT_EQ(backup.MoveBtn_Click(int(BackupAction::Move), moved), BackupOutcome::Ended);
    EXPECT_EQ(filesUnder(files, moved), live);
    EXPECT_EQ(files.contents(kClips + QStringLiteral("Group3/Group.9")), "new clip");
    // The folder is named and not just kept: without a word the user would not know that a clip
    // has stayed behind in the old place.
    EXPECT_TRUE(questions.endMessage.contains(kClips + QStringLiteral("Group3")))
        << qPrintable(questions.endMessage);
}

// Replays one action with a stop at each change it makes to the file system, and lets the
// recoveries of a program start put things right. A test supplies the store before the action and
// the states that are allowed after the recovery.
class BackupInterruptionTest : public ::testing::Test {
protected:
    using Prepare = std::function<void(FakeFileSystem&)>;
    // Where the next start finds the clip data, and the files there.
    using Check =
        std::function<void(FakeFileSystem&, const QString& clipDataFolder, const std::string& where)>;

    static void prepareStore(FakeFileSystem& fs) {
        fs.addFolder(kRoot);
        fs.addFolder(QStringLiteral("/media/stick"));
        addStore(fs, kClips, "live");
        // A hidden file at the top of the clip data is the user's own and does not travel. The one
        // that addStore puts into Group0 lies in a folder of the set and goes along with it.
        fs.addFile(kClips + QStringLiteral(".hidden"), "hidden");
    }

    // Runs the action once through, then again stopped after every single change; each run is
    // followed by the next start's recoveries and checked.
    void stopAtEveryChange(BackupAction action, const QString& folder, const Prepare& prepare,
                           const Check& check) {
        // The first round, with -1, runs through and counts the changes. Until then the total is
        // 0, which still lets that round start. With 40 changes there are 41 rounds, the last of
        // them stopped after 39.
        int total = 0;
        for (int stop = -1; stop < total; ++stop) {
            // Each round begins with a fresh store, so that what an earlier stop left behind
            // cannot help or hinder this one.
            FakePlatform fake;
            prepare(fake.files);
            // The wrapper passes the first changes on to the fake files and fails from there on,
            // so the fake files hold just what a program that died at that point would have left.
            StoppingFileSystem files(fake.files, stop, StoppingFileSystem::Stop::FailFromThere);
            const BackupOutcome outcome = act(files, fake, action, folder);
            const std::string where =
                stop < 0 ? "run through" : "stopped after " + std::to_string(stop) + " changes";
            if (stop < 0) {
                ASSERT_EQ(outcome, BackupOutcome::Ended);
                total = files.changes();
                // Guards the test itself: with few or no changes the loop would pass while
                // checking next to nothing.
                ASSERT_GT(total, 30);
            }
            fake.files.clearFailures();

            // A new start knows only its data folder. Where the clip data are must be found again
            // from the files, so nothing is taken over from the stopped run.
            AppState next;
            next.DataFolder = kRoot;
            FileLayer layer(fake.platform(), next);
            // Replaced by an empty function, so that a recovery which gives up returns to the test
            // and is reported with the place of the stop.
            layer.hooks().emergencyExit = [] {};
            DataFolders folders(fake.platform(), layer, next);
            // The folder of the action is a recent backup folder by then.
            const auto recovery = ovanta::core::FinishInterruptedReplacement(
                fake.files, kRoot, ovanta::core::storePlacesOf(fake.files, kRoot) + QStringList{folder});
            EXPECT_NE(recovery, ovanta::core::ReplacementRecovery::Failed) << where;
            EXPECT_NE(recovery, ovanta::core::ReplacementRecovery::Damaged) << where;
            // The order matters: a half-done replacement is settled first, then a half-done move,
            // and only then is it certain which folder is in use. If the move cannot be finished,
            // the folder is not resolved at all.
            ASSERT_TRUE(folders.FinishDataFolderMove() && folders.ResolveClipDataFolder()) << where;
            check(fake.files, next.ClipDataFolder, where);
        }
    }

    // Takes the file system apart from the fake platform, so that the stopping wrapper can go with
    // the platform's clock. The state, the doubles and the Backup end with this call, so the
    // recovery afterwards has only the files to go by.
    BackupOutcome act(ovanta::platform::FileSystem& files, FakePlatform& fake, BackupAction action,
                      const QString& folder) {
        AppState state;
        state.DataFolder = kRoot;
        state.ClipDataFolder = kClips;
        state.Views.CurrentView.Sheet = 1;
        ScriptedQuestions questions;
        // Queued for the backups that ask what to take. An action that does not ask leaves the
        // answer unused.
        questions.kinds = {BackupKind::AllData};
        RecordedReloads reloads;
        return Backup(files, fake.clock, state, questions, reloads).MoveBtn_Click(int(action), folder);
    }
};

TEST_F(BackupInterruptionTest, AStoppedMoveAlwaysStartsOnAWholeFolder) {
    FakeFileSystem original;
    prepareStore(original);
    const auto live = filesUnder(original, kClips);
    // The user's own file stays behind.
    auto moved = live;
    // The old folder, if still in use, must have this file, and the new one must not, so the two
    // results are compared with different maps.
    moved.remove(QStringLiteral(".hidden"));
    const QString target = QStringLiteral("/srv/new");
    stopAtEveryChange(BackupAction::Move, target, prepareStore,
                      [&](FakeFileSystem& fs, const QString& inUse, const std::string& where) {
                          // Only the folder in use is judged. While that is the old one, it must
                          // still be whole, whatever the stopped copy has already put into the new
                          // one.
                          if (inUse == kClips) {
                              EXPECT_EQ(filesUnder(fs, kClips), live) << where;
                          } else {
                              EXPECT_EQ(inUse, target + QStringLiteral("/")) << where;
                              EXPECT_EQ(filesUnder(fs, target), moved) << where;
                          }
                      });
}

TEST_F(BackupInterruptionTest, AStoppedBackupLeavesThePreviousBackupWhole) {
    FakeFileSystem first;
    prepareStore(first);
    addStore(first, kBackup + QStringLiteral("/"), "saved");
    // The mark makes the earlier backup a finished one, so a replaced backup can be told from it
    // only by the bytes of its files.
    first.addFile(kBackup + QStringLiteral("/FullDone.chk"));
    const auto previous = filesUnder(first, kBackup);
    const auto live = filesUnder(first, kClips);
    auto next = live;
    next.insert(QStringLiteral("FullDone.chk"), QByteArray());
    next.remove(QStringLiteral(".hidden"));
    stopAtEveryChange(
        BackupAction::Backup, kBackup,
        [](FakeFileSystem& fs) {
            prepareStore(fs);
            addStore(fs, kBackup + QStringLiteral("/"), "saved");
            fs.addFile(kBackup + QStringLiteral("/FullDone.chk"));
        },
        [&](FakeFileSystem& fs, const QString& inUse, const std::string& where) {
            EXPECT_EQ(inUse, kClips) << where;
            EXPECT_EQ(filesUnder(fs, kClips), live) << where;
            const auto backup = filesUnder(fs, kBackup);
            // Two states are allowed and no mixture: a single file tagged live among those tagged
            // saved would equal neither map.
            EXPECT_TRUE(backup == previous || backup == next) << where;
        });
}

// Into a folder that holds nothing yet the set's folders come in whole, each with one rename.
TEST_F(BackupInterruptionTest, AStoppedFirstBackupLeavesNothingOrTheWholeSet) {
    FakeFileSystem first;
    prepareStore(first);
    // Three results are built from this: nothing at all, the set without its mark, and the set
    // with it. A part of the set matches none of them.
    const auto live = filesUnder(first, kClips);
    auto whole = live;
    whole.remove(QStringLiteral(".hidden"));
    auto marked = whole;
    marked.insert(QStringLiteral("FullDone.chk"), QByteArray());
    stopAtEveryChange(BackupAction::Backup, kBackup, prepareStore,
                      [&](FakeFileSystem& fs, const QString& inUse, const std::string& where) {
                          EXPECT_EQ(inUse, kClips) << where;
                          EXPECT_EQ(filesUnder(fs, kClips), live) << where;
                          // The mark comes last: a whole set without it is backed up whole again.
                          const auto backup = filesUnder(fs, kBackup);
                          EXPECT_TRUE(backup.isEmpty() || backup == whole || backup == marked) << where;
                      });
}

TEST_F(BackupInterruptionTest, AStoppedRestoreLeavesTheClipDataWhole) {
    FakeFileSystem first;
    prepareStore(first);
    addStore(first, kBackup + QStringLiteral("/"), "saved");
    const auto live = filesUnder(first, kClips);
    // The result of a finished restore is the backup's files, the mark that the restore adds and
    // the user's hidden file, which no file of the backup replaces.
    auto restored = filesUnder(first, kBackup);
    restored.insert(QStringLiteral("FullDone.chk"), QByteArray());
    restored.insert(QStringLiteral(".hidden"), "hidden");
    stopAtEveryChange(
        BackupAction::Restore, kBackup,
        [](FakeFileSystem& fs) {
            prepareStore(fs);
            addStore(fs, kBackup + QStringLiteral("/"), "saved");
        },
        [&](FakeFileSystem& fs, const QString& inUse, const std::string& where) {
            EXPECT_EQ(inUse, kClips) << where;
            const auto clips = filesUnder(fs, kClips);
            // The clip data are either untouched or completely restored; the backup is only read
            // for its data, so it is not part of this comparison.
            EXPECT_TRUE(clips == live || clips == restored) << where;
        });
}

// Every file under a real folder by its path relative to it, with its bytes.
QMap<QString, QByteArray> filesOnDisk(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Files whose names begin with a dot are passed over unless hidden ones are asked for, and a
    // lost one would then go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is left out of the map, so a comparison with the full set
        // shows it as missing.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// A backup and a restore through the real file system: every file of the clip data comes back
// byte for byte, and the folders the backup made are the owner's alone, as the data folder is.
TEST(BackupOnRealFiles, ABackupThenARestoreGivesEveryFileBackAndKeepsTheBackupPrivate) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.path() + QStringLiteral("/Tolvane_Data/");
    const QString clips = data + QStringLiteral("Clip_Data/");
    const QString backupFolder = home.path() + QStringLiteral("/Backups/Ovanta");
    const char* const names[] = {
        "Groups.dat",      "Keys.dat",       "Common.def",        "Correspondents.dat", "EEncryptOptions.dat",
        "Group0/Group.1",  "Group1/Group.5", "Group20/Group.3",   "Group97/2024_01_05", "Group98/Group.7",
        "Group99/Group.8", "Clips/Clip.1",   "Lists/1L7/Group.0", "Lists/10L7/Group.0"};
    for (const char* name : names) {
        const QString path = clips + QLatin1String(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Between 64 and 263 random bytes, as the bound of 200 gives 0 to 199. Zero bytes and line
        // ends can occur, so a copy that treats the data as text is likely to show.
        QByteArray bytes(64 + int(QRandomGenerator::global()->bounded(200)), Qt::Uninitialized);
        for (char& byte : bytes) byte = char(QRandomGenerator::global()->bounded(256));
        file.write(bytes);
    }
    // Each file was closed at the end of its round of the loop, so the bytes are written out
    // before they are read back here.
    const QMap<QString, QByteArray> live = filesOnDisk(clips);

    platform::LinuxFileSystem files;
    FakeClock clock;
    AppState state;
    state.DataFolder = data;
    state.ClipDataFolder = clips;
    state.Views.CurrentView.Sheet = 1;
    ScriptedQuestions questions;
    RecordedReloads reloads;
    Backup backup(files, clock, state, questions, reloads);
    ASSERT_EQ(backup.MoveBtn_Click(int(BackupAction::Backup), backupFolder), BackupOutcome::Ended)
        << questions.asked.join(u'|').toStdString();
    // The list starts with the parent folder, which did not exist either: each level that the
    // backup creates has to be private, not just the last one.
    for (const QString& folder :
         {home.path() + QStringLiteral("/Backups"), backupFolder, backupFolder + QStringLiteral("/Group0"),
          backupFolder + QStringLiteral("/Lists"), backupFolder + QStringLiteral("/Lists/1L7")}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
        // The mask keeps the rights of the group and of others: 0700 gives 0 and passes, while
        // 0755 gives 055 and fails.
        EXPECT_EQ(info.st_mode & 077, 0u) << folder.toStdString() << " is open to others";
    }

    // The live data change and lose files; the restore brings back what was backed up.
    QFile::remove(clips + QStringLiteral("Group1/Group.5"));
    QFile::remove(clips + QStringLiteral("Common.def"));
    // Opening for writing empties the file, so the old keys are gone entirely before the restore.
    QFile changed(clips + QStringLiteral("Keys.dat"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("another password's keys");
    // Closed before the restore, so that no buffered bytes are written over the restored file
    // later.
    changed.close();
    questions = {};
    questions.kinds = {BackupKind::AllData};
    ASSERT_EQ(backup.MoveBtn_Click(int(BackupAction::Restore), backupFolder), BackupOutcome::Ended)
        << questions.asked.join(u'|').toStdString();
    QMap<QString, QByteArray> restored = filesOnDisk(clips);
    // The restore leaves its mark in the clip data. It was not there when the live files were
    // read, so it is taken out before the comparison.
    EXPECT_EQ(restored.take(QStringLiteral("FullDone.chk")), QByteArray());
    EXPECT_EQ(restored, live);
    EXPECT_EQ(questions.endMessage, text::kRestoreComplete);
}

// Every file and folder under `folder` by its relative path, folders ending in "/".
QStringList entriesOnDisk(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // With the slash a folder and a file of the same name are different entries, and a folder
        // without files is still in the list.
        entries << QDir(folder).relativeFilePath(path) +
                       (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    // The iterator promises no order, so two equal folders could give differing lists without
    // this.
    entries.sort();
    return entries;
}

// A backup, a restore and a move carry every file and folder of the store under the names the
// program reads, the held Cut/Copy list and an empty lists folder among them.
TEST(BackupOnRealFiles, BackupRestoreAndMoveCarryEveryEntryUnderItsOwnName) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.path() + QStringLiteral("/Tolvane_Data/");
    const QString clips = data + QStringLiteral("Clip_Data/");
    const QString backupFolder = home.path() + QStringLiteral("/Backup");
    const QString moved = home.path() + QStringLiteral("/Moved");
    for (const char* name : {"Groups.dat", "Moves.bak", "Keys.dat", "Group0/Group.1", "Group98/Group.7",
                             "Group99/Group.8", "Clips/Clip.1"}) {
        const QString path = clips + QLatin1String(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The contents repeat the name, so two files that were exchanged on the way would not
        // compare equal.
        file.write(QByteArray("bytes of ") + name);
    }
    // These two folders hold no files. The map of files does not show them, so only the list of
    // entries can tell whether they were carried.
    ASSERT_TRUE(QDir().mkpath(clips + QStringLiteral("Lists")));
    ASSERT_TRUE(QDir().mkpath(clips + QStringLiteral("Group97")));
    const QMap<QString, QByteArray> live = filesOnDisk(clips);
    const QStringList liveEntries = entriesOnDisk(clips);
    // The marks are written by the actions and not part of the store. The list is taken by value,
    // so the caller's copy stays as it is.
    const auto withoutMarks = [](QStringList entries) {
        entries.removeAll(QStringLiteral("FullDone.chk"));
        entries.removeAll(QStringLiteral("ClipData.chk"));
        return entries;
    };

    platform::LinuxFileSystem files;
    FakeClock clock;
    AppState state;
    state.DataFolder = data;
    state.ClipDataFolder = clips;
    state.Views.CurrentView.Sheet = 1;
    ScriptedQuestions questions;
    RecordedReloads reloads;
    Backup backup(files, clock, state, questions, reloads);
    ASSERT_EQ(backup.MoveBtn_Click(int(BackupAction::Backup), backupFolder), BackupOutcome::Ended)
        << questions.asked.join(u'|').toStdString();
    EXPECT_EQ(withoutMarks(entriesOnDisk(backupFolder)), liveEntries);

    QFile::remove(clips + QStringLiteral("Moves.bak"));
    // With a file and a whole folder gone, the restore has to create an empty folder again, not
    // just replace files that are still there.
    ASSERT_TRUE(QDir(clips + QStringLiteral("Lists")).removeRecursively());
    questions = {};
    questions.kinds = {BackupKind::AllData};
    ASSERT_EQ(backup.MoveBtn_Click(int(BackupAction::Restore), backupFolder), BackupOutcome::Ended)
        << questions.asked.join(u'|').toStdString();
    EXPECT_EQ(withoutMarks(entriesOnDisk(clips)), liveEntries);
    QMap<QString, QByteArray> restored = filesOnDisk(clips);
    // Only this mark can differ here, as the clip data folder was not chosen by a move yet.
    restored.remove(QStringLiteral("FullDone.chk"));
    EXPECT_EQ(restored, live);

    questions = {};
    ASSERT_EQ(backup.MoveBtn_Click(int(BackupAction::Move), moved), BackupOutcome::Ended)
        << questions.asked.join(u'|').toStdString();
    // The move starts from the restored data, so this also shows that a store which has been
    // through a backup and a restore is still complete.
    EXPECT_EQ(withoutMarks(entriesOnDisk(moved)), liveEntries);
}

// A stopped run names the file and why, in words that fit the cause.
TEST(BackupStoppedMessage, NamesTheFileAndItsCause) {
    const struct {
        FileError error;
        const char* reason;
    } cases[] = {
        {FileError::Changed, "it changed while it was copied"},
        {FileError::DiskFull, "the disk is full"},
        {FileError::Busy, "it is in use"},
        {FileError::SpecialFile, "it is not a plain file"},
    };
    for (const auto& c : cases) {
        // The function is called directly with an error and a path, so each cause can be tried
        // without having to bring it about in a file system.
        const QString message = ovanta::protection::stoppedMessage(
            BackupAction::Backup, {c.error, QStringLiteral("/data/Clip_Data/Group1/Group.4")});
        // The closing full stop is part of the comparison, so the reason must end there: for a
        // full disk the text reads "the disk is full." after the quoted path. What follows it is
        // left open.
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("The backup stopped at \"/data/Clip_Data/Group1/Group.4\": %1.").arg(c.reason)))
            << message.toStdString();
    }
}

}  // namespace
