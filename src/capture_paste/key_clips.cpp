/*
 * Turns the readable description in a keystroke clip into keystroke text and sends it to the
 * target window. translateKeyClip splits the description into modifiers, key and count, and
 * decides between a key command and text typed as written; SendKeyClip then focuses the target and
 * sends the result piece by piece. DialogResult carries a request in and an answer out: it is read
 * and cleared before the translation, and set again after the sending when the copy should not be
 * captured.
 */
#include "capture_paste/key_clips.h"

#include "capture_paste/keystroke_syntax.h"
#include "capture_paste/target_focus.h"
#include "core/formats/text_helpers.h"

namespace ovanta::capture_paste {

// Only blanks count here: a tab or a line end is part of the key.
using core::trimBlanks;

namespace {

constexpr qsizetype markerLength = 5;  // "[KEY]"

// Case is ignored. An unknown or empty word gives an empty string, so a missing second modifier
// simply adds nothing.
QString modifierSymbol(const QString& word) {
    const QString upper = word.toUpper();
    if (upper == u"CTRL") return QStringLiteral("^");
    if (upper == u"SHIFT") return QStringLiteral("+");
    if (upper == u"ALT") return QStringLiteral("%");
    if (upper == u"WIN") return QStringLiteral("#");
    return {};
}

// Holds PasteBusy for the send and clears it on every way out.
struct BusyGuard {
    explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyGuard() { busy_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    bool& busy_;
};

}  // namespace

// "Ctrl + Shift + End * 5" is cut at "*" into the count "5" and the rest, then at each "+" into
// "Ctrl", "Shift" and "End", and comes out as "^+{End 5}". The marker is skipped by length without
// being checked, so the caller must pass a text that has it.
KeyClipKeys translateKeyClip(const QString& clipText, bool fromScript,
                             const std::function<QString(const QString&)>& unquote) {
    KeyClipKeys result;
    QString raw = clipText.mid(markerLength);
    // A script's "Type Hello" arrives as "[Key] Hello": that blank only parted the command.
    if (fromScript && raw.startsWith(u' ')) raw.remove(0, 1);
    QString body = trimBlanks(raw);

    QString countText;
    if (const qsizetype star = body.indexOf(u'*'); star >= 0) {
        countText = trimBlanks(body.mid(star + 1));
        body = trimBlanks(body.left(star));
    }
    QString firstModifier, secondModifier, key;
    if (const qsizetype plus = body.indexOf(u'+'); plus >= 0) {
        firstModifier = trimBlanks(body.left(plus));
        const QString rest = trimBlanks(body.mid(plus + 1));
        if (const qsizetype second = rest.indexOf(u'+'); second >= 0) {
            secondModifier = trimBlanks(rest.left(second));
            key = trimBlanks(rest.mid(second + 1));
        } else {
            key = rest;
        }
    } else {
        key = body;
    }
    // Both are unquoted, because the text-mode test below compares the raw text with the keys
    // built from key.
    if (fromScript && unquote) {
        key = unquote(key);
        raw = unquote(raw);
    }

    const QString symbols = modifierSymbol(firstModifier) + modifierSymbol(secondModifier);
    const QString upperKey = key.toUpper();
    const bool ctrlAlone = firstModifier.toUpper() == u"CTRL" && secondModifier.isEmpty();
    bool blanks = false;
    if (upperKey == u"SPACE") {
        // "Space * 3" becomes three real blanks. The count is used up here and cleared.
        key = QString(countText.isEmpty() ? 1 : readKeyCount(countText), u' ');
        countText.clear();
        blanks = true;
    } else if (upperKey == u"PRTSCR-") {
        key = QStringLiteral("PRTSCR");
        result.noCapture = true;
    } else if (ctrlAlone && (upperKey == u"C-" || upperKey == u"X-")) {
        // Drops the trailing "-", so "Ctrl + C-" sends the same "^{c}" as "Ctrl + C" and differs
        // in noCapture alone.
        key = key.left(1).toLower();
        result.noCapture = true;
    } else if (ctrlAlone && (upperKey == u"C" || upperKey == u"X")) {
        key = key.toLower();  // no Shift with it
    }
    result.windowsKey =
        firstModifier.toUpper() == u"WIN" || secondModifier.toUpper() == u"WIN" || upperKey == u"WIN";

    QString keys;
    // Braces name a single key, so a key text with a blank in it, such as "Hello world", goes out
    // without them.
    if (blanks && !symbols.isEmpty())
        keys = symbols + u'(' + key + u')';  // "Ctrl + Space" keeps its Ctrl
    else if (key.contains(u' '))
        keys = key;
    else
        keys = symbols + u'{' + key + (countText.isEmpty() ? QString() : u' ' + countText) + u'}';

    // A lone key or word written with a blank before or after it is typed as written.
    const QString trimmedRaw = trimBlanks(raw);
    // For "[KEY]Hello " the keys are "{Hello}", whose inside equals the trimmed raw text, so
    // "Hello " is typed with its blank. With a modifier or a count the two differ and the clip
    // stays a key command. A clip of one blank gives "{}", matches as empty against empty, and
    // types the blank.
    result.textMode = keys.size() >= 2 && (raw.startsWith(u' ') || raw.endsWith(u' ')) &&
                      trimmedRaw == keys.mid(1, keys.size() - 2);
    if (result.textMode) {
        const QStringList lines = raw.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            result.keystrokes.append(lines[i] + QStringLiteral("{Enter}"));
        // A text that ends with a line break leaves an empty last piece, which its "{Enter}"
        // already covers.
        if (!lines.back().isEmpty()) result.keystrokes.append(lines.back());
    } else {
        result.keystrokes.append(keys);
    }
    result.typing = IsTypingKeys(result.textMode ? raw : keys);
    return result;
}

bool IsTypingKeys(const QString& keys) {
    // Three characters is the length of one key in braces, such as "{a}".
    if (keys.size() == 3) return false;
    // Matched anywhere in the lowercased text and without a closing brace, so "{tab" also finds
    // "+{Tab 5}" and "{f1" finds "{F10}". The list is built once, on the first call.
    static const QStringList commands = [] {
        QStringList list{"^{",   "%{",  "#{",    "{enter", "{tab",   "{backspace", "{delete", "{home",
                         "{end", "{up", "{down", "{left",  "{right", "{pgup",      "{pgdn"};
        for (int n = 1; n <= 12; ++n) list << QStringLiteral("{f%1").arg(n);
        return list;
    }();
    const QString lower = keys.toLower();
    for (const QString& command : commands)
        if (lower.contains(command)) return false;
    return true;
}

void KeyClipSender::SendKeyClip(const QString& clipText, core::AppState& state) {
    if (state.PasteBusy) return;
    // Also clears the flag on the early return below, when the target did not take the focus.
    const BusyGuard busy(state.PasteBusy);

    const bool fromScript = state.DialogResult == core::dialog_result::kFromScriptType;
    // Cleared at once, so that a later clip is not taken for a script call.
    if (fromScript) state.DialogResult = 0;
    const KeyClipKeys keys = translateKeyClip(clipText, fromScript, [this](const QString& text) {
        QString unquoted = text;
        script_.StripQuotes(unquoted);
        return script_.RestoreQuotes(unquoted);
    });

    const int delay = state.Settings.PasteDelay;
    // Windows-key combinations act on the desktop, so they go whatever holds the focus.
    const TargetFocus focus = FocusPasteTarget(windows_, clock_, state.TargetWindow, {delay, delay});
    if (focus != TargetFocus::Focused) {
        if (!keys.windowsKey) return;
        if (focus == TargetFocus::Gone) clock_.pauseMs(delay);
    }
    for (const QString& text : keys.keystrokes) {
        // Esc ends the remaining lines too, but the steps after the loop still run.
        if (sender_.SendKeystrokes(text, true) == SendResult::StoppedByEsc) break;
    }
    if (keys.noCapture) state.DialogResult = core::dialog_result::kNoCapture;
    if (state.Settings.Record.SoundOnPaste != 0 && state.PasteIntoTarget == 1 && keys.typing)
        sound_.play(popSoundPath_);
}

}  // namespace ovanta::capture_paste
