#include "core/session/icons.h"

#include <gtest/gtest.h>

#include "core/session/daily_alarm.h"
#include "core/session/tray_icon.h"
#include "core/store/view_names.h"
#include "core/store/app_state.h"
#include "core/store/cloud_refresh.h"
#include "core/store/cloud_sync.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_graphics_editor_port.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_text_editor_port.h"
#include "doubles/recording_year_planner_port.h"

namespace ovanta::testing {
namespace {

using core::IconsTimer;

core::FixedBytes<2> field(const char* digits) {
    return {digits[0], digits[1]};
}

QDateTime at(int day, int hour, int minute) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

// The alarm window stays until its "Cancel", which switches the alarm off.
class CancellingPlanner : public RecordingYearPlannerPort {
public:
    std::function<void()> onCancel;
    QList<QDateTime> shownAt;
    platform::Clock* clock = nullptr;
    void ShowReminderShow() override {
        shownAt.append(clock->now());
        RecordingYearPlannerPort::ShowReminderShow();
        if (onCancel) onCancel();
    }
};

class IconsTest : public ::testing::Test {
protected:
    IconsTest() {
        settings.Record = core::defaultSettingsRecord();
        state.ClipDataFolder = QStringLiteral("/home/u/Documents/Clips/");
        planner.clock = &fake.clock;
        planner.onCancel = [this] { icons.SetAlarm(std::nullopt); };
        icons.services().SaveSettings = [this] { ++saves; };
        icons.setTrayIcon(&tray);
    }

