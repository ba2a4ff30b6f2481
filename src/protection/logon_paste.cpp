#include "protection/logon_paste.h"

#include <QUrl>

#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/paste_engine.h"
#include "capture_paste/secret_paste.h"
#include "capture_paste/split_clips.h"
#include "capture_paste/target_focus.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/formats/clip_links.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/window_system.h"

namespace ovanta::protection {

namespace {

constexpr QStringView kKeyClipStart = u"[KEY]";

// The main window's clipboard watch is off for the scope: the program must not take its own
// paste for a copy.
class WatchOff {
public:
    explicit WatchOff(core::MainWindowFramePort& window) : window_(window) {
        window_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    }
    ~WatchOff() { window_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true); }
    WatchOff(const WatchOff&) = delete;
    WatchOff& operator=(const WatchOff&) = delete;

private:
    core::MainWindowFramePort& window_;
};

QString noWordMessage(int k) {
    return QStringLiteral("There is no Word/PIN %1 in this set.").arg(k + 1);
}

}  // namespace

QString literalKeystrokes(QStringView text) {
    static constexpr QStringView kSyntax = u"+^%#~(){}";
    QString keys;
    keys.reserve(text.size());
    for (QChar c : text) {
        if (kSyntax.contains(c))
            keys += QLatin1Char('{') + c + QLatin1Char('}');
        else
            keys += c;
    }
    return keys;
}

bool isFormFilling(LogonButton button, qint16 logonFillOnRight) {
    return (button == LogonButton::Left && logonFillOnRight == 0) ||
           (button == LogonButton::Right && logonFillOnRight == -1);
}

int dropDownSteps(QChar c) {
    const int code = c.unicode();
    if (c >= u'0' && c <= u'9') return code - 21;
    if (c >= u'A' && c <= u'Z') return code - 64;
    if (c >= u'a' && c <= u'z') return code - 96;
    return code;
}

