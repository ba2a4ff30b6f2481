/*
 * Cuts text at separators outside quotation marks, either to paste the pieces in turn into a
 * target window or to make new clips of them. For pasting, planSplitClip turns header and body
 * into a list of pieces and line breaks, and SplitClipPlayer walks that list, using the clipboard
 * and keystrokes. For new clips, SplitClipMaker cuts with splitClipPieces and has its hooks
 * capture the pieces. Scope-exit guards call the hooks that reset the busy pointer and switch the
 * clipboard timer back on, so early returns do so too.
 */
#include "capture_paste/split_clips.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/separators.h"
#include "capture_paste/target_focus.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/formats/text_helpers.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound.h"

namespace ovanta::capture_paste {

namespace {

bool opensQuote(QChar c) {
    return c == kStraightQuote || c == kOpeningQuote;
}

bool closesQuote(QChar c) {
    return c == kStraightQuote || c == kClosingQuote;
}

// The first place where `separator` starts outside a quoted stretch; -1 when there is none.
qsizetype findOutsideQuotes(QStringView text, QStringView separator) {
    // Any position would match an empty separator. The -1 lets planSplitClip cut an "N" clip at
    // its line breaks alone.
    if (separator.isEmpty()) return -1;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // Either closing mark ends the stretch, whichever mark opened it. In a,"b,c",d only
            // the commas at 1 and 7 count; a quote that is never closed hides all separators after
            // it.
            if (closesQuote(c)) inQuotes = false;
        } else if (opensQuote(c)) {
            inQuotes = true;
        } else if (text.sliced(i).startsWith(separator)) {
            return i;
        }
    }
    return -1;
}

// Callers cut just after a CR or a separator; dropping the LF here makes CR LF count as one break
// instead of leaving an LF at the start of the next piece.
QStringView dropLeadingLf(QStringView text) {
    return text.startsWith(kLf) ? text.sliced(1) : text;
}

// The separator a header character stands for when playing.
QString playSeparator(QChar header) {
    if (header == u'P') return QStringLiteral("\r\n\r\n");
    if (header == u'N') return QString();
    return QString(header);
}

// Runs `done` when it goes out of scope.
template <typename F>
class AtExit {
public:
    explicit AtExit(F done) : done_(std::move(done)) {}
    // Guards in one scope run in reverse order of their creation, so the player resets the pointer
    // before it switches the clipboard timer on.
    ~AtExit() { done_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F done_;
};

template <typename F>
void call(const F& function) {
    if (function) function();
}

}  // namespace

std::optional<SplitHeader> findSplitHeader(const QString& text) {
    const qsizetype position = text.indexOf(kSplitMarkerStart);
    if (position < 0) return std::nullopt;
    SplitHeader header;
    header.position = position;
    const qsizetype at = position + kSplitMarkerStart.size();
    // In "a,b%SPLITF+,%" the marker starts at 3, so the type is at 9, the quote sign at 10 and the
    // separator at 11. Each is checked against the length by itself, because the text may end
    // after any of them.
    if (at < text.size()) header.type = text[at];
    if (at + 1 < text.size()) header.stripQuotes = text[at + 1] == u'-';
    if (at + 2 < text.size()) header.separator = text[at + 2];
    return header;
}

QString StripQuotesBytes(const QString& text) {
    QStringView view(text);
    if (!view.isEmpty() && opensQuote(view.front())) view = view.sliced(1);
    // The second emptiness check matters for a text that is a single quotation mark, which the
    // line above has already used up.
    if (!view.isEmpty() && closesQuote(view.back())) view.chop(1);
    return view.toString();
}

