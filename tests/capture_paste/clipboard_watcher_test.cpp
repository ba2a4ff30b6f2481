#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "capture_paste/capture_rig.h"
#include "core/formats/clip_cipher.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/unicode_marker.h"
#include "core/store/clip_id.h"
#include "doubles/recording_protection_port.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using capture_paste::TickEnd;
using core::MainWindowTimer;
using ovanta::testing::CaptureRig;
namespace clipboard_format = platform::clipboard_format;

// The calls of one operation, in order.
std::vector<std::string> callsOf(const ovanta::testing::CallLog& log, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& call : log.calls()) {
        if (call.rfind(name + "(", 0) == 0) found.push_back(call);
    }
    return found;
}

TEST(ClipboardWatcher, WhatWasOnTheClipboardAtStartIsNeverCaptured) {
    CaptureRig rig;
    rig.copyText("from before");
    rig.marker.PutOwnClipboardMarker();  // start-up
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
    EXPECT_FALSE(rig.hasSlot(0));
    EXPECT_FALSE(rig.fake.clipboard.ownsContents()) << "another program's contents are not taken over";

    rig.copyText("after start");
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "after start");
}

TEST(ClipboardWatcher, TheSameTextTwiceGivesOneClipUnlessDuplicatesAreKept) {
    for (const quint8 excludeDuplicates : {quint8(0), quint8(1)}) {
        CaptureRig rig;
        rig.settings.Record.ExcludeDuplicates = excludeDuplicates;
        rig.copyText("twice");
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
        rig.copyText("twice");
        EXPECT_EQ(rig.tick(), excludeDuplicates == 0 ? TickEnd::Repeat : TickEnd::Captured);
        EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, excludeDuplicates == 0 ? 0 : 1);
        EXPECT_EQ(rig.tick(), TickEnd::Seen);
    }
}

TEST(ClipboardWatcher, APictureCopiedTwiceGivesTwoClips) {
    CaptureRig rig;
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int i = 0; i < 2; ++i) {
        rig.fake.clipboard.otherProgramSets({{clipboard_format::Dib, core::imageToDib(picture)}});
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
    }
    EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 1);
}

// A password manager's copy is neither stored nor taken over, so its own clearing still works.
TEST(ClipboardWatcher, ASecretMarkedCopyGivesNoClip) {
    CaptureRig rig;
    const quint32 hint = rig.fake.clipboard.registerFormat("x-kde-passwordManagerHint");
    rig.copyText("hunter2", {{hint, "secret"}});
    EXPECT_EQ(rig.tick(), TickEnd::Secret);
    EXPECT_EQ(rig.tick(), TickEnd::Secret);
    EXPECT_FALSE(rig.hasSlot(0));
    EXPECT_FALSE(rig.fake.clipboard.ownsContents());
    EXPECT_TRUE(rig.state.LastCapturedText.isEmpty());

    rig.copyText("plain", {{hint, "other"}});
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
}

TEST(ClipboardWatcher, WhatWasCopiedWhileCaptureWasOffStaysUncaptured) {
    CaptureRig rig;
    rig.settings.Record.CaptureMode = 0;
    rig.copyText("while off");
    EXPECT_EQ(rig.tick(), TickEnd::CaptureOff);
    EXPECT_TRUE(rig.watcher->MarkPending());
    rig.settings.Record.CaptureMode = 1;
    EXPECT_EQ(rig.tick(), TickEnd::MarkedAfterPause);
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
    EXPECT_FALSE(rig.hasSlot(0));
    rig.copyText("the next copy");
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
}

TEST(ClipboardWatcher, CopiesInAnExcludedProgramAreNeverCaptured) {
    CaptureRig rig;
    rig.fake.files.addFile("/data/Exclude.dat", "notepad\r\n\r\nCalc");
    rig.watcher->LoadExcludeList();
    EXPECT_EQ(rig.watcher->ExcludedPrograms(), QStringList({"NOTEPAD", "CALC"}));
    rig.fake.windows.addWindow(200, {"secrets.txt - Notepad", 1, "notepad"});
    rig.fake.windows.setForeground(200);
    rig.copyText("excluded");
    EXPECT_EQ(rig.tick(), TickEnd::Excluded);
    rig.fake.windows.setForeground(CaptureRig::kEditor);
    EXPECT_EQ(rig.tick(), TickEnd::MarkedAfterPause);
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
    EXPECT_FALSE(rig.hasSlot(0));
}

