/*
 * Pastes a clip in a changed form: recased or cleaned text, text for an HTML editor, a paste by
 * terminal keys, or the clip together with its name, its note or a following key. The text
 * variants first use the clip with pasting switched off, then read its text again from the files,
 * put the changed text on the clipboard and send the paste keys themselves. PasteInMode maps a
 * mode number to one of these variants, or to an ordinary use of the clip with something pasted or
 * typed around it. The paths share the application state, where the paste flag and request code
 * must be set before the clip is used.
 */
#include "capture_paste/paste_variants.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/paste_engine.h"
#include "capture_paste/target_focus.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/formats/clip_seal.h"
#include "core/formats/view_records.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "core/store/clip_files.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/window_system.h"

namespace ovanta::capture_paste {

namespace {

const QString kBlankLines = QStringLiteral("\r\n\r\n");

// Switches the clipboard watcher off for a scope and on again on every way out, and shows
// the hourglass meanwhile. A paste by the command line runs inside the watcher's own tick,
// which switches its timer itself.
class QuietClipboard {
public:
    // On the command road only the pointer changes. A hook that is not set is skipped.
    QuietClipboard(const VariantHooks& hooks, VariantRoad road)
        : hooks_(hooks), switchesWatcher_(road == VariantRoad::Menu) {
        if (switchesWatcher_ && hooks_.setWatcherEnabled) hooks_.setWatcherEnabled(false);
        if (hooks_.setBusyPointer) hooks_.setBusyPointer(true);
    }
    ~QuietClipboard() { end(); }
    QuietClipboard(const QuietClipboard&) = delete;
    QuietClipboard& operator=(const QuietClipboard&) = delete;
    // Callers end the scope by hand before they minimise the window and play the sound; the flag
    // then keeps the destructor from switching the watcher on a second time. An early return
    // relies on the destructor alone.
    void end() {
        if (ended_) return;
        ended_ = true;
        if (switchesWatcher_ && hooks_.setWatcherEnabled) hooks_.setWatcherEnabled(true);
        if (hooks_.setBusyPointer) hooks_.setBusyPointer(false);
    }

private:
    // Held by reference, so the hooks must outlive this object.
    const VariantHooks& hooks_;
    bool switchesWatcher_;
    bool ended_ = false;
};

}  // namespace

// The four fixed variants make one change and ignore the clean options. Cleaned leaves the switch
// and runs each enabled step on the result of the one before, so the order of the steps is part of
// the outcome.
QString changeVariantText(TextVariant variant, const QString& text, core::ScriptPort& script,
                          core::TextEditorPort& editor, const core::TextCleanOptions& clean) {
    switch (variant) {
        case TextVariant::UpperCase:
            return text.toUpper();
        case TextVariant::LowerCase:
            return text.toLower();
        case TextVariant::ProperCase:
            return script.ProperCase(text);
        case TextVariant::HtmlEditor:
            return editor.CrToHtmlBreaks(text);
        case TextVariant::Cleaned:
            break;
    }
    QString result = text;
    // A switch is on only when it holds 1.
    if (clean.Eml == 1) result = editor.StripEmailChevrons(result);
    // The tags go first, and the non-breaking spaces are replaced in what is left.
    if (clean.Html == 1) result = editor.ReplaceNbsp(editor.StripHTML(result));
    if (clean.Ascii == 1) result = editor.StripHighAscii(result);
    if (clean.SingleReturns == 1) result = editor.FixSingleReturns(result);
    if (clean.WordWrap == 1) result = editor.WordWrapText(result, core::WordWrapMode::JoinAll);
    if (clean.Spaces == 1) result = editor.StripSpaces(result);
    if (clean.BlankLines == 1) result = editor.StripBlankLines(result);
    if (clean.LineFeed == 1) result = editor.AddLineFeeds(result);
    // With several case options on, the last one decides: with Upper and Lower both 1, "Ab"
    // becomes "AB" and then "ab".
    if (clean.Upper == 1) result = result.toUpper();
    if (clean.Lower == 1) result = result.toLower();
    if (clean.Proper == 1) result = script.ProperCase(result);
    if (clean.OnePara == 1) result = editor.CombineParagraphs(result);
    return result;
}

PasteVariants::PasteVariants(core::AppState& state, VariantServices services, ClipActivation& activation,
                             VariantHooks hooks)
    : state_(state), services_(services), activation_(activation), hooks_(std::move(hooks)) {}

void PasteVariants::PasteUpperCase(const QString& clipFile, const QString& thumbFile, VariantRoad road) {
    textVariant(TextVariant::UpperCase, clipFile, thumbFile, road);
}

void PasteVariants::PasteLowerCase(const QString& clipFile, const QString& thumbFile, VariantRoad road) {
    textVariant(TextVariant::LowerCase, clipFile, thumbFile, road);
}

void PasteVariants::PasteProperCase(const QString& clipFile, const QString& thumbFile, VariantRoad road) {
    textVariant(TextVariant::ProperCase, clipFile, thumbFile, road);
}

void PasteVariants::PasteForHtmlEditor(const QString& clipFile, const QString& thumbFile, VariantRoad road) {
    textVariant(TextVariant::HtmlEditor, clipFile, thumbFile, road);
}

void PasteVariants::PasteCleanedText(const QString& clipFile, const QString& thumbFile) {
    textVariant(TextVariant::Cleaned, clipFile, thumbFile, VariantRoad::Menu);
}

ClipUse PasteVariants::useClip(const QString& clipFile, const QString& thumbFile) {
    return activation_.UseClip(clipFile, thumbFile);
}

// Both fields are set before the clip is used, because the paste engine reads PasteIntoTarget
// during that call. They are not put back here.
ClipUse PasteVariants::useWithoutPasting(const QString& clipFile, const QString& thumbFile) {
    state_.PasteIntoTarget = 0;
    state_.RequestCode = core::request_code::kLoadClipText;
    return useClip(clipFile, thumbFile);
}

// Using the clip fills the clipboard without sending keys; the changed text then replaces those
// contents, and the keys go out last. A result other than Pasted ends the variant before any text
// is read or any key sent.
void PasteVariants::textVariant(TextVariant variant, const QString& clipFile, const QString& thumbFile,
                                VariantRoad road) {
    QuietClipboard quiet(hooks_, road);
    if (useWithoutPasting(clipFile, thumbFile) != ClipUse::Pasted) return;

    services_.clock.pauseMs(0);
    // The clip's own text, never what the clipboard holds by now: a picture has none and is
    // pasted as it stands.
    const core::LogOnClipCipher cipher(state_.Keys);
    const ClipTextReader reader(services_.files, services_.clock, QLocale::system(), &cipher);
    // A clip without text and one with empty text are treated alike: the clipboard keeps what the
    // use of the clip put there, and the paste keys below can still be sent.
    const QString text = reader.ReadClipText(clipFile, thumbFile).value_or(QString());
    if (!text.isEmpty()) {
        const QString changed = changeVariantText(variant, text, services_.script, services_.editor,
                                                  state_.Views.ViewCleanOptions);
        // Plain Unicode text becomes the only content offered besides the program's own marker, so
        // formatting from the clip does not reach the target.
        SetOwnClipboardContents(
            services_.guard, services_.marker,
            {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(changed)}});
        // This wait adds to the one on the command road: with a PasteDelay of 100, an HTML editor
        // paste waits 200 ms by command and 100 ms from the menu.
        if (variant == TextVariant::HtmlEditor) services_.clock.pauseMs(state_.Settings.PasteDelay);
    }
    // PasteMode counts only on the menu road. When it is not 0, the menu road leaves the text on
    // the clipboard and sends no keys; the command road sends them in either case.
    const bool direct = state_.Settings.Record.PasteMode == 0;
    if (road == VariantRoad::Command) {
        services_.clock.pauseMs(state_.Settings.PasteDelay);
        sendPasteKeys();
    } else if (direct) {
        if (variant == TextVariant::Cleaned) services_.clock.pauseMs(state_.Settings.PasteDelay);
        sendPasteKeys();
    }
    quiet.end();
    // The cleaned paste stops here, so it neither minimises the window, nor clears InvertMinimize,
    // nor plays the sound.
    if (variant == TextVariant::Cleaned) return;
    if (road == VariantRoad::Menu) minimiseAfterPaste();
    playPop();
}

