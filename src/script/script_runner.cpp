/*
 * Runs one script at a time, from saving the user's settings to restoring them. RunScript prepares
 * and checks the lines, then runLines walks them by number: it settles If, Else and SkipLoop
 * itself and gives the other commands to ExecuteScriptLine, which may move the line number for a
 * GoTo or a loop. The run's state lives in ScriptState, and whatever wants to end the run sets
 * ScriptStop, which is tested before each line. A run ends in endRun, even one refused by the
 * structure check, because the settings have been changed by then.
 */
#include "script/script_runner.h"

#include "script/script_checker.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "capture_paste/keyboard_hook.h"
#include "capture_paste/keyboard_hook_control.h"
#include "core/formats/shared_codes.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/window_system.h"
#include "script/script_clip_paste_port.h"
#include "script/script_commands_port.h"
#include "platform/session_end.h"
#include "script/script_preparation.h"
#include "script/script_state.h"
#include "script/script_windows_port.h"

namespace ovanta::script {

namespace {

constexpr int kEvaluationFailed = 19;
constexpr QChar kSeparator = QChar(0x0001);
const QString kWorking = QStringLiteral("Working...   ");
const QString kLoopWithoutLoop = QStringLiteral("End Loop without Loop !");
const QString kNumberTooLarge = QStringLiteral("Number too large !");

bool is(const QString& line, const char* keyword) {
    return BeginsWith(line, QLatin1StringView(keyword));
}

// Plain 0 to 9 only. QChar::isDigit accepts digits of other alphabets too, which digitsValue would
// turn into wrong numbers. An empty text is no number.
bool allDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits as a Long; nothing when they do not fit.
std::optional<qint32> digitsValue(QStringView digits) {
    // The limit is tested after each digit, so the 64-bit value cannot overflow however long the
    // text is. "2147483647" fits, "2147483648" gives nothing, and no digits at all give 0. The
    // caller must pass digits only.
    qint64 value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max()) return std::nullopt;
    }
    return static_cast<qint32>(value);
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString stripQuotes(QString text) {
    // A lone quote both starts and ends the text, so the size test is what keeps it from being
    // taken for a pair.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) text = text.mid(1, text.size() - 2);
    return text;
}

// A value counts as false when it is a number equal to zero or no number at all.
bool isTrue(const QString& value) {
    bool ok = false;
    // "-1" is true, "0" is false, and so is a text still in its quotes, since it does not convert.
    const double number = value.toDouble(&ok);
    return ok && number != 0;
}

// The processing letter of a PasteClipsFrom identifier's word.
QString pasteOptionLetter(const QString& word) {
    static const struct {
        const char* letter;
        QStringList words;
    } options[] = {
        {"T", {"TEXT", "TXT", "T"}},
        {"U", {"UPPERCASE", "UPPER", "U"}},
        {"L", {"LOWERCASE", "LOWER", "L"}},
        {"P", {"PROPERCASE", "PROPER", "P"}},
        {"D", {"TODOSWINDOW", "TODOS", "DOS", "D"}},
        {"H", {"TOHTMLEDITOR", "TOHTML", "HTML", "H"}},
    };
    // The word must come in capitals. An empty or unknown one gives a blank, which pasteClipsFrom
    // trims away before it builds the identifier.
    for (const auto& option : options) {
        if (option.words.contains(word)) return QString::fromLatin1(option.letter);
    }
    return QStringLiteral(" ");
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptState& state, core::AppState& app, ScriptRunnerServices services,
                           ScriptRunnerPorts ports)
    : state_(state), app_(app), services_(services), ports_(ports) {}

// The frame of every script window.
template <class Show>
auto ScriptRunner::scriptWindow(Show&& show) {
    // The clipboard watch runs while the user is in the window and is off again before the next
    // script line.
    setClipboardTimer(true);
    if (!state_.ScriptKeepMainShown && !state_.ScriptMainShown) hideMainWindowIfNormal();
    ports_.windows.HideCancelScriptForm();
    auto answer = show();
    // The request to keep the main window in view holds for one window and is used up here.
    state_.ScriptKeepMainShown = false;
    ports_.windows.ShowCancelScriptForm();
    // Commands act on the target window, so it is asked back to the front before the run goes on.
    bringTargetToFront();
    setClipboardTimer(false);
    return answer;
}

bool ScriptRunner::IsScriptRunning() const {
    return state_.ScriptRunning;
}

bool ScriptRunner::IsScriptStopRequested() const {
    return state_.ScriptStop;
}

// Asking has an effect: an end request of the process becomes ScriptStop, so endRun and other
// readers of the flag see the same stop.
bool ScriptRunner::stopRequested() {
    // A loop that never waits holds the event loop up, so a signal's end is asked here.
    if (!state_.ScriptStop && services_.endRequests.endRequested()) state_.ScriptStop = true;
    return state_.ScriptStop;
}

void ScriptRunner::StopScript() {
    if (state_.ScriptRunning) state_.ScriptStop = true;
}

bool ScriptRunner::TakeAwaitsCopy() {
    return std::exchange(state_.ScriptAwaitsCopy, false);
}

core::ScriptDebugData ScriptRunner::DebugData() const {
    core::ScriptDebugData data;
    // Names and values are parallel lists and are read by the same index. Entry 0 is left out, as
    // it is in assignments.
    for (qsizetype k = 1; k < state_.TextNames.size(); ++k) data.texts.push_back({state_.TextNames.at(k), state_.TextValues.at(k)});
    for (qsizetype k = 1; k < state_.CounterNames.size(); ++k)
        data.counters.push_back({state_.CounterNames.at(k), state_.CounterValues.at(k)});
    data.lastCopy = app_.ScriptLastCopy;
    data.thisPaste = state_.ScriptThisPaste;
    data.nextPaste = state_.ScriptNextPaste;
    data.button = state_.ScriptButton;
    for (const NamedWindow& window : state_.NamedWindows) data.namedWindows.append(window.Name);
    return data;
}

// ---- The run ----

void ScriptRunner::RunScript(const QString& clipText) {
    // Pauses and windows let events run, so a second call can arrive in the middle of a run; it is
    // dropped, or it would overwrite the state of the first.
    if (state_.ScriptRunning) return;

    state_.ScriptMainShown = false;
    state_.ScriptMainHidden = false;
    app_.ResultText.clear();
    state_.ScriptRunning = true;
    state_.ScriptStop = false;
    // Kept for endRun, because the windows and waits of the run switch this timer on and off.
    timerWasOn_ = ports_.mainWindow.TimerEnabled(core::MainWindowTimer::ClipboardWatch);
    ports_.windows.ShowCancelScriptForm();

    core::SettingsRecord& record = app_.Settings.Record;
    // The user's values must be copied before HistoryOff is set to 0 below, or endRun would put
    // the script's value back instead of the user's.
    app_.Settings.UserValuesDuringScript =
        core::ScriptRunSettings{.HistoryOff = record.HistoryOff,
                                .SoundOnCapture = record.SoundOnCapture,
                                .SoundOnPaste = record.SoundOnPaste,
                                .ImagePasteOption = record.ImagePasteOption,
                                .StoredLatestFirst = record.StoredLatestFirst};
    record.HistoryOff = 0;
    // The order that endRun returns to. LatestFirst and LatestLast change the current view during
    // the run, and this field only when the change is to be permanent.
    state_.ScriptLatestFirst = app_.Views.CurrentView.LatestFirst;
    app_.Views.UserLatestFirstDuringScript = state_.ScriptLatestFirst;
    state_.ScriptThisPaste.clear();
    state_.ScriptNextPaste.clear();

    ResetScriptVariables(state_);
    state_.ScriptKeepMainShown = false;
    state_.ScriptLabels.clear();
    state_.LoopStack.clear();
    state_.ScriptLoopPasses = 0;
    state_.NamedWindows = {{app_.TargetWindow, QStringLiteral("\"ORIGINAL\"")}, {0, QStringLiteral("\"TOLVANE\"")}};

    // Activation is only requested, so the pause gives the target window time to come to the front
    // before the first line acts on it.
    bringTargetToFront();
    services_.clock.pauseMs(app_.Settings.PasteDelay);

    PreparedScript prepared = PrepareScript(clipText);
    state_.ScriptLines = std::move(prepared.Lines);
    state_.ScriptSourceLines = std::move(prepared.SourceLines);
    state_.ScriptLabels = std::move(prepared.Labels);
    state_.ScriptDeclaredNames = std::move(prepared.Names);

    if (!CheckScriptStructure(state_.ScriptLines, state_.ScriptDeclaredNames, state_.ScriptIfDepth,
                              state_.ScriptElseCount)) {
        services_.messageBox.show(QStringLiteral("Bad If Else End If combination - Exiting script"),
                                  platform::MessageStyle::Ok);
        // The settings are changed and the cancel window is up by now, so a refused script needs
        // the full clean-up too.
        endRun(false);
        return;
    }
    runLines();
}

void ScriptRunner::runLines() {
    bool endedMinimized = false;
    for (qint32 i = 1; i <= state_.lineCount() && !stopRequested(); ++i) {
        const QString line = state_.line(i);
        if (IsLabelLine(line)) continue;
        // Comes before the keyword tests, so that "Elsewhere=1" sets a variable and is not taken
        // for an Else. The lists used here are those of the run, which grow as the NumVar and
        // TextVar lines are reached.
        if (IsAssignmentLine(line, state_.CounterNames, state_.TextNames)) {
            state_.ScriptCurrentLine = i;
            ExecuteScriptLine(line, i);
            continue;
        }
        if (is(line, "SKIPLOOP")) {
            if (state_.LoopStack.empty()) {
                abortWindow(kLoopWithoutLoop);
            } else {
                // LastLine is the line before EndLoop, so the next line run is the EndLoop itself.
                // It counts the pass and decides whether to go round again.
                i = state_.LoopStack.back().LastLine;
            }
            continue;
        }
        // Meant for a Loop with nothing behind it; "Loop5" or "LoopPause" is not tested. Here the
        // user gets no choice to go on.
        if (line.compare(QLatin1StringView("Loop"), Qt::CaseInsensitive) == 0 &&
            !HasLoopExitAfter(state_.ScriptLines, state_.ScriptDeclaredNames, i)) {
            services_.messageBox.show(QStringLiteral("Continuous Loop !  Exiting Script"), platform::MessageStyle::Ok);
            break;
        }
        // Walking on from the If part leads here, since a false If jumps behind its Else. The Else
        // part is therefore skipped up to its EndIf.
        if (is(line, "ELSE")) {
            i = FindIfMatch(state_.ScriptLines, state_.ScriptDeclaredNames, i, true);
            continue;
        }
        if (is(line, "ENDIF")) continue;
        if (is(line, "IF")) {
            const qint32 match = FindIfMatch(state_.ScriptLines, state_.ScriptDeclaredNames, i, false);
            const QString value = ports_.expressions.EvaluateExpression(line.mid(2));
            if (app_.DialogResult == kEvaluationFailed) {
                // Set back at once, or the check after a later evaluation could find the old 19
                // and report a failure that did not happen.
                app_.DialogResult = 0;
                const QString message = app_.ResultText.isEmpty()
                                            ? QStringLiteral("Error in Counter derivation formula !")
                                            : QStringLiteral("If: ") + app_.ResultText;
                app_.ResultText.clear();
                if (abortWindow(message)) break;
            }
            // A false If goes on behind its Else, or behind its EndIf when it has no Else. If the
            // user carried on after a failed evaluation, the value decides as usual: "1" counts as
            // true and runs the If part, an empty one as false.
            if (!isTrue(value)) i = match;
            continue;
        }
        if (is(line, "ENDMINIMIZED")) {
            // Leaves without setting ScriptStop, so the end is not reported as a stopped script.
            endedMinimized = true;
            break;
        }
        state_.ScriptCurrentLine = i;
        ExecuteScriptLine(line, i);
    }
    endRun(endedMinimized);
}

// The order matters: first the user's settings and view order come back, then they are saved, then
// the state is cleared and the main window shown. A save made earlier would have the script's
// values in the record.
void ScriptRunner::endRun(bool endedMinimized) {
    ports_.windows.UnloadCancelScriptForm();

    core::SettingsRecord& record = app_.Settings.Record;
    if (const auto user = app_.Settings.UserValuesDuringScript) {
        record.HistoryOff = user->HistoryOff;
        record.ImagePasteOption = user->ImagePasteOption;
        record.SoundOnCapture = user->SoundOnCapture;
        record.SoundOnPaste = user->SoundOnPaste;
    }
    app_.Settings.UserValuesDuringScript.reset();
    app_.Views.UserLatestFirstDuringScript.reset();
    core::ViewRecord& view = app_.Views.CurrentView;
    // Undoes an order the script set for the run only. A permanent one has changed
    // ScriptLatestFirst as well, so there is no difference and nothing to undo.
    if (state_.ScriptLatestFirst != view.LatestFirst) {
        view.LatestFirst = state_.ScriptLatestFirst;
        ports_.viewSaver.SaveView();
    }
    // StoredLatestFirst is not among the values restored above; it follows the view's order
    // instead, and the top row is refreshed only when it really changes.
    if (view.LatestFirst != record.StoredLatestFirst) {
        record.StoredLatestFirst = view.LatestFirst;
        ports_.commands.RefreshTopRowCells();
    }
    core::SaveSettings(services_.files, app_.DataFolder, app_.ClipDataFolder, app_.Settings);

    state_.CounterNames.clear();
    state_.CounterValues.clear();
    state_.TextNames.clear();
    state_.TextValues.clear();
    state_.ScriptLines.clear();
    state_.ScriptSourceLines.clear();
    state_.ScriptLabels.clear();
    state_.ScriptDeclaredNames = {};
    state_.LoopStack.clear();
    state_.NamedWindows.clear();
    state_.ScriptThisPaste.clear();
    state_.ScriptNextPaste.clear();

    if (state_.ScriptMainHidden) {
        // The state is set while the window is still hidden, so it comes back minimized rather
        // than opening first. AutoMinimize does not apply to a stopped script, whereas
        // EndMinimized applies either way.
        if (endedMinimized || (view.AutoMinimize == -1 && !state_.ScriptStop))
            ports_.mainWindow.SetState(core::WindowState::Minimized);
        ports_.mainWindow.SetVisible(true);
    } else if (endedMinimized) {
        ports_.mainWindow.SetState(core::WindowState::Minimized);
    }
    ports_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, timerWasOn_);

