// Any text as a script clip: preparation, the structure check and the line dispatch run with
// recording doubles under a step budget. Every input ends, and the doubles are asked only for
// the requests they know.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "platform/session_end.h"
#include "capture_paste/keyboard_hook.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_window_system.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_ports.h"
#include "platform/sound.h"
#include "script/script_runner.h"
#include "script/script_state.h"

using namespace ovanta;

namespace {

// Puts the script header in front of the input, runs it once through a ScriptRunner and checks
// what the run left behind. The doubles work through shared objects: the clock, the modal windows
// and the commands count into one Budget, which stops the script through a flag in the runner's
// own ScriptState, while the expression stub writes its results into that ScriptState and the
// AppState. A failed check aborts the process, which the fuzzer reports as a crash.
void require(bool condition) {
    if (!condition) std::abort();
}

// Step 3000 still passes; step 3001 is the first to set the stop flag.
constexpr int kStepBudget = 3000;

// Every wait, window and command is a step; past the budget the script is stopped.
struct Budget {
    // Not owned. It has to point at the state the runner works on, or the stop would not reach the
    // script.
    script::ScriptState* state = nullptr;
    int steps = 0;
    void step() {
        // This only raises a flag and unwinds nothing, so steps can still be counted while the
        // runner winds down.
        if (++steps > kStepBudget) state->ScriptStop = true;
    }
};

class BudgetClock : public testing::FakeClock {
public:
    explicit BudgetClock(Budget& budget) : budget_(budget) {}
    void pauseMs(int ms) override {
        budget_.step();
        FakeClock::pauseMs(ms);
    }

private:
    Budget& budget_;
};

// Values without an evaluator: a text of even length is true, one with "!" fails.
class StubExpressions : public script::ScriptExpressions {
public:
    StubExpressions(script::ScriptState& state, core::AppState& app) : state_(state), app_(app) {}
    QString EvaluateExpression(const QString& expression) override {
        // Tested before the length, so "a!" fails although its length of 2 is even. A value comes
        // back even then, so only DialogResult tells the failure from a result.
        if (expression.contains(u'!')) {
            app_.DialogResult = 19;
            app_.ResultText = QStringLiteral("Bad");
            state_.ScriptValueText = QStringLiteral("1");
            return state_.ScriptValueText;
        }
        // An empty expression has length 0 and gives "-1"; "abc" gives "0". DialogResult is not
        // cleared here, so an earlier failure stays until other code resets it.
        state_.ScriptValueText = expression.size() % 2 == 0 ? QStringLiteral("-1") : QStringLiteral("0");
        return state_.ScriptValueText;
    }
    int LastSlotIndex() override { return 3; }
    int HistoryIndex() override { return 1; }

private:
    script::ScriptState& state_;
    core::AppState& app_;
};

class SilentSound : public platform::Sound {
public:
    void play(const QString&) override {}
    void playExclamation() override {}
};

class NoViewSaver : public core::ViewSaverPort {
public:
    void SaveView() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Malformed UTF-8 turns into replacement characters instead of being refused, and an empty
    // input leaves the header to run alone.
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    core::AppState app;
    app.DataFolder = QStringLiteral("/data/");
    app.ClipDataFolder = QStringLiteral("/data/clips/");
    app.Settings.PasteDelay = 200;
    app.Settings.Record.PasteDelayMs = 100;
    app.TargetWindow = 7;
    script::ScriptState state;
    // The budget points at the state and the clock refers to the budget, so the three are declared
    // in this order.
    Budget budget{&state};
    BudgetClock clock(budget);
    testing::FakeWindowSystem windowSystem;
    testing::FakeMessageBox messageBox;
    SilentSound sound;
    testing::FakeFileSystem files;
    files.addFolder(QStringLiteral("/data/clips"));
    testing::RecordingMainWindowPort mainWindow;
    NoViewSaver viewSaver;
    testing::NoKeyboardHook hook;
    capture_paste::HookWaits hookWaits;
    testing::RecordingScriptWindows windows;
    // A loop that only opens windows never pauses the clock, so it would escape the budget without
    // this hook; onCommand below does the same for commands.
    windows.onModal = [&] { budget.step(); };
    windows.pauseAnswers = {script::PauseAnswer::Continue, script::PauseAnswer::ExitLoop};
    windows.menuAnswers = {script::MenuAnswer{2}};
    testing::RecordingScriptCommands commands;
    commands.onCommand = [&](script::ScriptCommand, const QString&) { budget.step(); };
    testing::RecordingScriptClips clips;
    clips.texts = {{QStringLiteral("Z1"), QStringLiteral("one")}, {QStringLiteral("H2"), QStringLiteral("two")}};
    StubExpressions expressions(state, app);
    const platform::SignalEndRequests endRequests;
    script::ScriptRunner runner(state, app, {clock, windowSystem, messageBox, sound, files, endRequests},
                                {windows, commands, clips, expressions, mainWindow, viewSaver, hook, hookWaits});

    runner.RunScript(QStringLiteral("[[SCRIPT]]") + body);

    // These hold however the script ended, whether by itself, on an error or by the budget's stop
    // in the middle of a loop.
    require(!runner.IsScriptRunning());
    require(state.LoopStack.empty() && state.ScriptLines.isEmpty());
    require(!app.Settings.UserValuesDuringScript.has_value());
    // The slack covers steps taken between raising the flag and the runner acting on it: up to
    // 5000 in total pass, and more means the stop did not end the script.
    require(budget.steps <= kStepBudget + 2000);
    for (const QString& line : clips.transcript) {
        require(line.startsWith(QLatin1String("Check ")) || line.startsWith(QLatin1String("Paste ")) ||
                line.startsWith(QLatin1String("Fetch ")));
    }
    return 0;
}
