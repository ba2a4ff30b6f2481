/*
 * Takes the example scripts out of the command picker's help and proves three things: the help
 * shows each of them once, the script checker accepts them unchanged, and they do what the topic
 * says when run. helpExamples() collects the scripts, and exampleRuns() holds a preparation and a
 * set of checks for each, matched by caption and number. ExampleDesk joins the real runner,
 * commands and evaluator to platform doubles. Its run() adds a Debug line to the script, and the
 * helpers read the results from the doubles' records and the variables shown there.
 */
#include "text_editor/command_picker.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "capture_paste/key_clips.h"
#include "capture_paste/keyboard_hook.h"
#include "capture_paste/keystroke_sender.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/ports/view_saver_port.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "doubles/fake_end_requests.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_script_ports.h"
#include "platform/virtual_keys.h"
#include "script/script_checker.h"
#include "script/script_commands.h"
#include "script/script_evaluator.h"
#include "script/script_runner.h"
#include "script/script_state.h"
#include "script/script_text.h"

namespace ovanta::text_editor {
namespace {

namespace vk = platform::vk;
using Strings = std::vector<std::string>;

// Makes std::string of the texts, which gtest prints readably when a comparison fails.
Strings strings(const QStringList& list) {
    Strings out;
    for (const QString& text : list) out.push_back(text.toStdString());
    return out;
}

// One example script of the help, by the first item caption of its topic and its number there.
struct Example {
    // Several captions may lead to one topic; this is the first of them in the picker's order, and
    // ExampleRun must use the same one.
    QString key;
    int number = 0;  // 1 or 2, as the topic's "{n}"
    QString script;  // lines end in CR LF, as the editor stores them
};

// Walks the picker's items and takes each topic once, since several items can share it. The
// examples come out in the order of the items.
std::vector<Example> helpExamples() {
    std::vector<Example> examples;
    std::set<const PickerTopic*> seen;
    for (const PickerItem& item : pickerItems()) {
        const PickerTopic* topic = pickerTopic(QString::fromLatin1(item.caption));
        // Skips items without a topic and topics met before; topics are compared by address, not
        // by content.
        if (!topic || !seen.insert(topic).second) continue;
        for (std::size_t n = 0; n < topic->examples.size(); ++n) {
            // An empty place is skipped but still counts, so an example in the second place has
            // number 2 even when it stands alone.
            if (!topic->examples[n]) continue;
            QString script = QString::fromUtf8(topic->examples[n]);
            // The examples are stored with bare LF line ends; one that already had CR LF would get
            // a second CR here.
            script.replace(u'\n', QStringLiteral("\r\n"));
            examples.push_back({QString::fromLatin1(item.caption), int(n) + 1, script});
        }
    }
    return examples;
}

// Some examples may show the header line themselves; it is added only where it is absent, so that
// no script gets it twice.
QString withHeader(const QString& script) {
    return script.startsWith(QLatin1String("[[Script]]")) ? script
                                                          : QStringLiteral("[[Script]]\r\n") + script;
}

// Shared by the check host and the desk, so that the path the checker finds is also the one a run
// opens.
const QString kHome = QStringLiteral("/home/user");

// Stores each report and answers true to it. A complaint therefore shows up in reports, which the
// test requires to be empty.
class AcceptingCheckHost : public script::ScriptCheckHost {
public:
    bool ShowCheckReport(const script::ScriptCheckReport& report) override {
        reports.push_back(report.Message.toStdString());
        return true;
    }
    void PauseMs(int) override {}
    // HOME is the one variable with a value; any other name reads as empty.
    QString EnvironmentValue(const QString& name) override { return name == u"HOME" ? kHome : QString(); }
    // A user whose home holds the file that the examples open.
    bool PathExists(const QString& path) override { return path == kHome + QStringLiteral("/notes.txt"); }
    Strings reports;
};

// The script windows, keeping what the Debug window was shown.
class ExampleWindows : public testing::RecordingScriptWindows {
public:
    // Copies the data before passing the call on, so the base class still writes its transcript
    // line and gives its usual answer.
    bool DebugForm(const core::ScriptDebugData& data) override {
        debugged = data;
        return RecordingScriptWindows::DebugForm(data);
    }
    // Stays empty until a Debug window is asked for, which is how a test tells that a run reached
    // the line added at its end.
    std::optional<core::ScriptDebugData> debugged;
};

// Answers how far the clip slots are filled. lastSlot is an index, so three clips mean 2, and the
// initial -1 means none.
class SlotCounts : public script::ScriptClipCounts {
public:
    int LastSlotIndex() override { return lastSlot; }
    int HistoryIndex() override { return -1; }
    int lastSlot = -1;
};

// The program around the commands: the watcher takes what MakeClip put on the clipboard, Type's
// keys go through the keystroke-clip road to the key double.
class ExampleHost : public script::ScriptCommandsHost {
public:
    ExampleHost(core::AppState& app, testing::FakeClipboard& clipboard,
                capture_paste::KeyClipSender& keyClips)
        : app_(app), clipboard_(clipboard), keyClips_(keyClips) {}
    // Acts only while the capture state is 1 and the clipboard holds a block, then moves the state
    // to 2, so a further call does not count the same clip again. A block whose text is empty
    // still counts: the MakeClip example expects "Hello" followed by "".
    void RunClipboardWatcher() override {
        if (app_.ScriptCaptureState != 1 || clipboard_.contents().isEmpty()) return;
        clipsMade.push_back(platform::fromUnicodeTextFormat(clipboard_.contents().at(0).data).toStdString());
        app_.ScriptCaptureState = 2;
    }
    // Goes through the real key clip sender, so the keys of a Type line arrive in the key
    // injector's record and keyPresses() can read them.
    void SendKeyClip(const QString& clipText) override { keyClips_.SendKeyClip(clipText, app_); }
    void ClearClipboardSlots() override {}
    // Only notes the mode asked for; the capture setting itself stays as it was.
    void MenuCopyCopyWhat(int mode) override { captureModes.push_back(mode); }
    void HistoryCleared() override {}
    void RefreshTopRowCells() override {}