TEST(ExcludeList, ReadsAnsiAndUnicodeFormsAndSkipsEmptyLines) {
    EXPECT_EQ(capture_paste::parseExcludeList("a\r\n\r\nb\r\n"), QStringList({"A", "B"}));
    EXPECT_EQ(capture_paste::parseExcludeList(core::toMarkedUnicode(u"ärger\r\nΩmega")),
              QStringList({"ÄRGER", "ΩMEGA"}));
    EXPECT_EQ(capture_paste::parseExcludeList(""), QStringList());
    EXPECT_EQ(capture_paste::parseExcludeList("$$Unicode$$"), QStringList({"$$UNICODE$$"}));
}

TEST(ClipboardWatcher, HoldingCOrXPutsTheCaptureOffToTheNextTick) {
    CaptureRig rig;
    rig.fake.globalKeys.setKeyHeld(67, true);
    rig.copyText("held");
    EXPECT_EQ(rig.tick(), TickEnd::KeyHeld);
    rig.fake.globalKeys.setKeyHeld(67, false);
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
}

TEST(ClipboardWatcher, CaptureModesTakeOnlyTheirKind) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QList<platform::ClipboardBlock> pictureOnly{{clipboard_format::Dib, core::imageToDib(picture)}};
    {
        CaptureRig rig;
        rig.settings.Record.CaptureMode = 2;
        rig.fake.clipboard.otherProgramSets(pictureOnly);
        EXPECT_EQ(rig.tick(), TickEnd::WrongKind);
        EXPECT_FALSE(rig.hasSlot(0));
        // Text with a picture: the text alone is stored.
        rig.copyText("text", pictureOnly);
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
        const core::ClipDataFile clip = core::parseClipDataFile(rig.data(0));
        ASSERT_EQ(clip.blocks.size(), 2);
        EXPECT_EQ(clip.blocks[0].format, 13);
    }
    {
        CaptureRig rig;
        rig.settings.Record.CaptureMode = 3;
        rig.copyText("text only");
        EXPECT_EQ(rig.tick(), TickEnd::WrongKind);
        rig.copyText("text", pictureOnly);
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
        const core::ClipDataFile clip = core::parseClipDataFile(rig.data(0));
        ASSERT_EQ(clip.blocks.size(), 1);
        EXPECT_EQ(clip.blocks[0].format, 8);
        EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "Graphic Clip");
    }
}

TEST(ClipboardWatcher, TheTargetIsTheLastForeignWindowInFront) {
    CaptureRig rig;
    rig.tick();
    EXPECT_EQ(rig.state.TargetWindow, CaptureRig::kEditor);
    EXPECT_EQ(rig.state.TargetWindowTitle, "REPORT.TXT - TEXT EDITOR");
    EXPECT_EQ(rig.watcher->SourceTitle(), "Report.txt - Text Editor");
    EXPECT_FALSE(rig.state.OwnWindowInFront);

    rig.fake.windows.setForeground(CaptureRig::kOwnWindow);
    rig.tick();
    EXPECT_EQ(rig.state.TargetWindow, CaptureRig::kEditor)
        << "the program's own windows are never the target";
    EXPECT_TRUE(rig.state.OwnWindowInFront);
    EXPECT_EQ(callsOf(rig.mainWindow.log, "SetCaptionBold").back(),
              ovanta::testing::call("SetCaptionBold", true));

    rig.fake.windows.addWindow(300, {"Start - Microsoft Edge", 9, "msedge"});
    rig.fake.windows.setForeground(300);
    rig.tick();
    EXPECT_EQ(rig.state.TargetWindow, 300u);
    EXPECT_EQ(rig.state.PreviousTargetWindow, CaptureRig::kEditor);
    EXPECT_EQ(rig.settings.PasteDelay, rig.settings.Record.PasteDelayMs + 800);

    // A dialog without a title takes the title of the window it belongs to.
    rig.fake.windows.addWindow(301, {"", 9, "msedge", false, {}, 300});
    rig.fake.windows.setForeground(301);
    rig.tick();
    EXPECT_EQ(rig.state.TargetWindow, 301u);
    EXPECT_EQ(rig.watcher->SourceTitle(), "Start - Microsoft Edge");
    EXPECT_EQ(rig.state.TargetWindowTitle, "START - MICROSOFT EDGE");
}