QStringList splitClipPieces(const QString& text, int separatorIndex, bool strip) {
    QStringView body(text);
    if (const qsizetype header = body.indexOf(kSplitMarkerStart); header >= 0) body = body.left(header);
    const QString separator = separatorText(separatorIndex);
    if (separator.isEmpty()) return {};

    QStringList pieces;
    qsizetype pieceStart = 0;
    bool inQuotes = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (inQuotes) {
            if (closesQuote(c)) inQuotes = false;
        } else if (opensQuote(c)) {
            inQuotes = true;
        } else if (body.sliced(i).startsWith(separator)) {
            pieces << body.mid(pieceStart, i - pieceStart).toString();
            // The loop's own increment takes the last step past the separator. With CR LF found at
            // 1, i becomes 2 here and the next piece starts at 3.
            i += separator.size() - 1;
            pieceStart = i + 1;
        }
    }
    if (pieces.isEmpty()) return {};
    // This last piece may be empty: "a," gives "a" and "".
    pieces << body.sliced(pieceStart).toString();
    if (strip) {
        // Blanks go first, since a quotation mark is removed only when it is the very first or
        // last character.
        for (QString& piece : pieces) piece = StripQuotesBytes(core::trimBlanks(piece));
    }
    return pieces;
}

std::optional<SplitClipPlan> planSplitClip(const QString& text) {
    const std::optional<SplitHeader> header = findSplitHeader(text);
    if (!header || !header->separator) return std::nullopt;
    const QString separator = playSeparator(*header->separator);
    QStringView rest = QStringView(text).left(header->position);
    if (!separator.isEmpty() && findOutsideQuotes(rest, separator) < 0) return std::nullopt;

    SplitClipPlan plan;
    plan.header = *header;
    const auto addPiece = [&](QStringView piece) {
        SplitElement element;
        // No blanks are trimmed here, unlike in splitClipPieces, so an opening quote behind a
        // blank stays.
        element.text = header->stripQuotes ? StripQuotesBytes(piece.toString()) : piece.toString();
        plan.elements << element;
    };
    while (!rest.isEmpty()) {
        const qsizetype at = findOutsideQuotes(rest, separator);
        const qsizetype cr = rest.indexOf(kCr);
        // When both are found at the same place the separator wins, and no LineBreak is added.
        // With a "P" header, a CR LF b CR LF CR LF c gives a, LineBreak, b, c: the first CR comes
        // before the blank line, the second is its start.
        if (cr >= 0 && (at < 0 || cr < at)) {
            addPiece(rest.left(cr));
            rest = dropLeadingLf(rest.sliced(cr + 1));
            plan.elements << SplitElement{SplitElement::Kind::LineBreak, {}};
        } else if (at >= 0) {
            addPiece(rest.left(at));
            rest = dropLeadingLf(rest.sliced(at + separator.size()));
        } else {
            addPiece(rest);
            rest = {};
        }
    }
    return plan;
}

QString splitTypeKeys(QChar type) {
    switch (type.unicode()) {
        case u'A':
            return QStringLiteral("{RIGHT}");
        case u'D':
            return QStringLiteral("{DOWN}");
        case u'F':
            return QStringLiteral("{TAB}");
        case u'P':
            return QStringLiteral("{ENTER}{ENTER}");
        default:
            // "M" and unknown letters type nothing between pieces; send takes the empty string as
            // success.
            return QString();
    }
}

SplitClipPlayer::SplitClipPlayer(core::AppState& state, KeystrokeSender& sender, KeyClipSender& keyClips,
                                 platform::Clipboard& clipboard, platform::WindowSystem& windows,
                                 platform::Clock& clock, platform::MessageBox& messages,
                                 platform::Sound& sound, QString popSoundPath, SplitPlayerHooks hooks)
    : state_(state),
      sender_(sender),
      keyClips_(keyClips),
      clipboard_(clipboard),
      windows_(windows),
      clock_(clock),
      messages_(messages),
      sound_(sound),
      popSoundPath_(std::move(popSoundPath)),
      hooks_(std::move(hooks)) {}

