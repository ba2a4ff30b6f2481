/*
 * Cleans text by the switched-on options and applies that cleaning to the clipboard. The clipboard
 * routine looks at the formats, reads the text through the guard, cleans it in memory and writes
 * it back together with the own marker. Where there is no text to put back, it marks the present
 * contents as seen instead.
 */
#include "core/clipboard/auto_clean.h"

#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/view_records.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "platform/clock.h"

namespace ovanta::core {

namespace {

constexpr int kMaxReads = 50;
constexpr int kMaxWrites = 50;
constexpr int kReadPauseMs = 10;

}  // namespace

// Each step works on the result of the one before, so the order matters: with Upper and Lower both
// 1, "Ab" becomes "AB" and then "ab". An option counts only when it is exactly 1, and Proper is
// skipped when script is null.
QString AutoCleanText(const QString& source, const TextCleanOptions& options, TextEditorPort& tools,
                      ScriptPort* script) {
    QString text = source;
    if (options.Eml == 1) text = tools.StripEmailChevrons(text);
    if (options.Html == 1) text = tools.ReplaceNbsp(tools.StripHTML(text));
    if (options.Ascii == 1) text = tools.StripHighAscii(text);
    if (options.SingleReturns == 1) text = tools.FixSingleReturns(text);
    if (options.WordWrap == 1) text = tools.WordWrapText(text, WordWrapMode::JoinAll);
    if (options.Spaces == 1) text = tools.StripSpaces(text);
    if (options.BlankLines == 1) text = tools.StripBlankLines(text);
    if (options.LineFeed == 1) text = tools.AddLineFeeds(text);
    if (options.Upper == 1) text = text.toUpper();
    if (options.Lower == 1) text = text.toLower();
    if (options.Proper == 1 && script) text = script->ProperCase(text);
    if (options.OnePara == 1) text = tools.CombineParagraphs(text);
    return text;
}

bool AutoCleanClipboardText(int mode, const TextCleanOptions& options, const AutoCleanServices& services) {
    Q_UNUSED(mode);
    ClipboardGuard& guard = services.guard;
    const auto formats = guard.formats();
    if (!formats.ok()) return false;
    const bool unicode = formats.value.contains(platform::clipboard_format::UnicodeText);
    if (!unicode && !formats.value.contains(platform::clipboard_format::Text)) {
        return services.marker.PutOwnClipboardMarker();
    }

    QString text;
    // Empty text is read again, up to 50 times with 49 pauses of 10 ms between them, about half a
    // second in all.
    for (int read = 0; read < kMaxReads && text.isEmpty(); ++read) {
        if (read > 0) services.clock.pauseMs(kReadPauseMs);
        const auto data =
            guard.data(unicode ? platform::clipboard_format::UnicodeText : platform::clipboard_format::Text);
        // Busy means that the guard has already done its own long waiting, so repeating the read
        // here would multiply that wait.
        if (data.error == platform::ClipboardError::Busy) return false;
        text = unicode ? platform::fromUnicodeTextFormat(data.value) : fromAnsiTextFormat(data.value);
    }
    if (text.isEmpty()) return services.marker.PutOwnClipboardMarker();

    const QString cleaned = AutoCleanText(text, options, services.tools, services.script);
    if (cleaned.isEmpty()) return services.marker.PutOwnClipboardMarker();

    // Only these two blocks are written, the cleaned text as Unicode even when it was read as
    // ANSI.
    const QList<platform::ClipboardBlock> blocks{
        {platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(cleaned)},
        services.marker.markerBlock()};
    // A write counts as done only when the text read back equals the cleaned text; otherwise it is
    // written again.
    for (int write = 0; write < kMaxWrites; ++write) {
        if (guard.setContents(blocks) != platform::ClipboardError::None) return false;
        const auto back = guard.data(platform::clipboard_format::UnicodeText);
        if (back.ok() && platform::fromUnicodeTextFormat(back.value) == cleaned) return true;
    }
    return services.marker.PutOwnClipboardMarker();
}

}  // namespace ovanta::core
