/*
 * Runs whole scripts against fakes and checks which commands reach their port, which windows
 * appear, and what the run leaves in state and settings. Most tests use a tiny expression reader,
 * so that a fault in the evaluator cannot blur a result of the runner; the last ones join the
 * runner with the real evaluator and the script checker. Variables are emptied when a run ends, so
 * tests read them from callbacks fired while the run is on. A DialogResult of 1 after a run marks
 * one that was stopped early. Time passes on a fake clock, which lets long waits and loops finish
 * at once.
 */
#include "script/script_runner.h"

#include <gtest/gtest.h>

#include "capture_paste/keyboard_hook.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_end_requests.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/fake_window_system.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_ports.h"
#include "script/script_checker.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "support/qt_printers.h"

namespace ovanta::script {
namespace {

using testing::RecordingScriptCommands;

// Just enough of the expression language for the runner's tests: numbers, quoted texts,
// counters, "a+b", "a<b" and "fail".
class TinyExpressions : public ScriptExpressions {
public:
    TinyExpressions(ScriptState& state, core::AppState& app) : state_(state), app_(app) {}
    // Looks for an operator before it looks for a quote, so a quoted text holding + or < would be
    // split as arithmetic; scripts run through this reader keep those signs out of their texts.
    // The test for a position above 0 makes sure there is a left operand.
    QString EvaluateExpression(const QString& expression) override {
        QString text = expression.startsWith(u'=') ? expression.mid(1) : expression;
        QString value;
        if (text == QLatin1String("fail")) {
            // Mirrors how the evaluator fails: code and message go into the application state, and
            // "1" comes back as the value to go on with.
            app_.DialogResult = 19;
            app_.ResultText = QStringLiteral("Bad");
            value = QStringLiteral("1");
        } else if (const qsizetype plus = text.indexOf(u'+'); plus > 0) {
            value = QString::number(number(text.left(plus)) + number(text.mid(plus + 1)));
        } else if (const qsizetype less = text.indexOf(u'<'); less > 0) {
            value = number(text.left(less)) < number(text.mid(less + 1)) ? QStringLiteral("-1") : QStringLiteral("0");
        } else if (text.startsWith(u'"')) {
            value = text;
        } else {
            value = QString::number(number(text));
        }
        state_.ScriptValueText = value.startsWith(u'"') ? value.mid(1, value.size() - 2) : value;
        return value;
    }
    int LastSlotIndex() override { return lastSlotIndex; }
    int HistoryIndex() override { return historyIndex; }
    // -1 stands for an empty list, because the runner counts one more than the index: LoopCounts
    // sets 2 and gets three passes.
    int lastSlotIndex = -1;
    int historyIndex = -1;

private:
    qint64 number(const QString& operand) {
        // Starts at 1 because entry 0 is no variable a script can use; the evaluator leaves
        // Counter0 alone as well. An operand that is neither a counter nor a number becomes 0,
        // which is what toLongLong gives on failure.
        for (qsizetype k = 1; k < state_.CounterNames.size(); ++k) {
            if (state_.CounterNames.at(k).compare(operand, Qt::CaseInsensitive) == 0) return state_.CounterValues.at(k);
        }
        return operand.toLongLong();
    }
    ScriptState& state_;
    core::AppState& app_;
};

class CountingViewSaver : public core::ViewSaverPort {
public:
    void SaveView() override { ++saves; }
    int saves = 0;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        app.DataFolder = QStringLiteral("/data/");
        app.ClipDataFolder = QStringLiteral("/data/clips/");
        files.addFolder(QStringLiteral("/data/clips"));
        // With no paste delay the runs add little time to the fake clock; the test of wait lengths
        // sets its own delay.
        app.Settings.PasteDelay = 0;
        app.TargetWindow = 7;
    }

    void run(const QString& body) { runner.RunScript(QStringLiteral("[[SCRIPT]]") + body); }
    // The commands the run asked for, lines as written with argument commas.
    QStringList commands() const { return commandsPort.transcript; }

