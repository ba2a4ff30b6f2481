#include "core/store/cloud_refresh.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_year_planner_port.h"
#include "platform/linux/linux_file_system.h"

// Where the test framework looks for it: beside the type.
namespace ovanta::core {
void PrintTo(const ConflictStep& step, std::ostream* out) {
    *out << step.copy.toStdString() << " -> " << step.home.toStdString() << " action "
         << static_cast<int>(step.action);
}
}  // namespace ovanta::core

namespace ovanta::testing {
namespace {

using core::CloudFileInfo;
using core::CloudFolderKind;
using core::ConflictAction;
using core::ConflictStep;

// Conflict copies and store names.

struct HomeCase {
    const char* copy;
    const char* home;
};

void PrintTo(const HomeCase& c, std::ostream* out) {
    *out << c.copy;
}

class ConflictHomes : public ::testing::TestWithParam<HomeCase> {};

TEST_P(ConflictHomes, AreTheNameBeforeTheFirstDashWithTheCopysExtension) {
    EXPECT_EQ(core::conflictHomeName(QString::fromUtf8(GetParam().copy)), QString::fromUtf8(GetParam().home));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ConflictHomes,
    ::testing::Values(HomeCase{"Clip3-DESKTOP.img", "Clip3.img"}, HomeCase{"Group-LAPTOP.12", "Group.12"},
                      HomeCase{"Clip3-my.host.tmb", "Clip3.tmb"}, HomeCase{"5_3_2024-DESKTOP", "5_3_2024"},
                      HomeCase{"Macros-PC-2.dat", "Macros.dat"}, HomeCase{"report-final.txt", "report.txt"},
                      HomeCase{"Clip3.img", ""}));

struct StoreNameCase {
    CloudFolderKind kind;
    const char* name;
    bool store;
};

void PrintTo(const StoreNameCase& c, std::ostream* out) {
    *out << c.name << " in folder kind " << static_cast<int>(c.kind);
}

class StoreNames : public ::testing::TestWithParam<StoreNameCase> {};

TEST_P(StoreNames, AreOnlyTheClipStoresOwnFiles) {
    const StoreNameCase c = GetParam();
    EXPECT_EQ(core::isCloudStoreName(c.kind, QString::fromUtf8(c.name)), c.store) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Names, StoreNames,
                         ::testing::Values(StoreNameCase{CloudFolderKind::Slots, "Clip0.img", true},
                                           StoreNameCase{CloudFolderKind::Slots, "Clip24.Mix", true},
                                           StoreNameCase{CloudFolderKind::Slots, "clip7.TMB", true},
                                           StoreNameCase{CloudFolderKind::Slots, "Clip25.img", false},
                                           StoreNameCase{CloudFolderKind::Slots, "Clip03.img", false},
                                           StoreNameCase{CloudFolderKind::Slots, "Clip3.png", false},
                                           StoreNameCase{CloudFolderKind::Slots, "Group.3", false},
                                           StoreNameCase{CloudFolderKind::Sheet, "Group.532", true},
                                           StoreNameCase{CloudFolderKind::Sheet, "Thumb.0", true},
                                           StoreNameCase{CloudFolderKind::Sheet, "Mixer.17", true},
                                           StoreNameCase{CloudFolderKind::Sheet, "Group.533", false},
                                           StoreNameCase{CloudFolderKind::Sheet, "Macros.dat", false},
                                           StoreNameCase{CloudFolderKind::Macro, "Macros.dat", true},
                                           StoreNameCase{CloudFolderKind::Macro, "Group.4", true},
                                           StoreNameCase{CloudFolderKind::ClipData, "Groups.dat", true},
                                           StoreNameCase{CloudFolderKind::ClipData, "keys.dat", true},
                                           StoreNameCase{CloudFolderKind::ClipData, "Sort.dat", true},
                                           StoreNameCase{CloudFolderKind::ClipData, "report.txt", false},
                                           StoreNameCase{CloudFolderKind::ClipData, "Clips", false},
                                           StoreNameCase{CloudFolderKind::Planner, "5_3_2024", true},
                                           StoreNameCase{CloudFolderKind::Planner, "25_12", true},
                                           StoreNameCase{CloudFolderKind::Planner, "notes", false}));

// The plan.

const QDateTime kOld(QDate(2024, 3, 1), QTime(9, 0));
const QDateTime kNew(QDate(2024, 3, 2), QTime(9, 0));

CloudFileInfo file(const char* name, qint64 size, const QDateTime& modified = kOld) {
    return {QString::fromUtf8(name), size, modified};
}

struct PlanCase {
    const char* name;
    CloudFolderKind kind;
    QList<CloudFileInfo> files;
    QList<ConflictStep> steps;
};

void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.name;
}

class ConflictPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ConflictPlans, KeepTheNewerCopyAndTouchNothingElse) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(core::planConflictCleanup(c.kind, c.files), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConflictPlans,
    ::testing::Values(PlanCase{"NewerCopyReplacesTheClip",
                               CloudFolderKind::Slots,
                               {file("Clip3.img", 10, kOld), file("Clip3-PC.img", 12, kNew)},
                               {{"Clip3-PC.img", "Clip3.img", ConflictAction::ReplaceHome}}},
                      PlanCase{"OlderCopyIsRecycled",
                               CloudFolderKind::Slots,
                               {file("Clip3.img", 10, kNew), file("Clip3-PC.img", 12, kOld)},
                               {{"Clip3-PC.img", "Clip3.img", ConflictAction::RecycleCopy}}},
                      PlanCase{"AsNewKeepsTheLocalFile",
                               CloudFolderKind::Sheet,
                               {file("Group.4", 10, kOld), file("Group-PC.4", 12, kOld)},
                               {{"Group-PC.4", "Group.4", ConflictAction::RecycleCopy}}},
                      PlanCase{"MissingHomeTakesTheCopy",
                               CloudFolderKind::Sheet,
                               {file("Thumb-PC.9", 5)},
                               {{"Thumb-PC.9", "Thumb.9", ConflictAction::PromoteCopy}}},
                      PlanCase{"EmptyHomeTakesTheCopyWhateverItsAge",
                               CloudFolderKind::Sheet,
                               {file("Thumb.9", 0, kNew), file("Thumb-PC.9", 5, kOld)},
                               {{"Thumb-PC.9", "Thumb.9", ConflictAction::PromoteCopy}}},
                      PlanCase{"EmptyCopyGoes",
                               CloudFolderKind::Planner,
                               {file("5_3_2024", 10), file("5_3_2024-PC", 0, kNew)},
                               {{"5_3_2024-PC", "5_3_2024", ConflictAction::DeleteEmptyCopy}}},
                      PlanCase{"UnreadableSizesAreLeftAlone",
                               CloudFolderKind::Slots,
                               {{QStringLiteral("Clip1.img"), std::nullopt, kOld},
                                file("Clip1-PC.img", 3, kNew),
                                {QStringLiteral("Clip2-PC.img"), std::nullopt, kNew}},
                               {}},
                      PlanCase{"OtherFilesOfTheFolderAreNeverTouched",
                               CloudFolderKind::ClipData,
                               {file("report.txt", 10, kOld), file("report-final.txt", 12, kNew),
                                file("a-very-long-name.dat", 0), file("Groups.dat", 800, kOld),
                                file(".Groups-PC.dat", 800, kNew)},
                               {}},
                      PlanCase{"ASecondCopyIsWeighedAgainstTheFirstThatWon",
                               CloudFolderKind::Macro,
                               {file("Macros.dat", 10, kOld), file("Macros-A.dat", 10, kNew),
                                file("Macros-B.dat", 10, kOld.addSecs(60))},
                               {{"Macros-A.dat", "Macros.dat", ConflictAction::ReplaceHome},
                                {"Macros-B.dat", "Macros.dat", ConflictAction::RecycleCopy}}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(EmptyRemovals, AreTheEmptyStoreFilesOnly) {
    const QList<CloudFileInfo> files = {file("Group.1", 0),
                                        file("Thumb.1", 40),
                                        file("Mixer.1", 0),
                                        file("notes.txt", 0),
                                        {QStringLiteral("Group.2"), std::nullopt, kOld}};
    EXPECT_EQ(core::planEmptyRemovals(CloudFolderKind::Sheet, files),
              (QStringList{QStringLiteral("Group.1"), QStringLiteral("Mixer.1")}));
}

TEST(CloudRefreshFolders, AreCleanedInTheirOrderEachOnce) {
    core::CloudRefreshFolders folders{QStringLiteral("/c/Clips/"),  QStringLiteral("/c/Group21/"),
                                      QStringLiteral("/c/"),        QStringLiteral("/c/Group97/"),
                                      QStringLiteral("/c/Group21"), QStringLiteral("/c/Group98/")};
    QList<CloudFolderKind> kinds;
    for (const core::CloudFolder& folder : folders.cleaned()) kinds << folder.kind;
    EXPECT_EQ(kinds, (QList<CloudFolderKind>{CloudFolderKind::Slots, CloudFolderKind::Sheet,
                                             CloudFolderKind::ClipData, CloudFolderKind::Planner}));
}

// The cloud client's pauses.

class CloudSyncTest : public ::testing::Test {
protected:
    CloudSyncTest() {
        state.ClipDataFolder = QStringLiteral("/home/u/OneDrive/Ovanta/");
        client =
            fake.processes.addProcess(QStringLiteral("onedrive"), QStringLiteral("/opt/One Drive/onedrive"));
    }

    FakePlatform fake;
    core::AppState state;
    core::SettingsState settings;
    core::CloudSync sync{fake.processes, state, settings};
    platform::ProcessId client = 0;
};

TEST_F(CloudSyncTest, NestedPausesStopTheClientOnceAndTheLastResumeLetsItGo) {
    sync.PauseCloudSync();
    sync.PauseCloudSync();
    EXPECT_TRUE(fake.processes.isSuspended(client));
    sync.ResumeCloudSync();
    EXPECT_TRUE(fake.processes.isSuspended(client)) << "the outer pause still holds";
    sync.ResumeCloudSync();
    EXPECT_FALSE(fake.processes.isSuspended(client));
    sync.ResumeCloudSync();  // one resume too many changes nothing
    EXPECT_EQ(fake.processes.signalLog(), (QStringList{QStringLiteral("suspend %1").arg(client),
                                                       QStringLiteral("resume %1").arg(client)}));
    EXPECT_EQ(sync.pauseDepth(), 0);
}

TEST_F(CloudSyncTest, TheClientIsStoppedOnlyInTheCloudModeTheUserChose) {
    const auto tryPause = [this] {
        core::CloudSync::Pause pause(sync);
        return fake.processes.isSuspended(client);
    };
    EXPECT_TRUE(tryPause());
    settings.OneDriveMode = 2;  // refresh off
    EXPECT_FALSE(tryPause());
    settings.OneDriveMode = 0;
    sync.OneDriveStoppedByUs = core::CloudClientStop::LeftOff;
    EXPECT_FALSE(tryPause());
    sync.OneDriveStoppedByUs = core::CloudClientStop::No;
    state.ClipDataFolder = QStringLiteral("/home/u/Documents/Ovanta/");
    EXPECT_FALSE(tryPause());
    EXPECT_EQ(fake.processes.signalLog().size(), 2);
}

TEST_F(CloudSyncTest, TheFileLayersWaitLetsTheClientRunAndHoldsItAgain) {
    core::CloudSync::Pause outer(sync);
    core::CloudSync::Pause inner(sync);
    sync.LetRunWhileWaiting();
    EXPECT_FALSE(fake.processes.isSuspended(client));
    sync.HoldAgainAfterWait();
    EXPECT_TRUE(fake.processes.isSuspended(client));
    sync.ResumeAll();
    EXPECT_FALSE(fake.processes.isSuspended(client));
    sync.HoldAgainAfterWait();
    EXPECT_FALSE(fake.processes.isSuspended(client)) << "no pause is held any more";
}

TEST_F(CloudSyncTest, AClientTheUserStoppedIsNeverResumedByUs) {
    sync.ResumeCloudSync();
    sync.ResumeAll();
    EXPECT_TRUE(fake.processes.signalLog().isEmpty());
}

TEST_F(CloudSyncTest, TheClientIsStartedFromItsRecordedPathWithAnArgumentList) {
    sync.StartCloudClient();
    EXPECT_TRUE(fake.processes.starts().isEmpty()) << "no path recorded yet";
    EXPECT_EQ(sync.FindCloudClient(), client);
    EXPECT_EQ(sync.OneDriveExePath(), QStringLiteral("/opt/One Drive/onedrive"));
    fake.processes.endProcess(client);
    EXPECT_EQ(sync.FindCloudClient(), 0);
    sync.StartCloudClient();
    ASSERT_EQ(fake.processes.starts().size(), 1);
    EXPECT_EQ(fake.processes.starts().front().program, QStringLiteral("/opt/One Drive/onedrive"));
    EXPECT_EQ(fake.processes.starts().front().arguments, QStringList{QStringLiteral("--monitor")});
}

TEST(CloudFolder, IsAPathNamingACloudClientsFolder) {
    EXPECT_TRUE(core::IsCloudDataFolder(QStringLiteral("/home/u/OneDrive/Ovanta/")));
    EXPECT_TRUE(core::IsCloudDataFolder(QStringLiteral("/home/u/SharePoint - Team/Clips/")));
    EXPECT_TRUE(core::IsCloudDataFolder(QStringLiteral("/mnt/SKYDRIVE/")));
    EXPECT_FALSE(core::IsCloudDataFolder(QStringLiteral("/home/u/Documents/Ovanta/")));
}

// The refresh on a folder.

const QString kClipData = QStringLiteral("/home/u/OneDrive/Ovanta/");

class CloudRefreshTest : public ::testing::Test {
protected:
    CloudRefreshTest() {
        state.ClipDataFolder = kClipData;
        state.StartupDone = true;
        fake.files.addFolder(kClipData + QStringLiteral("Group98"));
        client = fake.processes.addProcess(QStringLiteral("onedrive"));
        layer.hooks().resumeCloudSync = [this] { sync.LetRunWhileWaiting(); };
        layer.hooks().pauseCloudSync = [this] { sync.HoldAgainAfterWait(); };
        refresh.services().Folders = [] {
            return core::CloudRefreshFolders{kClipData + QStringLiteral("Clips/"),
                                             kClipData + QStringLiteral("Group0/"),
                                             kClipData,
                                             kClipData + QStringLiteral("Group97/"),
                                             kClipData + QStringLiteral("Group21/"),
                                             kClipData + QStringLiteral("Group98/")};
        };
        refresh.services().LoadSheet = [this] { reloads.append(state.DialogResult); };
    }

    void add(const QString& relative, const QByteArray& data, const QDateTime& modified) {
        fake.files.addFile(kClipData + relative, data);
        fake.files.setModificationTime(kClipData + relative, modified);
    }
    std::optional<QByteArray> at(const QString& relative) {
        return fake.files.contents(kClipData + relative);
    }

    FakePlatform fake;
    core::AppState state;
    core::SettingsState settings;
    RecordingMainWindowPort mainWindow;
    RecordingYearPlannerPort planner;
    core::FileLayer layer{fake.platform(), state};
    core::CloudSync sync{fake.processes, state, settings};
    core::CloudRefresh refresh{fake.files, layer, state, sync, mainWindow, &planner};
    QList<int> reloads;
    platform::ProcessId client = 0;
};

TEST_F(CloudRefreshTest, ANewerCopyOfASlotReplacesItAndTheOldClipGoesToTheDeletedRing) {
    add(QStringLiteral("Clips/Clip3.img"), "old clip", kOld);
    add(QStringLiteral("Clips/Clip3.tmb"), "old name", kOld);
    add(QStringLiteral("Clips/Clip3-DESKTOP.img"), "new clip", kNew);
    add(QStringLiteral("Group98/Group.0"), "deleted 0", kOld);
    add(QStringLiteral("Group98/Group.1"), "deleted 1", kOld);

    EXPECT_TRUE(refresh.Run());

    EXPECT_EQ(at(QStringLiteral("Clips/Clip3.img")), QByteArray("new clip"));
    EXPECT_FALSE(at(QStringLiteral("Clips/Clip3-DESKTOP.img")));
    EXPECT_EQ(at(QStringLiteral("Clips/Clip3.tmb")), QByteArray("old name"));
    // The ring's next cell holds the displaced clip, whole; the cell after it is its gap.
    EXPECT_EQ(at(QStringLiteral("Group98/Group.2")), QByteArray("old clip"));
    EXPECT_EQ(at(QStringLiteral("Group98/Thumb.2")), QByteArray("old name"));
    EXPECT_EQ(at(QStringLiteral("Group98/Group.0")), QByteArray("deleted 0"));
    EXPECT_FALSE(at(QStringLiteral("Group98/Group.3")));
}

TEST_F(CloudRefreshTest, AnOlderCopyIsRecycledAndTheClipStays) {
    add(QStringLiteral("Group0/Group.5"), "current", kNew);
    add(QStringLiteral("Group0/Thumb.5"), "name", kNew);
    add(QStringLiteral("Group0/Group-LAPTOP.5"), "stale", kOld);
    refresh.Run();
    EXPECT_EQ(at(QStringLiteral("Group0/Group.5")), QByteArray("current"));
    EXPECT_FALSE(at(QStringLiteral("Group0/Group-LAPTOP.5")));
    EXPECT_EQ(at(QStringLiteral("Group98/Group.0")), QByteArray("stale"));
    EXPECT_EQ(at(QStringLiteral("Group98/Thumb.0")), QByteArray("name"));
}

TEST_F(CloudRefreshTest, OtherStoreFilesKeepTheLoserBesideTheDeletedRing) {
    add(QStringLiteral("Groups.dat"), "mine", kOld);
    add(QStringLiteral("Groups-PC.dat"), "theirs", kNew);
    refresh.Run();
    EXPECT_EQ(at(QStringLiteral("Groups.dat")), QByteArray("theirs"));
    EXPECT_EQ(at(QStringLiteral("Group98/Groups.dat")), QByteArray("mine"));
}

TEST_F(CloudRefreshTest, EmptyStoreFilesGoAndEverythingElseStays) {
    add(QStringLiteral("Group0/Group.7"), "", kOld);
    add(QStringLiteral("Group0/Thumb.7"), "", kOld);
    add(QStringLiteral("Group0/Group.8"), "kept", kOld);
    add(QStringLiteral("empty.txt"), "", kOld);
    add(QStringLiteral("report.txt"), "mine", kNew);
    add(QStringLiteral("report-final.txt"), "other", kNew);
    add(QStringLiteral("Group97/5_3_2024-PC"), "", kNew);
    refresh.Run();
    EXPECT_FALSE(at(QStringLiteral("Group0/Group.7")));
    EXPECT_FALSE(at(QStringLiteral("Group0/Thumb.7")));
    EXPECT_FALSE(at(QStringLiteral("Group97/5_3_2024-PC")));
    EXPECT_EQ(at(QStringLiteral("Group0/Group.8")), QByteArray("kept"));
    EXPECT_EQ(at(QStringLiteral("empty.txt")), QByteArray(""));
    EXPECT_EQ(at(QStringLiteral("report.txt")), QByteArray("mine"));
    EXPECT_EQ(at(QStringLiteral("report-final.txt")), QByteArray("other"));
}

TEST_F(CloudRefreshTest, HoldsTheClientAndTheWindowForItsLengthAndReloadsWhatIsShown) {
    planner.open = true;
    bool macroView = true;
    int macroLabels = 0;
    refresh.services().MacroViewShown = [&macroView] { return macroView; };
    refresh.services().RefreshMacroLabels = [&macroLabels] { ++macroLabels; };
    refresh.services().LoadSheet = [this] {
        EXPECT_TRUE(fake.processes.isSuspended(client));
        EXPECT_TRUE(state.CloudRefreshRunning);
        reloads.append(state.DialogResult);
    };
    EXPECT_TRUE(refresh.Run());
    EXPECT_EQ(reloads, QList<int>{core::dialog_result::kCloudReload});
    EXPECT_FALSE(fake.processes.isSuspended(client));
    EXPECT_FALSE(state.CloudRefreshRunning);
    EXPECT_EQ(mainWindow.log.calls(),
              (std::vector<std::string>{"SetEnabled(false)", "SetRedrawFrozen(true)",
                                        "SetRedrawFrozen(false)", "SetEnabled(true)"}));
    EXPECT_EQ(planner.log.calls(), std::vector<std::string>{"ReDrawYear()"});
    EXPECT_EQ(macroLabels, 1);
}

TEST_F(CloudRefreshTest, OutsideACloudFolderNothingIsTouched) {
    state.ClipDataFolder = QStringLiteral("/home/u/Documents/Ovanta/");
    EXPECT_FALSE(refresh.Run());
    EXPECT_TRUE(reloads.isEmpty());
    EXPECT_TRUE(fake.processes.signalLog().isEmpty());
    EXPECT_TRUE(mainWindow.log.calls().empty());
}

TEST_F(CloudRefreshTest, ABusyFileLetsTheClientRunDuringTheWaitsAndEveryPauseEnds) {
    add(QStringLiteral("Clips/Clip1.img"), "", kOld);
    fake.files.failNext(FileOp::Remove, kClipData + QStringLiteral("Clips/Clip1.img"), FileError::Busy, 2);
    refresh.Run();
    EXPECT_FALSE(at(QStringLiteral("Clips/Clip1.img")));
    const QString s = QStringLiteral("suspend %1").arg(client), r = QStringLiteral("resume %1").arg(client);
    EXPECT_EQ(fake.processes.signalLog(), (QStringList{s, r, s, r, s, r}));
}

TEST_F(CloudRefreshTest, AnEmergencyExitMidwayStillLetsEverythingGo) {
    add(QStringLiteral("Clips/Clip1.img"), "", kOld);
    add(QStringLiteral("Clips/Clip2.img"), "", kOld);
    fake.files.failAlways(FileOp::Remove, kClipData + QStringLiteral("Clips/Clip1.img"),
                          FileError::AccessDenied);
    refresh.Run();
    EXPECT_TRUE(state.EmergencyExit);
    EXPECT_TRUE(at(QStringLiteral("Clips/Clip2.img"))) << "nothing changes after the emergency exit";
    EXPECT_TRUE(reloads.isEmpty());
    EXPECT_FALSE(fake.processes.isSuspended(client));
    EXPECT_FALSE(state.CloudRefreshRunning);
    EXPECT_TRUE(mainWindow.mainWindow.enabled);
}

// The same on a real folder: a conflict copy newer than its clip.

void writeFile(const QString& path, const QByteArray& data, const QDateTime& modified) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(CloudRefreshFixture, PromotesTheNewerCopyRecyclesTheOldClipAndLeavesOtherFilesAlone) {
    QTemporaryDir home;
    const QString clipData = home.path() + QStringLiteral("/OneDrive/Ovanta/");
    for (const char* folder : {"Clips", "Group0", "Group21", "Group97", "Group98"})
        ASSERT_TRUE(QDir().mkpath(clipData + QLatin1String(folder)));
    writeFile(clipData + QStringLiteral("Group0/Group.12"), "old clip", kOld);
    writeFile(clipData + QStringLiteral("Group0/Thumb.12"), "its name", kOld);
    writeFile(clipData + QStringLiteral("Group0/Group-WORKPC.12"), "newer clip", kNew);
    writeFile(clipData + QStringLiteral("report.txt"), "draft", kOld);
    writeFile(clipData + QStringLiteral("report-final.txt"), "final", kNew);
    writeFile(clipData + QStringLiteral("Group0/report-final.txt"), "final too", kNew);

    FakePlatform fake;
    platform::LinuxFileSystem files;
    platform::Platform platform = fake.platformWith({.files = &files});
    core::AppState state;
    state.ClipDataFolder = clipData;
    core::SettingsState settings;
    core::FileLayer layer(platform, state);
    core::CloudSync sync(fake.processes, state, settings);
    RecordingMainWindowPort mainWindow;
    core::CloudRefresh refresh(files, layer, state, sync, mainWindow, nullptr);
    refresh.services().Folders = [&clipData] {
        return core::CloudRefreshFolders{clipData + QStringLiteral("Clips/"),
                                         clipData + QStringLiteral("Group0/"),
                                         clipData,
                                         clipData + QStringLiteral("Group97/"),
                                         clipData + QStringLiteral("Group21/"),
                                         clipData + QStringLiteral("Group98/")};
    };

    ASSERT_TRUE(refresh.Run());
    EXPECT_FALSE(state.EmergencyExit);
    EXPECT_EQ(readFile(clipData + QStringLiteral("Group0/Group.12")), QByteArray("newer clip"));
    EXPECT_FALSE(QFile::exists(clipData + QStringLiteral("Group0/Group-WORKPC.12")));
    EXPECT_EQ(readFile(clipData + QStringLiteral("Group0/Thumb.12")), QByteArray("its name"));
    EXPECT_EQ(readFile(clipData + QStringLiteral("Group98/Group.0")), QByteArray("old clip"));
    EXPECT_EQ(readFile(clipData + QStringLiteral("Group98/Thumb.0")), QByteArray("its name"));
    EXPECT_EQ(readFile(clipData + QStringLiteral("report-final.txt")), QByteArray("final"));
    EXPECT_EQ(readFile(clipData + QStringLiteral("report.txt")), QByteArray("draft"));
    EXPECT_EQ(readFile(clipData + QStringLiteral("Group0/report-final.txt")), QByteArray("final too"));
    EXPECT_EQ(QDir(clipData).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("report-final.txt"), QStringLiteral("report.txt")}));
}

}  // namespace
}  // namespace ovanta::testing
