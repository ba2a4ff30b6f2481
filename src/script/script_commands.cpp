/*
 * Carries out prepared script lines that act outside the script: RunCommand cuts off the command
 * word and hands the rest to one private method. Expressions go through evaluate, whose result
 * arrives in state_.ScriptValueText rather than as a return value, so it must be read before the
 * next evaluation. app_.TargetWindow links one command to the next: opening a program, the start
 * menu and the window commands set it, and pasting and literal typing bring it to the front before
 * sending keys. Errors pass through abortWindow, which sets ScriptStop when the user aborts, and
 * the sliced waits watch that flag through stopped().
 */
#include "script/script_commands.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

#include "capture_paste/keystroke_sender.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/paste_engine.h"
#include "capture_paste/target_focus.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/shared_codes.h"
#include "core/ports/main_window_frame_port.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "core/store/ring_sheet_clearing.h"
#include "core/store/store_folders.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"
#include "script/script_clip_paste_port.h"
#include "script/script_runner.h"
#include "script/script_state.h"
#include "script/script_text.h"
#include "script/script_windows_port.h"

namespace ovanta::script {

namespace {

// The DialogResult value that marks a failed evaluation; evaluate looks for it and puts
// DialogResult back to 0.
constexpr int kEvaluationFailed = 19;
// Stands for an argument comma in a prepared line, so a comma inside the text itself cannot be
// mistaken for one.
constexpr QChar kSeparator = QChar(0x0001);
// How long makeClip waits for the capture before it asks the user; going on starts another period
// of the same length.
constexpr qint64 kMakeClipPollMs = 10000;
constexpr int kPollSliceMs = 100;
constexpr int kOpenPollMs = 200;
// Both limits count from the start of the wait in waitForOpenedProgram; the longer one replaces
// the shorter once a window that cannot be minimised has come to the front.
constexpr qint64 kOpenLimitMs = 10000;
constexpr qint64 kSplashLimitMs = 30000;
// The double quotes are part of the name, and it is in capitals because windowCommand compares
// upper-cased names.
const QString kMainWindowName = QStringLiteral("\"TOLVANE\"");

// A Long written with digits and an optional leading "-"; nothing when it is not one.
std::optional<qint32> longValue(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The text is read as 64 bits so that a number such as 3000000000 is refused here instead of
    // wrapping round in the cast below. Empty text and forms such as "1-2" fail through ok.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

// A text variable's value without its enclosing quotes.
QString stripQuotes(QString text) {
    // StripQuotes edits its argument in place, so the parameter is taken by value and the script's
    // stored variable keeps its quotes.
    StripQuotes(text);
    return text;
}

}  // namespace

// Goes through the text once, character by character: "a+b", CR LF, "c" becomes "a{+}b{ENTER}c".
// Without the braces the plus would be read as keystroke syntax and not typed.
QString LiteralKeystrokes(const QString& text) {
    static constexpr QStringView kSyntax = u"+^%#~(){}";
    QString keys;
    keys.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            // Steps over the LF of a CR LF pair so that the pair gives one Enter; a lone CR or LF
            // gives one as well.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            keys += QStringLiteral("{ENTER}");
        } else if (kSyntax.contains(c)) {
            keys += QLatin1Char('{') + c + QLatin1Char('}');
        } else {
            keys += c;
        }
    }
    return keys;
}