    Strings clipsMade;
    std::vector<int> captureModes;

private:
    // References only: the desk must declare app, fake and keyClips before its host.
    core::AppState& app_;
    testing::FakeClipboard& clipboard_;
    capture_paste::KeyClipSender& keyClips_;
};

class NoViewSaver : public core::ViewSaverPort {
public:
    void SaveView() override {}
};

// The one window on the desk, used as the script's target.
constexpr platform::WindowId kTarget = 10;

// The runner with the real commands and expressions over the platform's doubles.
struct ExampleDesk {
    // Sets up what the examples need before a run: folders, a home, no paste delays and a
    // receiving window that is already in front.
    ExampleDesk() {
        app.DataFolder = QStringLiteral("/data/");
        app.ClipDataFolder = QStringLiteral("/data/clips/");
        app.UserProfileFolder = kHome;
        fake.files.addFolder(QStringLiteral("/data/clips"));
        // With both paste delays at 0, the time a run takes on the fake clock comes from the
        // script's own waits; the Wait example relies on this for its exact 2000.
        app.Settings.PasteDelay = 0;
        app.Settings.Record.PasteDelayMs = 0;
        app.Settings.Record.CaptureMode = 1;
        // The target is also a known window and the foreground one, so pastes and keys have
        // somewhere to go without an activation first.
        app.TargetWindow = kTarget;
        fake.windows.addWindow(kTarget,
                               {.title = QStringLiteral("Receiver"), .geometry = QRect(100, 50, 400, 300)});
        fake.windows.setForeground(kTarget);
        // Passes the two quote helpers on to the real functions. StripQuotes changes its argument
        // in place, while RestoreQuotes returns a new text; any other helper name gives the text
        // back as it came.
        scriptPort.textHelper = [](std::string_view helper, const QString& text) {
            QString changed = text;
            if (helper == "StripQuotes") script::StripQuotes(changed);
            return helper == "RestoreQuotes" ? script::RestoreQuotes(changed) : changed;
        };
    }