// An empty text clears the clipboard instead of placing an empty string. False means the retries
// ran out, which ends the playing as ClipboardBusy.
bool SplitClipPlayer::placeOnClipboard(const QString& text) {
    return platform::retryClipboard(clock_, [&] {
        return text.isEmpty() ? clipboard_.setContents({}) : core::CopyUnicodeText(clipboard_, text);
    });
}

bool SplitClipPlayer::send(const QString& keys, bool splitPlaying) {
    if (keys.isEmpty()) return true;
    // Once set, stopped_ holds until the next PlaySplitClip resets it; the playing loop checks it
    // before each element.
    if (sender_.SendKeystrokes(keys, true, splitPlaying) == SendResult::StoppedByEsc) stopped_ = true;
    return !stopped_;
}

SplitPlayResult SplitClipPlayer::PlaySplitClip(const QString& text) {
    // Set up before the plan is made, so the timer is switched on even when there is nothing to
    // play.
    const AtExit timerOn([this] { call(hooks_.switchClipboardTimerOn); });
    const std::optional<SplitClipPlan> plan = planSplitClip(text);
    if (!plan) return SplitPlayResult::NothingToPlay;

    if (hooks_.setBusyPointer) hooks_.setBusyPointer(true);
    const AtExit pointer([this] {
        if (hooks_.setBusyPointer) hooks_.setBusyPointer(false);
    });
    const int delay = state_.Settings.PasteDelay;
    const TargetFocus focus = state_.TargetWindow == 0
                                  ? TargetFocus::Gone
                                  : FocusPasteTarget(windows_, clock_, state_.TargetWindow, {0, delay});
    // A target that cannot be brought forward any more is gone.
    if (focus == TargetFocus::Gone) {
        state_.TargetWindow = 0;
        messages_.show(QString::fromLatin1(kNoTargetMessage), platform::MessageStyle::Ok);
        return SplitPlayResult::NoTarget;
    }
    if (focus == TargetFocus::NotTaken) {
        messages_.show(QString::fromLatin1(kKeysNotSentMessage), platform::MessageStyle::Ok);
        return SplitPlayResult::NotFocused;
    }
    const bool autoMinimize = state_.Views.CurrentView.AutoMinimize != 0;
    // InvertMinimize reverses the view's setting for one paste: the window is minimised when
    // exactly one of the two is on. The returns above leave the flag set for the next try.
    if (autoMinimize != state_.InvertMinimize) call(hooks_.minimiseMainWindow);
    state_.InvertMinimize = false;

    stopped_ = false;
    const QChar type = plan->header.type;
    const QString typeKeys = splitTypeKeys(type);
    const int mode = state_.PasteSpecialMode;
    const bool soundOnPaste = state_.Settings.Record.SoundOnPaste != 0;
    int moves = 0;
    const QList<SplitElement>& elements = plan->elements;
    for (qsizetype i = 0; i < elements.size() && !stopped_; ++i) {
        const SplitElement& element = elements[i];
        const bool last = i == elements.size() - 1;
        if (element.kind == SplitElement::Kind::LineBreak) {
            if (!placeOnClipboard(QString())) return SplitPlayResult::ClipboardBusy;
            // Goes to the next line and back to its first cell. Three pieces before a break have
            // sent {RIGHT} three times, the third after the last piece of the line, so moves is 3
            // and {DOWN} is followed by three {LEFT}. Type "D" does the same with rows and columns
            // swapped.
            if (type == u'A') send(QStringLiteral("{DOWN}") + QStringLiteral("{LEFT}").repeated(moves));
            if (type == u'D') send(QStringLiteral("{RIGHT}") + QStringLiteral("{UP}").repeated(moves));
            moves = 0;
            continue;
        }
        // A key clip is sent as keystrokes, not through the clipboard. It skips the split type's
        // keys and is not counted in moves.
        if (element.text.startsWith(QLatin1String("[KEY]"), Qt::CaseInsensitive)) {
            keyClips_.SendKeyClip(element.text, state_);
            clock_.pauseMs(delay);
            continue;
        }
        QString piece = element.text;
        if (mode == 1) piece = piece.toUpper();
        if (mode == 2) piece = piece.toLower();
        if (mode == 3 && hooks_.properCase) piece = hooks_.properCase(piece);
        if (!placeOnClipboard(piece)) return SplitPlayResult::ClipboardBusy;
        // The case variant that started the paste pastes the last piece itself.
        if (!piece.isEmpty() && !(last && mode >= 1 && mode <= 3)) {
            clock_.pauseMs(delay);
            if (state_.Settings.Record.PasteMethod == 1)
                send(QStringLiteral("+{INSERT}"));
            else
                send(QStringLiteral("^(v)"), true);
            if (soundOnPaste) sound_.play(popSoundPath_);
        }
        // Gives the target time to read the clipboard before the next element replaces its
        // contents.
        clock_.pauseMs(delay);
        if (type != u'M' && !last) {
            send(typeKeys);
            ++moves;
        }
        // These keys come in addition to the split type's keys, and follow the last piece as well.
        switch (mode) {
            case 12:
                send(QStringLiteral("{Right}"));
                break;
            case 13:
                send(QStringLiteral("{DOWN}"));
                break;
            case 14:
                send(QStringLiteral("{ENTER}"));
                break;
            case 15:
                // The second Enter is sent only if Esc did not stop the first.
                send(QStringLiteral("{ENTER}")) && send(QStringLiteral("{ENTER}"));
                break;
            case 16:
                send(QStringLiteral("{TAB}"));
                break;
            case 17:
                send(QStringLiteral(" "));
                break;
            default:
                break;
        }
    }
    // Reached after a stop by Esc too, but not after ClipboardBusy, which returns from inside the
    // loop.
    call(hooks_.putOwnClipboardMarker);
    return stopped_ ? SplitPlayResult::StoppedByEsc : SplitPlayResult::Played;
}

