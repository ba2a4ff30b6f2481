#include "core/session/start_up.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include "core/formats/instance_command.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/file_layer.h"
#include "core/store/sheet_names.h"
#include "doubles/fake_instance_channel.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_year_planner_port.h"
#include "support/qt_printers.h"

namespace {

using ovanta::core::AppState;
using ovanta::core::CommandInbox;
using ovanta::core::FileLayer;
using ovanta::core::StartOutcome;
using ovanta::core::StartUp;
using ovanta::core::StartUpEnvironment;
using ovanta::core::StartUpSettings;
using ovanta::core::StartUpWindows;
using ovanta::platform::FileError;
using ovanta::testing::FakeInstanceChannel;
using ovanta::testing::FakePlatform;
using ovanta::testing::FileOp;
using ovanta::testing::RecordingMainWindowPort;
using ovanta::testing::RecordingYearPlannerPort;

const QString kRoot = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data/");
const QString kClips = kRoot + QStringLiteral("Clip_Data/");

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        fake.files.addFolder(QStringLiteral("/home/ann"));
        fake.files.addFolder(QStringLiteral("/run/user/1000"));
        environment.ProgramFolder = QStringLiteral("/opt/ovanta/bin");
        environment.HomeFolder = QStringLiteral("/home/ann");
        environment.AppDataFolder = QStringLiteral("/home/ann/.local/share");
        environment.RuntimeFolder = QStringLiteral("/run/user/1000");
        layer.hooks().emergencyExit = [this] { ++exits; };

        auto& s = startUp.services();
        // Every step of a later subsystem leaves its name in the main window's log, so the
        // test sees one order across both.
        auto step = [this](const char* name) { return [this, name] { mainWindow.log.add(name); }; };
        s.BuildMonitorTable = step("svc:BuildMonitorTable");
        s.LoadMonitorScales = step("svc:LoadMonitorScales");
        s.LoadSettings = [this] {
            mainWindow.log.add("svc:LoadSettings");
            clipFolderAtSettings = state.ClipDataFolder;
            folderPhaseAtSettings = state.StartupFolderPhase;
        };
        s.LoadPictureCounter = step("svc:LoadPictureCounter");
        s.FixTextLocale = step("svc:FixTextLocale");
        s.FinishInterruptedReplacement = step("svc:FinishInterruptedReplacement");
        s.FinishInterruptedSort = step("svc:FinishInterruptedSort");
        s.FinishInterruptedGapClosing = step("svc:FinishInterruptedGapClosing");
        s.FinishInterruptedReencryption = step("svc:FinishInterruptedReencryption");
        s.RecoverClipStore = step("svc:RecoverClipStore");
        // Three slices, each logged.
        s.SweepWriteLeftovers = [this] {
            mainWindow.log.add("svc:SweepWriteLeftovers");
            return mainWindow.log.count("svc:SweepWriteLeftovers") < 3;
        };
        s.LoadViewNames = step("svc:LoadViewNames");
        s.LoadViews = [this] {
            mainWindow.log.add("svc:LoadViews");
            dialogResultAtViews = state.DialogResult;
            folderPhaseAtViews = state.StartupFolderPhase;
        };
        s.PrepareButtonSize = [this] {
            mainWindow.log.add("svc:PrepareButtonSize");
            startupDoneAfterLoad = state.StartupDone;
            return true;
        };
        s.LoadAutoCleanOptions = step("svc:LoadAutoCleanOptions");
        s.FillTrayIconData = step("svc:FillTrayIconData");
        s.LoadSheet = step("svc:LoadSheet");
        s.LoadMoveList = step("svc:LoadMoveList");
        s.RegisterClipFormats = step("svc:RegisterClipFormats");
        s.PutOwnClipboardMarker = step("svc:PutOwnClipboardMarker");
        s.FindMainWindowMonitor = step("svc:FindMainWindowMonitor");
        s.RearmHotKeys = step("svc:RearmHotKeys");
        s.ShowCurrentView = step("svc:ShowCurrentView");
        s.AddTrayIcon = step("svc:AddTrayIcon");
        s.ResetWindowPlacement = step("svc:ResetWindowPlacement");
        s.FinishFirstRun = step("svc:FinishFirstRun");
        s.ShowWelcome = step("svc:ShowWelcome");
        s.Settings = [this] { return settings; };
    }

    // The names of the calls, without their arguments.
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const std::string& call : mainWindow.log.calls())
            names.push_back(call.substr(0, call.find('(')));
        return names;
    }

    FakePlatform fake;
    AppState state;
    FileLayer layer{fake.platform(), state};
    FakeInstanceChannel instances;
    CommandInbox inbox;
    RecordingMainWindowPort mainWindow;
    RecordingYearPlannerPort yearPlanner;
    StartUp startUp{
        fake.platform(), state, layer,
        instances,       inbox, StartUpWindows{mainWindow, mainWindow, mainWindow, mainWindow, mainWindow},
        &yearPlanner};
    StartUpEnvironment environment;
    StartUpSettings settings;
    int exits = 0;

    QString clipFolderAtSettings;
    bool folderPhaseAtSettings = false;
    bool folderPhaseAtViews = true;
    int dialogResultAtViews = 0;
    bool startupDoneAfterLoad = false;
};