    // ExitScript and a cancelled window set ScriptStop too, so they are reported in the same way
    // as a stop by the user.
    if (state_.ScriptStop) app_.DialogResult = core::dialog_result::kScriptStopped;
    // Cleared last: until here a new RunScript is turned away, so it cannot start on half-cleared
    // state.
    state_.ScriptRunning = false;
}

// ---- The dispatch ----

void ScriptRunner::ExecuteScriptLine(QString line, qint32& lineIndex) {
    // Assignments go first, then the first keyword that the line begins with wins. A longer
    // keyword must therefore stand above a shorter one it begins with: PASTECLIPSFROM above
    // PASTECLIP above PASTE, and OPEN2 above OPEN. Swapped, "Open2" would run as Open. Keep to
    // this when adding a command.
    if (assign(line)) return;
    if (is(line, "TEXTVAR")) return declare(line.mid(7), true);
    if (is(line, "NUMVAR")) return declare(line.mid(6), false);
    if (is(line, "GOTO")) return goTo(line.mid(4), lineIndex);
    if (is(line, "MENU1") || is(line, "MENU2") || is(line, "MENU3") || is(line, "MENU4")) return menu(line);
    if (is(line, "MAKECLIP")) return ports_.commands.RunCommand(ScriptCommand::MakeClip, line);
    if (is(line, "GETCLIP")) return ports_.commands.RunCommand(ScriptCommand::GetClip, line);
    if (is(line, "EXITSCRIPT")) {
        state_.ScriptStop = true;
        return;
    }
    if (is(line, "DEBUG")) return debug();
    if (is(line, "MESSAGE")) return message(line);
    if (is(line, "MOUSE")) return ports_.commands.RunCommand(ScriptCommand::Mouse, line);
    if (is(line, "LEFTCLICK") || is(line, "CLICK")) return ports_.commands.RunCommand(ScriptCommand::LeftClick, line);
    if (is(line, "RIGHTCLICK")) return ports_.commands.RunCommand(ScriptCommand::RightClick, line);
    if (is(line, "GRAPHICSOPTION")) return graphicOption(line.mid(14));
    if (is(line, "GRAPHICOPTION")) return graphicOption(line.mid(13));
    if (is(line, "STARTMENU")) return ports_.commands.RunCommand(ScriptCommand::StartMenu, line);
    if (is(line, "PASTECLIPSFROM")) return pasteClipsFrom();
    if (is(line, "PASTECLIP")) return ports_.commands.RunCommand(ScriptCommand::PasteClip, line);
    if (is(line, "LATESTFIRST")) return clipboardOrder(line, true);
    if (is(line, "LATESTLAST")) return clipboardOrder(line, false);
    if (is(line, "CLEARHISTORY")) return ports_.commands.RunCommand(ScriptCommand::ClearHistory, line);
    if (is(line, "CAPTUREONOFF")) return ports_.commands.RunCommand(ScriptCommand::CaptureOnOff, line);
    if (is(line, "SOUNDOFF")) return soundOff();
    if (is(line, "CLEARCLIPS")) return ports_.commands.RunCommand(ScriptCommand::ClearClips, line);
    if (is(line, "PAUSE")) return pause(line);
    if (is(line, "PUTOFFTOP")) return ports_.commands.RunCommand(ScriptCommand::PutOffTop, line);
    if (is(line, "PUTONTOP")) return ports_.commands.RunCommand(ScriptCommand::PutOnTop, line);
    if (is(line, "RESTORE")) return ports_.commands.RunCommand(ScriptCommand::Restore, line);
    if (is(line, "MINIMIZE") || is(line, "MINIMISE")) return ports_.commands.RunCommand(ScriptCommand::Minimize, line);
    if (is(line, "MAXIMIZE") || is(line, "MAXIMISE")) return ports_.commands.RunCommand(ScriptCommand::Maximize, line);
    if (is(line, "CLOSE")) return ports_.commands.RunCommand(ScriptCommand::Close, line);
    if (is(line, "SETFOCUS") || is(line, "ACTIVATE")) return ports_.commands.RunCommand(ScriptCommand::Activate, line);
    if (is(line, "NAMEWINDOW")) return ports_.commands.RunCommand(ScriptCommand::NameWindow, line);
    if (is(line, "LOOP")) return loop(line, lineIndex);
    if (is(line, "ENDLOOP")) return endLoop(lineIndex);
    if (is(line, "EXITLOOP")) return exitLoop(lineIndex);
    if (is(line, "WAIT")) return wait(line);
    if (is(line, "TYPE") || is(line, "[KEY]")) return ports_.commands.RunCommand(ScriptCommand::Type, line);
    if (is(line, "OPEN2")) return ports_.commands.RunCommand(ScriptCommand::Open2, line);
    if (is(line, "OPEN")) return ports_.commands.RunCommand(ScriptCommand::Open, line);
    if (is(line, "PASTE")) return ports_.commands.RunCommand(ScriptCommand::Paste, line);
    // If the user chooses to go on, the line is simply passed over.
    abortWindow(QStringLiteral("Unrecognized  command !"));
}