    core::AppState app;
    ScriptState state;
    testing::FakeClock clock;
    testing::FakeWindowSystem windowSystem;
    testing::FakeMessageBox messageBox;
    testing::FakeSound sound;
    testing::FakeFileSystem files;
    testing::RecordingMainWindowPort mainWindow;
    CountingViewSaver viewSaver;
    testing::FakeEndRequests endRequests;
    testing::NoKeyboardHook hook;
    capture_paste::HookWaits hookWaits;
    testing::RecordingScriptWindows windows;
    RecordingScriptCommands commandsPort;
    testing::RecordingScriptClips clips;
    TinyExpressions expressions{state, app};
    // Comes last because it is put together from the members above, which have to exist before it
    // and outlast it.
    ScriptRunner runner{state,
                        app,
                        {clock, windowSystem, messageBox, sound, files, endRequests},
                        {windows, commandsPort, clips, expressions, mainWindow, viewSaver, hook, hookWaits}};
};

// The port receives prepared lines: blanks outside quotes are gone, the one inside "a, b" stays.
// The line end after the last command adds no command.
TEST_F(ScriptRunnerTest, AHeaderInAnyCaseRunsAndEveryCommandReachesItsPort) {
    runner.RunScript(QStringLiteral("[[script]]GetClip\r\nPaste \"a, b\"\r\nOpen2 x,y\r\n"));
    EXPECT_EQ(commands(), (QStringList{"GetClip: GetClip", "Paste: Paste\"a, b\"", "Open2: Open2x,y"}));
    EXPECT_FALSE(runner.IsScriptRunning());
    EXPECT_EQ(windows.transcript.last(), QStringLiteral("CancelScriptForm unloaded"));
}

TEST_F(ScriptRunnerTest, AHeaderOnlyScriptRunsNothingAndPutsTheSettingsBack) {
    app.Settings.Record.HistoryOff = -1;
    app.Settings.Record.SoundOnCapture = -1;
    run(QString());
    EXPECT_TRUE(commands().isEmpty());
    EXPECT_EQ(app.Settings.Record.HistoryOff, -1);
    EXPECT_FALSE(app.Settings.UserValuesDuringScript.has_value());
    const auto saved = files.contents(QStringLiteral("/data/ClipNimbal.def"));
    // Stops the test here if no file was written, because the next line reads through the
    // optional.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(core::readSettingsRecord(*saved).HistoryOff, -1);
}

// The first three bodies begin with or contain a GetClip that would show up if the check came too
// late. The fourth is balanced and still refused: an If with an Else of its own may not stand
// inside another If's Else part. The test below shows that an inner If without an Else is accepted
// there.
TEST_F(ScriptRunnerTest, EachStructureFaultStopsTheRunBeforeItsFirstLine) {
    const QStringList faults = {
        "GetClip\r\nElse\r\nEndIf",
        "GetClip\r\nEndIf",
        "GetClip\r\nIf 1\r\nGetClip",
        "If 1\r\nGetClip\r\nElse\r\nIf 1\r\nGetClip\r\nElse\r\nGetClip\r\nEndIf\r\nEndIf",
        "If 1\r\nElse\r\nElse\r\nEndIf",
    };
    for (const QString& body : faults) {
        SCOPED_TRACE(body.toStdString());
        commandsPort.transcript.clear();
        run(body);
        EXPECT_TRUE(commands().isEmpty());
        EXPECT_EQ(messageBox.shownTexts().last(), QStringLiteral("Bad If Else End If combination - Exiting script"));
        EXPECT_FALSE(runner.IsScriptRunning());
    }
}

// The labels ifdone: and elsewhere: must not be counted as If and Else, or the structure check
// would refuse the script. If 0 goes to its Else, where the inner If pastes b and the run
// continues to c; 1<2 then pastes d and skips e.
TEST_F(ScriptRunnerTest, IfElseAndLabelsThatLookLikeKeywords) {
    run("ifdone:\r\nIf 0\r\nPaste \"a\"\r\nElse\r\nIf 1\r\nPaste \"b\"\r\nEndIf\r\nPaste \"c\"\r\nEndIf\r\nelsewhere:\r\n"
        "If 1<2\r\nPaste \"d\"\r\nElse\r\nPaste \"e\"\r\nEndIf");
    EXPECT_EQ(commands(), (QStringList{"Paste: Paste\"b\"", "Paste: Paste\"c\"", "Paste: Paste\"d\""}));
}

// The error value "1" is not 0, so once the abort window lets the run continue, the If counts as
// true and its body runs.
TEST_F(ScriptRunnerTest, AnIfThatCannotBeEvaluatedAsksAndContinuesWithTheErrorValue) {
    run("If fail\r\nPaste \"yes\"\r\nEndIf");
    EXPECT_EQ(windows.transcript.first(), QStringLiteral("AbortForm: If: Bad"));
    EXPECT_EQ(commands(), QStringList{"Paste: Paste\"yes\""});
}

// The pass number is shown when another pass follows, so the third and last pass shows none.
TEST_F(ScriptRunnerTest, LoopThreeRunsThreePassesAndShowsPassesOneAndTwo) {
    run("Loop 3\r\nGetClip\r\nEndLoop\r\nPaste \"after\"");
    EXPECT_EQ(commands(), (QStringList{"GetClip: GetClip", "GetClip: GetClip", "GetClip: GetClip", "Paste: Paste\"after\""}));
    EXPECT_EQ(windows.passesShown, (QStringList{"1", "2"}));
}

// The body runs at least once, also for 0, for a negative count and for a count that cannot be
// read; the last two kinds are reported first. CountOfClips is one more than the last slot index,
// so 2 gives three passes. Loop many finds the variable Many, because names match in any case.
TEST_F(ScriptRunnerTest, LoopCounts) {
    struct Case {
        const char* setup;
        const char* loop;
        int passes;
        const char* error;
    } cases[] = {
        {"Counter2=4", "Loop Counter2", 4, nullptr},
        {"Counter2=-1", "Loop Counter2", 1, "AbortForm: Error - Counter is less than zero !"},
        {"NumVar Many\r\nMany=2", "Loop many", 2, nullptr},
        {"Counter1=0", "Loop 0", 1, nullptr},
        {"Counter1=0", "Loop Counter1", 1, nullptr},
        {"Counter1=0", "Loop x2y", 1, "AbortForm: Bad Loop command !"},
        {"Counter1=0", "Loop 99999999999", 1, "AbortForm: Number too large !"},
        {"Counter1=0", "Loop CountOfClips", 3, nullptr},
    };
    expressions.lastSlotIndex = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        commandsPort.transcript.clear();
        windows.transcript.clear();
        run(QString::fromLatin1(c.setup) + "\r\n" + c.loop + "\r\nGetClip\r\nEndLoop");
        EXPECT_EQ(commands().size(), c.passes);
        if (c.error) {
            EXPECT_EQ(windows.transcript.first(), QString::fromLatin1(c.error));
        } else {
            // The unloading at the end of the run is the sole entry, so no abort window came up
            // for a valid count.
            EXPECT_EQ(windows.transcript, QStringList{"CancelScriptForm unloaded"});
        }
    }
}

