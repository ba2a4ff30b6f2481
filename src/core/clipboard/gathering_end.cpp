/*
 * Turns gathered copies into one finished clipboard text, and fills "%%" fields with a new copy.
 * Finishing works out the separator kind, trims the buffer, derives the fill-in pattern and then
 * writes the text; the pattern is made only for a single-character separator. The text helpers
 * keep no state, while GatheringEnd holds the clipboard, the clock and the timer switch. The
 * gathered values belong to the caller and are changed through references.
 */
#include "core/clipboard/gathering_end.h"

#include "core/clipboard/clipboard_guard.h"
#include "core/store/clip_files.h"
#include "platform/clipboard.h"
#include "platform/clock.h"

namespace ovanta::core {

namespace {

constexpr QChar kCr = QChar(0x000D);
constexpr QChar kLf = QChar(0x000A);
constexpr QChar kQuote = QChar(0x0022);
constexpr QChar kLeftCurlyQuote = QChar(0x201C);
constexpr QChar kRightCurlyQuote = QChar(0x201D);
const QString kField = QStringLiteral("%%");

}  // namespace

// "P" and "N" are tested before the general case, so these two letters can never be separator
// characters. An empty or longer header means no separator.
GatherSeparator GatherSeparator::fromSplitHeader(const QString& splitHeader) {
    GatherSeparator separator;
    if (splitHeader == QLatin1String("P")) {
        separator.kind = Kind::Paragraph;
    } else if (splitHeader == QLatin1String("N") || splitHeader.size() != 1) {
        separator.kind = Kind::Nothing;
    } else if (splitHeader[0] == kCr) {
        separator.kind = Kind::NewLine;
    } else {
        separator.kind = Kind::Character;
        separator.character = splitHeader[0];
    }
    return separator;
}

// With a comma, "a,b," followed by CR LF becomes "a,b" followed by CR LF; "a,b" is unchanged
// because b stops the search.
QString removeTrailingSeparator(const QString& text, QChar separator) {
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == separator) return text.left(i) + text.mid(i + 1);
        if (c != kCr && c != kLf) break;
    }
    return text;
}

// With a comma, "a,,b" gives "%%,,%%," and is kept, while "a,b" gives "%%,%%," and returns "" for
// want of two commas in a row. Line breaks outside quotes must be CR LF, since the character after
// a CR is stepped over unread.
QString gatherPattern(const QString& text, QChar separator) {
    QString pattern;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c != kQuote && c != kRightCurlyQuote) continue;
            inQuotes = false;  // the closing quote then counts as an ordinary character
        } else if (c == kQuote || c == kLeftCurlyQuote) {
            inQuotes = true;
            continue;
        }
        if (c == separator) {
            pattern += separator;
        } else if (c == kCr) {
            pattern += QStringLiteral("\r\n");
            ++i;  // the LF after it
        } else if (!pattern.endsWith(kField)) {
            pattern += kField;
        }
    }
    pattern += separator;
    const QString emptyField = QString(separator) + separator;
    if (!pattern.contains(emptyField) || !pattern.contains(kField)) return {};
    return pattern;
}

QString fillCopyIntoText(const QString& copyIntoRemainder, const QString& copiedText) {
    QString text = copiedText;
    while (!text.isEmpty() && (text.back() == kCr || text.back() == kLf)) text.chop(1);
    QString filled = copyIntoRemainder;
    return filled.replace(kField, text);
}

GatheringEnd::GatheringEnd(platform::Clipboard& clipboard, platform::Clock& clock,
                           std::function<void()> switchClipboardTimerOn)
    : clipboard_(clipboard), clock_(clock), switchClipboardTimerOn_(std::move(switchClipboardTimerOn)) {}

bool GatheringEnd::FinishGather(GatherValues values, const GatherOptions& options) {
    // An empty buffer returns before any step, so neither the values nor the timer are touched.
    if (values.GatherBuffer.isEmpty()) return true;
    const GatherSeparator separator = GatherSeparator::fromSplitHeader(options.SplitHeader);
    const bool characterSeparator = separator.kind == GatherSeparator::Kind::Character;
    if (characterSeparator) {
        // This must come before the pattern is made: "a,b," would give "%%,%%,,", whose last two
        // commas look like an empty field.
        values.GatherBuffer = removeTrailingSeparator(values.GatherBuffer, separator.character);
    }
    values.CopyIntoText =
        characterSeparator ? gatherPattern(values.GatherBuffer, separator.character) : QString();
    // With the repeat filter cleared, the watcher cannot take the gathered text for a repeat of
    // the last copy.
    values.LastCapturedText.clear();
    // Added after the pattern is made, so the marker does not count as a field in it.
    if (options.selfSplitting) values.GatherBuffer += options.SplitMarker;

    clock_.pauseMs(options.pasteDelayMs);
    const bool placed =
        platform::retryClipboard(clock_, [&] { return CopyUnicodeText(clipboard_, values.GatherBuffer); });
    // Runs after the write and whatever its outcome, so a busy clipboard does not leave the
    // watcher's timer off.
    if (switchClipboardTimerOn_) switchClipboardTimerOn_();
    return placed;
}

bool GatheringEnd::FillTemplateFromClipboard(const QString& copyIntoRemainder, bool& copyIntoFinished) {
    // The watcher calls this for a new non-empty text: none means the clipboard could not be read.
    const QString copied = PasteUnicodeText(clipboard_);
    if (copied.isEmpty()) return false;
    const QString filled = fillCopyIntoText(copyIntoRemainder, copied);
    const bool placed = CopyUnicodeText(clipboard_, filled) == platform::ClipboardError::None;
    // Only a filled text on the clipboard may pass the watcher as an ordinary clip.
    if (placed) copyIntoFinished = true;
    return placed;
}

}  // namespace ovanta::core