// Brackets, blanks and hyphens are accepted but dropped, so "(12) 3-4" gives "1234". A character
// outside the allowed set rejects the whole target, which keeps ordinary words from being dialled.
std::optional<QString> PhoneNumberDigits(const QString& target) {
    static constexpr QStringView kAllowed = u"0123456789() -,?*#";
    static constexpr QStringView kKept = u"0123456789,?*#";
    QString digits;
    for (const QChar c : target) {
        if (!kAllowed.contains(c)) return std::nullopt;
        if (kKept.contains(c)) digits += c;
    }
    // Text such as "*#" leaves kept characters but no digit, so testing for an empty result would
    // not be enough.
    if (!std::any_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
    return digits;
}

// The two structs are copied, but their members are references, so the state and all the services
// and parts must outlive this object.
ScriptCommands::ScriptCommands(ScriptState& state, core::AppState& app, ScriptCommandServices services,
                               ScriptCommandParts parts)
    : state_(state), app_(app), services_(services), parts_(parts) {}

void ScriptCommands::RefreshTopRowCells() {
    parts_.host.RefreshTopRowCells();
}

void ScriptCommands::RunCommand(ScriptCommand command, const QString& line) {
    using C = ScriptCommand;
    // The number given to mid is the length of the command word: 8 for MakeClip, 7 for Restore, 10
    // for NameWindow. A command whose word changes length needs its number changed too. Type gets
    // the whole line because it accepts two different beginnings.
    switch (command) {
        case C::MakeClip:
            return makeClip(line.mid(8));
        case C::GetClip:
            return parts_.host.RunClipboardWatcher();
        case C::Mouse:
            return mouse(line.mid(5));
        case C::LeftClick:
            return click(platform::MouseButton::Left);
        case C::RightClick:
            return click(platform::MouseButton::Right);
        case C::StartMenu:
            return startMenu();
        case C::PasteClip:
            return pasteClip(line.mid(9));
        case C::ClearHistory:
            return clearHistory();
        case C::CaptureOnOff:
            return captureOnOff();
        case C::ClearClips:
            parts_.host.ClearClipboardSlots();
            return;
        case C::PutOffTop:
            return windowCommand(command, line.mid(9));
        case C::PutOnTop:
        case C::Restore:
        case C::Minimize:
        case C::Maximize:
        case C::Activate:
            return windowCommand(command, line.mid(command == C::Restore ? 7 : 8));
        case C::Close:
            return windowCommand(command, line.mid(5));
        case C::NameWindow:
            return windowCommand(command, line.mid(10));
        case C::Type:
            return type(line);
        case C::Open2:
            return open(line.mid(5), false);
        case C::Open:
            return open(line.mid(4), true);
        case C::Paste:
            return paste(line.mid(5));
    }
}

// ---- Clips and the clipboard ----

void ScriptCommands::makeClip(const QString& argument) {
    if (!evaluate(argument, QStringLiteral("MakeClip: "),
                  QStringLiteral("Error in Makeclip derivation formula!")))
        return;
    const QString text = RestoreQuotes(state_.ScriptValueText);
    // The old copy is dropped and the capture state set to 1 before the text is written, so a
    // watcher run that meets the new text already finds this command waiting.
    app_.ScriptLastCopy.clear();
    app_.ScriptCaptureState = 1;
    // Written as foreign text (own is false) because the watcher is meant to capture it; text
    // marked as the program's own would not be captured. On failure the state goes back to 0, so
    // that no later copy is taken for this one.
    if (!putOnClipboard(text, false)) {
        app_.ScriptCaptureState = 0;
        return;
    }
    parts_.host.RunClipboardWatcher();

    platform::Clock& clock = services_.clock;
    // Shared by the exits from the wait loop: a finished, stopped or aborted wait leaves no
    // pending capture state and no running watch timer behind.
    auto end = [&] {
        app_.ScriptCaptureState = 0;
        parts_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    };
    // Each round polls in slices of 100 ms for up to 10 seconds, then asks the user. Choosing to
    // go on starts a new round with a new deadline, so the wait ends only by a capture, a stop or
    // an abort.
    for (;;) {
        const qint64 deadline = clock.monotonicMs() + kMakeClipPollMs;
        while (clock.monotonicMs() < deadline) {
            // A stopped script must not leave the watcher waiting for its capture.
            if (stopped() || app_.ScriptCaptureState == 2) return end();
            clock.pauseMs(kPollSliceMs);
        }
        // The last pause can run past the deadline and end the inner loop before its own check, so
        // the state is read again; otherwise a capture made in that slice would bring up a
        // needless question.
        if (stopped() || app_.ScriptCaptureState == 2) return end();
        if (abortWindow(QStringLiteral("No clip created by MakeClip yet!"))) return end();
    }
}

void ScriptCommands::pasteClip(const QString& argument) {
    // Keeps the identifier as the script wrote it, in capitals, for the messages below, since
    // ScriptValueText holds the evaluated form.
    state_.ScriptClipIdText = argument.toUpper();
    if (!evaluate(argument, QStringLiteral("PasteClip: "),
                  QStringLiteral("Error in Makeclip derivation formula!")))
        return;
    const ScriptClipAnswer answer = parts_.clips.PasteClip(state_.ScriptValueText);
    // Only code 0 updates ThisPaste and NextPaste, so after a failure they keep the values of the
    // last paste that worked. The three reported codes reset DialogResult first, and other codes
    // pass without a message.
    switch (answer.Code) {
        case 0:
            state_.ScriptThisPaste = answer.ThisPaste;
            state_.ScriptNextPaste = answer.NextPaste;
            break;
        case core::dialog_result::kBadClipId:
            app_.DialogResult = 0;
            abortWindow(QStringLiteral("The clip identifier...\r\n\r\n") + state_.ScriptClipIdText +
                        QStringLiteral("\r\n\r\nis invalid!"));
            break;
        case core::dialog_result::kMissingClipDescription:
            app_.DialogResult = 0;
            abortWindow(QStringLiteral("The clip at...\r\n\r\n") + state_.ScriptClipIdText +
                        QStringLiteral("\r\n\r\n is missing or identifier is invalid!"));
            break;
        case core::dialog_result::kEmptyClipId:
            app_.DialogResult = 0;
            abortWindow(QStringLiteral("No clip identifier specified !"));
            break;
        default:
            break;
    }
}

void ScriptCommands::paste(const QString& argument) {
    if (!evaluate(argument, QStringLiteral("Paste: "),
                  QStringLiteral("Error in Counter derivation formula !")))
        return;
    // The clipboard is filled before the target is focused, because the key sent afterwards only
    // tells the target to read it. If focusing fails, no key is sent but the text stays on the
    // clipboard.
    if (!putOnClipboard(RestoreQuotes(state_.ScriptValueText), true)) return;
    if (!focusTargetWindow(app_.Settings.Record.PasteDelayMs)) return;
    const bool ctrlV = app_.Settings.Record.PasteMethod == 0;
    // Ctrl+V leaves the lock keys alone; Shift+Insert needs Num Lock off.
    parts_.keystrokes.SendKeystrokes(ctrlV ? QStringLiteral("^(v)") : QStringLiteral("+{INSERT}"), true,
                                     ctrlV);
    if (app_.Settings.Record.SoundOnPaste == -1) services_.sounds.PlayPop();
}

void ScriptCommands::clearHistory() {
    const core::StoreRoots roots = core::storeRootsFor(app_);
    const core::SheetFolders sheet = core::sheetFoldersFor(roots, core::kHistorySheet);
    const core::StoreFolders folders = core::StoreFolders::from(roots, sheet);
    // Only the history ring itself is emptied, never a folder that an unset name left.
    const QString ring = folders.clips.historyFolder;
    // The folder must be set, absolute, the same in both lookups and end in the ring's own name.
    // If one test fails, nothing is deleted and the host is not told that the history was emptied.
    if (ring.isEmpty() || !QDir::isAbsolutePath(ring) || ring != sheet.HistoryFolder ||
        !ring.endsWith(QLatin1String("Group99")))
        return;
    core::ClearRingSheet(services_.files, folders, core::kHistorySheet);
    parts_.host.HistoryCleared();
}

void ScriptCommands::captureOnOff() {
    // Toggles on the mode in force: a nonzero mode is switched off with one sound, and mode 0 is
    // switched back on with the other, so the user can hear which way it went.
    if (app_.Settings.Record.CaptureMode != 0) {
        parts_.host.MenuCopyCopyWhat(0);
        services_.sounds.PlayPop();
    } else {
        parts_.host.MenuCopyCopyWhat(5);
        services_.sounds.PlayPing();
    }
}

// ---- The mouse and the keyboard ----

void ScriptCommands::startMenu() {
    if (app_.TargetWindow) services_.windows.requestActivation(app_.TargetWindow);
    app_.SwallowKeyPress = true;
    // The desktop's menu key is Super; a desktop without such a menu shows nothing.
    services_.keys.keyDown(platform::vk::LeftWin);
    services_.keys.keyUp(platform::vk::LeftWin);
    // Gives the menu time to take the foreground. The window found there then becomes the target,
    // so the script's next keystrokes go to the menu and not to the earlier program.
    services_.clock.pauseMs(100);
    app_.TargetWindow = services_.windows.foregroundWindow();
}

void ScriptCommands::mouse(const QString& argument) {
    const QString bad = QStringLiteral("Bad Mouse command !");
    if (argument.isEmpty() || !argument.contains(kSeparator)) {
        abortWindow(bad);
        return;
    }
    // The last character selects the origin: S takes the numbers as screen pixels, W as an offset
    // from the foreground window. "100", separator, "200S" gives x 100 and y 200.
    const QChar kind = argument.back().toUpper();
    QString numbers = argument.left(argument.size() - 1);
    while (!numbers.isEmpty() && numbers.back().isSpace()) numbers.chop(1);
    // This filter comes before longValue because Qt's number parsing also accepts forms such as a
    // leading plus. An argument that ends in the separator fails on its kind, so a well-formed one
    // still holds a separator to split at.
    const bool wellFormed =
        (kind == u'S' || kind == u'W') && std::all_of(numbers.begin(), numbers.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || c == u'-' || c == kSeparator;
        });
    const qsizetype separator = numbers.indexOf(kSeparator);
    const auto x = wellFormed ? longValue(numbers.left(separator)) : std::nullopt;
    const auto y = wellFormed ? longValue(numbers.mid(separator + 1)) : std::nullopt;
    if (!x || !y) {
        abortWindow(bad);
        return;
    }
    QPoint point(*x, *y);
    if (kind == u'W') {
        const QPoint corner =
            services_.windows.windowGeometry(services_.windows.foregroundWindow()).topLeft();
        // Only the offset is scaled, as the corner is already in pixels. With the corner at (300,
        // 40) and a scale of 1.5, an offset of (100, 200) gives (450, 340).
        const double scale = dpiScaleAt(corner);
        point = corner + QPoint(int(std::lround(*x * scale)), int(std::lround(*y * scale)));
    }
    services_.keys.moveMouse(point);
}

