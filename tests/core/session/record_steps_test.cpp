#include "core/session/record_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>

#include "core/formats/instance_command.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/data_file_system.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "core/store/sheet_names.h"
#include "platform/forwarding_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "doubles/fake_instance_channel.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "support/qt_printers.h"

namespace {

namespace core = ovanta::core;
namespace platform = ovanta::platform;
namespace fakes = ovanta::testing;
using fakes::FileOp;
using platform::FileError;

const QString kRoot = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data/");

// The real start-up with the record steps wired as the program wires them, on fakes.
// `files`, when given, stands in for the fake's files.
struct Program {
    explicit Program(fakes::FakePlatform& fake, platform::FileSystem* files = nullptr)
        : fake(fake), services(fake.platformWith({.files = files})) {
        layer.hooks().emergencyExit = [this] { ++exits; };
        layer.hooks().showRefusal = [this](core::RefusalKind kind) { refusals.append(kind); };
        core::AddRecordSteps(startUp.services(), state, layer, dataFiles, fake.screens, fake.messageBox);
    }

    core::StartResult start(const QString& home = QStringLiteral("/home/ann"),
                            const QString& runtime = QStringLiteral("/run/user/1000")) {
        core::StartUpEnvironment environment;
        environment.ProgramFolder = QStringLiteral("/opt/ovanta/bin");
        environment.HomeFolder = home;
        environment.AppDataFolder = home + QStringLiteral("/.local/share");
        environment.RuntimeFolder = runtime;
        return startUp.Main(environment);
    }

