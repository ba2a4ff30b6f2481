/*
 * Joins the texts of marked grid cells into one clipboard text, and prepares the gathering window
 * that shares the same join options. JoinClips shows the options dialog, reads the settings it
 * saved, collects one part per readable cell through joinedText, and lets buildJoinedText put the
 * parts together. The clipboard timer is off from before the clips are read until the result is on
 * the clipboard. Results travel as an optional text, where nothing and an empty string both end as
 * NothingToJoin.
 */
#include "capture_paste/join_clips.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/separators.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/formats/text_helpers.h"
#include "core/store/clip_files.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace ovanta::capture_paste {

namespace {

const QString kBlankLine = QStringLiteral("\r\n\r\n");

}  // namespace

// Flags count as on when the stored value is exactly 1; another number reads as off. A separator
// index of kSeparatorCount or more falls back to 0, and a split type of 0 becomes 'A'.
JoinSettings joinSettingsOf(const core::SettingsRecord& record) {
    const core::JoinSplitOptions& options = record.JoinSplitOptions;
    JoinSettings settings;
    settings.joinSeparator = options.JoinSeparator < kSeparatorCount ? options.JoinSeparator : 0;
    settings.selfSplitting = options.SelfSplitting == 1;
    settings.splitType = options.SplitType ? QChar(QLatin1Char(options.SplitType)) : QChar(u'A');
    settings.stripQuotesOnPaste = options.StripQuotesOnPaste == 1;
    settings.stripSpaces = options.StripSpaces == 1;
    // The source is offered with the blank-line separator only.
    settings.includeClipSource = settings.joinSeparator == kBlankLineSeparator ? record.IncludeClipSource : 0;
    return settings;
}

std::optional<QString> buildJoinedText(const QList<JoinPart>& parts, const JoinSettings& settings) {
    if (parts.isEmpty()) return std::nullopt;
    const QString separator = separatorText(settings.joinSeparator);
    // With the separator ", " the parts "a\r\n" and "b" grow to "a, b, ", and the chop after the
    // loop takes the last two characters, leaving "a, b". A part with empty text still adds its
    // separator.
    QString result;
    for (const JoinPart& part : parts) {
        QString text = part.text;
        while (!text.isEmpty() && (text.back() == kCr || text.back() == kLf)) text.chop(1);
        // Runs after the line breaks are gone, so "a \r\n" first becomes "a " and then "a".
        if (settings.stripSpaces) text = core::trimBlanks(text);
        if (settings.includeClipSource == 1) result += part.source + kBlankLine;
        result += text + separator;
        if (settings.includeClipSource == 2) result += part.source + kBlankLine;
    }
    // As long as the last separator: after a source that closes the text, that source's
    // blank line goes instead, which leaves the separator before it.
    result.chop(std::min(result.size(), separator.size()));
    // Added after the chop, which would otherwise cut into the marker instead of the last
    // separator.
    if (settings.selfSplitting) result += withSelfSplittingMarker(QString(), settings);
    return result;
}

QString withSelfSplittingMarker(const QString& text, const JoinSettings& settings) {
    return text + buildSplitMarker(settings.splitType, settings.stripQuotesOnPaste, settings.joinSeparator);
}

// Parts follow the cell numbers, not the order in which the cells were marked. A skipped cell adds
// no part, so it leaves no doubled separator.
std::optional<QString> ClipJoiner::joinedText(int grid, const CellMarks& marks, const GridFolders& folders,
                                              const JoinSettings& settings) {
    QList<JoinPart> parts;
    for (int cell = 0; cell < gridCellCount(grid); ++cell) {
        if (!marks.marked(cell)) continue;
        const core::ClipFileSet files = gridCellFiles(folders, grid, cell);
        const std::optional<QString> text = reader_.ReadClipText(files.data, files.description);
        if (!text) continue;  // missing, a picture, or enciphered while logged off
        JoinPart part;
        part.text = *text;
        if (settings.includeClipSource != 0) part.source = clipFiles_.ReadClipNote(files.description);
        parts << part;
    }
    return buildJoinedText(parts, settings);
}

// Cancelling, or having no dialog hook, returns before anything is changed. Every later outcome
// passes through the two hooks at the end, so keep early returns out of the part between them.
JoinResult ClipJoiner::JoinClips(int grid, const CellMarks& marks, const GridFolders& folders) {
    if (!hooks_.showJoinOptions || !hooks_.showJoinOptions(grid)) return JoinResult::Cancelled;
    if (hooks_.restoreMainWindow) hooks_.restoreMainWindow();
    if (hooks_.clearLastCapturedText) hooks_.clearLastCapturedText();
    if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(false);
    if (hooks_.setBusyPointer) hooks_.setBusyPointer(true);

    // Read after the dialog, because OK is what saves the options used here.
    const JoinSettings settings = hooks_.settings ? hooks_.settings() : JoinSettings{};
    const std::optional<QString> joined = joinedText(grid, marks, folders, settings);
    JoinResult result = JoinResult::NothingToJoin;
    if (joined && !joined->isEmpty()) {
        const bool placed =
            platform::retryClipboard(clock_, [&] { return core::CopyUnicodeText(clipboard_, *joined); });
        result = placed ? JoinResult::Joined : JoinResult::ClipboardBusy;
    }
    if (hooks_.setBusyPointer) hooks_.setBusyPointer(false);
    if (hooks_.setClipboardTimer) hooks_.setClipboardTimer(true);
    return result;
}

// Cancelling leaves copyIntoText and gatherSkipNext as they were.
bool JoinAndGather(QString& copyIntoText, bool& gatherSkipNext, const JoinAndGatherHooks& hooks) {
    // Taken before the dialog, which may save another separator; the comparison below needs the
    // old one.
    const int before = hooks.joinSeparator ? hooks.joinSeparator() : 0;
    if (!hooks.showJoinOptions || !hooks.showJoinOptions()) {
        if (hooks.showMainWindow) hooks.showMainWindow();
        return false;
    }
    if (hooks.joinSeparator && hooks.joinSeparator() != before) copyIntoText.clear();
    if (hooks.clearLastCapturedText) hooks.clearLastCapturedText();
    gatherSkipNext = false;
    if (hooks.openGatheringWindow) hooks.openGatheringWindow();
    return true;
}

}  // namespace ovanta::capture_paste