void ScriptCommands::click(platform::MouseButton button) {
    services_.keys.clickMouse(button);
}

// Monitor boxes are held in twips, so they are turned into pixels before the test: a Left of 28800
// at 15 twips per pixel is 1920. The first monitor that holds the point decides, and a point on no
// monitor or a scale that is not positive gives 1.0.
double ScriptCommands::dpiScaleAt(QPoint point) const {
    const core::MonitorTable& monitors = app_.Monitors;
    for (const core::MonitorInfo& monitor : monitors.entries()) {
        const QRect pixels(int(std::lround(monitor.Left / monitors.TwipsPerPixelX())),
                           int(std::lround(monitor.Top / monitors.TwipsPerPixelY())),
                           int(std::lround(monitor.Width / monitors.TwipsPerPixelX())),
                           int(std::lround(monitor.Height / monitors.TwipsPerPixelY())));
        if (pixels.contains(point)) return monitor.DpiScale > 0 ? monitor.DpiScale : 1.0;
    }
    return 1.0;
}

void ScriptCommands::type(QString line) {
    if (!line.startsWith(QLatin1String("[KEY]"), Qt::CaseInsensitive))
        line = QStringLiteral("[Key]") + line.mid(4);

    // A repeat count from a counter: "Down*Counter2" becomes "Down*5".
    if (const qsizetype at = line.toUpper().indexOf(QLatin1String("*COUNTER")); at >= 0) {
        // "*COUNTER" is 8 characters long, so the digit stands at at + 8. When the line ends
        // before it, the null character falls below '1' and is refused with the other bad digits.
        const QChar digit = at + 8 < line.size() ? line.at(at + 8) : QChar();
        if (digit < u'1' || digit > u'9') {
            abortWindow(QStringLiteral("Bad Counter Number !"));
            return;
        }
        const qint32 value = state_.CounterValues.at(digit.unicode() - u'0');
        // A repeat count cannot be negative; zero is let through.
        if (value < 0) {
            abortWindow(QStringLiteral("Error - Counter is less than zero !"));
            return;
        }
        // In "[Key]Down*Counter2" the star is at 9, so left(10) keeps "[Key]Down*" and the value
        // follows it. Whatever stood after the digit is dropped.
        line = line.left(at + 1) + QString::number(value);
    }

    // The script's values are typed as their characters, never read as keys.
    const QString word = line.mid(5).toUpper();
    // Optional, so that a name whose value is empty still counts as found. An empty LastCopy then
    // types nothing, instead of sending the word itself as a key description.
    std::optional<QString> value;
    if (word.size() == 8 && word.startsWith(QLatin1String("COUNTER")) && word.at(7) >= u'1' &&
        word.at(7) <= u'9')
        value = QString::number(state_.CounterValues.at(word.at(7).unicode() - u'0'));
    else if (word.size() == 5 && word.startsWith(QLatin1String("TEXT")) && word.at(4) >= u'1' &&
             word.at(4) <= u'9')
        value = stripQuotes(state_.TextValues.at(word.at(4).unicode() - u'0'));
    else if (word == u"LASTCOPY")
        value = app_.ScriptLastCopy;
    else if (word == u"THISPASTE")
        value = state_.ScriptThisPaste;
    else if (word == u"NEXTPASTE")
        value = state_.ScriptNextPaste;
    else if (word == u"BUTTON")
        value = QString::number(state_.ScriptButton);
    else if (word == u"QUOTE")
        value = QStringLiteral("\"");
    else if (word == u"LINEBREAK")
        value = QStringLiteral("\r\n");
    if (value) {
        typeLiterally(RestoreQuotes(*value));
        return;
    }

    // The earlier copy is forgotten before the copy or cut key goes out, so that LastCopy cannot
    // pass off old text as the result of this one.
    if (word == u"CTRL+C" || word == u"CTRL+X" || word == u"CTRL+C-" || word == u"CTRL+X-")
        app_.ScriptLastCopy.clear();
    // The separators become commas again because the host expects the line as a keystroke clip,
    // where character 1 has no such meaning.
    line.replace(kSeparator, u',');
    app_.DialogResult = core::dialog_result::kFromScriptType;
    parts_.host.SendKeyClip(line);
    app_.PasteBusy = false;
    // DialogResult is a two-way signal here. kNoCapture coming back is turned into
    // ScriptAwaitsCopy, the unchanged kFromScriptType is cleared below, and a different code is
    // left standing for the caller.
    if (app_.DialogResult == core::dialog_result::kNoCapture) {
        app_.DialogResult = 0;
        state_.ScriptAwaitsCopy = true;
    }
    if (app_.DialogResult == core::dialog_result::kFromScriptType) app_.DialogResult = 0;
}