int SplitClipMaker::SplitClip(const QString& clipFile, const QString& thumbFile) {
    if (!hooks_.showSplitOptions || !hooks_.showSplitOptions()) return 0;
    const SplitSeparatorSetting setting =
        decodeSplitSeparator(hooks_.splitSeparator ? hooks_.splitSeparator() : 0);
    // With the watcher off, the pieces are captured only by the explicit captureNow calls below,
    // one for each piece placed.
    if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(false);
    if (hooks_.setBusyPointer) hooks_.setBusyPointer(true);
    const AtExit restore([this] {
        if (hooks_.setBusyPointer) hooks_.setBusyPointer(false);
        if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(true);
    });

    const QString text = reader_.ReadClipText(clipFile, thumbFile).value_or(QString());
    if (text.isEmpty()) return 0;
    QStringList pieces = splitClipPieces(text, setting.index, setting.strip);
    // Reversing makes the first piece of the text the last one captured, and so the latest.
    if (hooks_.storedLatestFirst && hooks_.storedLatestFirst()) std::reverse(pieces.begin(), pieces.end());

    if (hooks_.muteCaptureSound) hooks_.muteCaptureSound(true);
    int captured = 0;
    for (const QString& piece : pieces) {
        // An empty piece makes no clip.
        if (piece.isEmpty()) continue;
        if (!platform::retryClipboard(clock_, [&] { return core::CopyUnicodeText(clipboard_, piece); }))
            break;
        call(hooks_.clearLastCapturedText);
        // A piece that is only a line break has been put on the clipboard by now, but is neither
        // captured nor counted.
        if (piece == QLatin1String("\r\n")) continue;
        call(hooks_.captureNow);
        ++captured;
    }
    if (hooks_.muteCaptureSound) hooks_.muteCaptureSound(false);
    // One ping stands for the whole run, whose single captures were muted.
    if (hooks_.captureSoundOn && hooks_.captureSoundOn()) call(hooks_.playPing);
    return captured;
}

}  // namespace ovanta::capture_paste