// Runs when the line is reached, not before the run. Each name is appended together with its
// starting value, an empty text or 0, which keeps the name and value lists parallel.
void ScriptRunner::declare(const QString& names, bool text) {
    QStringList pieces = names.split(kSeparator);
    for (QString& piece : pieces) piece = piece.trimmed();
    // A comma at the end of the line is forgiven; an empty name between two commas is not dropped
    // and goes to the name check.
    if (!pieces.isEmpty() && pieces.last().isEmpty()) pieces.removeLast();
    for (const QString& name : pieces) {
        // The window opens for a bad name only. When the user goes on, the name is declared all
        // the same.
        if (ClassifyVariableName(name, state_.CounterNames, state_.TextNames) != NameVerdict::Good &&
            abortWindow(QStringLiteral("Bad variable name!")))
            return;
        if (text) {
            state_.TextNames.append(name);
            state_.TextValues.append(QString());
        } else {
            state_.CounterNames.append(name);
            state_.CounterValues.push_back(0);
        }
    }
}

// A variable's name followed by "=": entry 0 of either kind is never matched.
bool ScriptRunner::assign(const QString& line) {
    // Text variables are tried first, so they win over a counter of the same name. What is handed
    // on still begins with "=": "Text3=5" gives entry 3 and "=5".
    if (const qsizetype k = AssignedVariable(line, state_.TextNames); k > 0) {
        assignText(k, line.mid(state_.TextNames.at(k).size()));
        return true;
    }
    if (const qsizetype k = AssignedVariable(line, state_.CounterNames); k > 0) {
        assignCounter(k, line.mid(state_.CounterNames.at(k).size()));
        return true;
    }
    return false;
}