    // Runs one example from start to end on this desk. Use a new desk for each script, since the
    // doubles keep adding to their records.
    void run(const QString& script) {
        // Read from the fake clock, so a script that waits two seconds costs the test no real
        // time.
        const qint64 start = fake.clock.monotonicMs();
        // The Debug line after the example shows the variables as the example left them.
        runner.RunScript(withHeader(script) + QStringLiteral("\r\nDebug"));
        elapsedMs = fake.clock.monotonicMs() - start;
    }

    // The keys pressed, as "Tab", "Ctrl+C", "Alt+F4": each key with the modifiers held; a character
    // sent while a modifier is held counts as its key.
    Strings keyPresses() const {
        using Kind = testing::FakeKeyInjector::Kind;
        // Keys outside this table appear as their decimal code, so an unexpected key still shows
        // up in a failed comparison.
        static const std::map<int, QString> names{{vk::Tab, "Tab"}, {vk::Enter, "Enter"}, {vk::F1 + 3, "F4"}};
        Strings presses;
        // Follows the modifiers through the record: an entry is added at key down and removed at
        // key up, so it holds what is down at the current input.
        std::set<int> held;
        for (const auto& input : fake.keyInjector.sent()) {
            const bool modifier = input.virtualKey == vk::Control || input.virtualKey == vk::Alt ||
                                  input.virtualKey == vk::Shift;
            if (modifier && input.kind == Kind::KeyDown) held.insert(input.virtualKey);
            if (modifier && input.kind == Kind::KeyUp) held.erase(input.virtualKey);
            QString key;
            // Key ups of ordinary keys are passed over, so a press counts once.
            if (input.kind == Kind::KeyDown && !modifier) {
                const auto name = names.find(input.virtualKey);
                key = name != names.end() ? name->second : QString::number(input.virtualKey);
            } else if (input.kind == Kind::Text && !held.empty()) {
                // Control down, the text "c" and Control up give "Ctrl+C". Text with no modifier
                // held leaves key empty and is dropped here; typed() gathers it.
                key = input.text.toUpper();
            }
            if (key.isEmpty()) continue;
            // Alt is put in front first and Ctrl after it, so both together read "Ctrl+Alt+X".
            // Shift is followed too, and makes text count as a press, but is not written out.
            if (held.contains(vk::Alt)) key.prepend(QStringLiteral("Alt+"));
            if (held.contains(vk::Control)) key.prepend(QStringLiteral("Ctrl+"));
            presses.push_back(key.toStdString());
        }
        return presses;
    }
    // Joins the text inputs in the order sent, including those sent while a modifier was held.
    std::string typed() const {
        QString text;
        for (const auto& input : fake.keyInjector.sent())
            if (input.kind == testing::FakeKeyInjector::Kind::Text) text += input.text;
        return text.toStdString();
    }
    // Picks the paste lines from the clips' transcript, such as "Paste Z1"; they keep their
    // prefix, and the other lines are left out.
    Strings clipsPasted() const {
        Strings pasted;
        for (const QString& line : clips.transcript)
            if (line.startsWith(QLatin1String("Paste "))) pasted.push_back(line.toStdString());
        return pasted;
    }
    std::vector<QPoint> mouseMoves() const {
        std::vector<QPoint> moves;
        for (const auto& input : fake.keyInjector.sent())
            if (input.kind == testing::FakeKeyInjector::Kind::MouseMove) moves.push_back(input.position);
        return moves;
    }
    // The texts the run put on the clipboard: its pastes and its new clips.
    Strings clipboardWrites() const {
        Strings texts;
        for (const auto& call : fake.clipboard.calls()) {
            // Only calls that set at least one block count. The first block is read as Unicode
            // text, so a clip offered in several formats gives one entry.
            if (call.kind == testing::FakeClipboard::CallKind::SetContents && !call.blocks.isEmpty())
                texts.push_back(platform::fromUnicodeTextFormat(call.blocks.at(0).data).toStdString());
        }
        return texts;
    }
    // Looks a variable up among those the Debug window showed. A name that is not there fails the
    // test instead of passing as "", which some examples expect as a real value.
    std::string text(const char* name) const {
        for (const auto& variable : debugged().texts)
            if (variable.name == QLatin1String(name)) {
                // A copy, because StripQuotes changes its argument and the recorded data has to
                // stay as it was.
                QString value = variable.value;  // kept in its double quotes
                return script::StripQuotes(value).toStdString();
            }
        ADD_FAILURE() << "no text variable " << name;
        return {};
    }
    // Like text(), for number variables: an unknown name adds a failure, so the -1 cannot pass for
    // a real value unnoticed.
    qint32 counter(const char* name) const {
        for (const auto& variable : debugged().counters)
            if (variable.name == QLatin1String(name)) return variable.value;
        ADD_FAILURE() << "no counter " << name;
        return -1;
    }
    const core::ScriptDebugData& debugged() const {
        // Stands in when the run showed no Debug window; it has no variables, so each lookup then
        // reports its name as not found.
        static const core::ScriptDebugData none;
        return windows.debugged ? *windows.debugged : none;
    }
    Strings shownWindows() const {
        QStringList shown = windows.transcript;
        // Dropped together with the Debug entry, which comes from the line run() adds, so that the
        // list holds just the windows the example itself asks for.
        shown.removeAll(QStringLiteral("CancelScriptForm unloaded"));
        shown.removeAll(QStringLiteral("DebugForm"));
        return strings(shown);
    }