TEST(ClipboardWatcher, TheEdgeWatchIsSwitchedOnlyWhenTheWindowInFrontChangesIt) {
    CaptureRig rig;
    const auto edgeSwitches = [&rig] {
        std::vector<std::string> found;
        for (const std::string& call : callsOf(rig.mainWindow.log, "SetTimerEnabled"))
            if (call == ovanta::testing::call("SetTimerEnabled", MainWindowTimer::EdgeWatch, true) ||
                call == ovanta::testing::call("SetTimerEnabled", MainWindowTimer::EdgeWatch, false))
                found.push_back(call);
        return found;
    };
    for (int i = 0; i < 3; ++i) rig.tick();
    EXPECT_EQ(edgeSwitches(), std::vector{ovanta::testing::call("SetTimerEnabled", MainWindowTimer::EdgeWatch, true)})
        << "another program in front: on once, left on";
    EXPECT_TRUE(rig.mainWindow.TimerEnabled(MainWindowTimer::EdgeWatch));

    rig.fake.windows.setForeground(CaptureRig::kOwnWindow);
    for (int i = 0; i < 3; ++i) rig.tick();
    EXPECT_EQ(edgeSwitches().size(), 2u);
    EXPECT_FALSE(rig.mainWindow.TimerEnabled(MainWindowTimer::EdgeWatch)) << "the program's own window in front";
}

TEST(ClipboardWatcher, TheTimerIsOffDuringTheTickAndOnAfterIt) {
    CaptureRig rig;
    rig.copyText("x");
    rig.tick();
    std::vector<std::string> timer1;
    for (const std::string& call : callsOf(rig.mainWindow.log, "SetTimerEnabled")) {
        if (call.rfind(
                ovanta::testing::call("SetTimerEnabled", MainWindowTimer::ClipboardWatch, true).substr(0, 18),
                0) == 0 &&
            call.find("(" + ovanta::testing::callArg(MainWindowTimer::ClipboardWatch) + ",") !=
                std::string::npos)
            timer1.push_back(call);
    }
    EXPECT_EQ(timer1, (std::vector<std::string>{
                          ovanta::testing::call("SetTimerEnabled", MainWindowTimer::ClipboardWatch, false),
                          ovanta::testing::call("SetTimerEnabled", MainWindowTimer::ClipboardWatch, true)}));
}

TEST(ClipboardWatcher, AnEmergencyExitEndsTheProgramAtTheFirstStep) {
    CaptureRig rig;
    bool resumed = false;
    rig.watcherServices.ResumeCloudSync = [&] { resumed = true; };
    rig.build();
    rig.state.EmergencyExit = true;
    rig.copyText("never");
    EXPECT_EQ(rig.tick(), TickEnd::EmergencyExit);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(rig.state.DialogResult, core::dialog_result::kCloseConfirmed);
    EXPECT_EQ(rig.mainWindow.log.count("FormQueryUnload"), 1);
    EXPECT_FALSE(rig.hasSlot(0));
}