// The GetClip before the loop runs and the one inside does not, so the refusal comes when the Loop
// line is reached, not before the run starts.
TEST_F(ScriptRunnerTest, ABareLoopWithoutAWayOutStopsThere) {
    run("GetClip\r\nLoop\r\nGetClip\r\nEndLoop");
    EXPECT_EQ(commands(), QStringList{"GetClip: GetClip"});
    EXPECT_EQ(messageBox.shownTexts(), QStringList{"Continuous Loop !  Exiting Script"});
}

// This script also has a bare Loop but is let through, with a Message1 line after the loop; the
// loop then ends by itself after 30001 passes.
TEST_F(ScriptRunnerTest, ABareLoopRuns30001PassesOnTheFakeClock) {
    run("Loop\r\nGetClip\r\nEndLoop\r\nMessage1 \"done\"");
    EXPECT_EQ(commands().size(), 30001);
}

// The first block gives 2 * (1 + 2 * (1 + 2)) = 14 pastes. In the second, the search for the end
// has to count the Loop 2 after ExitLoop: stopping at the nearest EndLoop would land inside the
// outer loop instead of behind it.
TEST_F(ScriptRunnerTest, NestedLoopsAndExitLoopGoWhereTheirOwnEndLoopIs) {
    // Three levels; the outer body leaves its loop before the inner loop starts.
    run("Loop 2\r\nPaste \"outer\"\r\nLoop 2\r\nPaste \"middle\"\r\nLoop 2\r\nPaste \"inner\"\r\nEndLoop\r\n"
        "EndLoop\r\nEndLoop\r\n"
        "Loop 5\r\nPaste \"x\"\r\nExitLoop\r\nLoop 2\r\nPaste \"never\"\r\nEndLoop\r\nEndLoop\r\nPaste \"end\"");
    QStringList expected;
    for (int o = 0; o < 2; ++o) {
        expected << "Paste: Paste\"outer\"";
        for (int m = 0; m < 2; ++m) expected << "Paste: Paste\"middle\"" << "Paste: Paste\"inner\"" << "Paste: Paste\"inner\"";
    }
    expected << "Paste: Paste\"x\"" << "Paste: Paste\"end\"";
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(windows.transcript, QStringList{"CancelScriptForm unloaded"});
}

TEST_F(ScriptRunnerTest, LoopEndsWithoutAnOpenLoopAreReportedAndTheRunGoesOn) {
    run("EndLoop\r\nExitLoop\r\nSkipLoop\r\nGetClip");
    EXPECT_EQ(windows.transcript.mid(0, 3), QStringList(3, "AbortForm: End Loop without Loop !"));
    EXPECT_EQ(commands(), QStringList{"GetClip: GetClip"});
}