// The clip's text is not changed here; only the way of pasting differs. Shift+Insert is sent
// whatever PasteMethod says, and only after the target has taken the focus.
void PasteVariants::PasteToDosWindow(const QString& clipFile, const QString& thumbFile, VariantRoad road) {
    QuietClipboard quiet(hooks_, road);
    if (useWithoutPasting(clipFile, thumbFile) != ClipUse::Pasted) return;
    if (focusTarget()) {
        // Terminals take Shift+Insert as paste; Num Lock must be off for it to be Insert.
        services_.keys.SendKeystrokes(QStringLiteral("+{INSERT}"), true, false);
    }
    quiet.end();
    // Goes by AutoMinimize alone; InvertMinimize is neither consulted nor cleared on this path.
    if (road == VariantRoad::Menu && state_.Views.CurrentView.AutoMinimize != 0 && hooks_.minimizeMainWindow)
        hooks_.minimizeMainWindow();
    playPop();
}

// For the modes handed to a variant, Pasted means that the mode was handled, since those methods
// return nothing. The modes built around useClip pass on its result. The slot flag matters only to
// SourceOnly, and an unknown mode does nothing and returns Nothing.
ClipUse PasteVariants::PasteInMode(int mode, const QString& clipFile, const QString& thumbFile,
                                   const QString& name, bool slot) {
    using namespace paste_mode;
    // The source is the clip's note, read only when a source mode calls this.
    const auto source = [&] { return core::ClipFiles(services_.files).ReadClipNote(thumbFile); };
    // Used after the clip itself has been used: it replaces the clipboard contents and sends the
    // paste keys without focusing the target again, unlike pasteText.
    const auto thenPaste = [&](const QString& text) {
        SetOwnClipboardContents(
            services_.guard, services_.marker,
            {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}});
        sendPasteKeys();
    };
    switch (mode) {
        case None:
            return useClip(clipFile, thumbFile);
        case UpperCase:
            PasteUpperCase(clipFile, thumbFile);
            return ClipUse::Pasted;
        case LowerCase:
            PasteLowerCase(clipFile, thumbFile);
            return ClipUse::Pasted;
        case ProperCase:
            PasteProperCase(clipFile, thumbFile);
            return ClipUse::Pasted;
        case DosWindow:
            PasteToDosWindow(clipFile, thumbFile);
            return ClipUse::Pasted;
        case HtmlEditor:
            PasteForHtmlEditor(clipFile, thumbFile);
            return ClipUse::Pasted;
        case NameOnly:
            pasteText(name);
            playPop();
            return ClipUse::Pasted;
        case NameThenClip:
            // The "." keeps the line breaks from being trimmed by the target, and goes again.
            if (pasteText(name + kBlankLines + u'.')) sendKeys(QStringLiteral("{BS}"));
            services_.clock.pauseMs(state_.Settings.PasteDelay);
            return useClip(clipFile, thumbFile);
        case ClipThenName: {
            const ClipUse use = useClip(clipFile, thumbFile);
            if (use != ClipUse::Nothing) thenPaste(kBlankLines + name);
            return use;
        }
        case SourceOnly:
            // A slot pastes the note exactly as it is; elsewhere two line breaks follow it, kept
            // by the same "." and backspace.
            if (slot) {
                pasteText(source());
            } else {
                if (pasteText(source() + kBlankLines + u'.')) sendKeys(QStringLiteral("{BS}"));
            }
            playPop();
            return ClipUse::Pasted;
        case SourceThenClip:
            if (pasteText(source() + kBlankLines + u'.')) sendKeys(QStringLiteral("{BS}"));
            return useClip(clipFile, thumbFile);
        case ClipThenSource: {
            const ClipUse use = useClip(clipFile, thumbFile);
            // The text starts with the line breaks, so they stand between the clip and its source
            // and need no closing ".".
            if (use != ClipUse::Nothing) thenPaste(kBlankLines + source());
            return use;
        }
        case ThenRight:
        case ThenDown:
        case ThenEnter:
        case ThenBlankLine:
        case ThenTab:
        case ThenSpace: {
            const ClipUse use = useClip(clipFile, thumbFile);
            if (use == ClipUse::Nothing) return use;
            // Indexed by the distance from ThenRight, so the six mode values must be consecutive
            // and in the order of this table. ThenBlankLine, at distance 3, takes the second
            // "{ENTER}".
            static const char* const kKeys[] = {"{Right}", "{DOWN}", "{ENTER}", "{ENTER}", "{TAB}", " "};
            const QString keys = QLatin1String(kKeys[mode - ThenRight]);
            sendKeys(keys);
            // The first Enter ends the clip's line and the second leaves an empty one.
            if (mode == ThenBlankLine) sendKeys(keys);
            return use;
        }
        default:
            return ClipUse::Nothing;
    }
}