// A script that a second instance's command started copies and runs the tick itself (MakeClip,
// GetClip): that tick only captures; the next command and the target window stay the outer tick's.
TEST(ClipboardWatcher, ATickInsideATickOnlyCaptures) {
    CaptureRig rig;
    constexpr platform::WindowId kBrowser = 500;
    std::optional<TickEnd> inner;
    bool timerOnInside = true;
    rig.watcherServices.PasteClipById = [&](const QString&) {
        rig.fake.windows.setForeground(kBrowser);
        rig.copyText("made");
        inner = rig.tick();
        timerOnInside = rig.mainWindow.TimerEnabled(MainWindowTimer::ClipboardWatch);
        return 0;
    };
    rig.build();
    rig.fake.windows.addWindow(kBrowser, {"Browser", 5, "browser"});
    rig.state.TargetWindow = CaptureRig::kEditor;
    rig.inbox.Post("Z1X");
    rig.inbox.Post("show");

    EXPECT_EQ(rig.tick(), TickEnd::CommandDone);
    EXPECT_EQ(inner, TickEnd::Captured);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "made");
    EXPECT_FALSE(timerOnInside) << "the outer tick keeps its timer off";
    EXPECT_EQ(rig.state.TargetWindow, CaptureRig::kEditor);
    EXPECT_EQ(rig.mainWindow.log.count("Activate"), 0);
    EXPECT_TRUE(rig.inbox.HasPendingCommand()) << "the next command waits for the next tick";
    EXPECT_EQ(rig.tick(), TickEnd::CommandDone);
    EXPECT_EQ(rig.mainWindow.log.count("Activate"), 1);
}

// The command of a second instance: SHOW, a clip into the previous target, "X" into the present.
TEST(ClipboardWatcher, SecondInstanceCommandsAreCarriedOutOnePerTick) {
    CaptureRig rig;
    QStringList pasted;
    QList<quint64> targets;
    rig.watcherServices.PasteClipById = [&](const QString& id) {
        pasted.append(id);
        targets.append(rig.state.TargetWindow);
        return core::IsValidClipId(id) && !id.isEmpty() ? 0 : core::dialog_result::kBadClipId;
    };
    rig.build();
    rig.state.TargetWindow = 300;
    rig.state.PreviousTargetWindow = 200;
    rig.fake.windows.setForeground(300);
    rig.fake.windows.addWindow(300, {"Current", 3, "c"});

    rig.inbox.Post("show");
    rig.copyText("waits for the next tick");
    EXPECT_EQ(rig.tick(), TickEnd::CommandDone);
    EXPECT_EQ(rig.mainWindow.log.count("Activate"), 1);
    EXPECT_FALSE(rig.hasSlot(0));

    rig.inbox.Post("a3");
    rig.inbox.Post("A3X");
    rig.inbox.Post("B0");
    rig.inbox.Post("SHOWX");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.tick(), TickEnd::CommandDone);
    EXPECT_EQ(pasted, QStringList({"A3", "A3", "B0", "SHOW"}));
    EXPECT_EQ(targets, (QList<quint64>{200, 300, 200, 300}));
    EXPECT_EQ(rig.fake.messageBox.shown().size(), 2);
    EXPECT_EQ(rig.fake.messageBox.shown().value(0).text, "Invalid Clip ID on Command Line.");
    EXPECT_EQ(rig.state.TargetWindow, 300u);
    EXPECT_EQ(rig.state.PreviousTargetWindow, 200u);
    EXPECT_EQ(rig.state.DialogResult, 0);
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
}

TEST(ClipboardWatcher, AScriptWaitingForItsOwnTextGetsItCaptured) {
    CaptureRig rig;
    rig.settings.Record.CaptureMode = 0;
    rig.script.awaitingOwnCapture = true;
    rig.copyText("from the script");
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(rig.state.ScriptCaptureState, 2);
    EXPECT_EQ(rig.script.log.count("OwnCaptureDone"), 1);
    EXPECT_EQ(rig.watcher->SourceTitle(), "Tolvane Script");

    rig.script.awaitingOwnCapture = false;
    rig.settings.Record.CaptureMode = 1;
    rig.script.skipNextCopy = true;
    rig.copyText("let this one pass");
    EXPECT_EQ(rig.tick(), TickEnd::ScriptSkip);
    EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 0);
}