// GoTo leaves the loop without passing its EndLoop, so the same Loop line is entered again while
// its entry is still on the stack. That entry has to be reused or replaced; adding one each round
// would make the stack 100000 deep.
TEST_F(ScriptRunnerTest, AHundredThousandGoToRoundsThroughALoopLineLeaveOneLoopOpen) {
    int rounds = 0;
    std::size_t deepest = 0;
    commandsPort.onCommand = [&](ScriptCommand, const QString&) {
        deepest = std::max(deepest, state.LoopStack.size());
        if (++rounds == 100000) state.ScriptStop = true;
    };
    run("top:\r\nLoop 5\r\nGetClip\r\nGoTo top\r\nEndLoop");
    EXPECT_EQ(rounds, 100000);
    EXPECT_EQ(deepest, 1u);
    EXPECT_EQ(app.DialogResult, 1);
}

TEST_F(ScriptRunnerTest, ALoopThatNeverWaitsEndsWhenTheProgramIsAskedToEnd) {
    // Nothing in these loops returns to the event loop, where a signal's notice would wait.
    for (const char* body : {"Loop 2000000000\r\nCounter1=Counter1+1\r\nEndLoop\r\nPaste \"after\"",
                             "top:\r\nCounter1=Counter1+1\r\nGoTo top"}) {
        // The count starts again for each script, since both share one fake. The limit of 5010
        // allows a few more questions after the 5000 set below, so the runner has to keep asking
        // inside loops that run no command and has to obey soon.
        endRequests.asked = 0;
        endRequests.afterAsks = 5000;
        run(body);
        EXPECT_FALSE(runner.IsScriptRunning()) << body;
        EXPECT_LT(endRequests.asked, 5010) << body;
        EXPECT_EQ(app.DialogResult, 1) << body;
        EXPECT_EQ(commands(), QStringList()) << body;
    }
}

// Labels match in any case, so Skip finds skip: and the first paste is jumped over. The unknown
// label lets the run go on with the next line, which pastes b.
TEST_F(ScriptRunnerTest, GoToJumpsAfterItsLabelAndAnUnknownLabelDoesNothing) {
    run("GoTo Skip\r\nPaste \"a\"\r\nskip:\r\nGoTo nowhere\r\nPaste \"b\"");
    EXPECT_EQ(commands(), QStringList{"Paste: Paste\"b\""});
}

// The captions in brackets are cut out of the text and put on the buttons. The second button is an
// ordinary answer here, so the script goes on, unlike with Message and Message3 below.
TEST_F(ScriptRunnerTest, Message2CaptionsAndTheSecondButton) {
    windows.messageAnswers = {core::ScriptMessageAnswer::Second};
    run("Message2 \"Lion or tiger? (Lion) (Tiger)\"\r\nGetClip");
    EXPECT_EQ(windows.transcript.first(), QStringLiteral("MessageForm: Lion or tiger? [Lion|Tiger] +Abort"));
    EXPECT_EQ(commands(), QStringList{"GetClip: GetClip"});
    EXPECT_FALSE(runner.IsScriptStopRequested());
}