namespace {

// "=UserInput2" or "=UserInput" at the start of an assignment's source: the window kind.
enum class InputKind { None, OneLine, SeveralLines };
InputKind inputKind(const QString& rest, QString& prompt) {
    // The longer word is tried first, because "=UserInput2" also begins with "=UserInput".
    // `=UserInput2"Your name"` gives SeveralLines and the prompt Your name; `prompt` is left alone
    // when neither word fits.
    for (const auto& [word, kind] : {std::pair{QLatin1StringView("=UserInput2"), InputKind::SeveralLines},
                                     std::pair{QLatin1StringView("=UserInput"), InputKind::OneLine}}) {
        if (rest.startsWith(word, Qt::CaseInsensitive)) {
            prompt = stripQuotes(rest.mid(word.size()));
            return kind;
        }
    }
    return InputKind::None;
}

}  // namespace

void ScriptRunner::assignText(qsizetype entry, const QString& rest) {
    QString prompt;
    if (const InputKind kind = inputKind(rest, prompt); kind != InputKind::None) {
        // Input windows do without the scriptWindow frame: the main window is not hidden for them
        // here, nor the target brought to the front afterwards.
        setClipboardTimer(true);
        ports_.windows.HideCancelScriptForm();
        const InputAnswer answer = kind == InputKind::SeveralLines ? ports_.windows.InputForm2(prompt)
                                                                   : ports_.windows.InputForm(prompt, true);
        setClipboardTimer(false);
        ports_.windows.ShowCancelScriptForm();
        // Cancelling ends the script and leaves the variable with its old value.
        if (answer.Cancelled) {
            state_.ScriptStop = true;
            return;
        }
        state_.ScriptValueText = answer.Text;
        // Text variables are kept inside double quotes, the form in which expressions write a text
        // literal.
        state_.TextValues[entry] = quoted(answer.Text);
        return;
    }
    // The returned value is not used: ScriptValueText has the result without its enclosing quotes,
    // so quoted() adds exactly one pair for a number and a text alike.
    ports_.expressions.EvaluateExpression(rest);
    if (app_.DialogResult != kEvaluationFailed) {
        state_.TextValues[entry] = quoted(state_.ScriptValueText);
        return;
    }
    app_.DialogResult = 0;
    // Emptied before the window opens, so a run that goes on does not work with the value from
    // before the failed formula.
    state_.TextValues[entry] = quoted(QString());
    const QString message = app_.ResultText;
    app_.ResultText.clear();
    abortWindow(message.isEmpty() ? QStringLiteral("Error in Text variable derivation formula !")
                                  : state_.TextNames.at(entry).toUpper() + QStringLiteral(": ") + message);
}