// A clipboard owner that does not answer: after 5 seconds the report, then (allowing more
// time three times) the tick gives up and does not wait on the same contents again.
TEST(ClipboardWatcher, AnUnansweringOwnerGivesTheReportAndTheTickGoesOn) {
    CaptureRig rig;
    int reports = 0;
    qint64 firstReportAt = -1;
    const qint64 start = rig.fake.clock.monotonicMs();
    rig.guard.showReport = [&](const core::LockedReportContent& content, const std::function<bool()>&) {
        if (reports++ == 0) firstReportAt = rig.fake.clock.monotonicMs() - start;
        EXPECT_EQ(content.windowCaption, "Stuck - Viewer");
        return core::LockedChoice::AllowMoreTime;
    };
    rig.fake.clipboard.setOwner({55, "  Stuck - Viewer", 0, ""});
    rig.copyText("stuck");
    rig.fake.clipboard.setBusyFor(1000000);
    EXPECT_EQ(rig.tick(), TickEnd::Unanswered);
    EXPECT_EQ(reports, 3);
    EXPECT_GE(firstReportAt, 5000);
    EXPECT_LT(firstReportAt, 5200);
    const int calls = int(rig.fake.clipboard.calls().size());
    EXPECT_EQ(rig.tick(), TickEnd::Unanswered);
    EXPECT_EQ(int(rig.fake.clipboard.calls().size()), calls) << "the same contents are not waited for again";

    rig.fake.clipboard.setBusyFor(0);
    rig.copyText("free again");
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
}

// A paste asked for while another program holds the clipboard without answering runs only
// when the wait stayed within its bound; after the report it is dropped, and the copy made
// once the holder is gone is captured rather than overwritten.
TEST(ClipboardWatcher, APasteAskedForDuringAStallIsDroppedAfterTheReport) {
    struct Case {
        int busyTries;  // 100 ms apart
        bool pasted;
    };
    for (const Case c : {Case{20, true}, Case{1000000, false}}) {
        SCOPED_TRACE(c.busyTries);
        CaptureRig rig;
        QStringList pasted;
        rig.watcherServices.PasteClipById = [&](const QString& id) {
            pasted.append(id);
            rig.fake.clipboard.setContents(
                {{clipboard_format::UnicodeText, platform::toUnicodeTextFormat("slot 3")},
                 rig.marker.markerBlock()});
            return 0;
        };
        rig.build();
        rig.guard.longWaitEnded = [&] { rig.watcher->DropCommandsOfLongWait(); };
        rig.guard.showReport = [&](const core::LockedReportContent&, const std::function<bool()>&) {
            rig.inbox.Post("Z3X");
            rig.inbox.Post("show");
            // The holder is ended: the clipboard is free and empty.
            rig.fake.clipboard.setBusyFor(0);
            rig.fake.clipboard.otherProgramSets({});
            return core::LockedChoice::AllowMoreTime;
        };
        // Without a report, the paste is asked for while the guard still waits.
        const auto ask =
            rig.fake.clock.makeTimer(platform::TimerMode::SingleShot, [&] { rig.inbox.Post("Z3X"); });
        ask->start(1000);

        rig.copyText("held");
        rig.fake.clipboard.setBusyFor(c.busyTries);
        rig.tick();
        while (rig.inbox.HasPendingCommand()) EXPECT_EQ(rig.tick(), TickEnd::CommandDone);
        EXPECT_EQ(pasted, c.pasted ? QStringList{"Z3"} : QStringList{});
        if (!c.pasted) {
            EXPECT_EQ(rig.mainWindow.log.count("Activate"), 1) << "show is kept";
        }

        rig.copyText("newer");
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
        EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "newer");
        EXPECT_EQ(
            platform::fromUnicodeTextFormat(rig.fake.clipboard.data(clipboard_format::UnicodeText).value),
            "newer");
    }
}