void ScriptCommands::typeLiterally(const QString& text) {
    // Focusing waits, and events can run meanwhile, so this flag keeps a second paste or typing
    // from mixing its keys into this one. A call that finds it set returns without typing;
    // otherwise it is cleared whether or not the focus was gained.
    if (app_.PasteBusy) return;
    app_.PasteBusy = true;
    const bool focused = focusTargetWindow(app_.Settings.PasteDelay);
    if (focused) parts_.keystrokes.SendKeystrokes(LiteralKeystrokes(text), true);
    app_.PasteBusy = false;
}

// ---- Named windows ----

void ScriptCommands::windowCommand(ScriptCommand command, const QString& argument) {
    using C = ScriptCommand;
    // Names are stored and looked up in capitals, so their case in the script does not matter.
    const QString name = argument.toUpper();
    platform::WindowSystem& windows = services_.windows;
    auto entry = std::find_if(state_.NamedWindows.begin(), state_.NamedWindows.end(),
                              [&](const NamedWindow& window) { return window.Name == name; });
    if (command == C::NameWindow) {
        const platform::WindowId foreground = windows.foregroundWindow();
        // Naming a window with a name already in use moves that name to the new window, so one
        // name has one entry and the lookup is never ambiguous.
        if (entry != state_.NamedWindows.end())
            entry->Handle = foreground;
        else
            state_.NamedWindows.push_back({foreground, name});
        return;
    }
    if (entry == state_.NamedWindows.end()) {
        abortWindow(QStringLiteral("There is no window named ") + name + QStringLiteral(" !"));
        return;
    }
    // The main window is found through its entry like the others, but is then driven through its
    // frame port. Its handle is therefore not tested, and a Close aimed at it is ignored without a
    // message.
    const bool main = name == kMainWindowName;
    if (main && command == C::Close) return;
    const platform::WindowId window = entry->Handle;
    if (!main && !windows.windowExists(window)) {
        abortWindow(QStringLiteral("Window ") + name + QStringLiteral(" does not exist !"));
        return;
    }
    core::MainWindowFramePort& mainWindow = parts_.mainWindow;
    // ScriptMainShown also tells abortWindow to leave the main window visible when it reports an
    // error.
    auto showMain = [&] {
        mainWindow.SetVisible(true);
        state_.ScriptMainHidden = false;
        state_.ScriptMainShown = true;
    };
    // Making the window the target as well as activating it sends the following Paste and literal
    // typing there.
    auto makeTarget = [&] {
        windows.requestActivation(window);
        app_.TargetWindow = window;
    };

    switch (command) {
        case C::Restore:
            if (main) {
                if (mainWindow.State() != core::WindowState::Normal)
                    mainWindow.SetState(core::WindowState::Normal);
                showMain();
            } else {
                windows.restoreWindow(window);
                windows.setWindowMaximized(window, false);
                makeTarget();
            }
            break;
        case C::Minimize:
            if (main) {
                // For the main window Minimize means hiding, and both flags change together so
                // that they never claim opposite things.
                mainWindow.SetVisible(false);
                state_.ScriptMainHidden = true;
                state_.ScriptMainShown = false;
            } else {
                // Bringing a minimised window to the front would show it again here.
                windows.minimizeWindow(window);
            }
            break;
        case C::Maximize:
            if (main) {
                // A reference, so what FindFormMonitor fills in stays in app_.Views after this
                // command. The window is sized to that monitor's box and not put into a maximised
                // state.
                core::MonitorInfo& monitor = app_.Views.CurrentMonitor;
                app_.Monitors.FindFormMonitor(mainWindow.Geometry(), monitor);
                mainWindow.SetGeometry(monitor.box());
                showMain();
            } else {
                windows.setWindowMaximized(window, true);
                makeTarget();
            }
            break;
        case C::Close:
            // The window itself is asked; keys would reach whatever has the focus.
            if (!windows.requestCloseWindow(window)) {
                abortWindow(QStringLiteral("Window ") + name + QStringLiteral(" does not exist !"));
                return;
            }
            break;
        case C::Activate:
            if (main) {
                showMain();
                mainWindow.Activate();
            } else {
                windows.restoreWindow(window);
                makeTarget();
                app_.TargetWindowTitle = windows.windowTitle(window).toUpper();
            }
            break;
        case C::PutOnTop:
        case C::PutOffTop:
            if (main) {
                mainWindow.SetTopMost(command == C::PutOnTop);
            } else {
                windows.setWindowAbove(window, command == C::PutOnTop);
                // Stacking makes the window the target without activating it, unlike makeTarget.
                app_.TargetWindow = window;
            }
            break;
        default:
            return;
    }
    // Gives the window time to settle before the next script line; the early returns above skip
    // it.
    scriptWait(app_.Settings.PasteDelay);
}