void ScriptRunner::assignCounter(qsizetype entry, const QString& rest) {
    const QString name = state_.CounterNames.at(entry).toUpper();
    auto fail = [&](const QString& message) {
        abortWindow(message.isEmpty() ? QStringLiteral("Error in Counter derivation formula !")
                                      : name + QStringLiteral(": ") + message);
    };
    QString prompt;
    // Both UserInput words open the same one-line window for a counter.
    if (inputKind(rest, prompt) != InputKind::None) {
        setClipboardTimer(true);
        ports_.windows.HideCancelScriptForm();
        const InputAnswer answer = ports_.windows.InputForm(prompt, false);
        setClipboardTimer(false);
        ports_.windows.ShowCancelScriptForm();
        if (answer.Cancelled) {
            state_.ScriptStop = true;
            return;
        }
        QString digits = answer.Text;
        // Everything but digits is dropped: "1 250" gives 1250, and an answer without digits gives
        // 0. A number past the range of a qint32 leaves the counter as it was.
        digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        if (const auto value = digitsValue(digits)) {
            state_.CounterValues[entry] = *value;
        } else {
            fail(kNumberTooLarge);
        }
        return;
    }

    const QString value = ports_.expressions.EvaluateExpression(rest);
    if (app_.DialogResult == kEvaluationFailed) {
        app_.DialogResult = 0;
        // After a failed formula the counter is 1, the same value that a failed evaluation
        // returns.
        state_.CounterValues[entry] = 1;
        const QString message = app_.ResultText;
        app_.ResultText.clear();
        fail(message);
        return;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number)) {
        const double rounded = std::nearbyint(number);  // halves to even, as the conversion to Long does
        // The range is tested on the double, because casting one outside qint32 is undefined. 2.5
        // becomes 2, 3.5 becomes 4, and 2147483647.6 is refused.
        if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max()) {
            fail(kNumberTooLarge);
        } else {
            state_.CounterValues[entry] = static_cast<qint32>(rounded);
        }
        return;
    }
    static const QRegularExpression operators(QStringLiteral("[-+/*]"));
    // A text made of digits may still go into a counter, as when a text variable holding "42" is
    // assigned. With an arithmetic sign anywhere in the source this is not tried and the
    // assignment fails.
    if (!rest.contains(operators)) {
        QString again = ports_.expressions.EvaluateExpression(rest);
        app_.DialogResult = 0;
        again = stripQuotes(again);
        if (allDigits(again)) {
            if (const auto digits = digitsValue(again)) {
                state_.CounterValues[entry] = *digits;
            } else {
                fail(kNumberTooLarge);
            }
            return;
        }
    }
    fail(QStringLiteral("Cannot assign text to numeric variable !"));
}

void ScriptRunner::goTo(const QString& label, qint32& lineIndex) {
    const QString name = label.toUpper();
    const ScriptLabel* target = nullptr;
    for (const ScriptLabel& each : state_.ScriptLabels) {
        // There is no break, so of several labels with one name the last counts. Names were put in
        // capitals when the script was prepared, hence the toUpper above.
        if (each.Name == name) target = &each;
    }
    // An unknown label changes nothing and the run goes on with the next line.
    if (!target) return;
    lineIndex = target->Line;
    // Events run at every jump back, so Terminate Script reaches a loop of lines without a wait.
    services_.clock.pauseMs(0);
    // A loop the jump leaves is closed.
    while (!state_.LoopStack.empty()) {
        const ScriptLoop& open = state_.LoopStack.back();
        const qint32 loopLine = open.FirstLine - 1;
        const qint32 endLoopLine = open.LastLine + 1;
        if (lineIndex > loopLine && lineIndex <= endLoopLine) break;
        state_.LoopStack.pop_back();
    }
}

void ScriptRunner::menu(const QString& line) {
    // The dispatch lets only MENU1 to MENU4 through, so this character exists and is 1 to 4.
    const int kind = line.at(4).unicode() - u'0';
    const int mode = kind == 1 ? 0 : kind;
    if (kind == 1) services_.sound.playExclamation();
    state_.ScriptButton = 0;
    const MenuAnswer answer = scriptWindow([&] { return ports_.windows.MenuForm(mode, line.mid(5)); });
    app_.DialogResult = 0;
    // No item chosen ends the script; otherwise the item's number is left in ScriptButton for the
    // lines that follow.
    if (answer.Item <= 0) {
        state_.ScriptStop = true;
    } else {
        state_.ScriptButton = answer.Item;
    }
}