TEST(ClipboardWatcher, ForgetClipKeys) {
    ovanta::core::ClipKeys keys;
    ASSERT_TRUE(keys.MakeClipKey(u"password"));
    keys.setCorrespondentKey(*ovanta::core::GetClipKey(u"pass phrase"));
    ovanta::testing::RecordingProtectionPort protection;
    protection.logonOpen = true;

    ovanta::capture_paste::ForgetClipKeys(keys, protection);
    EXPECT_FALSE(keys.loggedOn());
    EXPECT_TRUE(keys.correspondentKey().isEmpty());
    EXPECT_EQ(protection.log.calls(),
              (std::vector<std::string>{ovanta::testing::call("UnloadLogon"),
                                        ovanta::testing::call("CloseEncryptionWindows")}));

    protection.log.clear();
    ovanta::capture_paste::ForgetClipKeys(keys, protection);
    EXPECT_EQ(protection.log.calls(),
              (std::vector<std::string>{ovanta::testing::call("CloseEncryptionWindows")}));
}

}  // namespace

// The desktop's notice of another program's copy runs the capture step at once, the timer
// having been switched on as start-up does.
struct NoticedRig : CaptureRig {
    std::vector<std::optional<TickEnd>> ends;

    NoticedRig() {
        mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
        fake.clipboard.setChangeNotice([this] {
            watcher->NoteClipboardChange();
            ends.push_back(watcher->RunWaiting());
        });
    }
};

TEST(WatcherBetweenTicks, EachCopyIsCapturedAsItComesAndARepeatIsDropped) {
    NoticedRig rig;
    rig.copyText("one");
    rig.copyText("two");
    rig.copyText("two");
    EXPECT_EQ(rig.ends,
              (std::vector<std::optional<TickEnd>>{TickEnd::Captured, TickEnd::Captured, TickEnd::Repeat}));
    EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 1);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "two");
    EXPECT_EQ(rig.clipSlots.row().cells[1].caption, "one");
    EXPECT_TRUE(rig.mainWindow.TimerEnabled(MainWindowTimer::ClipboardWatch));
    EXPECT_FALSE(rig.watcher->HasWaitingWork());
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
}

TEST(WatcherBetweenTicks, ContentsCarryingTheOwnMarkerAreLeftAlone) {
    NoticedRig rig;
    rig.copyText("ours", {rig.marker.markerBlock()});
    EXPECT_EQ(rig.ends, (std::vector<std::optional<TickEnd>>{TickEnd::Seen}));
    EXPECT_FALSE(rig.hasSlot(0));
    for (const auto& call : rig.fake.clipboard.calls())
        EXPECT_NE(call.kind, ovanta::testing::FakeClipboard::CallKind::SetContents);
}

// The notice decides as the tick would: each case ends alike and stores alike.
TEST(WatcherBetweenTicks, TheNoticeDecidesAsTheTickWould) {
    const std::vector<std::pair<const char*, std::function<void(CaptureRig&)>>> cases = {
        {"capture off", [](CaptureRig& rig) { rig.settings.Record.CaptureMode = 0; }},
        {"text only", [](CaptureRig& rig) { rig.settings.Record.CaptureMode = 2; }},
        {"pictures only", [](CaptureRig& rig) { rig.settings.Record.CaptureMode = 3; }},
        {"C held", [](CaptureRig& rig) { rig.fake.globalKeys.setKeyHeld(67, true); }},
        {"script skips", [](CaptureRig& rig) { rig.script.skipNextCopy = true; }},
        {"excluded",
         [](CaptureRig& rig) {
             rig.fake.files.addFile("/data/Exclude.dat", "report");
             rig.watcher->LoadExcludeList();
         }},
        {"new foreground",
         [](CaptureRig& rig) {
             rig.fake.windows.addWindow(300, {"Mail", 3, "mail"});
             rig.fake.windows.setForeground(300);
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        CaptureRig ticked;
        NoticedRig noticed;
        for (CaptureRig* rig : {&ticked, static_cast<CaptureRig*>(&noticed)}) {
            prepare(*rig);
            rig->copyText("copied");
        }
        const TickEnd tickEnd = ticked.tick();
        ASSERT_EQ(noticed.ends.size(), 1u);
        EXPECT_EQ(noticed.ends[0], tickEnd);
        EXPECT_EQ(noticed.data(0), ticked.data(0));
        EXPECT_EQ(noticed.watcher->SourceTitle(), ticked.watcher->SourceTitle());
        EXPECT_EQ(noticed.watcher->MarkPending(), ticked.watcher->MarkPending());
        EXPECT_EQ(noticed.state.LastCapturedText, ticked.state.LastCapturedText);
        EXPECT_EQ(noticed.fake.clipboard.ownsContents(), ticked.fake.clipboard.ownsContents());
    }
}

// A paste holds the tick off; a copy made meanwhile waits for it, and is captured once.
TEST(WatcherBetweenTicks, AChangeWaitsWhileTheTickIsHeldOffOrRunning) {
    NoticedRig rig;
    rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, false);
    rig.copyText("during a paste");
    EXPECT_EQ(rig.ends.back(), std::nullopt);
    EXPECT_TRUE(rig.watcher->HasWaitingWork());
    rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    EXPECT_EQ(rig.watcher->RunWaiting(), TickEnd::Captured);
    EXPECT_EQ(rig.watcher->RunWaiting(), std::nullopt);

    // Copied while the tick runs (its early duties let events through): the tick captures it.
    rig.watcherServices.ScheduleCloudRefresh = [&rig](const std::function<qint64()>&) { rig.copyText("during the tick"); };
    rig.build();
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(rig.ends.back(), std::nullopt);
    EXPECT_FALSE(rig.watcher->HasWaitingWork());
    EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 1);
}