TEST_F(StartUpTest, RunsEveryStepInItsOrderAndShowsTheMainWindow) {
    const auto result = startUp.Main(environment);
    EXPECT_EQ(result.outcome, StartOutcome::Running);
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> expected = {
        "svc:BuildMonitorTable",
        "svc:FinishInterruptedReplacement",
        "svc:LoadMonitorScales",
        "svc:LoadSettings",
        "svc:LoadPictureCounter",
        "svc:FixTextLocale",
        "svc:FinishInterruptedSort",
        "svc:FinishInterruptedGapClosing",
        "svc:FinishInterruptedReencryption",
        "svc:RecoverClipStore",
        "svc:LoadViewNames",
        "svc:LoadViews",
        "FormLoad",
        "svc:PrepareButtonSize",
        "SizeButtons",
        "svc:LoadAutoCleanOptions",
        "svc:FillTrayIconData",
        "CreatePasteLetterLabels",
        "CreateSlotNumberLabels",
        "svc:LoadSheet",
        "svc:LoadMoveList",
        "svc:RegisterClipFormats",
        "svc:PutOwnClipboardMarker",
        "LoadPreview",
        "svc:FindMainWindowMonitor",
        "svc:ShowCurrentView",
        "SetTimerEnabled",
        "SetVisible",
    };
    EXPECT_EQ(order(), expected);
    EXPECT_EQ(mainWindow.log.calls().back(), "SetVisible(true)");
    EXPECT_EQ(mainWindow.log.calls()[26], "SetTimerEnabled(0, true)");
    // The notification area's icon and the hot keys come with the next turns of the event loop.
    EXPECT_TRUE(startUp.LaterWorkRunning());
    for (const char* step : {"svc:AddTrayIcon", "svc:RearmHotKeys"}) {
        startUp.LaterWorkSlice();
        EXPECT_EQ(mainWindow.log.calls().back(), std::string(step) + "()");
        EXPECT_EQ(mainWindow.log.count(step), 1);
    }

    EXPECT_EQ(state.ProgramFolder, QStringLiteral("/opt/ovanta/bin/"));
    EXPECT_EQ(state.ProgramTitle, QStringLiteral("Ovanta"));
    EXPECT_EQ(state.UserProfileFolder, QStringLiteral("/home/ann"));
    EXPECT_EQ(state.DataFolder, kRoot);
    EXPECT_EQ(state.ClipDataFolder, kClips);
    EXPECT_EQ(state.TempFolder, QStringLiteral("/run/user/1000/Ovanta_Temp_Files/"));
    EXPECT_EQ(state.CopyIntoIndex, -1);
    EXPECT_EQ(state.MarkedGrid, -1);
    EXPECT_EQ(clipFolderAtSettings, kClips);
    EXPECT_TRUE(folderPhaseAtSettings);
    EXPECT_FALSE(folderPhaseAtViews);
    EXPECT_EQ(dialogResultAtViews, ovanta::core::dialog_result::kLoadingAtStartUp);
    EXPECT_TRUE(startupDoneAfterLoad);
    EXPECT_EQ(instances.lockedDataFolder, kRoot);
    EXPECT_EQ(instances.servedInbox, &inbox);
    EXPECT_EQ(yearPlanner.log.calls().size(), 0u);
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(StartUpTest, ASecondInstanceHandsItsCommandLineOverAndTouchesNoDataFile) {
    instances.anotherInstanceRuns = true;
    environment.Arguments = {QStringLiteral("A"), QStringLiteral("12")};
    fake.files.clearCalls();
    const auto result = startUp.Main(environment);
    EXPECT_EQ(result.outcome, StartOutcome::HandedOver);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(instances.handedOver, QList<QByteArray>{"A12"});
    EXPECT_EQ(order(), std::vector<std::string>{"svc:BuildMonitorTable"});
    EXPECT_EQ(fake.files.callCount(FileOp::WriteAtomic), 0);
    EXPECT_EQ(fake.files.callCount(FileOp::Move), 0);
    EXPECT_EQ(fake.files.callCount(FileOp::SetReadOnly), 0);
}

TEST_F(StartUpTest, ASecondInstanceThatCannotHandOverEndsWithAnError) {
    instances.anotherInstanceRuns = true;
    instances.handOverWorks = false;
    const auto result = startUp.Main(environment);
    EXPECT_EQ(result.outcome, StartOutcome::HandedOver);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(instances.handedOver, QList<QByteArray>{"show"});
}

TEST_F(StartUpTest, TheFirstRunPlacesTheViewsSavesTheSettingsAndWelcomesTheUser) {
    settings.SettingsExisted = false;
    settings.StartMinimized = true;
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    const auto names = order();
    const std::vector<std::string> tail(names.end() - 9, names.end());
    const std::vector<std::string> expected = {
        "svc:ShowCurrentView", "SetState",           "svc:ResetWindowPlacement",
        "SetTimerEnabled",     "SetVisible",         "svc:AddTrayIcon",
        "svc:RearmHotKeys",    "svc:FinishFirstRun", "svc:ShowWelcome"};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(mainWindow.log.calls()[names.size() - 8], "SetState(1)");
    startUp.LaterWorkSlice();
    EXPECT_EQ(mainWindow.log.count("svc:AddTrayIcon"), 1);
    EXPECT_EQ(mainWindow.log.count("svc:RearmHotKeys"), 1);
}

// A start of its own, over collaborators of its own.
struct OwnStart {
    OwnStart(CommandInbox& inbox, ovanta::core::YearPlannerPort* planner)
        : startUp{platform.platform(),
                  appState,
                  files,
                  channel,
                  inbox,
                  StartUpWindows{window, window, window, window, window},
                  planner} {
        platform.files.addFolder(QStringLiteral("/home/ann"));
    }
    FakePlatform platform;
    AppState appState;
    FileLayer files{platform.platform(), appState};
    FakeInstanceChannel channel;
    RecordingMainWindowPort window;
    StartUp startUp;
};

TEST_F(StartUpTest, TheWorkAfterTheWindowWaitsUntilTheWindowIsDrawnButNotForever) {
    // Drawn late: nothing runs before.
    mainWindow.mainWindow.exposed = false;
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    EXPECT_TRUE(startUp.LaterWorkSlice());
    EXPECT_EQ(mainWindow.log.count("svc:AddTrayIcon"), 0);
    mainWindow.mainWindow.exposed = true;
    EXPECT_TRUE(startUp.LaterWorkSlice());
    EXPECT_EQ(mainWindow.log.count("svc:AddTrayIcon"), 1);

    // Never drawn (another workspace): the icon and the hot keys still come.
    OwnStart hidden(inbox, nullptr);
    RecordingMainWindowPort& window = hidden.window;
    window.mainWindow.exposed = false;
    hidden.startUp.services().AddTrayIcon = [&] { window.log.add("svc:AddTrayIcon"); };
    hidden.startUp.services().RearmHotKeys = [&] { window.log.add("svc:RearmHotKeys"); };
    ASSERT_EQ(hidden.startUp.Main(environment).outcome, StartOutcome::Running);
    const QDeadlineTimer deadline(5000);
    while (window.log.count("svc:RearmHotKeys") == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_EQ(window.log.count("svc:AddTrayIcon"), 1);
    EXPECT_EQ(window.log.count("svc:RearmHotKeys"), 1);
}

TEST_F(StartUpTest, TheYearPlannerStartsAsTheSettingsSay) {
    struct Case {
        int plannerAtStart;
        std::vector<std::string> calls;
    };
    const Case cases[] = {{0, {"Load(1)"}}, {1, {"Load(0)"}}, {2, {}}};
    for (const Case& c : cases) {
        RecordingYearPlannerPort planner;
        OwnStart own(inbox, &planner);
        StartUp& run = own.startUp;
        run.services().Settings = [&] {
            StartUpSettings values;
            values.PlannerAtStart = c.plannerAtStart;
            return values;
        };
        ASSERT_EQ(run.Main(environment).outcome, StartOutcome::Running);
        EXPECT_EQ(planner.log.calls(), c.calls) << c.plannerAtStart;
    }
}

// A store of this many read-only files needs more than one slice of the sweep.
constexpr int kSweptFiles = StartUp::kAttributeSweepSlice + 50;

// Lets the event loop run the sweep to its end.
bool sweepEndsInTime(const StartUp& startUp) {
    const QDeadlineTimer deadline(5000);
    while (startUp.LaterWorkRunning() && !deadline.hasExpired()) QCoreApplication::processEvents();
    return !startUp.LaterWorkRunning();
}

QString sweptFile(int n) {
    return kClips + QStringLiteral("Group%1/Group.%2").arg(n % 20).arg(n);
}

TEST_F(StartUpTest, ReadOnlyDataFilesAreMadeWritableAfterTheWindowIsShownASliceAtATime) {
    for (int n = 0; n < kSweptFiles; ++n) {
        fake.files.addFile(sweptFile(n), "x");
        fake.files.setReadOnly(sweptFile(n), true);
    }
    const int setBefore = fake.files.callCount(FileOp::SetReadOnly);
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    EXPECT_EQ(mainWindow.log.calls().back(), "SetVisible(true)");
    // Nothing of the sweep before the window is up.
    EXPECT_EQ(fake.files.callCount(FileOp::SetReadOnly), setBefore);
    ASSERT_TRUE(startUp.LaterWorkRunning());
    EXPECT_TRUE(startUp.LaterWorkSlice());  // the notification area's icon
    EXPECT_TRUE(startUp.LaterWorkSlice());  // the hot keys
    EXPECT_EQ(fake.files.callCount(FileOp::SetReadOnly), setBefore);

    const auto readOnlyLeft = [this] {
        int left = 0;
        for (int n = 0; n < kSweptFiles; ++n) left += fake.files.isReadOnly(sweptFile(n)).value ? 1 : 0;
        return left;
    };
    EXPECT_TRUE(startUp.LaterWorkSlice());
    const int afterOne = readOnlyLeft();
    EXPECT_GT(afterOne, 0);
    EXPECT_LT(afterOne, kSweptFiles);
    // The rest from the event loop.
    EXPECT_TRUE(sweepEndsInTime(startUp));
    EXPECT_EQ(readOnlyLeft(), 0);
    EXPECT_EQ(exits, 0);
}

TEST_F(StartUpTest, TheTempFilesOfStoppedWritesAreSweptAfterTheReadOnlyFilesUntilTheSweepSaysItIsOver) {
    for (int n = 0; n < kSweptFiles; ++n) {
        fake.files.addFile(sweptFile(n), "x");
        fake.files.setReadOnly(sweptFile(n), true);
    }
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    EXPECT_EQ(mainWindow.log.count("svc:SweepWriteLeftovers"), 0);
    EXPECT_TRUE(startUp.LaterWorkSlice());  // the notification area's icon
    EXPECT_TRUE(startUp.LaterWorkSlice());  // the hot keys
    EXPECT_TRUE(startUp.LaterWorkSlice());
    // The read-only files still need a slice: the temp files wait.
    EXPECT_EQ(mainWindow.log.count("svc:SweepWriteLeftovers"), 0);
    EXPECT_TRUE(sweepEndsInTime(startUp));
    EXPECT_EQ(mainWindow.log.count("svc:SweepWriteLeftovers"), 3);
    EXPECT_FALSE(startUp.LaterWorkSlice());
    EXPECT_EQ(mainWindow.log.count("svc:SweepWriteLeftovers"), 3);
}

TEST_F(StartUpTest, AFileTheSweepCannotMakeWritableShowsThePermissionsWindowAndEnds) {
    QList<ovanta::core::RefusalKind> refusals;
    layer.hooks().showRefusal = [&](ovanta::core::RefusalKind kind) { refusals.append(kind); };
    const QString stuck = kClips + QStringLiteral("Group3/Group.7");
    fake.files.addFile(stuck, "x");
    fake.files.setReadOnly(stuck, true);
    fake.files.failAlways(FileOp::SetReadOnly, stuck, FileError::AccessDenied);
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_TRUE(sweepEndsInTime(startUp));
    EXPECT_EQ(refusals, QList<ovanta::core::RefusalKind>{ovanta::core::RefusalKind::BadPerms});
    EXPECT_EQ(exits, 1);
}

TEST_F(StartUpTest, AnEmergencyExitDuringAStepEndsTheStartBeforeTheMainWindow) {
    startUp.services().LoadSettings = [this] { layer.TakeEmergencyExit(); };
    const auto result = startUp.Main(environment);
    EXPECT_EQ(result.outcome, StartOutcome::Ended);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(mainWindow.log.count("FormLoad"), 0);
    EXPECT_EQ(mainWindow.log.count("svc:LoadPictureCounter"), 0);
}

TEST_F(StartUpTest, ADataFolderThatCannotBeMadeEndsTheStartBeforeTheInstanceTest) {
    fake.files.failAlways(FileOp::TestWrite, kRoot.chopped(1), FileError::AccessDenied);
    const auto result = startUp.Main(environment);
    EXPECT_EQ(result.outcome, StartOutcome::Ended);
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kFolderFailedMessage});
    EXPECT_TRUE(instances.lockedDataFolder.isEmpty());
    EXPECT_EQ(mainWindow.log.count("FormLoad"), 0);
}