void ScriptRunner::message(const QString& line) {
    int kind = 1;
    qsizetype textStart = 7;
    if (line.size() > 7 && line.at(7) >= u'1' && line.at(7) <= u'4') {
        kind = line.at(7).unicode() - u'0';
        textStart = 8;
    }
    // The digit joins two choices: 2 and 4 give the second button as an answer and show Abort, 3
    // and 4 make no sound and use the keyboard hook. No digit means 1.
    const bool answersByButton = kind == 2 || kind == 4;
    const bool quiet = kind == 3 || kind == 4;

    ScriptMessage shown;
    QString text = line.mid(textStart);
    if (text.startsWith(u'"')) text.remove(0, 1);
    if (text.endsWith(u'"')) text.chop(1);
    // The first "(" ends the text, and up to two captions follow. "Go on? (Yes)(No)" gives the
    // text "Go on?", the left caption Yes and the right caption No; each chop takes off a closing
    // bracket.
    if (const qsizetype open = text.indexOf(u'('); open >= 0) {
        QString captions = text.mid(open + 1);
        text = text.left(open);
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
        QString left = captions;
        if (const qsizetype second = captions.indexOf(u'('); second >= 0) {
            shown.RightCaption = captions.mid(second + 1);
            shown.RightCaption.chop(1);
            left = captions.left(second);
            while (!left.isEmpty() && left.back().isSpace()) left.chop(1);
        }
        left.chop(1);
        shown.LeftCaption = left;
    }
    shown.Text = text;
    shown.AbortVisible = answersByButton;
    shown.Quiet = quiet;

    // A quiet message installs the hook only if it is missing and removes it only if it was not
    // there before, so a hook that was already on outlives the message.
    const bool hookWasOn = ports_.hook.KeyboardHookOn();
    if (quiet) {
        if (!hookWasOn) ports_.hook.HookKeyboard();
    } else {
        services_.sound.playExclamation();
    }
    const core::ScriptMessageAnswer answer = scriptWindow([&] {
        state_.ScriptButton = 0;
        // Up only while the message itself is open, not during the hiding and showing of windows
        // around it.
        ports_.hookWaits.ScriptHookBlock = quiet;
        const core::ScriptMessageAnswer result = ports_.windows.MessageForm(shown);
        ports_.hookWaits.ScriptHookBlock = false;
        return result;
    });
    if (!(quiet && hookWasOn)) ports_.hook.UnhookKeyboard();

    switch (answer) {
        case core::ScriptMessageAnswer::Continue:
            state_.ScriptButton = 1;
            break;
        case core::ScriptMessageAnswer::Second:
            // For kinds 1 and 3 the second button is no answer but the way to end the script.
            if (answersByButton) {
                state_.ScriptButton = 2;
            } else {
                state_.ScriptStop = true;
            }
            break;
        case core::ScriptMessageAnswer::Abort:
        case core::ScriptMessageAnswer::Closed:
            state_.ScriptStop = true;
            break;
    }
}

void ScriptRunner::debug() {
    if (scriptWindow([&] { return ports_.windows.DebugForm(DebugData()); })) state_.ScriptStop = true;
}

void ScriptRunner::pause(const QString& line) {
    // "Pause" has five letters; anything behind it keeps the main window in view for this one
    // pause, as scriptWindow clears the flag again.
    if (line.size() > 5) state_.ScriptKeepMainShown = true;
    if (scriptWindow([&] { return ports_.windows.PauseForm(state_); }) == PauseAnswer::EndScript)
        state_.ScriptStop = true;
}

// ---- Loops ----

void ScriptRunner::setLoopStatus() {
    ports_.windows.SetCancelScriptStatus(kWorking, state_.ScriptLoopPasses ? QString::number(state_.ScriptLoopPasses)
                                                                           : QString());
}

// Opens the loop and works out its passes; it never jumps, so the body runs once whatever the
// count. The line number is taken by value for that reason, and EndLoop does the repeating.
void ScriptRunner::loop(const QString& line, qint32 lineIndex) {
    state_.ScriptLoopPasses = 0;
    setLoopStatus();
    // The same Loop line again (a GoTo back to it): its earlier pass is over.
    const auto same = std::find_if(state_.LoopStack.begin(), state_.LoopStack.end(),
                                   [&](const ScriptLoop& open) { return open.FirstLine == lineIndex + 1; });
    // Loops opened inside the earlier pass go with it. When the line is not on the stack, nothing
    // is erased.
    state_.LoopStack.erase(same, state_.LoopStack.end());

    ScriptLoop opened;
    opened.FirstLine = lineIndex + 1;
    const qint32 endLoopLine = FindEndLoop(state_.ScriptLines, state_.ScriptDeclaredNames, lineIndex);
    // Without an EndLoop the loop reaches to the script's last line.
    opened.LastLine = endLoopLine ? endLoopLine - 1 : state_.lineCount();
    state_.LoopStack.push_back(opened);
    ScriptLoop& current = state_.LoopStack.back();

    // The count.
    const QString count = line.mid(4);
    std::optional<qint64> passes;
    // Such a loop has no count: the user decides at each EndLoop. "LoopPause" has nine letters,
    // and a longer line keeps the main window in view.
    if (count.contains(QLatin1StringView("PAUSE"), Qt::CaseInsensitive)) {
        current.PauseLoop = true;
        if (line.size() > 9) current.KeepMainShown = -1;
    } else if (count.isEmpty()) {
        // A bare Loop is not endless: after 30001 passes the run goes on behind its EndLoop.
        passes = 30001;
    } else if (allDigits(count)) {
        const auto value = digitsValue(count);
        if (!value) {
            if (abortWindow(kNumberTooLarge)) return;
            passes = 1;
        } else {
            passes = *value;
        }
    } else if (count.startsWith(QLatin1StringView("CountOfClips"), Qt::CaseInsensitive)) {
        // The index is -1 when no slot is used, so adding 1 gives the number of clips.
        passes = ports_.expressions.LastSlotIndex() + 1;
    } else if (count.startsWith(QLatin1StringView("CountOfHistory"), Qt::CaseInsensitive)) {
        passes = ports_.expressions.HistoryIndex() + 1;
    } else {
        qsizetype entry = -1;
        for (qsizetype k = 1; k < state_.CounterNames.size() && entry < 0; ++k) {
            if (count.compare(state_.CounterNames.at(k), Qt::CaseInsensitive) == 0) entry = k;
        }
        // Reaches what the search above does not: Counter0, whose entry 0 it leaves out, and a
        // built-in name with more text behind it. The digit serves as the entry, so the built-in
        // counters must stay at entries 0 to 9.
        if (entry < 0 && count.size() > 7 && count.startsWith(QLatin1StringView("Counter"), Qt::CaseInsensitive) &&
            count.at(7) >= u'0' && count.at(7) <= u'9')
            entry = count.at(7).unicode() - u'0';
        if (entry < 0) {
            abortWindow(QStringLiteral("Bad Loop command !"));
            return;  // a single pass
        }
        const qint32 value = state_.CounterValues.at(entry);
        if (value < 0) {
            abortWindow(QStringLiteral("Error - Counter is less than zero !"));
            return;  // a single pass
        }
        passes = value;
    }
    // The first pass is under way already, so "Loop3" leaves 2 repeats. A count of 0 would give -1
    // and is raised to 0, which still means one pass.
    if (passes) current.RepeatsLeft = static_cast<qint32>(std::max<qint64>(*passes - 1, 0));

    // A PasteClipsFrom line in the body names the loop's first clip.
    if (!endLoopLine) return;
    const qint32 pasteLine =
        FindPasteClipsFrom(state_.ScriptLines, state_.ScriptDeclaredNames, lineIndex, endLoopLine);
    if (!pasteLine) return;
    // 14 is the length of PASTECLIPSFROM. "B12Upper" splits into the sheet letter B, the cell
    // number 12 and the option letter U.
    const QString identifier = state_.line(pasteLine).mid(14);
    if (!identifier.isEmpty()) {
        current.SheetLetter = identifier.left(1);
        qsizetype end = 1;
        while (end < identifier.size() && identifier.at(end).isDigit() && identifier.at(end).unicode() < 128) ++end;
        current.CellNumber = identifier.mid(1, end - 1);
        current.PasteOption = pasteOptionLetter(identifier.mid(end).toUpper());
    }
    current.PasteClipsActive = -1;
    state_.ScriptClipIdText = (current.SheetLetter + current.CellNumber).toUpper();
    // The clip is looked up before the first pass, so the body can use its texts ahead of the
    // PasteClipsFrom line. On a failure both texts stay as they were.
    const ScriptClipAnswer answer = ports_.clips.CheckClip(current.SheetLetter + current.CellNumber);
    if (answer.Code == 0) {
        state_.ScriptThisPaste = answer.ThisPaste;
        state_.ScriptNextPaste = answer.NextPaste;
    }
    reportClipAnswer(answer.Code);
}

