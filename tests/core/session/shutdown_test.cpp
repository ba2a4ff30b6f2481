/*
 * Sends close requests to a core::ShutdownRoad and judges it by one shared list of strings, t,
 * into which the doubles and the service lambdas write their steps. An accepted request does its
 * saving and hiding at once, then leaves the final shutdown to a timer, so a test has to advance
 * the fake clock by 100 ms to see the end. The tests compare the whole list or count single
 * entries, which shows steps that are missing, doubled or out of order. One parameterized suite
 * follows the ways out from request to process end; another tries the rows of the close question.
 * The remaining tests cover a failing delete, a cloud refresh under way, a repeated request and an
 * event loop that ends early.
 */
#include "core/session/shutdown.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/session/icons.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_menus_options_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "doubles/recording_protection_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_text_editor_port.h"
#include "doubles/recording_year_planner_port.h"

namespace ovanta::testing {
namespace {

using core::CloseOutcome;
using core::CloseReason;
using Timeline = std::vector<std::string>;

// The head is taken by value, so shared lists such as kSavingUnload can be extended here without
// being changed for the next case.
Timeline concat(Timeline head, const Timeline& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The doubles below write the steps that matter for the order into one timeline.

class TimelineMainWindow : public RecordingMainWindowPort {
public:
    // The double keeps only a reference, so the timeline has to be built before it and outlive it.
    // The fixture's member order takes care of that.
    explicit TimelineMainWindow(Timeline& t) : t_(t) {}
    void UnloadMarkerForm() override { t_.push_back("MarkerForm"); }
    void CloseFloatingColumn() override { t_.push_back("List"); }
    void UnloadPreview() override { t_.push_back("Viewer"); }
    // The entry is written first, then the base class gets the call too, so its own recording goes
    // on working.
    void SetVisible(bool visible) override {
        t_.push_back(visible ? "Edit.Show" : "Edit.Hide");
        RecordingMainWindowPort::SetVisible(visible);
    }
    void SetState(core::WindowState state) override {
        // Only minimising is a step of interest. Other states reach the base class without an
        // entry, so they cannot upset an exact comparison of the list.
        if (state == core::WindowState::Minimized) t_.push_back("Edit.Minimize");
        RecordingMainWindowPort::SetState(state);
    }

private:
    Timeline& t_;
};

class TimelineYearPlanner : public RecordingYearPlannerPort {
public:
    explicit TimelineYearPlanner(Timeline& t) : t_(t) {}
    void Unload() override { t_.push_back("YP"); }
    void UnloadPreview() override { t_.push_back("ViewerYP"); }

private:
    Timeline& t_;
};

class TimelineProtection : public RecordingProtectionPort {
public:
    explicit TimelineProtection(Timeline& t) : t_(t) {}
    void UnloadLogon() override { t_.push_back("NewLogon"); }
    void UnloadCloudOptions() override { t_.push_back("OD_settings"); }

private:
    Timeline& t_;
};

class TimelineMenus : public RecordingMenusOptionsPort {
public:
    explicit TimelineMenus(Timeline& t) : t_(t) {}
    void UnloadMenuWindow(core::MenuWindow window) override {
        // The unload of another kind of menu window leaves no entry, so the expected list needs
        // just "DummyMenu" for the menus.
        if (window == core::MenuWindow::DummyMenu) t_.push_back("DummyMenu");
    }

private:
    Timeline& t_;
};

class TimelineTray : public FakeTray {
public:
    explicit TimelineTray(Timeline& t) : t_(t) {}
    void setVisible(bool visible) override {
        // Only hiding counts as "TrayIcon.Delete". Showing the icon, which belongs to the set-up,
        // leaves the list alone.
        if (!visible) t_.push_back("TrayIcon.Delete");
        FakeTray::setVisible(visible);
    }

private:
    Timeline& t_;
};

class TimelineFiles : public FakeFileSystem {
public:
    explicit TimelineFiles(Timeline& t) : t_(t) {}
    FileError removeFile(const QString& path) override {
        // The delete runs first and is written down only when it succeeded, so a "Delete" entry
        // means the file is really gone from the fake disk. The name keeps the last two parts of
        // the path: ".../CopySheet/L3/Group.0" becomes "Delete L3/Group.0".
        const FileError e = FakeFileSystem::removeFile(path);
        if (e == FileError::None)
            t_.push_back(("Delete " + path.section(QLatin1Char('/'), -2)).toStdString());
        return e;
    }
    FileError removeFolder(const QString& path) override {
        // As with files, only a success is written. The name is what follows the last slash, so a
        // path with a closing slash would give an empty name; "RemoveFolder Ovanta_Temp_Files"
        // matches only when the folder comes without it, although kTemp has one.
        const FileError e = FakeFileSystem::removeFolder(path);
        if (e == FileError::None)
            t_.push_back(("RemoveFolder " + path.section(QLatin1Char('/'), -1)).toStdString());
        return e;
    }

private:
    Timeline& t_;
};

class TimelineProcesses : public FakeProcessControl {
public:
    explicit TimelineProcesses(Timeline& t) : t_(t) {}
    bool resume(platform::ProcessId pid) override {
        // Written before the result is known: the entry says that a resume was asked for, not that
        // it worked. EveryExit therefore also checks isSuspended().
        t_.push_back("CloudClient.Resume");
        return FakeProcessControl::resume(pid);
    }

private:
    Timeline& t_;
};

// The folder constants end in a slash because file names are appended to them directly.
const QString kData = QStringLiteral("/home/u/.local/share/Nimbal Software/Tolvane_Data/");
const QString kClipData = QStringLiteral("/home/u/OneDrive/Clips Data/");
const QString kTemp = QStringLiteral("/run/user/1000/Ovanta_Temp_Files/");

class ShutdownTest : public ::testing::Test {
protected:
    // Gives the state of a started program with something to clean up: files in both copy folders,
    // one in the temp folder, and one in the clip folder that has to survive. The members are
    // already built when this body runs, so the lambdas may capture this and use them later.
    ShutdownTest() {
        state.DataFolder = kData;
        state.ClipDataFolder = kClipData;
        state.TempFolder = kTemp;
        state.StartupDone = true;
        settings.Record = core::defaultSettingsRecord();
        files.addFile(kData + QStringLiteral("CopySheet/Group.3"), "a");
        // A file one level deeper shows that the shutdown also empties subfolders: "Delete
        // L3/Group.0" has to come before "RemoveFolder L3". CopySheet itself stays, so the
        // expected list has no removal for it.
        files.addFile(kData + QStringLiteral("CopySheet/L3/Group.0"), "carried");
        files.addFile(kData + QStringLiteral("CopyColumn/Group.0"), "b");
        files.addFile(kTemp + QStringLiteral("temp.img"), "c");
        files.addFile(kClipData + QStringLiteral("Groups.dat"), "keep");

        // The layer is built before the cloud and the road, so it cannot get them in its
        // constructor. These hooks tie them together afterwards.
        layer.hooks().resumeCloudSync = [this] { cloud.LetRunWhileWaiting(); };
        layer.hooks().pauseCloudSync = [this] { cloud.HoldAgainAfterWait(); };
        // This leads from the file layer back into the road, so a request may arrive while the
        // road is already under way. The road has to take that without starting over.
        layer.hooks().emergencyExit = [this] { road.RequestClose(CloseReason::Emergency); };
        // The icons call the last part of the road through this service. Without it nothing here
        // would lead from their timer to endProgram().
        icons.services().FinalShutdown = [this] { road.endProgram(); };
        // The icon is up before a test begins, so a refused or cancelled close can be recognised
        // by trayDouble.visible() still being true.
        tray.Add();
        road.setTrayIcon(&tray);

        core::ShutdownServices& s = road.services();
        // The entry is written whatever the answer is, so "ShutdownForm" proves that the question
        // was shown, not that the user agreed.
        s.AskShutdown = [this] {
            t.push_back("ShutdownForm");
            return answerShutDown;
        };
        s.ActivateTextEditor = [this] { t.push_back("EditClip.Activate"); };
        s.ClearClipboardSlots = [this] { t.push_back("ClearClipboardSlots"); };
        s.SaveViewIfUnsettled = [this] { t.push_back("SaveView"); };
        // The window is reported as open, so its unload, "CopyIntoSetupForm", belongs to the
        // expected final shutdown.
        s.CopyIntoSetupOpen = [] { return true; };
        s.UnloadCopyIntoSetup = [this] { t.push_back("CopyIntoSetupForm"); };
        s.UnhookWheel = [this] { t.push_back("UnhookEditWheel"); };
        s.UnhookKeyboard = [this] { t.push_back("UnhookKeyboard"); };
        s.UnloadTaskbarWindow = [this] { t.push_back("Dummy"); };
        s.UnloadTips = [this] { t.push_back("Tips"); };
        s.UnloadGatherWindow = [this] { t.push_back("Gather2Form"); };
        s.UnloadMainWindow = [this] { t.push_back("Edit"); };
        // Only writes the exit code down. Control comes back to the road, which lets the test look
        // at the state after the end.
        s.EndProcess = [this](int code) { t.push_back("End " + std::to_string(code)); };
        protection.logonOpen = true;
    }

    // The client is stopped, as while the program writes into the cloud folder.
    void stopClient() {
        // The process has to exist before the pause, or there would be nothing to stop and later
        // nothing to resume.
        processes.addProcess(QStringLiteral("onedrive"));
        cloud.PauseCloudSync();
    }

    // The order of the members matters from here on: the timeline comes before the doubles that
    // refer to it, the doubles before the platform that takes their addresses, and the road last,
    // since it is given nearly all the others. Destruction runs the other way round.
    Timeline t;
    FakePlatform fake;
    TimelineFiles files{t};
    TimelineProcesses processes{t};
    TimelineTray trayDouble{t};
    // Files, processes and tray are replaced by the timeline doubles. The tests reach the clock,
    // the message box and the sound through fake.
    platform::Platform platform =
        fake.platformWith({.files = &files, .processes = &processes, .tray = &trayDouble});
    core::AppState state;
    core::SettingsState settings;
    TimelineMainWindow mainWindow{t};
    TimelineYearPlanner yearPlanner{t};
    TimelineProtection protection{t};
    TimelineMenus menus{t};
    RecordingScriptPort script;
    RecordingPictureBrowserPort browsers;
    RecordingTextEditorPort editor;
    core::FileLayer layer{platform, state};
    // The cloud gets the same process double as the platform, so a pause made here is seen by
    // whoever asks that double.
    core::CloudSync cloud{processes, state, settings};
    // One window double serves several ports at once, so their steps end up in the same list and
    // their order can be compared.
    core::Icons icons{platform, state, settings,
                      core::IconsPorts{.mainWindow = mainWindow,
                                       .floatingColumn = mainWindow,
                                       .preview = mainWindow,
                                       .edgeTab = mainWindow,
                                       .screenMarker = mainWindow,
                                       .rebuild = mainWindow}};
    core::TrayIcon tray{trayDouble, fake.clock, mainWindow, QIcon(), QIcon()};
    core::ShutdownRoad road{platform,
                            state,
                            settings,
                            layer,
                            icons,
                            cloud,
                            core::ShutdownPorts{.mainWindow = mainWindow,
                                                .floatingColumn = mainWindow,
                                                .preview = mainWindow,
                                                .screenMarker = mainWindow,
                                                .yearPlanner = &yearPlanner,
                                                .script = &script,
                                                .pictureBrowser = &browsers,
                                                .textEditor = &editor,
                                                .protection = &protection,
                                                .menusOptions = &menus}};
    // The user agrees unless a test says otherwise. Setting it to false turns an asked close into
    // CloseOutcome::Cancelled.
    bool answerShutDown = true;
};

// The final shutdown, in its fixed order, after the main window's unload. After an emergency
// exit nothing on disk changes any more, the temp files included.
Timeline finalShutdown(int exitCode, bool emergency = false) {
    // The disk is cleaned before a window is unloaded. The copy folders are only emptied, while
    // the temp folder goes together with its content, hence the last entry.
    Timeline files = {"Delete CopySheet/Group.3",
                      "Delete L3/Group.0",
                      "RemoveFolder L3",
                      "Delete CopyColumn/Group.0",
                      "Delete Ovanta_Temp_Files/temp.img",
                      "RemoveFolder Ovanta_Temp_Files"};
    if (emergency) files.clear();
    // The main window, "Edit", is unloaded after the other windows, then the cloud client may run
    // again, and the process end closes the list. The resume entry supposes that the client was
    // stopped before; a test that did not call stopClient() has to take it out.
    return concat(
        files, {"CopyIntoSetupForm", "TrayIcon.Delete", "UnhookEditWheel", "UnhookKeyboard", "MarkerForm",
                "Dummy", "DummyMenu", "Tips", "List", "YP", "Viewer", "ViewerYP", "Gather2Form", "NewLogon",
                "OD_settings", "Edit", "CloudClient.Resume", "End " + std::to_string(exitCode)});
}

struct ExitCase {
    const char* name;
    CloseReason reason;
    bool scriptRunning;  // refuses the exits a user asks for, never the others
    Timeline before;     // what the close question and the main window's unload do
    // 0 for an ordinary end, 1 for an emergency exit.
    int exitCode;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of the raw bytes of the struct. It has to stay in the namespace of ExitCase.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class EveryExit : public ShutdownTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(EveryExit, TakesTheOneRoadInItsFixedOrder) {
    const ExitCase& c = GetParam();
    // -1 switches the option on, which puts "ClearClipboardSlots" into kSavingUnload. With the
    // default settings that step is missing, as the FinishNow test shows.
    settings.Record.ClearClipsOnShutdown = -1;
    script.scriptRunning = c.scriptRunning;
    stopClient();
    // The flag is set before the request, so the road finds both the reason and the state of an
    // emergency when it decides.
    if (c.reason == CloseReason::Emergency) state.EmergencyExit = true;

    // The request returns as soon as the saving and hiding are done; the list then holds the
    // "before" steps and nothing of the final shutdown.
    EXPECT_EQ(road.RequestClose(c.reason), CloseOutcome::Closing);
    EXPECT_EQ(t, c.before);
    // 99 ms is one short of the delay, so nothing may be added yet. The one millisecond further
    // down makes it 100 and the rest runs.
    fake.clock.advance(99);
    EXPECT_EQ(t, c.before) << "the final shutdown waits for its timer";
    fake.clock.advance(1);

    const bool emergency = c.reason == CloseReason::Emergency;
    // The full list is compared, so an extra step, a missing one or two that changed places fail
    // the test.
    EXPECT_EQ(t, concat(c.before, finalShutdown(c.exitCode, emergency)));
    EXPECT_EQ(state.DialogResult, core::dialog_result::kFinalShutdown);
    EXPECT_FALSE(trayDouble.visible());
    // A client that stayed suspended would outlive the program in that state. front() has an
    // element because stopClient() added the process.
    EXPECT_FALSE(processes.isSuspended(processes.findProcesses(QStringLiteral("onedrive")).front()));
    // The temp folder is gone after an ordinary exit and still there after an emergency, when the
    // disk is left as it is.
    EXPECT_EQ(files.hasFolder(kTemp), emergency);
    EXPECT_EQ(files.contents(kClipData + QStringLiteral("Groups.dat")), QByteArray("keep"));
    EXPECT_TRUE(road.finished());
    // A timer still active here could fire into a program that is already taken down.
    EXPECT_EQ(fake.clock.activeTimerCount(), 0);
}

// What an ordinary exit does before the timer. "Dummy" stands here and again in finalShutdown(),
// so a complete list contains it twice.
const Timeline kSavingUnload = {"Dummy", "ClearClipboardSlots", "SaveView", "Edit.Hide"};

// Only the caption button shows the window and asks first, so its two extra steps precede the
// common ones. The cases with a running script are the exits it may not hold up. The emergency
// exit leaves out both the slots and the view and ends with 1. The case names become part of the
// test names, so they have to be plain identifiers.
INSTANTIATE_TEST_SUITE_P(
    Exits, EveryExit,
    ::testing::Values(ExitCase{"CaptionButton", CloseReason::CloseBox, false,
                               concat({"Edit.Show", "ShutdownForm"}, kSavingUnload), 0},
                      ExitCase{"TrayExit", CloseReason::Confirmed, false, kSavingUnload, 0},
                      ExitCase{"SessionEnd", CloseReason::SessionEnd, true, kSavingUnload, 0},
                      ExitCase{"Sigterm", CloseReason::Terminated, true, kSavingUnload, 0},
                      // After a data file failed nothing is saved any more.
                      ExitCase{"EmergencyExit", CloseReason::Emergency, true, {"Dummy", "Edit.Hide"}, 1}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// A settings file of 1,004 bytes of 0xFF reads, field by field, "Clear Clips on Shutdown" on.
// Loaded as the start loads it, it gives the defaults, and the shutdown keeps the slots.
TEST_F(ShutdownTest, AProgramStartedOnAnAllFFSettingsFileKeepsTheSlotsAtShutdown) {
    // Checks the premise: bytes of 0xFF read as a signed number give -1, the value that switches
    // the option on. Taken as they are, these settings would clear the slots.
    ASSERT_EQ(core::readSettingsRecord(QByteArray(1004, '\xFF')).ClearClipsOnShutdown, -1);
    // A disk of its own, so the damaged file is seen by LoadSettings alone and the fixture's files
    // stay as they were.
    FakeFileSystem disk;
    disk.addFolder(kData);
    disk.addFile(kData + QLatin1String(core::kSettingsFileName), QByteArray(1004, '\xFF'));
    bool damaged = false;
    // Damage is no file error: the call returns None, reports through the flag and leaves usable
    // defaults in settings.
    ASSERT_EQ(core::LoadSettings(disk, kData, settings, &damaged), platform::FileError::None);
    EXPECT_TRUE(damaged);

    EXPECT_EQ(road.RequestClose(CloseReason::Terminated), CloseOutcome::Closing);
    fake.clock.advance(100);
    EXPECT_TRUE(road.finished());
    EXPECT_EQ(std::count(t.begin(), t.end(), "ClearClipboardSlots"), 0);
}

TEST_F(ShutdownTest, TheExitsAUserAsksForAreRefusedWhileSomethingIsOpen) {
    // Each block opens one thing, asks for an exit and closes it again, so the next refusal can
    // only come from its own obstacle.
    script.scriptRunning = true;
    EXPECT_EQ(road.RequestClose(CloseReason::Confirmed), CloseOutcome::Refused);
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{core::kScriptRunningMessage});
    script.scriptRunning = false;

    browsers.open.insert(core::PictureBrowser::SlideShow2);
    EXPECT_EQ(road.RequestClose(CloseReason::CloseBox), CloseOutcome::Refused);
    // The refused close turns to the browser that is in the way instead of closing it.
    EXPECT_EQ(browsers.log.calls(), (std::vector<std::string>{"Activate(0)"}));
    browsers.open.clear();

    editor.editorOpen = true;
    EXPECT_EQ(road.RequestClose(CloseReason::Confirmed), CloseOutcome::Refused);
    // This is the only entry since the test began, so the two refusals before it touched no window
    // and saved nothing.
    EXPECT_EQ(t, (Timeline{"EditClip.Activate"}));
    editor.editorOpen = false;

    // The graphics editor refuses both with the exclamation sound.
    state.PictureEditorOpen = true;
    EXPECT_EQ(road.RequestClose(CloseReason::Confirmed), CloseOutcome::Refused);
    EXPECT_EQ(road.RequestClose(CloseReason::CloseBox), CloseOutcome::Refused);
    state.PictureEditorOpen = false;

    // Ten times the usual delay: a shutdown started by mistake would have run by now.
    fake.clock.advance(1000);
    EXPECT_FALSE(road.closing());
    EXPECT_TRUE(trayDouble.visible());
    // Five requests were refused, but four sounds are expected. Two belong to the graphics editor,
    // which leaves two for the three refusals before it.
    EXPECT_EQ(fake.sound.played(), (QStringList{"exclamation", "exclamation", "exclamation", "exclamation"}));
}

TEST_F(ShutdownTest, TheCloseBoxOnlyMinimisesWhenTheOptionSaysSoAndCancelKeepsTheProgram) {
    // With the option on, the close box minimises at once and the question is not shown.
    settings.Record.CloseMinimizes = -1;
    EXPECT_EQ(road.RequestClose(CloseReason::CloseBox), CloseOutcome::Minimized);
    EXPECT_EQ(t, (Timeline{"Edit.Minimize"}));
    // "Exit" of the menus is no close box.
    answerShutDown = false;
    // The option has to be off for the close box to get as far as the question, and the list is
    // cleared so that the earlier minimise does not count.
    settings.Record.CloseMinimizes = 0;
    t.clear();
    EXPECT_EQ(road.RequestClose(CloseReason::CloseBox), CloseOutcome::Cancelled);
    EXPECT_EQ(t, (Timeline{"Edit.Show", "ShutdownForm"}));
    EXPECT_TRUE(state.SwallowKeyPress) << "the answering key stays out of the main window";
    fake.clock.advance(1000);
    EXPECT_FALSE(road.closing());
    EXPECT_TRUE(trayDouble.visible());

    // A close from code minimises although CloseMinimizes is 0 by now: here the reason decides,
    // not the option.
    EXPECT_EQ(road.RequestClose(CloseReason::Code), CloseOutcome::Minimized);
    // During a rebuild the same request is answered differently and leaves no step at all, neither
    // a minimise nor a hide.
    icons.setRebuilding(true);
    t.clear();
    EXPECT_EQ(road.RequestClose(CloseReason::Code), CloseOutcome::Rebuilding);
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(road.closing());
}

TEST_F(ShutdownTest, ASecondExitOnTheWayChangesNothing) {
    EXPECT_EQ(road.RequestClose(CloseReason::Confirmed), CloseOutcome::Closing);
    const Timeline once = t;
    // The second request is answered with Closing like the first, but it may not repeat the saving
    // or start another timer; a second timer would show as a second "End 0".
    EXPECT_EQ(road.RequestClose(CloseReason::Terminated), CloseOutcome::Closing);
    EXPECT_EQ(t, once);
    fake.clock.advance(100);
    EXPECT_EQ(std::count(t.begin(), t.end(), "End 0"), 1);
}

TEST_F(ShutdownTest, AFileThatCannotBeDeletedOnTheWayEndsWithTheErrorAndNoSecondRoad) {
    // The delete fails in the middle of the final shutdown, after the windows are hidden and
    // before they are unloaded.
    files.failAlways(FileOp::Remove, kTemp + QStringLiteral("temp.img"), FileError::AccessDenied);
    road.RequestClose(CloseReason::Confirmed);
    fake.clock.advance(100);
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{core::FileLayer::kDeleteFailedMessage});
    // The road still goes to its end once. The close was accepted as an ordinary one, which would
    // end with 0; the failed delete turns that into "End 1".
    EXPECT_EQ(std::count(t.begin(), t.end(), "Edit"), 1);
    EXPECT_EQ(t.back(), "End 1");
}

TEST_F(ShutdownTest, ARefreshUnderWayFinishesFirstAndTheWaitIsBounded) {
    state.CloudRefreshRunning = true;
    road.RequestClose(CloseReason::Confirmed);
    // 3000 ms is thirty times the usual delay. The test holds only while the bound
    // kCloudRefreshWaitMs lies above that, so shortening the bound can break it.
    fake.clock.advance(3000);
    EXPECT_FALSE(road.finished()) << "the refresh's files are still being written";
    state.CloudRefreshRunning = false;
    // The road has to notice within 100 ms that the refresh is over, without a new request.
    fake.clock.advance(100);
    EXPECT_TRUE(road.finished());
}

TEST_F(ShutdownTest, ARefreshThatNeverEndsHoldsTheEndOnlyUntilTheBound) {
    state.CloudRefreshRunning = true;
    const qint64 start = fake.clock.monotonicMs();
    road.RequestClose(CloseReason::Confirmed);
    // The flag is never reset, so only the bound can let the road finish here.
    fake.clock.advance(3 * core::ShutdownRoad::kCloudRefreshWaitMs);
    EXPECT_TRUE(road.finished());
    // A wait that ran out is no error, and the exit code stays 0.
    EXPECT_EQ(t.back(), "End 0");
    EXPECT_LE(fake.clock.monotonicMs() - start, 3 * core::ShutdownRoad::kCloudRefreshWaitMs);
}

TEST_F(ShutdownTest, AnEventLoopThatEndsWithoutTheRoadStillRunsTheFinalShutdown) {
    // Runs everything within the call: the clock is not advanced before the comparison. Nobody is
    // asked, and the slots are kept because the option is off by default.
    road.FinishNow();
    EXPECT_EQ(t, concat({"Dummy", "SaveView", "Edit.Hide"}, [] {
                  Timeline tail = finalShutdown(0);
                  tail.pop_back();  // the program is ending already
                  // The client was not stopped in this test, so no resume is due. The entry is
                  // part of each list from finalShutdown(), so find() has a hit and erase() gets a
                  // valid position.
                  tail.erase(std::find(tail.begin(), tail.end(), "CloudClient.Resume"));
                  return tail;
              }()));
    // Time passing afterwards may not unload the main window a second time.
    fake.clock.advance(1000);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Edit"), 1);
}

TEST_F(ShutdownTest, OnceTheRoadBeganNoOtherTimerRuns) {
    icons.Enable(core::IconsTimer::TimerHotKeys);
    int hotKeys = 0;
    icons.services().FinishHotKeyPaste = [&hotKeys] { ++hotKeys; };
    road.RequestClose(CloseReason::Confirmed);
    fake.clock.advance(100);
    // Switching the timer on after the end has to be without effect. If it took hold, the next
    // 1000 ms would raise the count above 1.
    icons.Enable(core::IconsTimer::TimerHotKeys);
    fake.clock.advance(1000);
    EXPECT_EQ(hotKeys, 1) << "only the tick that was due with the shutdown's";
    EXPECT_FALSE(icons.IsEnabled(core::IconsTimer::TimerHotKeys));
}

// The close question's rows, in their order, each with the roads it is tried on. The first row
// that applies decides. A logout, the signals and the emergency exit are neither asked nor refused
// on Linux (nothing can hold them), so the refusing rows let them through.
enum class Row {
    ScriptRunning,
    SheetBrowserOpen,
    PictureBrowserOpen,
    PickedClipPending,
    CloseMinimizes,
    ClipEditorOpen,
    Confirmed,
    SessionEndOrSignal,
    AltF4,  // the window system's close, as the close box
    CodeOutsideRebuild,
    CodeInRebuild,
    UserClose,
};

// The row says what stands in the way and the reason says who asks, so the same row appears with
// several reasons and different outcomes.
struct RowCase {
    const char* name;
    Row row;
    CloseReason reason;
    CloseOutcome outcome;
    bool asked;  // "Shutdown ?" was shown
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseQuestionRows : public ShutdownTest, public ::testing::WithParamInterface<RowCase> {
protected:
    QString picked;
};

TEST_P(CloseQuestionRows, DecideTheClose) {
    const RowCase& c = GetParam();
    // The road reads and clears the picked clip through this pointer. An empty string means that
    // no pick is pending, as in the rows that leave it alone.
    road.services().PickedClipFile = &picked;
    // There is no default branch, so a compiler that checks enum switches can point out a new row
    // without a set-up.
    switch (c.row) {
        case Row::ScriptRunning:
            script.scriptRunning = true;
            break;
        case Row::SheetBrowserOpen:
            browsers.open.insert(core::PictureBrowser::SlideShow3);
            break;
        case Row::PictureBrowserOpen:
            browsers.open.insert(core::PictureBrowser::SlideShow2);
            break;
        case Row::PickedClipPending:
            picked = QStringLiteral("1");
            break;
        case Row::CloseMinimizes:
            settings.Record.CloseMinimizes = -1;
            break;
        case Row::ClipEditorOpen:
            editor.editorOpen = true;
            break;
        case Row::CodeInRebuild:
            icons.setRebuilding(true);
            break;
        case Row::UserClose:
            // The close box gets to the question here and the user says no. The AltF4 row leaves
            // the answer at yes and so ends in Closing.
            answerShutDown = false;
            break;
        // These rows need no set-up: the reason of the request alone decides them.
        case Row::Confirmed:
        case Row::SessionEndOrSignal:
        case Row::AltF4:
        case Row::CodeOutsideRebuild:
            break;
    }
    if (c.reason == CloseReason::Emergency) state.EmergencyExit = true;

    EXPECT_EQ(road.RequestClose(c.reason), c.outcome);
    EXPECT_EQ(std::count(t.begin(), t.end(), "ShutdownForm"), c.asked ? 1 : 0);
    EXPECT_EQ(road.closing(), c.outcome == CloseOutcome::Closing);
    // Only a refusal has to cancel the pick. When a logout or a signal goes through, the test says
    // nothing about it.
    if (c.row == Row::PickedClipPending && c.outcome == CloseOutcome::Refused) {
        EXPECT_TRUE(picked.isEmpty()) << "the pick is cancelled";
    }
    // An outcome other than Closing may not leave a timer behind that ends the program later.
    if (c.outcome != CloseOutcome::Closing) {
        fake.clock.advance(1000);
        EXPECT_FALSE(road.finished());
    }
}

// A refusing row is tried with the exits it holds and with one it has to let through: a running
// script refuses CloseBox and Confirmed, while SessionEnd gets Closing. Code shows that refusals
// come before minimising, since it is refused with a pick pending and minimises when nothing is in
// the way. The question appears in two cases only, both with a close box that nothing else has
// decided.
INSTANTIATE_TEST_SUITE_P(
    Rows, CloseQuestionRows,
    ::testing::Values(
        RowCase{"ScriptRefusesCloseBox", Row::ScriptRunning, CloseReason::CloseBox, CloseOutcome::Refused, false},
        RowCase{"ScriptRefusesExit", Row::ScriptRunning, CloseReason::Confirmed, CloseOutcome::Refused, false},
        RowCase{"ScriptLetsLogoutThrough", Row::ScriptRunning, CloseReason::SessionEnd, CloseOutcome::Closing,
                false},
        RowCase{"SheetBrowserRefusesExit", Row::SheetBrowserOpen, CloseReason::Confirmed, CloseOutcome::Refused,
                false},
        RowCase{"SheetBrowserLetsSignalThrough", Row::SheetBrowserOpen, CloseReason::Terminated,
                CloseOutcome::Closing, false},
        RowCase{"FolderBrowserRefusesCloseBox", Row::PictureBrowserOpen, CloseReason::CloseBox,
                CloseOutcome::Refused, false},
        RowCase{"PickRefusesCloseBox", Row::PickedClipPending, CloseReason::CloseBox, CloseOutcome::Refused,
                false},
        RowCase{"PickRefusesExit", Row::PickedClipPending, CloseReason::Confirmed, CloseOutcome::Refused, false},
        RowCase{"PickRefusesCode", Row::PickedClipPending, CloseReason::Code, CloseOutcome::Refused, false},
        RowCase{"PickLetsLogoutThrough", Row::PickedClipPending, CloseReason::SessionEnd, CloseOutcome::Closing,
                false},
        RowCase{"PickLetsSignalThrough", Row::PickedClipPending, CloseReason::Terminated, CloseOutcome::Closing,
                false},
        RowCase{"PickLetsEmergencyThrough", Row::PickedClipPending, CloseReason::Emergency,
                CloseOutcome::Closing, false},
        RowCase{"CloseBoxOnlyMinimises", Row::CloseMinimizes, CloseReason::CloseBox, CloseOutcome::Minimized,
                false},
        RowCase{"MinimisingCloseBoxLeavesExit", Row::CloseMinimizes, CloseReason::Confirmed,
                CloseOutcome::Closing, false},
        RowCase{"EditorRefusesExit", Row::ClipEditorOpen, CloseReason::Confirmed, CloseOutcome::Refused, false},
        RowCase{"EditorRefusesCode", Row::ClipEditorOpen, CloseReason::Code, CloseOutcome::Refused, false},
        RowCase{"EditorLetsLogoutThrough", Row::ClipEditorOpen, CloseReason::SessionEnd, CloseOutcome::Closing,
                false},
        RowCase{"ExitIsNotAsked", Row::Confirmed, CloseReason::Confirmed, CloseOutcome::Closing, false},
        RowCase{"LogoutIsNotAsked", Row::SessionEndOrSignal, CloseReason::SessionEnd, CloseOutcome::Closing,
                false},
        RowCase{"SignalIsNotAsked", Row::SessionEndOrSignal, CloseReason::Terminated, CloseOutcome::Closing,
                false},
        RowCase{"AltF4Asks", Row::AltF4, CloseReason::CloseBox, CloseOutcome::Closing, true},
        RowCase{"CodeMinimises", Row::CodeOutsideRebuild, CloseReason::Code, CloseOutcome::Minimized, false},
        RowCase{"RebuildTakesTheWindow", Row::CodeInRebuild, CloseReason::Code, CloseOutcome::Rebuilding, false},
        RowCase{"UserCloseCancelled", Row::UserClose, CloseReason::CloseBox, CloseOutcome::Cancelled, true}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ovanta::testing