    fakes::FakePlatform& fake;
    platform::Platform services;
    core::AppState state;
    core::FileLayer layer{services, state};
    core::DataFileSystem dataFiles{layer, services.files, state};
    fakes::FakeInstanceChannel instances;
    core::CommandInbox inbox;
    fakes::RecordingMainWindowPort mainWindow;
    core::StartUp startUp{
        services, state,
        layer,    instances,
        inbox,    core::StartUpWindows{mainWindow, mainWindow, mainWindow, mainWindow, mainWindow},
        nullptr};
    int exits = 0;
    QList<core::RefusalKind> refusals;
};

class RecordStepsTest : public ::testing::Test {
protected:
    RecordStepsTest() {
        fake.files.addFolder(QStringLiteral("/home/ann"));
        fake.files.addFolder(QStringLiteral("/run/user/1000"));
    }
    qsizetype sizeOf(const char* name) const {
        const auto bytes = fake.files.contents(kRoot + QLatin1String(name));
        return bytes ? bytes->size() : -1;
    }
    fakes::FakePlatform fake;
};

TEST_F(RecordStepsTest, AFirstStartWritesTheDefaultRecordsAndTheNextStartBeginsMinimised) {
    {
        Program first(fake);
        ASSERT_EQ(first.start().outcome, core::StartOutcome::Running);
        EXPECT_EQ(first.state.Settings.Record.SettingsExisted, 1);
    }
    EXPECT_EQ(sizeOf("ClipNimbal.def"), 1004);
    EXPECT_EQ(sizeOf("Views.dat"), 740);
    EXPECT_EQ(sizeOf("Views3.dat"), 510);
    EXPECT_EQ(sizeOf("Views2.dat"), 310);
    EXPECT_GT(sizeOf("Monitors.dat"), 0);

    Program second(fake);
    ASSERT_EQ(second.start().outcome, core::StartOutcome::Running);
    EXPECT_NE(second.state.Settings.Record.SettingsExisted, 0);
    EXPECT_EQ(second.state.Settings.Record.StartMinimized, 1);
    EXPECT_EQ(second.mainWindow.log.count("SetState"), 1);
    EXPECT_EQ(second.exits, 0);
}

TEST_F(RecordStepsTest, ASettingsFileBusyForAWhileIsReadOnceItIsFree) {
    {
        Program first(fake);
        first.start();
    }
    fake.files.failNext(FileOp::ReadAt, kRoot + QStringLiteral("ClipNimbal.def"), FileError::Busy, 4);
    Program second(fake);
    ASSERT_EQ(second.start().outcome, core::StartOutcome::Running);
    EXPECT_EQ(second.state.Settings.Record.StartMinimized, 1);
    EXPECT_EQ(second.exits, 0);
}

TEST_F(RecordStepsTest, AStoreWritesNothingAfterTheEmergencyExit) {
    Program program(fake);
    ASSERT_EQ(program.start().outcome, core::StartOutcome::Running);
    program.layer.TakeEmergencyExit();
    fake.files.clearCalls();

    program.state.Settings.Record.CaptureMode = 2;
    EXPECT_NE(core::SaveSettings(program.dataFiles, program.state.DataFolder, program.state.ClipDataFolder,
                                 program.state.Settings),
              FileError::None);
    EXPECT_EQ(program.dataFiles.removeFile(kRoot + QStringLiteral("Views.dat")), FileError::Other);
    for (const auto& call : fake.files.calls()) {
        EXPECT_NE(call.op, FileOp::WriteAtomic);
        EXPECT_NE(call.op, FileOp::Remove);
    }
}

TEST_F(RecordStepsTest, ADamagedSettingsFileIsSaidOnceAndTheStartGoesOnWithTheDefaults) {
    const QString settings = kRoot + QStringLiteral("ClipNimbal.def");
    fake.files.addFolder(kRoot);
    fake.files.addFile(settings, QByteArray(1004, '\xFF'));
    {
        Program program(fake);
        ASSERT_EQ(program.start().outcome, core::StartOutcome::Running);
        EXPECT_EQ(fake.messageBox.shownTexts(),
                  QStringList{core::damagedSettingsMessage(settings, QStringLiteral("Ovanta"))});
        EXPECT_EQ(program.state.Settings.Record.ClearClipsOnShutdown, 0);
        EXPECT_EQ(program.state.Settings.Record.CaptureMode, 1);
        EXPECT_EQ(program.exits, 0);
    }
    EXPECT_EQ(sizeOf("ClipNimbal.def"), 1004);
    Program again(fake);
    ASSERT_EQ(again.start().outcome, core::StartOutcome::Running);
    EXPECT_EQ(fake.messageBox.shownTexts().size(), 1) << "the defaults took its place";
}

// The disk's files, each read noted by its largest answer; a whole read of a file over a
// mebibyte is refused unread, so the old whole reads fail here without costing the memory.
class ReadNotingFiles final : public platform::ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    platform::FileResult<QByteArray> readFile(const QString& path) override {
        const auto size = inner_.fileSize(path);
        if (size.ok() && size.value > kLarge) {
            wholeReads.append(QFileInfo(path).fileName());
            return {{}, FileError::Other};
        }
        return note(path, inner_.readFile(path));
    }
    platform::FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        return note(path, inner_.readAt(path, offset, maxBytes));
    }
    static constexpr qint64 kLarge = 1 << 20;
    QStringList wholeReads;
    qsizetype largestRead = 0;

private:
    platform::FileResult<QByteArray> note(const QString&, platform::FileResult<QByteArray> read) {
        largestRead = std::max(largestRead, read.value.size());
        return read;
    }
};

// A record file of a gigabyte (mostly a hole, so it costs little disk) is read no further than its record
// at every start: the size of a file never costs time or memory. "Views.dat" longer than its
// ten records gets the default views, as a longer file always did.
TEST_F(RecordStepsTest, HugeRecordFilesAreReadNoFurtherThanTheirRecords) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.path() + QStringLiteral("/.local/share/Nimbal Software/Tolvane_Data/");
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("Clip_Data")));
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/run")));
    const QStringList huge = {QStringLiteral("ClipNimbal.def"), QStringLiteral("Views.dat"), QStringLiteral("Views2.dat"), QStringLiteral("Views3.dat"),
                              QStringLiteral("Monitors.dat"), QStringLiteral("AutoClean.dat"),
                              QStringLiteral("Clip_Data/Groups.dat"), QStringLiteral("Clip_Data/Common.def")};
    for (const QString& name : huge) {
        QFile file(data + name);
        // Two mebibytes written and the rest a hole: big, and not the file of holes that reads refuse.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2 << 20, '\0')) == (2 << 20) &&
                    file.resize(qint64(1) << 30))
            << qPrintable(name);
    }
    platform::LinuxFileSystem disk;
    ReadNotingFiles files(disk);
    Program program(fake, &files);
    ASSERT_EQ(program.start(home.path(), home.path() + QStringLiteral("/run")).outcome,
              core::StartOutcome::Running);
    EXPECT_EQ(files.wholeReads, QStringList());
    EXPECT_LE(files.largestRead, 1005) << "the settings record and a byte";
    EXPECT_EQ(QFileInfo(data + QStringLiteral("Views.dat")).size(), 740);
    EXPECT_EQ(program.exits, 0);

    files.largestRead = 0;
    core::LoadGroupsFile(files, data + QStringLiteral("Clip_Data"));
    EXPECT_EQ(files.wholeReads, QStringList());
    EXPECT_LE(files.largestRead, core::kGroupsFileSize + 1);
}