LogonUrlDecision decideLogonUrl(const QString& url, bool ctrlClickInverted) {
    const QString written = url.trimmed();
    if (written.isEmpty() || ctrlClickInverted) return {};
    const QString lower = written.toLower();
    QString address;
    if (lower.startsWith(u"http://") || lower.startsWith(u"https://"))
        address = written;
    else if (core::IsWebAddress(written))
        address = QStringLiteral("http://") + written;
    const QUrl parsed(address, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (address.isEmpty() || !parsed.isValid() || parsed.host().isEmpty() ||
        (scheme != u"http" && scheme != u"https"))
        return {LogonUrlDecision::Kind::Refuse, {}};
    return {LogonUrlDecision::Kind::Open, address};
}

LogonPaste::LogonPaste(LogonPasteServices services) : s_(services) {}

bool LogonPaste::bringTarget() {
    const platform::WindowId target = s_.state.TargetWindow;
    if (target == 0) return false;
    const int pause = s_.state.Settings.PasteDelay;
    return capture_paste::FocusPasteTarget(s_.windows, s_.clock, target, {pause, pause}) ==
           capture_paste::TargetFocus::Focused;
}

void LogonPaste::sendWaiting(const QString& keys) {
    s_.keys.SendKeystrokes(keys, true);
}

void LogonPaste::emptyField(const char* lastKey) {
    sendWaiting(QStringLiteral("{HOME}"));
    sendWaiting(QStringLiteral("+{END}"));
    sendWaiting(QLatin1String(lastKey));
}

void LogonPaste::sendPasteKeystroke() {
    // Ctrl+V leaves the lock keys alone; Shift+Insert needs Num Lock off to be Insert.
    if (s_.state.Settings.Record.PasteMethod == 0)
        s_.keys.SendKeystrokes(QStringLiteral("^(v)"), true, true);
    else
        s_.keys.SendKeystrokes(QStringLiteral("+{INSERT}"), true, false);
}

bool LogonPaste::putSecret(const QString& text, QByteArray& block) {
    s_.secret.rememberContents();
    block = platform::toUnicodeTextFormat(text);
    return capture_paste::SetOwnClipboardContents(
        s_.guard, s_.marker, {{platform::clipboard_format::UnicodeText, block}, s_.secret.hintBlock()});
}

void LogonPaste::playPop() {
    if (s_.state.Settings.Record.SoundOnPaste != 0)
        s_.sound.play(s_.state.ProgramFolder + QStringLiteral("pop.wav"));
}

void LogonPaste::PasteItem(const QString& value, LogonButton button) {
    if (value.isEmpty()) return;
    const core::SettingsRecord& settings = s_.state.Settings.Record;
    const bool formFilling = isFormFilling(button, settings.LogonFillOnRight);

    if (value.contains(capture_paste::kSplitMarkerStart)) {
        const WatchOff watchOff(s_.mainWindow);
        s_.split.PlaySplitClip(value);
        return;
    }

    const bool keyClip = value.left(kKeyClipStart.size()).compare(kKeyClipStart, Qt::CaseInsensitive) == 0;
    if (keyClip || settings.LogonSendByKeys == 1) {
        // The clipboard is left alone.
        if (!bringTarget()) return;
        if (formFilling) emptyField("{BACKSPACE}");
        if (keyClip)
            s_.keyClips.SendKeyClip(value, s_.state);
        else
            sendWaiting(literalKeystrokes(value));
        if (formFilling) s_.keys.SendKeystrokes(QStringLiteral("{TAB}"), false);
        playPop();
        return;
    }

    const WatchOff watchOff(s_.mainWindow);
    QByteArray block;
    if (!putSecret(value, block)) return;
    if (!bringTarget()) {
        s_.secret.pasted(block);  // no paste keystroke: it comes off all the same
        return;
    }
    if (formFilling) emptyField("{BACKSPACE}");
    sendPasteKeystroke();
    s_.secret.pasted(block);
    playPop();
    s_.clock.pauseMs(0);
    if (formFilling) s_.keys.SendKeystrokes(QStringLiteral("{TAB}"), false);
    s_.clock.pauseMs(0);
}

WordActionResult LogonPaste::MemorableWord(const LogonSet& set, int k, const QString& positions,
                                           WordAction action) {
    using Kind = WordActionResult::Kind;
    const QString& word = set.Word[std::size_t(k == 1 ? 1 : 0)];
    if (word.isEmpty()) {
        s_.messages.show(noWordMessage(k == 1 ? 1 : 0), platform::MessageStyle::Ok);
        return {Kind::NoWord, {}};
    }
    const std::optional<QList<int>> picked = parseMemorablePositions(positions, word.size());
    if (!picked) {
        s_.sound.playExclamation();
        return {Kind::BadPosition, {}};
    }
    const QString characters = pickMemorableCharacters(word, *picked);
    if (action == WordAction::See) return {Kind::Shown, characters};
    if (action == WordAction::OneField && characters.isEmpty()) {
        // Nothing picked: whatever the clipboard holds must not go into the form.
        s_.sound.playExclamation();
        return {Kind::NothingPicked, {}};
    }
    const platform::WindowId target = s_.state.TargetWindow;
    if (target == 0 || s_.windows.isDesktopWindow(target) || !bringTarget()) return {Kind::NoTarget, {}};

    const int pasteDelayMs = s_.state.Settings.Record.PasteDelayMs;
    const auto pasteOne = [&](const QString& text) {
        QByteArray block;
        if (!putSecret(text, block)) return false;
        s_.clock.pauseMs(pasteDelayMs);
        sendPasteKeystroke();
        s_.secret.pasted(block);
        return true;
    };
    switch (action) {
        case WordAction::OneField:
            emptyField("{DEL}");
            if (pasteOne(characters)) sendWaiting(QStringLiteral("{TAB}"));
            break;
        case WordAction::SeparateFields:
            for (QChar c : characters)
                if (!pasteOne(QString(c))) break;
            break;
        case WordAction::DropDowns:
            for (QChar c : characters) {
                sendWaiting(QStringLiteral("{UP 40}"));
                sendWaiting(QStringLiteral("{DOWN %1}").arg(dropDownSteps(c)));
                sendWaiting(QStringLiteral("{TAB}"));
            }
            break;
        case WordAction::See:
            break;
    }
    return {Kind::Sent, {}};
}

LogonUrlDecision LogonPaste::OpenLogonUrl(const QString& url) {
    const bool inverted = s_.state.CtrlClickInverted;
    s_.state.CtrlClickInverted = false;
    const LogonUrlDecision decision = decideLogonUrl(url, inverted);
    switch (decision.kind) {
        case LogonUrlDecision::Kind::Open:
            s_.links.OpenWebAddress(decision.address);
            break;
        case LogonUrlDecision::Kind::Refuse:
            s_.sound.playExclamation();
            s_.messages.show(QLatin1String(kLogonUrlRefused), platform::MessageStyle::Ok);
            break;
        case LogonUrlDecision::Kind::Nothing:
            break;
    }
    return decision;
}

}  // namespace ovanta::protection
