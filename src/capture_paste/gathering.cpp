/*
 * Holds the rules for joining copied texts into one buffer. Without a pattern each copy is
 * appended with its separator; with one, each copy fills the first "%%" left, and the copy that
 * fills the last field sets off the save. Saving hands the text over for the clipboard and starts
 * the buffer again from the pattern, ready for the next round.
 */
#include "capture_paste/gathering.h"

#include "capture_paste/separators.h"
#include "core/clipboard/gathering_end.h"
#include "core/formats/text_helpers.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace ovanta::capture_paste {

namespace {

const QString kBlankLine = QStringLiteral("\r\n\r\n");

}  // namespace

void BuildSplitMarker(GatherState& state, const core::JoinSplitOptions& options) {
    state.GatherBuffer.clear();
    // An index past the table falls back to entry 0, and a zero type to 'A'. CopyIntoText is left
    // alone, so a pattern recorded earlier carries over.
    const int index = options.JoinSeparator < kSeparatorCount ? options.JoinSeparator : 0;
    const QChar type = options.SplitType ? QChar(QLatin1Char(options.SplitType)) : QChar(u'A');
    state.SplitMarker = buildSplitMarker(type, options.StripQuotesOnPaste != 0, index);
    state.SplitHeader = QString(headerCharacter(index));
}

QString gatherSeparatorText(const QString& splitHeader) {
    // The whole-string tests come first, as "P" and "N" would otherwise be returned as plain
    // characters; the empty test also guards front(). A "," gives ",", and CR gives CR LF.
    if (splitHeader == QLatin1String("P")) return kBlankLine;
    if (splitHeader == QLatin1String("N") || splitHeader.isEmpty()) return QString();
    if (splitHeader.front() == kCr) return QStringLiteral("\r\n");
    return splitHeader.left(1);
}

GatherSettings gatherSettingsOf(const core::SettingsRecord& record, int pasteDelayMs) {
    GatherSettings settings;
    settings.includeClipSource = record.IncludeClipSource;
    settings.stripSpaces = record.JoinSplitOptions.StripSpaces == 1;
    // The sound counts as on only at -1, unlike the flags tested against 1.
    settings.soundOnCapture = record.SoundOnCapture == -1;
    settings.selfSplitting = record.JoinSplitOptions.SelfSplitting == 1;
    settings.pasteDelayMs = pasteDelayMs;
    return settings;
}

Gathering::Gathering(GatherState& state, core::AppState& app, platform::Clipboard& clipboard,
                     platform::Clock& clock, platform::WindowSystem& windows, platform::Sound& sound,
                     core::GatheringEnd& end, QString popSoundPath, GatheringHooks hooks)
    : state_(state),
      app_(app),
      clipboard_(clipboard),
      clock_(clock),
      windows_(windows),
      sound_(sound),
      end_(end),
      popSoundPath_(std::move(popSoundPath)),
      hooks_(std::move(hooks)) {}

void Gathering::changed() {
    if (hooks_.changed) hooks_.changed();
}

void Gathering::Open() {
    state_.GatherRunning = true;
    state_.GatherBuffer = state_.CopyIntoText;
    changed();
}

bool Gathering::AddToGather(const QString& sourceTitle, const GatherSettings& settings,
                            platform::WindowId targetWindow) {
    QString text;
    // The first read comes at once, then 100 ms pass before each retry: 49 pauses for 50 tries, so
    // about 4.9 s of pauses at most.
    for (int attempt = 0; attempt < kReadTries && text.isEmpty(); ++attempt) {
        if (attempt > 0) clock_.pauseMs(kReadRetryMs);
        text = core::PasteUnicodeText(clipboard_);
    }
    if (text.isEmpty()) return false;
    while (!text.isEmpty() && (text.back() == kCr || text.back() == kLf)) text.chop(1);
    if (settings.stripSpaces) text = core::trimBlanks(text);

    if (patternActive()) {
        // The copy fills the next field of the recorded pattern.
        const qsizetype field = state_.GatherBuffer.indexOf(QStringLiteral("%%"));
        // Copying "Ann" turns "Dear %% of %%" into "Dear Ann of %%".
        if (field >= 0) state_.GatherBuffer.replace(field, 2, text);
    } else {
        // With title "Notes", text "abc" and separator ",", setting 1 appends "Notes", a blank
        // line and "abc,"; setting 2 appends "abc,Notes" and the blank line.
        const QString source = sourceTitle + kBlankLine;
        if (settings.includeClipSource == 1) state_.GatherBuffer += source;
        state_.GatherBuffer += text;
        state_.GatherBuffer += gatherSeparatorText(state_.SplitHeader);
        if (settings.includeClipSource == 2) state_.GatherBuffer += source;
    }
    changed();

    if (hooks_.putOwnClipboardMarker) hooks_.putOwnClipboardMarker();
    app_.LastCapturedText.clear();
    if (settings.soundOnCapture) sound_.play(popSoundPath_);
    if (targetWindow != 0) windows_.requestActivation(targetWindow);
    if (patternActive() && !state_.GatherBuffer.contains(QStringLiteral("%%"))) Save(settings);
    return true;
}

bool Gathering::Save(const GatherSettings& settings) {
    if (state_.GatherBuffer.isEmpty()) {
        // Nothing goes onto the clipboard, so nothing must be let through.
        state_.GatherBuffer = state_.CopyIntoText;
        changed();
        return true;
    }
    // Set before FinishGather, because that call puts the text on the clipboard and the watcher
    // reads the flag.
    app_.GatherSkipNext = true;
    core::GatherOptions options;
    options.SplitHeader = state_.SplitHeader;
    options.SplitMarker = state_.SplitMarker;
    options.selfSplitting = settings.selfSplitting;
    options.pasteDelayMs = settings.pasteDelayMs;
    const bool placed =
        end_.FinishGather({state_.GatherBuffer, state_.CopyIntoText, app_.LastCapturedText}, options);
    // Read only after FinishGather, which is given CopyIntoText as well, so the box shows the
    // pattern as it stands after that call.
    state_.GatherBuffer = state_.CopyIntoText;
    changed();
    return placed;
}

void Gathering::ClearFormatting() {
    state_.GatherBuffer.clear();
    // If the pattern stayed, the next Save would put it back into the buffer.
    state_.CopyIntoText.clear();
    changed();
}

QString Gathering::separatorInsertText() const {
    return gatherSeparatorText(state_.SplitHeader);
}

}  // namespace ovanta::capture_paste