// Codes without a case here, 0 among them, are passed over in silence. The answer of the abort
// window needs no check, since it sets ScriptStop itself.
void ScriptRunner::reportClipAnswer(int code) {
    switch (code) {
        case core::dialog_result::kMissingClipDescription:
            abortWindow(QStringLiteral("The clip at ") + state_.ScriptClipIdText + QStringLiteral(" is missing !"));
            break;
        case core::dialog_result::kEmptyClipId:
            abortWindow(QStringLiteral("No clip identifier specified !"));
            break;
        case core::dialog_result::kBadClipId:
            abortWindow(QStringLiteral("The clip identifier...\r\n\r\n") + state_.ScriptClipIdText +
                        QStringLiteral("\r\n\r\nis invalid!"));
            break;
        default:
            break;
    }
}

void ScriptRunner::endLoop(qint32& lineIndex) {
    if (state_.LoopStack.empty()) {
        abortWindow(kLoopWithoutLoop);
        return;
    }
    // The pass count shows while the loop goes round again.
    ++state_.ScriptLoopPasses;
    // Leaves the line number alone, so the run goes on behind the EndLoop.
    auto leave = [&] {
        state_.ScriptLoopPasses = 0;
        setLoopStatus();
        state_.LoopStack.pop_back();
    };
    {
        ScriptLoop& current = state_.LoopStack.back();
        // A pause loop asks the user and does not look at RepeatsLeft.
        if (current.PauseLoop) {
            setLoopStatus();
            if (current.KeepMainShown) state_.ScriptKeepMainShown = true;
            switch (scriptWindow([&] { return ports_.windows.PauseForm(state_); })) {
                case PauseAnswer::Continue:
                    break;
                case PauseAnswer::ExitLoop:
                    leave();
                    return;
                case PauseAnswer::EndScript:
                    state_.ScriptStop = true;
                    return;
            }
        } else if (current.RepeatsLeft == 0) {
            // With 2 repeats to begin with, the first two EndLoops count down to 0 and the third
            // leaves: three passes.
            leave();
            return;
        } else {
            --current.RepeatsLeft;
            setLoopStatus();
        }
    }
    if (state_.LoopStack.empty()) return;
    // Fetched again, since events can run while the pause window is open and the earlier reference
    // should not outlast that.
    ScriptLoop& current = state_.LoopStack.back();
    lineIndex = current.FirstLine;
    services_.clock.pauseMs(0);
    if (current.PasteClipsActive) {
        const auto cell = digitsValue(current.CellNumber);
        // The largest qint32 is refused as well, because the step to the next cell would overflow.
        if (!cell || *cell == std::numeric_limits<qint32>::max()) {
            abortWindow(kNumberTooLarge);
            return;
        }
        current.CellNumber = QString::number(*cell + 1);
        state_.ScriptClipIdText = (current.SheetLetter + current.CellNumber).toUpper();
        const ScriptClipAnswer answer = ports_.clips.CheckClip(current.SheetLetter + current.CellNumber);
        if (answer.Code == 0) {
            state_.ScriptThisPaste = answer.ThisPaste;
            state_.ScriptNextPaste = answer.NextPaste;
        }
        // On later passes only a missing clip is reported; the other codes had their message when
        // the loop was opened.
        if (answer.Code == core::dialog_result::kMissingClipDescription) reportClipAnswer(answer.Code);
    }
}

void ScriptRunner::exitLoop(qint32& lineIndex) {
    if (state_.LoopStack.empty()) {
        abortWindow(kLoopWithoutLoop);
        return;
    }
    const ScriptLoop left = state_.LoopStack.back();
    state_.LoopStack.pop_back();
    state_.ScriptLoopPasses = 0;
    setLoopStatus();
    // On after the loop's own EndLoop and the pause that follows it.
    lineIndex = left.LastLine + 2;
}

void ScriptRunner::pasteClipsFrom() {
    if (state_.LoopStack.empty()) {
        ports_.clips.PasteClip(QString());
        return;
    }
    // The innermost open loop names the clip, and endLoop has moved it on by one cell for each
    // repeat: B, 13 and U give "B13U". A blank option is trimmed to nothing.
    const ScriptLoop& current = state_.LoopStack.back();
    const QString option = current.PasteOption.trimmed();
    const ScriptClipAnswer answer = ports_.clips.PasteClip(current.SheetLetter + current.CellNumber + option);
    if (answer.Code == 0) {
        state_.ScriptThisPaste = answer.ThisPaste;
        state_.ScriptNextPaste = answer.NextPaste;
    }
}