// Message3 and Message4 are the quiet kinds: they block the keyboard hook while their window is
// open and release it afterwards. A kind that left the block on would fail the check after the
// run.
TEST_F(ScriptRunnerTest, MessageKinds) {
    struct Case {
        const char* line;
        core::ScriptMessageAnswer answer;
        const char* shown;
        bool stops;
    } cases[] = {
        {"Message \"Hi\"", core::ScriptMessageAnswer::Second, "MessageForm: Hi", true},
        {"Message1 \"Hi\"", core::ScriptMessageAnswer::Continue, "MessageForm: Hi", false},
        {"Message3 \"Hi (Go)\"", core::ScriptMessageAnswer::Second, "MessageForm: Hi [Go|] quiet", true},
        {"Message4 \"Hi\"", core::ScriptMessageAnswer::Abort, "MessageForm: Hi +Abort quiet", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        windows.transcript.clear();
        commandsPort.transcript.clear();
        windows.messageAnswers = {c.answer};
        bool blockedDuringMessage = false;
        // Read from inside the window call, because the block is gone again by the time the run
        // returns.
        windows.onModal = [&] { blockedDuringMessage = hookWaits.ScriptHookBlock; };
        run(QString::fromLatin1(c.line) + "\r\nGetClip");
        EXPECT_EQ(windows.transcript.first(), QString::fromLatin1(c.shown));
        EXPECT_EQ(blockedDuringMessage, QByteArray(c.line).startsWith("Message3") || QByteArray(c.line).startsWith("Message4"));
        EXPECT_FALSE(hookWaits.ScriptHookBlock);
        EXPECT_EQ(commands().isEmpty(), c.stops);
        EXPECT_EQ(app.DialogResult, c.stops ? 1 : 0);
        // The next row may expect 0, so the 1 left by a stopped run is cleared here.
        app.DialogResult = 0;
    }
}

TEST_F(ScriptRunnerTest, PauseLoopsMenusAndPauses) {
    windows.pauseAnswers = {PauseAnswer::Continue, PauseAnswer::ExitLoop, PauseAnswer::EndScript};
    windows.menuAnswers = {MenuAnswer{3}};
    qint32 button = 0;
    // Runs for each command and keeps the latest value. Paste is the last command and follows the
    // menu, so button ends as the menu's answer.
    commandsPort.onCommand = [&](ScriptCommand, const QString&) { button = state.ScriptButton; };
    run("Loop Pause\r\nGetClip\r\nEndLoop\r\nMenu2 \"a;b;c\"\r\nPaste \"x\"\r\nPause\r\nGetClip");
    EXPECT_EQ(commands(), (QStringList{"GetClip: GetClip", "GetClip: GetClip", "Paste: Paste\"x\""}));
    EXPECT_EQ(button, 3);
    // Numbers count prepared lines with their pauses: Loop, Wait, GetClip, Wait, EndLoop makes 5,
    // so Loop Pause asks at the end of each pass. Going on the same way, the Pause line is 11.
    EXPECT_EQ(windows.transcript.mid(0, 4), (QStringList{"PauseForm at line 5", "PauseForm at line 5",
                                                          "MenuForm 2: \"a;b;c\"", "PauseForm at line 11"}));
    EXPECT_EQ(app.DialogResult, 1);
}

TEST_F(ScriptRunnerTest, UserInputStoresTheAnswerAndACancelStopsTheScript) {
    windows.inputAnswers = {{false, QStringLiteral("Ann \x02x\x02")}, {false, QStringLiteral("12a3")}, {true, {}}};
    QString text1;
    qint32 counter1 = 0;
    // Fires for each window, so the last reading is taken at the third one, when the first two
    // answers are stored. After the run the lists are empty and could not be read.
    windows.onModal = [&] {
        text1 = state.TextValues.at(1);
        counter1 = state.CounterValues.at(1);
    };
    run("Text1 = userinput \"Your name\"\r\nCounter1=UserInput\r\nText2=UserInput2\r\nGetClip");
    EXPECT_EQ(windows.transcript.mid(0, 3),
              (QStringList{"InputForm text: Your name", "InputForm number: ", "InputForm2: "}));
    // The answer is stored as a text value in quotes, with the quotes inside it kept as \x02. For
    // the counter, the letter in 12a3 is dropped and the digits join to 123.
    EXPECT_EQ(text1, QStringLiteral("\"Ann \x02x\x02\""));
    EXPECT_EQ(counter1, 123);
    EXPECT_TRUE(state.TextValues.isEmpty());  // emptied at the end of the run
    EXPECT_TRUE(commands().isEmpty());
    EXPECT_EQ(app.DialogResult, 1);
}

// Each failed assignment is reported under the variable's name in capitals, and the run goes on.
// The later assignments to the same variables must still work, so 41+1 is in place when GetClip
// arrives.
TEST_F(ScriptRunnerTest, AssignmentsAndTheirErrors) {
    QString debugTexts;
    qint32 counter1 = 0;
    commandsPort.onCommand = [&](ScriptCommand, const QString&) {
        debugTexts = state.TextValues.at(1);
        counter1 = state.CounterValues.at(1);
    };
    run("Counter1 = \"abc\"\r\nText1 = fail\r\nCounter1=41+1\r\nText1=\"x\"\r\nGetClip");
    EXPECT_EQ(windows.transcript.mid(0, 2), (QStringList{"AbortForm: COUNTER1: Cannot assign text to numeric variable !",
                                                         "AbortForm: TEXT1: Bad"}));
    EXPECT_EQ(counter1, 42);
    EXPECT_EQ(debugTexts, QStringLiteral("\"x\""));
}

// Declaring One a second time is the bad name. Mouse must reach its port although the variable Mo
// begins the same way, and Text10 must not be taken for Text1 followed by a 0.
TEST_F(ScriptRunnerTest, DeclarationsAndNamesThatBeginLikeCommands) {
    run("TextVar One, Two\r\nTextVar One\r\nNumVar Mo\r\nMouse 10,20 S\r\nMo=3\r\nText10=1");
    EXPECT_EQ(windows.transcript.mid(0, 2),
              (QStringList{"AbortForm: Bad variable name!", "AbortForm: Unrecognized  command !"}));
    EXPECT_EQ(commands(), QStringList{"Mouse: Mouse10,20S"});
}

// The stop comes at 1000 ms, in the middle of a five-second wait. Ending before 1200 ms means that
// the wait looks for a stop at short intervals instead of sleeping through.
TEST_F(ScriptRunnerTest, TerminateDuringAWaitEndsTheRunAtOnce) {
    const auto terminate = clock.makeTimer(platform::TimerMode::SingleShot, [&] { runner.StopScript(); });
    terminate->start(1000);
    const qint64 start = clock.monotonicMs();
    run("GetClip\r\nWait 5\r\nGetClip");
    EXPECT_LT(clock.monotonicMs() - start, 1200);
    EXPECT_EQ(commands(), QStringList{"GetClip: GetClip"});
    EXPECT_EQ(app.DialogResult, 1);
}

// Half a second is below the 800 ms paste delay and is raised to it. 1,5 is read with a decimal
// comma and lasts 1500 ms. A bare Wait is the exception to the lower limit, with 20 ms.
TEST_F(ScriptRunnerTest, WaitsLastTheirSecondsButNeverLessThanThePasteDelay) {
    app.Settings.PasteDelay = 200;
    app.Settings.Record.PasteDelayMs = 800;
    struct Case {
        const char* line;
        qint64 ms;
    } cases[] = {{"Wait 0.5", 800}, {"Wait 1,5", 1500}, {"Wait", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        run(QString::fromLatin1(c.line));
        // The run's own start waits the paste delay once.
        const QList<int> pauses = clock.pauses();
        qint64 total = 0;
        for (int k = 1; k < pauses.size(); ++k) total += pauses.at(k);
        EXPECT_EQ(total, c.ms);
        clock.advance(0);
        // Empties the fake's own list, so that entry 0 is the starting pause of the next run
        // again, which the sum above leaves out.
        const_cast<QList<int>&>(clock.pauses()).clear();
    }
}

// Three of the values change through script lines, while HistoryOff is switched to 0 by the run
// itself. GraphicOption counts from 1 and the setting from 0, so 2 is stored as 1.
TEST_F(ScriptRunnerTest, ARunsTemporarySettingsNeverReachTheSettingsFile) {
    core::SettingsRecord& record = app.Settings.Record;
    record.SoundOnCapture = -1;
    record.SoundOnPaste = -1;
    record.ImagePasteOption = 0;
    record.HistoryOff = -1;
    record.StoredLatestFirst = -1;
    app.Views.CurrentView.LatestFirst = -1;
    QList<core::SettingsRecord> savedDuringRun;
    commandsPort.onCommand = [&](ScriptCommand, const QString&) {
        EXPECT_EQ(record.SoundOnCapture, 0);
        EXPECT_EQ(record.ImagePasteOption, 1);
        EXPECT_EQ(record.HistoryOff, 0);
        // Reads the file while the temporary values are active, the moment at which a careless
        // save would have written them.
        savedDuringRun.append(core::readSettingsRecord(*files.contents(QStringLiteral("/data/ClipNimbal.def"))));
    };
    run("SoundOff\r\nGraphicOption 2\r\nLatestLast\r\nGetClip");
    ASSERT_EQ(savedDuringRun.size(), 1);
    for (const core::SettingsRecord& saved : savedDuringRun) {
        EXPECT_EQ(saved.SoundOnCapture, -1);
        EXPECT_EQ(saved.SoundOnPaste, -1);
        EXPECT_EQ(saved.ImagePasteOption, 0);
        EXPECT_EQ(saved.HistoryOff, -1);
        EXPECT_EQ(saved.StoredLatestFirst, -1);
    }
    EXPECT_EQ(app.Views.CurrentView.LatestFirst, -1);
    EXPECT_EQ(record.StoredLatestFirst, -1);
    EXPECT_EQ(record.SoundOnPaste, -1);
    EXPECT_EQ(core::readSettingsRecord(*files.contents(QStringLiteral("/data/ClipNimbal.def"))).SoundOnCapture, -1);
    // The top row is refreshed twice: when LatestLast changes the order, and when the end of the
    // run puts the user's order back.
    EXPECT_EQ(commands(), (QStringList{"RefreshTopRowCells", "GetClip: GetClip", "RefreshTopRowCells"}));
}

// With p the new order is meant to last, so it has to be in the view and in the file after the
// run, where the test above expects the old order.
TEST_F(ScriptRunnerTest, LatestLastWithPStaysAfterTheRun) {
    app.Settings.Record.StoredLatestFirst = -1;
    app.Views.CurrentView.LatestFirst = -1;
    run("LatestLast p");
    EXPECT_EQ(app.Views.CurrentView.LatestFirst, 0);
    EXPECT_EQ(core::readSettingsRecord(*files.contents(QStringLiteral("/data/ClipNimbal.def"))).StoredLatestFirst, 0);
}

// The identifier moves on by one with each pass, from H1 to H3, and the second loop starts from
// its own Z4. A missing clip is reported, yet once the run continues its paste is still asked for
// and the next pass goes on to Z5.
TEST_F(ScriptRunnerTest, PasteClipsFromPastesOneClipPerPass) {
    clips.texts = {{"H1", "one"}, {"H2", "two"}, {"H3", "three"}};
    QStringList thisPastes;
    run("Loop 3\r\nPasteClipsFrom H1 Upper\r\nEndLoop\r\nLoop 2\r\nPasteClipsFrom Z4\r\nEndLoop");
    EXPECT_EQ(clips.transcript, (QStringList{"Check H1", "Paste H1U", "Check H2", "Paste H2U", "Check H3", "Paste H3U",
                                             "Check Z4", "Paste Z4", "Check Z5", "Paste Z5"}));
    EXPECT_EQ(windows.transcript.mid(0, 2),
              (QStringList{"AbortForm: The clip at Z4 is missing !", "AbortForm: The clip at Z5 is missing !"}));
}

// The line ends the script as well as minimising the window, so the second GetClip is not reached.
TEST_F(ScriptRunnerTest, EndMinimizedMinimisesTheMainWindow) {
    run("GetClip\r\nEndMinimized\r\nGetClip");
    EXPECT_EQ(commands().size(), 1);
    EXPECT_EQ(mainWindow.mainWindow.state, core::WindowState::Minimized);
}

// The inner start comes from inside a command of the outer run. It must be ignored without
// touching shared state, or the second GetClip of the outer script would be lost.
TEST_F(ScriptRunnerTest, ARunStartedDuringARunDoesNothing) {
    commandsPort.onCommand = [&](ScriptCommand, const QString&) { run("Paste \"inner\""); };
    run("GetClip\r\nGetClip");
    EXPECT_EQ(commands(), (QStringList{"GetClip: GetClip", "GetClip: GetClip"}));
}


// The runner with the real evaluator.
class NoClips : public ScriptClipCounts {
public:
    int LastSlotIndex() override { return -1; }
    int HistoryIndex() override { return -1; }
};

// Adds a second runner on the same state and ports, with the evaluator in place of the tiny
// reader. Tests here start scripts through evaluating; run() would go to the inherited runner.
class ScriptRunWithEvaluator : public ScriptRunnerTest {
protected:
    NoClips counts;
    ScriptEvaluator evaluator{state, app, clips, counts};
    ScriptRunner evaluating{state,
                            app,
                            {clock, windowSystem, messageBox, sound, files, endRequests},
                            {windows, commandsPort, clips, evaluator, mainWindow, viewSaver, hook, hookWaits}};
};

TEST_F(ScriptRunWithEvaluator, CountersConditionsAndJumps) {
    evaluating.RunScript(QStringLiteral(
        "[[SCRIPT]]NumVar Tally\r\ntop:\r\nGetClip\r\nTally = Tally + 1\r\nIf Tally < 10\r\nGoTo top\r\nEndIf\r\n"
        "TextVar Name\r\nName = \"n\" + \"m\"\r\nIf Name = \"nm\"\r\nPaste Name\r\nElse\r\nExitScript\r\nEndIf"));
    // Tally is raised after each GetClip and the jump is taken while it is below 10, giving ten
    // passes and then one paste. The port gets the name as written, not its value.
    EXPECT_EQ(commands().size(), 11);
    EXPECT_EQ(commands().last(), QStringLiteral("Paste: PasteName"));
    EXPECT_EQ(windows.transcript, QStringList{"CancelScriptForm unloaded"});
}

// The editor's checker may run while a script waits in a message window: it keeps names of its
// own, so the running script's variables and values stay as they were.
TEST_F(ScriptRunWithEvaluator, ACheckWhileAScriptWaitsLeavesItsVariables) {
    class SilentHost : public ScriptCheckHost {
    public:
        bool ShowCheckReport(const ScriptCheckReport&) override { return true; }
        void PauseMs(int) override {}
        QString EnvironmentValue(const QString&) override { return {}; }
        bool PathExists(const QString&) override { return false; }
    } host;
    ScriptChecker checker(host);
    QStringList namesDuringWait;
    windows.onModal = [&] {
        // Declares Name as the running script does, and the broken buffer below repeats Tally.
        // Lists shared between checker and runner would therefore show in the values as well as in
        // the names.
        CheckBuffer other{QStringLiteral("[[Script]]\r\nNumVar Total, Sum\r\nTextVar Name\r\nTotal = 1"), 0};
        checker.CheckScript(other, false);
        CheckBuffer broken{QStringLiteral("[[Script]]\r\nNumVar Tally\r\nWait x"), 0};
        checker.CheckScript(broken, true);
        namesDuringWait = state.CounterNames + state.TextNames;
    };
    QString shown;
    commandsPort.onCommand = [&](ScriptCommand, const QString&) {
        // When Name is not declared, indexOf gives -1 and value() an empty text, so the comparison
        // fails instead of reading outside the list.
        shown = state.TextValues.value(state.TextNames.indexOf(QStringLiteral("Name")));
    };
    evaluating.RunScript(QStringLiteral("[[SCRIPT]]NumVar Tally\r\nTextVar Name\r\nTally = 41\r\nName = \"n\"\r\n"
                                        "Message1 \"wait\"\r\nTally = Tally + 1\r\nName = Name + \"m\"\r\n"
                                        "If Tally = 42\r\nPaste Name\r\nEndIf"));
    // The later If Tally = 42 also depends on this: 41 has to survive both checks for the last
    // paste to happen.
    EXPECT_TRUE(namesDuringWait.contains(QStringLiteral("Tally")));
    EXPECT_TRUE(namesDuringWait.contains(QStringLiteral("Name")));
    EXPECT_FALSE(namesDuringWait.contains(QStringLiteral("Total")));
    EXPECT_EQ(commands().last(), QStringLiteral("Paste: PasteName"));
    EXPECT_EQ(shown, QStringLiteral("\"nm\""));
}

// A declared name followed by "=" is an assignment for the checker and the runner alike, even
// when the name begins with a structure or command word: the checker accepts each script as it
// stands and the runner assigns, with no structure fault and no command run in its place.
TEST_F(ScriptRunWithEvaluator, NamesThatBeginWithKeywordsAreAssignedByCheckerAndRunnerAlike) {
    // The rows put names after structure words, after commands, and even exactly on one,
    // EndMinimized. In the last row the If is a real one among assignments to Messages, so "n"
    // also proves that the right branch ran.
    const struct {
        const char* script;
        const char* value;  // of the last declared name when GetClip runs
    } rows[] = {
        {"TextVar Elsewhere\r\nElsewhere = \"x\"", "\"x\""},
        {"NumVar IfCount\r\nIfCount = 2", "2"},
        {"TextVar EndIfNote\r\nEndIfNote = \"y\"", "\"y\""},
        {"NumVar SkipLoops\r\nSkipLoops = 3", "3"},
        {"TextVar EndMinimized\r\nEndMinimized = \"z\"", "\"z\""},
        {"TextVar Typed\r\nTyped = \"t\"", "\"t\""},
        {"NumVar Looped\r\nLooped = 4", "4"},
        {"TextVar Messages\r\nMessages = \"m\"\r\nIf Messages = \"m\"\r\nMessages = \"n\"\r\nElse\r\n"
         "Messages = \"o\"\r\nEndIf",
         "\"n\""},
    };
    class SilentHost : public ScriptCheckHost {
    public:
        // Keeps the message, so that a check that reports something unexpectedly can say what it
        // was.
        bool ShowCheckReport(const ScriptCheckReport& report) override {
            message = report.Message;
            return true;
        }
        void PauseMs(int) override {}
        QString EnvironmentValue(const QString&) override { return {}; }
        bool PathExists(const QString&) override { return false; }
        QString message;
    };
    for (const auto& row : rows) {
        const QString script = QStringLiteral("[[Script]]\r\n") + QString::fromLatin1(row.script) +
                               QStringLiteral("\r\nGetClip");
        SilentHost host;
        CheckBuffer buffer{script, 0};
        EXPECT_FALSE(ScriptChecker(host).CheckScript(buffer, false).Reported)
            << row.script << ": " << host.message.toStdString();
        // The check works on the buffer itself, so this makes sure that an accepted script is left
        // as it was typed.
        EXPECT_EQ(buffer.text, script) << row.script;

        QString value;
        commandsPort.transcript.clear();
        commandsPort.onCommand = [&](ScriptCommand, const QString&) {
            // Each row declares one variable. More than ten text names means that it is a text;
            // otherwise it is the last counter.
            value = state.TextNames.size() > 10 ? state.TextValues.last()
                                                : QString::number(state.CounterValues.back());
        };
        // Message boxes add up over the rows, so the count before the run is what this row is
        // measured against.
        const qsizetype messages = messageBox.shownTexts().size();
        evaluating.RunScript(script);
        EXPECT_EQ(messageBox.shownTexts().size(), messages)
            << row.script << ": " << messageBox.shownTexts().last().toStdString();
        EXPECT_EQ(commands(), QStringList{"GetClip: GetClip"}) << row.script;
        EXPECT_EQ(value, QString::fromLatin1(row.value)) << row.script;
    }
    // The windows are not cleared between rows, so this one look covers every run of the table.
    EXPECT_EQ(windows.transcript.filter(QStringLiteral("AbortForm")), QStringList{});
}

}  // namespace
}  // namespace ovanta::script