// ---- Open ----

void ScriptCommands::open(const QString& argument, bool waitForProgram) {
    QString target = argument;
    if (target.size() == 5 && target.startsWith(QLatin1String("text"), Qt::CaseInsensitive) &&
        target.at(4) >= u'1' && target.at(4) <= u'9')
        target = state_.TextValues.at(target.at(4).unicode() - u'0');
    target = RestoreQuotes(target);
    // Takes off at most one quote at each end, so a quote still left lies inside the target or was
    // doubled. The user is then asked, and choosing to go on tries the target as it is.
    if (target.startsWith(u'"')) target.remove(0, 1);
    if (target.endsWith(u'"')) target.chop(1);
    if (target.contains(u'"') && abortWindow(QStringLiteral("Bad Open command!"))) return;

    // While one of the program's own windows is in front, waitForOpenedProgram keeps waiting, so
    // the window that was there before is not taken for the opened one.
    if (parts_.mainWindow.IsVisible()) parts_.mainWindow.Activate();
    capture_paste::LinkLauncher links(services_.shell, app_.UserProfileFolder);
    bool opened = true;
    switch (capture_paste::classifyLinkTarget(target)) {
        case capture_paste::LinkKind::PathOrCommand:
            links.OpenPathLink(target);
            // Only a path or command can skip the wait for a window. Mail, web and telephone
            // targets go on to waitForOpenedProgram even when waitForProgram is false.
            if (!waitForProgram) {
                scriptWait(app_.Settings.PasteDelay);
                return;
            }
            break;
        case capture_paste::LinkKind::EmailAddress:
            opened = links.OpenMailTo(target);
            break;
        case capture_paste::LinkKind::WebAddress:
            opened = links.OpenWebAddress(target);
            break;
        case capture_paste::LinkKind::None: {
            const std::optional<QString> digits = PhoneNumberDigits(target);
            if (!digits) {
                abortWindow(QStringLiteral("Bad Open command !"));
                return;
            }
            opened = links.OpenDocOrUrl(QStringLiteral("tel:") + *digits);
            break;
        }
    }
    // Nothing came up: said so, and no program's window is waited for.
    if (!opened) {
        abortWindow(capture_paste::openFailedMessage(target));
        return;
    }
    waitForOpenedProgram();
}