// What start-up expects, found of the wrong kind or without rights: the start ends with the
// permissions window or the file layer's message, and the damaged entry is neither read as
// empty nor replaced by defaults.
TEST_F(RecordStepsTest, DamagedStructureEndsTheStartWithAWindowAndReplacesNothing) {
    using Damage = std::function<void(fakes::FakeFileSystem&)>;
    const QString settings = kRoot + QStringLiteral("ClipNimbal.def");
    const QByteArray record(1004, '\x01');
    const struct {
        const char* name;
        QString path;  // the damaged entry
        Damage damage;
        QList<core::RefusalKind> refusals;
        QString message;
    } cases[] = {
        {"unreadable settings",
         settings,
         [&](fakes::FakeFileSystem& files) {
             files.addFile(settings, record);
             files.failAlways(FileOp::ReadAt, settings, FileError::AccessDenied);
         },
         {core::RefusalKind::BadPerms},
         QString()},
        {"settings a FIFO",
         settings,
         [&](fakes::FakeFileSystem& files) { files.addSpecialFile(settings); },
         {},
         core::FileLayer::kOpenFailedMessage},
        {"settings a folder",
         settings,
         [&](fakes::FakeFileSystem& files) { files.addFolder(settings); },
         {},
         core::FileLayer::kOpenFailedMessage},
        {"views a folder",
         kRoot + QStringLiteral("Views.dat"),
         [&](fakes::FakeFileSystem& files) { files.addFolder(kRoot + QStringLiteral("Views.dat")); },
         {},
         core::FileLayer::kOpenFailedMessage},
        {"picture counter a device",
         kRoot + QStringLiteral("Clip_Data/Common.def"),
         [&](fakes::FakeFileSystem& files) {
             files.addSpecialFile(kRoot + QStringLiteral("Clip_Data/Common.def"));
         },
         {},
         core::FileLayer::kOpenFailedMessage},
        {"clip data folder a file",
         kRoot + QStringLiteral("Clip_Data"),
         [&](fakes::FakeFileSystem& files) { files.addFile(kRoot + QStringLiteral("Clip_Data"), "x"); },
         {},
         core::FileLayer::kFolderFailedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakePlatform damaged;
        damaged.files.addFolder(QStringLiteral("/home/ann"));
        damaged.files.addFolder(QStringLiteral("/run/user/1000"));
        c.damage(damaged.files);
        const std::optional<QByteArray> before = damaged.files.contents(c.path);
        const bool wasFolder = damaged.files.hasFolder(c.path);

        Program program(damaged);
        EXPECT_EQ(program.start().outcome, core::StartOutcome::Ended);
        EXPECT_EQ(program.refusals, c.refusals);
        EXPECT_EQ(damaged.messageBox.shownTexts(),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(program.exits, 1);
        EXPECT_EQ(damaged.files.contents(c.path), before);
        EXPECT_EQ(damaged.files.hasFolder(c.path), wasFolder);
        EXPECT_EQ(damaged.files.callCount(FileOp::WriteAtomic, c.path), 0);
        EXPECT_TRUE(damaged.clock.pauses().isEmpty()) << "no retry mends a damaged entry";
    }
}

}  // namespace