    FakePlatform fake;
    core::AppState state;
    core::SettingsState settings;
    RecordingMainWindowPort mainWindow;
    CancellingPlanner planner;
    RecordingScriptPort script;
    RecordingPictureBrowserPort browsers;
    RecordingTextEditorPort editor;
    RecordingGraphicsEditorPort graphics;
    core::Icons icons{fake.platform(), state, settings,
                      core::IconsPorts{.mainWindow = mainWindow,
                                       .floatingColumn = mainWindow,
                                       .preview = mainWindow,
                                       .edgeTab = mainWindow,
                                       .screenMarker = mainWindow,
                                       .rebuild = mainWindow,
                                       .yearPlanner = &planner,
                                       .script = &script,
                                       .pictureBrowser = &browsers,
                                       .textEditor = &editor,
                                       .graphicsEditor = &graphics}};
    core::TrayIcon tray{fake.tray, fake.clock, mainWindow, QIcon(), QIcon()};
    int saves = 0;
};

// Each deferred timer does its work once, its interval after it was switched on, and is off again.
struct OneShot {
    IconsTimer timer;
    int interval;
};

void PrintTo(const OneShot& c, std::ostream* out) {
    *out << "timer " << static_cast<int>(c.timer) << ", " << c.interval << " ms";
}

class OneShotTimers : public IconsTest, public ::testing::WithParamInterface<OneShot> {};

TEST_P(OneShotTimers, WorkOnceAfterTheIntervalThenStayOff) {
    const OneShot c = GetParam();
    int runs = 0;
    core::IconsServices& s = icons.services();
    s.PasteClipByIdTimed = [&runs](const QString&) { ++runs; };
    s.AcceptBulkSaveDialog = [&runs] { ++runs; };
    s.EndTemporaryPreview = [&runs] { ++runs; };
    s.RestoreSpellPointer = [&runs] { ++runs; };
    s.FinishHotKeyPaste = [&runs] { ++runs; };
    s.FinalShutdown = [&runs] { ++runs; };
    s.UnloadMainWindow = [&runs] { ++runs; };
    const auto portRuns = [&] {
        return int(script.log.calls().size() + browsers.log.calls().size() + planner.log.count("Show"));
    };

    icons.Enable(c.timer);
    EXPECT_EQ(icons.Interval(c.timer), c.interval);
    fake.clock.advance(c.interval - 1);
    EXPECT_EQ(runs + portRuns(), 0);
    fake.clock.advance(1);
    EXPECT_EQ(runs + portRuns(), 1);
    EXPECT_FALSE(icons.IsEnabled(c.timer));
    fake.clock.advance(10 * c.interval);
    EXPECT_EQ(runs + portRuns(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, OneShotTimers,
    ::testing::Values(OneShot{IconsTimer::TimerPasteClip, 500}, OneShot{IconsTimer::TimerBulkSaveAs, 1000},
                      OneShot{IconsTimer::TimerScript, 200}, OneShot{IconsTimer::TimerEndShow, 3000},
                      OneShot{IconsTimer::TimerSL2, 1000}, OneShot{IconsTimer::TimerYP, 100},
                      OneShot{IconsTimer::TimerSpellPointer, 200}, OneShot{IconsTimer::TimerShutdown, 100},
                      OneShot{IconsTimer::TimerHotKeys, 100}));

TEST_F(IconsTest, AWorkThatWaitsWithEventsFlowingIsNeverEnteredTwice) {
    int depth = 0, deepest = 0, runs = 0;
    icons.services().FinishHotKeyPaste = [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        if (runs == 1) icons.Enable(IconsTimer::TimerHotKeys);  // asked for again while it works
        fake.clock.pauseMs(1000);
        --depth;
    };
    icons.Enable(IconsTimer::TimerHotKeys);
    fake.clock.advance(100);
    EXPECT_EQ(deepest, 1);
    fake.clock.advance(100);
    EXPECT_EQ(runs, 2) << "the request made during the work runs after it";
}

TEST_F(IconsTest, TheFormFillingChainPastesTheFollowUpClipWithoutItsBlanks) {
    QStringList pasted;
    icons.services().PasteClipByIdTimed = [&pasted](const QString& id) { pasted << id; };
    settings.Record.FFFollowUpClip = {'B', '7', ' ', ' '};
    icons.Enable(IconsTimer::TimerPasteClip);
    fake.clock.advance(500);
    EXPECT_EQ(pasted, QStringList{QStringLiteral("B7")});
}

TEST_F(IconsTest, TheBulkSaveIsAnsweredInItsOwnDialogNeverByAKeystroke) {
    int accepted = 0;
    icons.services().AcceptBulkSaveDialog = [&accepted] { ++accepted; };
    icons.Enable(IconsTimer::TimerBulkSaveAs);
    fake.clock.advance(1000);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
}

// The daily alarm.

struct ArmCase {
    const char* hour;
    const char* minute;
    QTime now;
    bool armed;
    bool forTomorrow;
};

void PrintTo(const ArmCase& c, std::ostream* out) {
    *out << c.hour << ":" << c.minute << " at " << c.now.toString().toStdString();
}

class AlarmArming : public ::testing::TestWithParam<ArmCase> {};

TEST_P(AlarmArming, ComparesTheStoredTimeWithTheClock) {
    const ArmCase c = GetParam();
    const QDateTime now(QDate(2024, 3, 1), c.now);
    const auto alarm = core::armStoredAlarm(field(c.hour), field(c.minute), now);
    ASSERT_EQ(alarm.has_value(), c.armed);
    if (alarm) {
        EXPECT_EQ(alarm->AlarmDate.isNull(), !c.forTomorrow);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlarmArming,
                         ::testing::Values(ArmCase{"09", "00", QTime(8, 59), true, false},
                                           ArmCase{"09", "00", QTime(9, 0), true, false},
                                           ArmCase{"09", "00", QTime(9, 1), true, true},
                                           ArmCase{"09", "00", QTime(9, 5), true, true},
                                           ArmCase{"00", "30", QTime(0, 10), true, false},
                                           ArmCase{"23", "59", QTime(0, 0), true, false},
                                           // Blanks around a digit are read as the number.
                                           ArmCase{" 9", "5 ", QTime(9, 4), true, false},
                                           ArmCase{" 9", "5 ", QTime(9, 6), true, true},
                                           // "00" "00" is how the record says "no alarm".
                                           ArmCase{"00", "00", QTime(12, 0), false, false}));

TEST(DailyAlarm, ANewDayArmsAnAlarmSetForTomorrow) {
    core::DailyAlarm alarm{9 * 60, QDate(2024, 3, 1)};
    EXPECT_FALSE(core::alarmDue(alarm, at(1, 9, 30)));
    EXPECT_FALSE(core::alarmDue(alarm, at(1, 23, 59)));
    EXPECT_FALSE(core::alarmDue(alarm, at(2, 0, 0)));
    EXPECT_TRUE(alarm.AlarmDate.isNull());
    EXPECT_FALSE(core::alarmDue(alarm, at(2, 8, 59)));
    EXPECT_TRUE(core::alarmDue(alarm, at(2, 9, 0)));
}

TEST_F(IconsTest, AnAlarmSetForNineThatStartsAtFivePastGoesOffTheNextMorningAtNine) {
    fake.clock.setNow(at(1, 9, 5));
    settings.Record.AlarmHour = field("09");
    settings.Record.AlarmMinute = field("00");
    icons.MainWindowLoaded();
    ASSERT_TRUE(icons.IsEnabled(IconsTimer::TimerAlarm));

    fake.clock.advance(qint64(23) * 3600 * 1000 + 54 * 60 * 1000);  // the next day, 08:59
    EXPECT_TRUE(planner.shownAt.isEmpty());
    fake.clock.advance(60 * 1000);
    ASSERT_EQ(planner.shownAt.size(), 1);
    EXPECT_EQ(planner.shownAt.front().date(), QDate(2024, 3, 2));
    EXPECT_EQ(planner.shownAt.front().time().hour(), 9);
    EXPECT_EQ(planner.shownAt.front().time().minute(), 0);
    EXPECT_FALSE(icons.IsEnabled(IconsTimer::TimerAlarm)) << "the notice's Cancel ends the alarm";
}

TEST_F(IconsTest, AnAlarmJustBeforeMidnightGoesOffThatNight) {
    fake.clock.setNow(at(1, 23, 0));
    settings.Record.AlarmHour = field("23");
    settings.Record.AlarmMinute = field("59");
    icons.MainWindowLoaded();
    fake.clock.advance(59 * 60 * 1000);
    ASSERT_EQ(planner.shownAt.size(), 1);
    EXPECT_EQ(planner.shownAt.front(), at(1, 23, 59));
}

TEST_F(IconsTest, TheAlarmWaitsWhileAViewSwitchIsGoingOn) {
    bool switching = true;
    icons.services().ViewSwitchInProgress = [&switching] { return switching; };
    fake.clock.setNow(at(1, 9, 0));
    icons.SetAlarm(core::DailyAlarm{9 * 60, QDate()});
    fake.clock.advance(2000);
    EXPECT_TRUE(planner.shownAt.isEmpty());
    switching = false;
    fake.clock.advance(500);
    EXPECT_EQ(planner.shownAt.size(), 1);
}

TEST_F(IconsTest, TheAlarmCheckSleepsUntilTheAlarmIsNear) {
    int checks = 0;
    icons.services().ViewSwitchInProgress = [&checks] { return ++checks, false; };
    fake.clock.setNow(at(1, 9, 5));
    icons.SetAlarm(core::DailyAlarm{9 * 60, QDate(2024, 3, 1)});
    fake.clock.advance(3600 * 1000);
    EXPECT_LE(checks, 61) << "about once a minute, not twice a second";

    // A new time wakes the check at once.
    icons.SetAlarm(core::DailyAlarm{10 * 60 + 5, QDate()});
    fake.clock.advance(500);
    EXPECT_EQ(planner.shownAt.size(), 1);
}

// The notice's own wait runs the program's timers: the check stays on for the minute the notice
// stays open (its ticks find the check busy), and only one notice opens; after its "Cancel"
// nothing rings again, that day or the next.
TEST_F(IconsTest, OneNoticePerFiringWhileTheCheckTicksAndNoneTheNextDayAfterCancel) {
    bool checkRanInside = false;
    planner.onCancel = [this, &checkRanInside] {
        fake.clock.pauseMs(60 * 1000);
        checkRanInside = icons.IsEnabled(IconsTimer::TimerAlarm);
        icons.SetAlarm(std::nullopt);
    };
    fake.clock.setNow(at(1, 8, 59));
    icons.SetAlarm(core::DailyAlarm{9 * 60, QDate()});
    fake.clock.advance(61 * 1000);
    ASSERT_EQ(planner.shownAt.size(), 1);
    EXPECT_EQ(planner.shownAt.front(), at(1, 9, 0));
    EXPECT_TRUE(checkRanInside) << "the check stopped while the notice was open";
    EXPECT_FALSE(icons.IsEnabled(IconsTimer::TimerAlarm));

    fake.clock.advance(qint64(48) * 3600 * 1000);
    EXPECT_EQ(planner.shownAt.size(), 1) << "the alarm rang again after its Cancel";
}

// A notice that could not be shown (it returned with the alarm still set) is tried again at the
// next tick: a few times a second, never in a loop.
TEST_F(IconsTest, ANoticeThatCouldNotShowIsTriedAgainAtTheNextTickOnly) {
    planner.onCancel = nullptr;
    fake.clock.setNow(at(1, 9, 0));
    icons.SetAlarm(core::DailyAlarm{9 * 60, QDate()});
    fake.clock.advance(2000);
    EXPECT_GE(planner.shownAt.size(), 2);
    EXPECT_LE(planner.shownAt.size(), 5);
    icons.SetAlarm(std::nullopt);
}

// Clearing the clipboard after idle minutes.

class ClipClear : public IconsTest {
protected:
    void copySomething() {
        fake.clipboard.otherProgramSets(
            {{platform::clipboard_format::UnicodeText, QByteArray("x\0\0\0", 4)}});
    }
};

TEST_F(ClipClear, ClearsOnceTheUserIsAwayLongerThanTheSetMinutesAndKeepsClearing) {
    settings.Record.ClipboardClearMinutes = 2;
    copySomething();
    icons.MainWindowLoaded();
    fake.idleTime.setIdleMs(120000);
    fake.clock.advance(3000);
    EXPECT_FALSE(fake.clipboard.contents().isEmpty()) << "two minutes exactly is not more than two minutes";

    fake.idleTime.setIdleMs(120001);
    fake.clock.advance(300);
    EXPECT_TRUE(fake.clipboard.contents().isEmpty());

    // While the user stays away, whatever appears is cleared at the next tick.
    copySomething();
    fake.clock.advance(300);
    EXPECT_TRUE(fake.clipboard.contents().isEmpty());
    EXPECT_TRUE(icons.IsEnabled(IconsTimer::TimerClipClear));

    // Back at the keyboard: the clipboard stays.
    fake.idleTime.setIdleMs(0);
    copySomething();
    fake.clock.advance(3000);
    EXPECT_FALSE(fake.clipboard.contents().isEmpty());
}

TEST_F(ClipClear, WhileTheUserWorksTheCheckSleepsUntilTheMinutesCanHavePassed) {
    settings.Record.ClipboardClearMinutes = 2;
    copySomething();
    icons.MainWindowLoaded();
    fake.idleTime.setIdleMs(20000);
    fake.clock.advance(300);
    // Away from now on: the earliest the two minutes can be over is 100 s after that look.
    fake.idleTime.setIdleMs(200000);
    fake.clock.advance(100000);
    EXPECT_FALSE(fake.clipboard.contents().isEmpty());
    fake.clock.advance(1);
    EXPECT_TRUE(fake.clipboard.contents().isEmpty());
}

TEST_F(ClipClear, ABusyClipboardIsClearedOnTheSecondTry) {
    settings.Record.ClipboardClearMinutes = 1;
    copySomething();
    icons.MainWindowLoaded();
    fake.idleTime.setIdleMs(60001);
    fake.clipboard.setBusyFor(1);
    fake.clock.advance(300);
    EXPECT_TRUE(fake.clipboard.contents().isEmpty());
}

TEST_F(ClipClear, WithoutTheIdleTimeTheOptionIsSwitchedOffAndSaved) {
    settings.Record.ClipboardClearMinutes = 3;
    icons.MainWindowLoaded();
    fake.idleTime.setIdleMs(std::nullopt);
    fake.clock.advance(300);
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{core::kIdleTimeUnavailableMessage});
    EXPECT_EQ(settings.Record.ClipboardClearMinutes, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(icons.IsEnabled(IconsTimer::TimerClipClear));
}

TEST_F(ClipClear, IsNotSwitchedOnWhenNoTimeIsSet) {
    icons.MainWindowLoaded();
    EXPECT_FALSE(icons.IsEnabled(IconsTimer::TimerClipClear));
}

// Rebuilding all windows.

TEST_F(IconsTest, TheRebuildTakesTheWindowsDownInOrderAndBuildsThemAgain) {
    tray.Add();
    std::vector<std::string> order;
    icons.services().UnloadTips = [&order] { order.push_back("Tips"); };
    icons.services().UnloadMainWindow = [&order, this] {
        order.push_back(icons.Rebuilding() ? "Edit" : "Edit outside the rebuild");
    };
    icons.Enable(IconsTimer::TimerRebuild);
    fake.clock.advance(100);
    EXPECT_FALSE(fake.tray.visible()) << "the tray icon comes back when the rebuild notice closes";
    EXPECT_EQ(order, (std::vector<std::string>{"Tips", "Edit"}));
    EXPECT_EQ(mainWindow.log.calls(),
              (std::vector<std::string>{"SetVisible(false)", "UnloadMarkerForm()", "CloseFloatingColumn()",
                                        "UnloadPreview()", "UnloadEdgeForm()", "RebuildWindows()"}));
    EXPECT_EQ(planner.log.calls(), (std::vector<std::string>{"UnloadPreview()", "Unload()"}));
    EXPECT_EQ(browsers.log.calls(), (std::vector<std::string>{"Unload(0)", "Unload(1)"}));
    EXPECT_EQ(graphics.log.calls(), (std::vector<std::string>{"ShowResizingForm()"}));
    EXPECT_FALSE(icons.Rebuilding()) << "over once the windows are built again";
}

TEST_F(IconsTest, ARebuildThatAnEditorStopsGivesBackTheWindowTheTrayIconAndCapture) {
    tray.Add();
    mainWindow.enabledTimers.insert(core::MainWindowTimer::ClipboardWatch);
    editor.editorOpen = true;
    editor.editorClosesOnUnload = false;
    icons.Enable(IconsTimer::TimerRebuild);
    fake.clock.advance(100);
    EXPECT_TRUE(mainWindow.mainWindow.visible);
    EXPECT_TRUE(fake.tray.visible());
    EXPECT_TRUE(mainWindow.enabledTimers.contains(core::MainWindowTimer::ClipboardWatch));
    EXPECT_FALSE(icons.Rebuilding());
    EXPECT_EQ(mainWindow.log.count("RebuildWindows"), 0);
    EXPECT_TRUE(graphics.log.calls().empty());
}

// The cloud refresh's timer.

TEST_F(IconsTest, TheCloudRefreshRunsASecondAfterItIsSwitchedOnThenEveryFiveSeconds) {
    core::FileLayer layer(fake.platform(), state);
    core::CloudSync sync(fake.processes, state, settings);
    core::CloudRefresh refresh(fake.files, layer, state, sync, mainWindow, nullptr);
    int reloads = 0;
    refresh.services().LoadSheet = [&reloads] { ++reloads; };
    icons.setCloudRefresh(&refresh);

    icons.StartCloudRefreshTimer();
    fake.clock.advance(5000);
    EXPECT_EQ(reloads, 0) << "no cloud folder: nothing is done";
    EXPECT_FALSE(icons.IsEnabled(IconsTimer::TimerOneDrive)) << "nor ticks for nothing: the tick starts it again";

    state.ClipDataFolder = QStringLiteral("/home/u/OneDrive/Clips/");
    icons.StartCloudRefreshTimer();
    fake.clock.advance(999);
    EXPECT_EQ(reloads, 0);
    fake.clock.advance(1);
    EXPECT_EQ(reloads, 1);
    fake.clock.advance(4999);
    EXPECT_EQ(reloads, 1);
    fake.clock.advance(1);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(icons.Interval(IconsTimer::TimerOneDrive), core::kCloudRefreshIntervalMs);

    icons.Disable(IconsTimer::TimerOneDrive);
    fake.clock.advance(20000);
    EXPECT_EQ(reloads, 2);
}

// The tray icon.

struct TrayState {
    int mode;
    core::TrayPicture picture;
    const char* tip;
};

void PrintTo(const TrayState& c, std::ostream* out) {
    *out << "mode " << c.mode;
}

class TrayStates : public ::testing::TestWithParam<TrayState> {};

TEST_P(TrayStates, ShowTheCaptureModeInPictureAndTip) {
    const TrayState c = GetParam();
    core::TrayIconData data;
    core::FillTrayIconData(data, c.mode, QStringLiteral("Ovanta"));
    EXPECT_EQ(data.picture, c.picture);
    EXPECT_EQ(data.tip, QString::fromUtf8(c.tip));
}

INSTANTIATE_TEST_SUITE_P(Modes, TrayStates,
                         ::testing::Values(TrayState{0, core::TrayPicture::Grey, "Ovanta Copying Off"},
                                           TrayState{1, core::TrayPicture::Program, "Ovanta"},
                                           TrayState{2, core::TrayPicture::Grey, "Ovanta text only!"},
                                           TrayState{3, core::TrayPicture::Grey, "Ovanta graphics only!"}));

TEST(TrayIconData, AnUnknownModeLeavesTheIconAsItIs) {
    core::TrayIconData data;
    core::FillTrayIconData(data, 2, QStringLiteral("Ovanta"));
    core::FillTrayIconData(data, 7, QStringLiteral("Ovanta"));
    EXPECT_EQ(data, (core::TrayIconData{core::TrayPicture::Grey, QStringLiteral("Ovanta text only!")}));
}

TEST_F(IconsTest, TheTrayShowsTheModeAndChangesWithIt) {
    const QIcon program = QIcon(QPixmap(16, 16));
    QPixmap greyPicture(16, 16);
    greyPicture.fill(Qt::gray);
    const QIcon grey(greyPicture);
    core::TrayIcon icon(fake.tray, fake.clock, mainWindow, program, grey);
    icon.FillTrayIconData(2, QStringLiteral("Ovanta"));
    icon.Add();
    EXPECT_TRUE(fake.tray.visible());
    EXPECT_EQ(fake.tray.toolTip(), QStringLiteral("Ovanta text only!"));
    EXPECT_EQ(fake.tray.icon().cacheKey(), grey.cacheKey());

    icon.FillTrayIconData(1, QStringLiteral("Ovanta"));
    icon.Modify();
    EXPECT_EQ(fake.tray.toolTip(), QStringLiteral("Ovanta"));
    EXPECT_EQ(fake.tray.icon().cacheKey(), program.cacheKey());

    icon.Delete();
    EXPECT_FALSE(fake.tray.visible());
}

TEST_F(IconsTest, WithoutANotificationAreaTheProgramRunsWithoutItsIcon) {
    fake.tray.setAvailable(false);
    tray.Add();
    EXPECT_FALSE(tray.isShown());
    EXPECT_FALSE(fake.tray.visible());
    tray.Delete();
    fake.tray.leftClick();
    EXPECT_TRUE(mainWindow.log.calls().empty());
}

TEST_F(IconsTest, ALeftClickHidesTheWindowInFrontAndShowsItAgain) {
    tray.Add();
    fake.tray.leftClick();
    EXPECT_EQ(mainWindow.mainWindow.state, core::WindowState::Minimized);
    fake.tray.leftClick();
    EXPECT_EQ(mainWindow.mainWindow.state, core::WindowState::Minimized) << "a double click is one click";
    fake.clock.advance(core::TrayIcon::kClickGuardMs);
    fake.tray.leftClick();
    EXPECT_EQ(mainWindow.mainWindow.state, core::WindowState::Normal);
    EXPECT_TRUE(mainWindow.mainWindow.visible);
    EXPECT_EQ(mainWindow.log.count("Activate"), 1);
}

TEST_F(IconsTest, ARightClickOpensTheMenuOfViewsResetsCaptureAndExit) {
    tray.Add();
    QPoint shownAt;
    QList<core::TrayMenuItem> shown;
    tray.handlers().ViewNames = [] {
        return QStringList{QStringLiteral("Work"), QString(), QStringLiteral("Mail")};
    };
    tray.handlers().CaptureOn = [] { return false; };
    tray.handlers().ShowMenu = [&](QPoint point, const QList<core::TrayMenuItem>& items) {
        shownAt = point;
        shown = items;
    };
    fake.tray.rightClick(QPoint(700, 580));
    EXPECT_EQ(shownAt, QPoint(700, 580));
    QStringList texts;
    for (const core::TrayMenuItem& item : shown) texts << (item.separatorBefore ? "-" : "") + item.text;
    EXPECT_EQ(texts, (QStringList{"Work", "View 2", "Mail", "View 4", "View 5", "View 6", "View 7", "View 8",
                                  "-Reset Current View Position", "Reset All View Positions",
                                  "Reset Text Editor Position", "Reset Year Planner Position",
                                  "-Turn Capturing On", "Exit"}));
}

TEST_F(IconsTest, TheMenuNamesTheViewsOfViewNamesDatAndClosesTheJumpBoxFirst) {
    tray.Add();
    QByteArray file = core::defaultViewNamesFile();
    const QByteArray third = QByteArray("View 3: Letters").leftJustified(core::kViewNameRecordSize, ' ');
    file.replace(2 * core::kViewNameRecordSize, core::kViewNameRecordSize, third);
    const QStringList names = core::viewNamesFromFile(file);
    std::vector<std::string> order;
    QList<core::TrayMenuItem> shown;
    tray.handlers().ViewNames = [&names] { return names.mid(0, 8); };
    tray.handlers().CaptureOn = [] { return true; };
    tray.handlers().ClearJumpBox = [&order] { order.push_back("ClearJumpBox"); };
    tray.handlers().ShowMenu = [&](QPoint, const QList<core::TrayMenuItem>& items) {
        order.push_back("ShowMenu");
        shown = items;
    };
    fake.tray.rightClick(QPoint(10, 10));
    EXPECT_EQ(order, (std::vector<std::string>{"ClearJumpBox", "ShowMenu"}));
    ASSERT_GE(shown.size(), 8);
    EXPECT_EQ(shown[0].text, "View 1: Unnamed");
    EXPECT_EQ(shown[2].text, "View 3: Letters");
    EXPECT_EQ(shown[2].view, 2);
    EXPECT_EQ(shown.back().text, "Exit");
    EXPECT_EQ(shown[shown.size() - 2].text, "Turn Capturing Off");
}

TEST_F(IconsTest, AModalWindowTakesTheTrayClickItself) {
    tray.Add();
    int forward = 0;
    tray.handlers().BringModalWindowForward = [&forward] { return ++forward > 0; };
    fake.tray.leftClick();
    EXPECT_EQ(forward, 1);
    EXPECT_TRUE(mainWindow.log.calls().empty());
}

TEST_F(IconsTest, TheMenuCommandsReachTheirWindows) {
    int exits = 0, saved = 0;
    core::TrayCommandTargets targets{.mainWindow = mainWindow,
                                     .menuCommands = mainWindow,
                                     .textEditor = &editor,
                                     .yearPlanner = &planner,
                                     .settings = settings,
                                     .state = state,
                                     .SaveSettings = [&saved] { ++saved; },
                                     .Exit = [&exits] { ++exits; }};
    const auto items = core::trayMenuItems({}, true);
    for (const core::TrayMenuItem& item : items) core::RunTrayCommand(item, targets);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(mainWindow.log.count("MenuViewChangeView"), 8);
    EXPECT_EQ(mainWindow.log.count("MnuShowClick"), 2);
    EXPECT_EQ(mainWindow.log.count("MenuCopyCopyWhat"), 1);
    EXPECT_EQ(mainWindow.log.calls().back(), "MenuCopyCopyWhat(0)");
    EXPECT_EQ(planner.log.calls(), (std::vector<std::string>{"Unload()", "Load(0)"}));

    settings.Record.CaptureMode = 0;
    core::RunTrayCommand({QString(), core::TrayCommand::TurnCapturing}, targets);
    EXPECT_EQ(mainWindow.log.calls().back(), "MenuCopyCopyWhat(5)");
}

}  // namespace
}  // namespace ovanta::testing