// Takes the first foreground window that is not the program's own and can be minimised as the
// opened program, and makes it the target for later commands.
void ScriptCommands::waitForOpenedProgram() {
    platform::Clock& clock = services_.clock;
    platform::WindowSystem& windows = services_.windows;
    const qint64 start = clock.monotonicMs();
    qint64 limit = kOpenLimitMs;
    for (;;) {
        clock.pauseMs(kOpenPollMs);
        if (stopped()) return;
        const platform::WindowId front = windows.foregroundWindow();
        if (front != 0 && !windows.isOwnWindow(front)) {
            if (windows.windowAllowsMinimize(front)) {
                app_.TargetWindow = front;
                break;
            }
            // The limit stays raised even if that window goes away again, which leaves the main
            // window time to appear within 30 seconds of the start.
            limit = kSplashLimitMs;  // a splash screen: its program is still starting
        }
        const qint64 now = clock.monotonicMs();
        // The second test ends the wait if the clock ever reads earlier than the start, since the
        // limit might then not be reached.
        if (now > start + limit || now < start) {
            abortWindow(QStringLiteral("No response to Open command !"));
            break;
        }
    }
    // Reached after success and after a timeout; when the user aborted at the timeout message, it
    // returns at once because the script is stopped.
    scriptWait(app_.Settings.PasteDelay);
}