// True means that the paste keys were sent. On false the text may still be on the clipboard, when
// it was set but the target did not take the focus.
bool PasteVariants::pasteText(const QString& text) {
    if (!SetOwnClipboardContents(
            services_.guard, services_.marker,
            {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}}))
        return false;
    if (!focusTarget()) return false;
    sendPasteKeys();
    return true;
}

bool PasteVariants::focusTarget() {
    // The one PasteDelay setting serves as both pauses of the focus wait.
    const int pause = state_.Settings.PasteDelay;
    return FocusPasteTarget(services_.windows, services_.clock, state_.TargetWindow, {pause, pause}) ==
           TargetFocus::Focused;
}

void PasteVariants::sendPasteKeys() {
    // Ctrl+V leaves the lock keys alone; Shift+Insert needs Num Lock off to be Insert.
    if (state_.Settings.Record.PasteMethod == 0)
        services_.keys.SendKeystrokes(QStringLiteral("^(v)"), true, true);
    else
        services_.keys.SendKeystrokes(QStringLiteral("+{INSERT}"), true, false);
}

void PasteVariants::sendKeys(const QString& keys) {
    services_.keys.SendKeystrokes(keys, true);
}

// InvertMinimize reverses the view's setting for one paste: with AutoMinimize on it keeps the
// window open, with it off it minimises. It is cleared even when the window stays, so that the
// next paste follows the setting again.
void PasteVariants::minimiseAfterPaste() {
    const bool autoMinimize = state_.Views.CurrentView.AutoMinimize != 0;
    if (autoMinimize != state_.InvertMinimize && hooks_.minimizeMainWindow) hooks_.minimizeMainWindow();
    state_.InvertMinimize = false;
}

void PasteVariants::playPop() {
    if (state_.Settings.Record.SoundOnPaste != 0)
        services_.sound.play(core::joinPath(state_.ProgramFolder, QStringLiteral("pop.wav")));
}

}  // namespace ovanta::capture_paste