TEST_F(StartUpTest, AMissingDataDirFolderIsReportedAndTheStartGoesOnWithTheDefault) {
    fake.files.addFile(kRoot + QStringLiteral("Data.dir"), ovanta::core::toUtf16Le(u"/media/usb/Clips/"));
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    EXPECT_EQ(state.ClipDataFolder, kClips);
    EXPECT_EQ(fake.messageBox.shown().size(), 1);
    EXPECT_TRUE(fake.files.exists(kRoot + QStringLiteral("Data.dir")));
}

TEST_F(StartUpTest, TheFirstCaptionNamesTheViewAndItsSheet) {
    QByteArray groups(800, '\0');
    for (int sheet = 0; sheet < 20; ++sheet) {
        const QString name = sheet == 2   ? QStringLiteral("Letters")
                             : sheet == 3 ? QStringLiteral(u"\u6587\u5b57")
                                          : QStringLiteral("Sheet %1").arg(sheet + 1);
        groups.replace(sheet * 40, 40, ovanta::core::toUtf16Le(ovanta::core::fitText(name, 20)));
    }
    fake.files.addFile(kClips + QStringLiteral("Groups.dat"), groups);
    int sheet = 2;
    startUp.services().CurrentSheet = [&] { return sheet; };
    startUp.services().CurrentViewName = [] { return QStringLiteral("Work"); };
    startUp.services().TimeDateText = [] { return QStringLiteral("10:00  Fri 1 Mar"); };
    ASSERT_EQ(startUp.Main(environment).outcome, StartOutcome::Running);
    EXPECT_EQ(mainWindow.log.calls()[12], "FormLoad(\"Work (Letters)  -  Ovanta  -  10:00  Fri 1 Mar\")");

    // Shown as stored, as the sheet loader shows it.
    sheet = 3;
    EXPECT_EQ(startUp.ComposeFirstCaption(),
              QStringLiteral(u"Work (\u6587\u5b57)  -  Ovanta  -  10:00  Fri 1 Mar"));
    sheet = ovanta::core::kHistorySheet;
    EXPECT_EQ(startUp.ComposeFirstCaption(),
              QStringLiteral("Work (Windows Clipboard History)  -  Ovanta  -  10:00  Fri 1 Mar"));
    // A short file: the records it holds whole keep their names, the rest are the defaults.
    fake.files.addFile(kClips + QStringLiteral("Groups.dat"), groups.left(799));
    sheet = 2;
    EXPECT_EQ(startUp.ComposeFirstCaption(),
              QStringLiteral("Work (Letters)  -  Ovanta  -  10:00  Fri 1 Mar"));
    sheet = 19;
    EXPECT_EQ(startUp.ComposeFirstCaption(),
              QStringLiteral("Work (Sheet 20)  -  Ovanta  -  10:00  Fri 1 Mar"));
}