    // The order of the members is the order of construction. The doubles and app come first, then
    // the senders, the guard and the evaluator built on them, then the host, and the commands
    // before the runner that takes them.
    testing::FakePlatform fake;
    testing::NoKeyboardHook hook;
    capture_paste::HookWaits hookWaits;
    core::AppState app;
    script::ScriptState state;
    core::Sounds sounds{fake.sound, QStringLiteral("/opt/ovanta/")};
    ExampleWindows windows;
    testing::RecordingScriptClips clips;
    testing::RecordingMainWindowPort mainWindow;
    testing::RecordingScriptPort scriptPort;
    SlotCounts counts;
    NoViewSaver viewSaver;
    script::ScriptEvaluator evaluator{state, app, clips, counts};
    capture_paste::KeystrokeSender keystrokes{fake.keyInjector, fake.globalKeys, fake.clock, hook};
    capture_paste::KeyClipSender keyClips{keystrokes, fake.windows, fake.clock,
                                          fake.sound, scriptPort,   "pop.wav"};
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    ExampleHost host{app, fake.clipboard, keyClips};
    testing::FakeEndRequests endRequests;
    // The commands and the runner get the same windows, clips, evaluator and main window, so
    // whatever either does lands in one transcript.
    script::ScriptCommands commands{
        state,
        app,
        {fake.clock, fake.windows, fake.keyInjector, fake.shell, fake.files, sounds},
        {windows, clips, evaluator, mainWindow, keystrokes, guard, marker, host}};
    script::ScriptRunner runner{
        state,
        app,
        {fake.clock, fake.windows, fake.messageBox, fake.sound, fake.files, endRequests},
        {windows, commands, clips, evaluator, mainWindow, viewSaver, hook, hookWaits}};
    // Milliseconds on the fake clock, the added Debug line included.
    qint64 elapsedMs = 0;
    quint8 pictureOption = 0;  // as the run left it when its last window was up
};

// What each example does when it runs, as its topic says.
struct ExampleRun {
    // Together with number this has to match an Example exactly; an example without a match fails
    // the test.
    const char* key;
    int number;
    // Called on a fresh desk before the script runs, for canned answers and clips; expect is
    // called after it.
    std::function<void(ExampleDesk&)> arrange;
    std::function<void(ExampleDesk&)> expect;
    bool endsEarly = false;  // ExitScript: the lines after it never run
};

// The table of what each example must do. A row gives the caption, the number, the preparation and
// the checks; a new example in the help needs a row here.
std::vector<ExampleRun> exampleRuns() {
    using D = ExampleDesk;
    auto nothing = [](D&) {};
    // Builds a preparation that sets the text of the last copy. The inner function keeps only the
    // pointer, so the argument must be a string literal or live as long as the table.
    auto lastCopy = [](const char* text) {
        return [text](D& d) { d.app.ScriptLastCopy = QString::fromUtf8(text); };
    };
    // Three clips in the slots, the second one empty.
    auto threeSlots = [](D& d) {
        // The index of the third slot, not the number of clips.
        d.counts.lastSlot = 2;
        d.clips.texts = {{"Z1", "one"}, {"Z2", ""}, {"Z3", "three"}};
    };
    return {
        {"NumVar", 1, nothing,
         [](D& d) {
             // Variables that are only declared start at 0 and as empty text.
             EXPECT_EQ(d.counter("Total"), 0);
             EXPECT_EQ(d.counter("Pages"), 0);
             EXPECT_EQ(d.text("Name"), "");
             EXPECT_EQ(d.text("Street"), "");
         }},
        {"Encode$(", 1,
         [](D& d) {
             d.windows.inputAnswers.push_back({false, QStringLiteral("tea & cake")});
         },
         [](D& d) {
             // A space becomes + and the ampersand %26; left as it is, the ampersand would end the
             // value of q in the address below.
             EXPECT_EQ(d.text("Text2"), "tea+%26+cake");
             EXPECT_EQ(d.host.clipsMade, Strings{"https://www.example.com/search?q=tea+%26+cake"});
         }},
        {"Decode$(", 1, lastCopy("half%20past%20two"),
         [](D& d) { EXPECT_EQ(d.text("Text1"), "half past two"); }},
        {"UserInput", 1,
         [](D& d) {
             // Two prompts, so two answers in the order they are asked; the "7" typed as text must
             // arrive as the number 7.
             d.windows.inputAnswers = {{false, QStringLiteral("Ann")}, {false, QStringLiteral("7")}};
         },
         [](D& d) {
             EXPECT_EQ(d.shownWindows(), (Strings{"InputForm text: ", "InputForm number: "}));
             EXPECT_EQ(d.text("Text1"), "Ann");
             EXPECT_EQ(d.counter("Counter1"), 7);
         }},
        {"UserInput", 2,
         [](D& d) {
             d.windows.inputAnswers = {{false, QStringLiteral("Ann")}};
         },
         [](D& d) {
             EXPECT_EQ(d.shownWindows(), Strings{"InputForm text: Your name ?"});
             EXPECT_EQ(d.text("Text1"), "Ann");
         }},
        {"CaptureOnOff", 1, nothing, [](D& d) { EXPECT_EQ(d.host.captureModes, std::vector<int>{0}); }},
        {"GetText$(", 1, [](D& d) { d.clips.texts[QStringLiteral("Z1")] = QStringLiteral("first clip"); },
         [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{"first clip"}); }},
        {"Cr$()", 1, nothing, [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{"Dear Sir\r\n\r\n"}); }},
        {"Asc$(", 1, nothing, [](D& d) { EXPECT_EQ(d.counter("Counter1"), 65); }},
        {"Chr$(", 1, nothing, [](D& d) { EXPECT_EQ(d.text("Text1"), "A"); }},
        {"In$(", 1, lastCopy("ann@example.com"), [](D& d) { EXPECT_EQ(d.counter("Counter1"), 4); }},
        {"LCase$(", 1, lastCopy("Tea AND Cake"), [](D& d) { EXPECT_EQ(d.text("Text1"), "tea and cake"); }},
        {"UCase$(", 1, lastCopy("Tea and Cake"), [](D& d) { EXPECT_EQ(d.text("Text1"), "TEA AND CAKE"); }},
        {"PCase$(", 1, nothing, [](D& d) { EXPECT_EQ(d.text("Text1"), "John Smith"); }},
        {"LTrim$(", 1, lastCopy("  tea  "), [](D& d) { EXPECT_EQ(d.text("Text1"), "tea  "); }},
        {"RTrim$(", 1, lastCopy("  tea  "), [](D& d) { EXPECT_EQ(d.text("Text1"), "  tea"); }},
        {"Mid$(", 1, nothing, [](D& d) { EXPECT_EQ(d.text("Text1"), "ond"); }},
        {"Right$(", 1, nothing, [](D& d) { EXPECT_EQ(d.text("Text1"), "day"); }},
        {"Left$(", 1, nothing, [](D& d) { EXPECT_EQ(d.text("Text1"), "Mon"); }},
        {"Len$(", 1, lastCopy("teacake"), [](D& d) { EXPECT_EQ(d.counter("Counter1"), 7); }},
        {"LineBreak", 1, lastCopy("one\r\ntwo\r\nthree"),
         [](D& d) {
             // Two line breaks in the copied text give three clips, and none of them keeps a
             // break.
             EXPECT_EQ(d.host.clipsMade, (Strings{"one", "two", "three"}));
         }},
        {"Quote", 1, nothing, [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{"\"Hello\""}); }},
        {"Button", 1, [](D& d) { d.windows.menuAnswers = {script::MenuAnswer{1}}; },
         [](D& d) {
             // The transcript keeps the menu's buttons in their quotes. Answer 1 has to lead to
             // the branch that pastes "Agreed".
             EXPECT_EQ(d.shownWindows(), Strings{"MenuForm 0: \"Yes;No\""});
             EXPECT_EQ(d.clipboardWrites(), Strings{"Agreed"});
         }},
        {"CountOfClips", 1, threeSlots,
         [](D& d) {
             // The empty second slot is pasted and followed by Enter like the others; compare
             // SkipLoop below, which leaves it out.
             EXPECT_EQ(d.clipsPasted(), (Strings{"Paste Z1", "Paste Z2", "Paste Z3"}));
             EXPECT_EQ(d.keyPresses(), (Strings{"Enter", "Enter", "Enter"}));
         }},
        {"ThisPaste", 1,
         [](D& d) {
             for (const char* id : {"Z1", "Z2", "Z3"})
                 d.clips.texts[QString::fromLatin1(id)] = QStringLiteral("x");
         },
         [](D& d) {
             EXPECT_EQ(d.clipsPasted(), (Strings{"Paste Z1", "Paste Z2", "Paste Z3"}));
             // Three pastes but two Tabs: one paste goes without a Tab, whereas PasteClipsFrom
             // below presses three.
             EXPECT_EQ(d.keyPresses(), (Strings{"Tab", "Tab"}));
         }},
        {"LastCopy", 1, nothing,
         [](D& d) {
             EXPECT_EQ(d.keyPresses(), Strings{"Ctrl+C"});
             // A lower limit only, so time that other steps add on the clock does not fail the
             // check.
             EXPECT_GE(d.elapsedMs, 500);
         }},
        {"Minimize", 1, lastCopy("tea"),
         [](D& d) {
             EXPECT_EQ(d.clipboardWrites(), Strings{"tea"});
             // Looks at the last activation alone: whatever came before, the target must end up as
             // the window activated.
             EXPECT_EQ(d.fake.windows.activations().last(), kTarget);
         }},
        {"NameWindow", 1, nothing,
         [](D& d) {
             // The ASSERT leaves this function when nothing was opened, so at(0) below is not
             // reached on an empty list.
             ASSERT_EQ(d.fake.shell.opened().size(), 1);
             EXPECT_EQ(d.fake.shell.opened().at(0), QUrl::fromLocalFile("/home/user/notes.txt"));
             EXPECT_GE(d.elapsedMs, 2000);
         }},
        {"If", 1, nothing, [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{"few"}); }},
        {"If", 2, nothing, [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{"not the second button"}); }},
        {"Open", 1, nothing,
         [](D& d) {
             // Both the web page and the mail address go to the shell, in the order of the script.
             EXPECT_EQ(d.fake.shell.opened(),
                       (QList<QUrl>{QUrl("https://www.example.com"), QUrl("mailto:someone@example.com")}));
         }},
        {"StartMenu", 1, nothing,
         [](D& d) {
             // The name must be typed in full with nothing else around it, while of the key
             // presses only the last is fixed: Enter, to start the program.
             EXPECT_EQ(d.typed(), "firefox");
             EXPECT_EQ(d.keyPresses().back(), "Enter");
         }},
        {"SkipLoop", 1, threeSlots,
         [](D& d) {
             // Three slots but two Enters, because the empty one is skipped along with the rest of
             // its turn.
             EXPECT_EQ(d.keyPresses(), (Strings{"Enter", "Enter"}));
         }},
        {"ExitLoop", 1, nothing, [](D& d) { EXPECT_EQ(d.counter("Counter1"), 10); }},
        {"Mouse", 1, nothing,
         [](D& d) { EXPECT_EQ(d.mouseMoves(), (std::vector<QPoint>{QPoint(300, 350)})); }},
        {"MakeClip", 1, nothing,
         [](D& d) {
             // The second clip is made with empty text and must still reach the watcher.
             EXPECT_EQ(d.host.clipsMade, (Strings{"Hello", ""}));
         }},
        {"PasteClipsFrom", 1, threeSlots,
         [](D& d) {
             EXPECT_EQ(d.clipsPasted(), (Strings{"Paste Z1", "Paste Z2", "Paste Z3"}));
             // A Tab for each paste, the last one included.
             EXPECT_EQ(d.keyPresses(), (Strings{"Tab", "Tab", "Tab"}));
         }},
        {"PasteClip", 1, [](D& d) { d.clips.texts[QStringLiteral("Z1")] = QStringLiteral("x"); },
         [](D& d) {
             // The transcript marks the second paste of the same clip with a U after its name.
             EXPECT_EQ(d.clipsPasted(), (Strings{"Paste Z1", "Paste Z1U"}));
         }},
        {"Paste", 1, nothing, [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{"Kind regards\r\n"}); }},
        {"GraphicOption", 1,
         [](D& d) { d.windows.onModal = [&d] { d.pictureOption = d.app.Settings.Record.ImagePasteOption; }; },
         [](D& d) { EXPECT_EQ(d.pictureOption, 1) << "bitmap reduced"; }},
        {"ExitScript", 1,
         [](D& d) {
             // The text is there to be pasted, and the second button is answered, so an empty list
             // of clipboard writes shows that the script stopped before its paste. The true at the
             // end of the row says that the added Debug line is not reached either.
             d.app.ScriptLastCopy = QStringLiteral("12 High Street");
             d.windows.messageAnswers = {core::ScriptMessageAnswer::Second};
         },
         [](D& d) { EXPECT_EQ(d.clipboardWrites(), Strings{}); }, true},
        {"LatestFirst", 1, [](D& d) { d.app.Views.CurrentView.LatestFirst = 0; },
         [](D& d) { EXPECT_EQ(d.app.Views.CurrentView.LatestFirst, -1); }},
        {"Wait", 1, nothing, [](D& d) { EXPECT_EQ(d.elapsedMs, 2000); }},
        {"Type", 1, nothing,
         [](D& d) {
             // Covers a plain key, a letter with Ctrl and a function key with Alt, all from one
             // script.
             EXPECT_EQ(d.keyPresses(), (Strings{"Tab", "Ctrl+C", "Alt+F4"}));
         }},
        {"Type", 2, nothing,
         [](D& d) {
             EXPECT_EQ(d.keyPresses(), (Strings{"Tab", "Tab", "Tab"}));
         }},
        {"GoTo", 1,
         [](D& d) {
             // The first answer jumps back and the second stops. Two menus in the transcript thus
             // show that the jump was taken once and the loop then ended.
             d.windows.menuAnswers = {script::MenuAnswer{1}, script::MenuAnswer{2}};
         },
         [](D& d) {
             EXPECT_EQ(d.shownWindows(),
                       (Strings{"MenuForm 0: \"Again;Stop\"", "MenuForm 0: \"Again;Stop\""}));
         }},
        {"Menu1", 1, nothing,
         [](D& d) { EXPECT_EQ(d.shownWindows(), Strings{"MenuForm 0: \"Home;Work;Other\""}); }},
        {"Message1", 1, nothing,
         [](D& d) {
             // The whole entry is compared, so a message with buttons or an abort choice, as in
             // the second example, would not pass here.
             EXPECT_EQ(d.shownWindows(), Strings{"MessageForm: Copy the address, then press Continue"});
         }},
        {"Message1", 2, nothing,
         [](D& d) { EXPECT_EQ(d.shownWindows(), Strings{"MessageForm: Send it ? [Yes|No] +Abort"}); }},
    };
}