// ---- Waits ----

void ScriptRunner::wait(const QString& line) {
    const QString rest = line.mid(4);
    if (rest.isEmpty()) {
        setClipboardTimer(true);
        // The automatic pause between commands lasts a tenth of the paste delay: 250 gives 25 ms.
        // The clipboard watch is on meanwhile, so a copy made by the command before can be
        // noticed.
        services_.clock.pauseMs(qRound(app_.Settings.PasteDelay / 10.0));
        setClipboardTimer(false);
        return;
    }
    QString number;
    for (const QChar c : rest) {
        if (c.isDigit() && c.unicode() < 128) {
            number.append(c);
        } else if (c == u'.' || c == u',' || c == kSeparator) {
            number.append(u'.');
        }
    }
    bool ok = false;
    double seconds = number.toDouble(&ok);
    if (!ok || !std::isfinite(seconds)) seconds = 0;
    // Kept between the user's paste delay and 24 hours, so a wait of 0 still lasts as long as that
    // delay.
    seconds = std::min(std::max(seconds, app_.Settings.Record.PasteDelayMs / 1000.0), 24.0 * 3600);
    setClipboardTimer(true);
    scriptWait(std::llround(seconds * 1000));
    setClipboardTimer(false);
}

void ScriptRunner::scriptWait(qint64 ms) {
    platform::Clock& clock = services_.clock;
    // Measured on the monotonic clock, so a change of the system time neither shortens nor
    // stretches the wait.
    const qint64 end = clock.monotonicMs() + ms;
    constexpr qint64 kSlice = 50;
    for (qint64 now = clock.monotonicMs(); now < end && state_.ScriptRunning && !stopRequested();
         now = clock.monotonicMs()) {
        // Sleeps in slices, so a stop is noticed after about 50 ms and not at the end of a long
        // wait. 120 ms takes slices of 50, 50 and 20.
        clock.pauseMs(static_cast<int>(std::min(kSlice, end - now)));
    }
}

// ---- Settings for the run ----

void ScriptRunner::graphicOption(const QString& argument) {
    QString digits = argument;
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    const auto n = digitsValue(digits);
    // Without digits the value is 0, not empty, so that case gets the message about options 1 to 4
    // below.
    if (!digits.isEmpty() && !n) {
        abortWindow(kNumberTooLarge);
        return;
    }
    if (!n || *n < 1 || *n > 4) {
        abortWindow(QStringLiteral("Graphics Options are 1, 2, 3 or 4 !"));
        return;
    }
    // Stored from 0, so option 3 becomes 2. The user's own option returns in endRun.
    app_.Settings.Record.ImagePasteOption = static_cast<quint8>(*n - 1);
}

void ScriptRunner::soundOff() {
    // Holds for this run; endRun puts both of the user's values back.
    app_.Settings.Record.SoundOnCapture = 0;
    app_.Settings.Record.SoundOnPaste = 0;
}

void ScriptRunner::clipboardOrder(const QString& line, bool latestFirst) {
    const qint16 order = latestFirst ? -1 : 0;
    // 11 and 10 are the lengths of LATESTFIRST and LATESTLAST. A longer line ending in P, such as
    // "LatestFirstP", makes the order permanent.
    const bool keep = line.size() > (latestFirst ? 11 : 10) && line.back().toUpper() == u'P';
    app_.Views.CurrentView.LatestFirst = order;
    if (keep) {
        // Made permanent: the run's end keeps it, and the saves write it.
        state_.ScriptLatestFirst = order;
        if (app_.Settings.UserValuesDuringScript) app_.Settings.UserValuesDuringScript->StoredLatestFirst = order;
        if (app_.Views.UserLatestFirstDuringScript) app_.Views.UserLatestFirstDuringScript = order;
    }
    ports_.viewSaver.SaveView();
    core::SettingsRecord& record = app_.Settings.Record;
    // The refresh, the save and the pause are left out when the stored order is already the wanted
    // one.
    if (order != record.StoredLatestFirst) {
        record.StoredLatestFirst = order;
        ports_.commands.RefreshTopRowCells();
        core::SaveSettings(services_.files, app_.DataFolder, app_.ClipDataFolder, app_.Settings);
        services_.clock.pauseMs(app_.Settings.PasteDelay);
    }
}

// ---- Window frames ----

void ScriptRunner::setClipboardTimer(bool on) {
    ports_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on);
}

void ScriptRunner::hideMainWindowIfNormal() {
    core::MainWindowFramePort& main = ports_.mainWindow;
    // A minimized or hidden window is left alone. The flag tells endRun to show the window again
    // and stays set when a later script window finds it hidden already.
    if (main.IsVisible() && main.State() == core::WindowState::Normal) {
        main.SetVisible(false);
        state_.ScriptMainHidden = true;
    }
}

void ScriptRunner::bringTargetToFront() {
    // A handle of 0 means there is no target window to activate.
    if (app_.TargetWindow) services_.windows.requestActivation(app_.TargetWindow);
}

// Shows an error and asks whether to end the script. True means that ScriptStop is set and no
// further line will run; false means the run goes on, so the caller must leave usable values
// behind.
bool ScriptRunner::abortWindow(const QString& message) {
    services_.sound.playExclamation();
    if (state_.ScriptKeepMainShown || state_.ScriptMainShown) {
        // Uses up the request to keep the main window in view, as scriptWindow does.
        state_.ScriptKeepMainShown = false;
    } else {
        hideMainWindowIfNormal();
    }
    ports_.windows.HideCancelScriptForm();
    const bool aborted = ports_.windows.AbortForm(message);
    ports_.windows.ShowCancelScriptForm();
    bringTargetToFront();
    if (aborted) {
        app_.DialogResult = 0;
        state_.ScriptStop = true;
    }
    return aborted;
}

}  // namespace ovanta::script