TEST(SheetNameFromGroups, TheFirstCaptionNamesTheSheetAsTheLoaderDoes) {
    using ovanta::core::SheetNameFromGroups;
    QStringList names;
    for (int sheet = 0; sheet < 20; ++sheet) names.append(QStringLiteral("Sheet %1").arg(sheet + 1));
    names[0] = QStringLiteral(u"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    const QByteArray groups = ovanta::core::sheetNamesFile(names);
    for (const int sheet : {0, 5, 20, 21, 98, 99, -1, 150}) {
        const int shown = ovanta::core::isShownSheet(sheet) ? sheet : 0;
        EXPECT_EQ(SheetNameFromGroups(groups, sheet), ovanta::core::SheetName(shown, names)) << sheet;
    }
    EXPECT_EQ(SheetNameFromGroups(QByteArray(), 5), QStringLiteral("Sheet 6"));
}

TEST(StartUpLabels, PasteLettersAndCellNumbers) {
    const QStringList letters = ovanta::core::MaskLabelCaptions();
    ASSERT_EQ(letters.size(), 35);
    EXPECT_EQ(letters.first(), QStringLiteral(" A"));
    EXPECT_EQ(letters[25], QStringLiteral(" Z"));
    EXPECT_EQ(letters[26], QStringLiteral(" 1"));
    EXPECT_EQ(letters.last(), QStringLiteral(" 9"));

    const QStringList numbers = ovanta::core::SlotNumberCaptions();
    ASSERT_EQ(numbers.size(), 558);
    EXPECT_EQ(numbers.first(), QStringLiteral("001"));
    EXPECT_EQ(numbers[98], QStringLiteral("099"));
    EXPECT_EQ(numbers.last(), QStringLiteral("558"));

    struct Case {
        int setting;
        ovanta::core::ColorRef color;
        bool bold;
    };
    const Case cases[] = {
        {0, 0x808080, false}, {1, 0xFF0000, false}, {2, 0, false}, {3, 0, true}, {7, 0, false}};
    for (const Case& c : cases) {
        const auto look = ovanta::core::slotNumberLook(c.setting);
        EXPECT_EQ(look.color, c.color) << c.setting;
        EXPECT_EQ(look.bold, c.bold) << c.setting;
    }
}

TEST(InstanceCommandText, RemovesEveryBlankOrSaysShow) {
    struct Case {
        QStringList arguments;
        QByteArray expected;
    };
    const Case cases[] = {
        {{}, "show"},
        {{QStringLiteral(" ")}, "show"},
        {{QStringLiteral("A"), QStringLiteral("12")}, "A12"},
        {{QStringLiteral("C7 u")}, "C7u"},
        {{QStringLiteral("a12x")}, "a12x"},
        {{QStringLiteral(u"\u01411")}, "?1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ovanta::core::InstanceCommandText(c.arguments), c.expected)
            << c.arguments.join('|').toStdString();
    }
}

TEST(CommandInbox, KeepsCommandsInTheirOrderUpToItsBound) {
    CommandInbox inbox;
    QStringList told;
    inbox.onPosted = [&](const QString& command) { told.append(command); };
    EXPECT_EQ(inbox.TakePendingCommand(), std::nullopt);
    inbox.Post(QStringLiteral("show"));
    inbox.Post(QStringLiteral("A12"));
    EXPECT_EQ(told, QStringList({"show", "A12"}));
    EXPECT_EQ(inbox.TakePendingCommand(), QStringLiteral("show"));
    EXPECT_EQ(inbox.TakePendingCommand(), QStringLiteral("A12"));
    EXPECT_FALSE(inbox.HasPendingCommand());

    for (int n = 0; n < CommandInbox::kMaxPending + 3; ++n) inbox.Post(QStringLiteral("A%1").arg(n));
    EXPECT_EQ(inbox.TakePendingCommand(), QStringLiteral("A3"));
}

}  // namespace