// Builds the help for each topic and searches the finished text for its examples, so an example
// lost or repeated when the topic is put together is found.
TEST(CommandPickerTopics, TheHelpShowsEveryExampleOnceInItsTopic) {
    std::set<const PickerTopic*> seen;
    for (const PickerItem& item : pickerItems()) {
        const PickerTopic* topic = pickerTopic(QString::fromLatin1(item.caption));
        if (!topic || !seen.insert(topic).second) continue;
        // A new help object for each topic, so nothing shown for the one before can be counted.
        PickerHelp help;
        help.OQHelp(QString::fromLatin1(item.caption));
        // The two columns are joined with a line break, so the end of one and the start of the
        // other do not run together.
        const QString shown = help.shown().text + u'\n' + help.shown().right;
        for (const char* example : topic->examples) {
            if (example) {
                // Exactly one: 0 means that the topic has no place for the example, 2 that it is
                // put in twice.
                EXPECT_EQ(shown.count(QString::fromUtf8(example)), 1) << item.caption;
            }
        }
        // The marks must have been replaced by the examples; one left over would be shown to the
        // user as it stands.
        EXPECT_FALSE(shown.contains(QLatin1String("{1}")) || shown.contains(QLatin1String("{2}")))
            << item.caption;
    }
}

TEST(CommandPickerTopics, TheCheckerAcceptsEveryExampleUnchanged) {
    const std::vector<Example> examples = helpExamples();
    // Without a lower limit an empty list would let the loop below pass without checking anything.
    ASSERT_GT(examples.size(), 40u);
    for (const Example& example : examples) {
        SCOPED_TRACE(example.key.toStdString() + " " + std::to_string(example.number));
        // A new host for each example, so a report counts against the script that caused it.
        AcceptingCheckHost host;
        script::ScriptChecker checker{host};
        const QString script = withHeader(example.script);
        script::CheckBuffer buffer{script, 0};
        // The checker works on the buffer and may change its text. The two checks below therefore
        // ask for no report and for the same text as before, header included.
        checker.CheckScript(buffer, false);
        EXPECT_EQ(host.reports, Strings{});
        EXPECT_EQ(buffer.text.toStdString(), script.toStdString());
    }
}