// ---- Shared steps ----

bool ScriptCommands::evaluate(const QString& argument, const QString& prefix, const QString& emptyMessage) {
    parts_.expressions.EvaluateExpression(argument);
    // True means that the command may go on, not that the evaluation worked: it is also returned
    // when the user chose to continue after the error.
    if (app_.DialogResult != kEvaluationFailed) return true;
    app_.DialogResult = 0;
    // With Paste, a division by zero reads "Paste: Can't divide by zero!". ResultText is cleared
    // afterwards because some failures leave it untouched and would otherwise show this message
    // again.
    const QString message = app_.ResultText.isEmpty() ? emptyMessage : prefix + app_.ResultText;
    app_.ResultText.clear();
    return !abortWindow(message);
}

bool ScriptCommands::putOnClipboard(const QString& text, bool own) {
    const QList<platform::ClipboardBlock> blocks{
        {platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}};
    const bool written = own ? capture_paste::SetOwnClipboardContents(parts_.guard, parts_.marker, blocks)
                             : parts_.guard.setContents(blocks) == platform::ClipboardError::None;
    if (!written) abortWindow(QStringLiteral("The clipboard is locked by another program !"));
    return written;
}

// The two delays differ so that a target already in front can be given its own pause. The error
// has been shown by the time this returns false, so callers simply leave.
bool ScriptCommands::focusTargetWindow(int inFrontMs) {
    const capture_paste::TargetFocus focus = capture_paste::FocusPasteTarget(
        services_.windows, services_.clock, app_.TargetWindow, {inFrontMs, app_.Settings.PasteDelay});
    if (focus == capture_paste::TargetFocus::Focused) return true;
    abortWindow(QString::fromLatin1(capture_paste::kKeysNotSentMessage));
    return false;
}