TEST(WatcherBetweenTicks, ASecondInstanceCommandIsCarriedOutOnArrivalAndOnce) {
    NoticedRig rig;
    QStringList pasted;
    rig.watcherServices.PasteClipById = [&pasted](const QString& id) {
        pasted.append(id);
        return 0;
    };
    rig.build();
    rig.inbox.onPosted = [&rig](const QString&) { rig.ends.push_back(rig.watcher->RunWaiting()); };

    rig.inbox.Post("show");
    EXPECT_EQ(rig.ends.back(), TickEnd::CommandDone);
    EXPECT_EQ(rig.mainWindow.log.count("Activate"), 1);
    EXPECT_NE(rig.tick(), TickEnd::CommandDone);
    EXPECT_EQ(rig.mainWindow.log.count("Activate"), 1);

    // While a paste holds the tick off the command waits, then runs when asked.
    rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, false);
    rig.inbox.Post("A3X");
    EXPECT_EQ(rig.ends.back(), std::nullopt);
    EXPECT_TRUE(pasted.isEmpty());
    rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    EXPECT_EQ(rig.watcher->RunWaiting(), TickEnd::CommandDone);
    EXPECT_EQ(pasted, QStringList({"A3"}));
    EXPECT_NE(rig.tick(), TickEnd::CommandDone);

    // Arriving while the tick runs, the tick carries it out, and it is not run a second time.
    rig.watcherServices.ScheduleCloudRefresh = [&rig](const std::function<qint64()>&) { rig.inbox.Post("B7X"); };
    rig.build();
    EXPECT_EQ(rig.tick(), TickEnd::CommandDone);
    EXPECT_EQ(rig.ends.back(), std::nullopt);
    EXPECT_EQ(rig.watcher->RunWaiting(), std::nullopt);
    EXPECT_EQ(pasted, QStringList({"A3", "B7"}));
}

// Another program copies while a capture runs: the capture does not take the clipboard from
// it, and the newer copy is captured as soon as the capture has returned.
TEST(WatcherBetweenTicks, ACopyMadeDuringACaptureStaysAndIsCapturedNext) {
    NoticedRig rig;
    rig.fake.clipboard.beforeNextSet([&rig] { rig.copyText("newer"); });
    rig.copyText("older");
    EXPECT_EQ(rig.ends, (std::vector<std::optional<TickEnd>>{std::nullopt, TickEnd::Captured}));
    EXPECT_EQ(rig.fake.clipboard.calls().back().result, platform::ClipboardError::Refused);
    EXPECT_FALSE(rig.fake.clipboard.ownsContents());

    ASSERT_TRUE(rig.watcher->HasWaitingWork());
    EXPECT_EQ(rig.watcher->RunWaiting(), TickEnd::Captured);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "newer");
    EXPECT_EQ(rig.clipSlots.row().cells[1].caption, "older");
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
}