// Pairs each example with its row, runs it on a desk of its own and makes the common checks before
// the row's own.
TEST(CommandPickerTopics, EveryExampleRunsAsItsTopicSays) {
    const std::vector<ExampleRun> runs = exampleRuns();
    for (const Example& example : helpExamples()) {
        SCOPED_TRACE(example.key.toStdString() + " " + std::to_string(example.number));
        // Both caption and number must agree, since a topic such as If or Type has two examples
        // with different results.
        const auto run = std::find_if(runs.begin(), runs.end(), [&](const ExampleRun& r) {
            return example.key == QLatin1String(r.key) && example.number == r.number;
        });
        if (run == runs.end()) {
            // Noted without leaving the test, so the remaining examples still run and a single
            // pass names all that lack a row.
            ADD_FAILURE() << "no run for this example";
            continue;
        }
        // A new desk each time: variables, records and the fake clock start afresh, so no example
        // depends on the ones before it.
        auto desk = std::make_unique<ExampleDesk>();
        run->arrange(*desk);
        desk->run(example.script);
        // A script that fails may still do part of its work, so message boxes and the abort window
        // are ruled out before the results are looked at.
        EXPECT_EQ(strings(desk->fake.messageBox.shownTexts()), Strings{});
        EXPECT_FALSE(desk->windows.transcript.join(u'\n').contains(QLatin1String("AbortForm")))
            << desk->windows.transcript.join(u'\n').toStdString();
        // The Debug data must be there for a script that runs to its end and must be absent for
        // one that leaves early. An example that stops halfway is caught here, even if its row
        // looks only at earlier effects.
        EXPECT_EQ(desk->windows.debugged.has_value(), !run->endsEarly) << "the run reached its end";
        run->expect(*desk);
    }
}

}  // namespace
}  // namespace ovanta::text_editor