bool ScriptCommands::stopped() const {
    return state_.ScriptStop || !state_.ScriptRunning;
}

void ScriptCommands::scriptWait(qint64 ms) {
    platform::Clock& clock = services_.clock;
    const qint64 end = clock.monotonicMs() + ms;
    // Pauses in slices of at most 100 ms with the last one cut to fit, so 250 ms runs as 100, 100
    // and 50. A stop is noticed between slices, and a wait of zero or less returns at once.
    for (qint64 now = clock.monotonicMs(); now < end && !stopped(); now = clock.monotonicMs())
        clock.pauseMs(static_cast<int>(std::min<qint64>(kPollSliceMs, end - now)));
}

// The error window in the frame the runner gives its own: the main window out of the way
// unless the script keeps it shown, the cancel window hidden meanwhile, the target back after.
bool ScriptCommands::abortWindow(const QString& message) {
    services_.sounds.PlayExclamation();
    core::MainWindowFramePort& main = parts_.mainWindow;
    // ScriptKeepMainShown holds for one error window and is used up here, while ScriptMainShown
    // stays until a command hides the main window.
    if (state_.ScriptKeepMainShown || state_.ScriptMainShown) {
        state_.ScriptKeepMainShown = false;
    } else if (main.IsVisible() && main.State() == core::WindowState::Normal) {
        main.SetVisible(false);
        state_.ScriptMainHidden = true;
    }
    parts_.windows.HideCancelScriptForm();
    const bool aborted = parts_.windows.AbortForm(message);
    parts_.windows.ShowCancelScriptForm();
    // The error window took the focus, so the target is activated again before the command or the
    // next line can send keys.
    if (app_.TargetWindow) services_.windows.requestActivation(app_.TargetWindow);
    if (aborted) {
        // Stopping here is what makes stopped() true, which ends the waits of the command that is
        // still running. A false return means only that the user went on, and each caller decides
        // whether it can continue.
        app_.DialogResult = 0;
        state_.ScriptStop = true;
    }
    return aborted;
}

}  // namespace ovanta::script
