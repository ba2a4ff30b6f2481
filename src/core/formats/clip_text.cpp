/*
 * Picks the text out of a parsed clip, by its layout, for showing and for searching, and derives
 * names and text direction from text. Both the display and the search path prefer the Unicode
 * block of a format list and fall back to the ANSI one, so a hit in the search is a hit in the
 * text shown. Cutting to the preview's length is a separate step on the finished string. Nothing
 * is kept between calls.
 */
#include "core/formats/clip_text.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/lower_case_search.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

// Clipboard text blocks end with a NUL and may carry padding after it.
QString unicodeBlockText(const QByteArray& data) {
    // Decoded first and cut afterwards: in UTF-16LE the letter A is 41 00, so cutting the bytes at
    // the first zero would end the text after half a character.
    return cutAtNul(fromUtf16Le(data));
}

QString ansiBlockText(const QByteArray& data) {
    return cutAtNul(fromAnsi(data));
}

// Drops a trailing high surrogate whose pair was cut off.
void dropSplitPair(QString& text) {
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
}

QString decodeUnicodeContent(QByteArrayView content) {
    for (const QByteArrayView prefix : {kEncryptedPrefix, kDateStampPrefix}) {
        if (content.startsWith(prefix)) {
            // The prefix has one byte per character, so it is widened as Latin-1; decoding it as
            // UTF-16LE would join its letters in pairs.
            return QString::fromLatin1(prefix) + fromUtf16Le(content.sliced(prefix.size()));
        }
    }
    return fromUtf16Le(content);
}

}  // namespace

QString clipDisplayText(const ClipDataFile& data, bool unicodeDescription) {
    switch (data.layout) {
        case ClipDataLayout::Unreadable:
            return kCannotReadThisFile.toString();
        case ClipDataLayout::Text:
            return isUnicodeTextContent(data.content, unicodeDescription) ? decodeUnicodeContent(data.content)
                                                                          : fromAnsi(data.content);
        case ClipDataLayout::FormatList:
            if (const ClipFormatBlock* block = data.findBlock(kFormatUnicodeText))
                return unicodeBlockText(block->data);
            // A list without a Unicode block is read like the old layout, from its ANSI block.
            [[fallthrough]];
        case ClipDataLayout::OldFormatList:
            if (const ClipFormatBlock* block = data.findBlock(kFormatText)) return ansiBlockText(block->data);
            return QString();
    }
    return QString();
}

QString limitShownText(QString text) {
    if (text.size() <= kMaxShownChars) return text;
    text.truncate(kMaxShownChars);
    // If unit 19,999 is the first half of a pair, the cut leaves it alone at the end, and the text
    // shown has 19,999 units.
    dropSplitPair(text);
    text.append(QStringLiteral("\r\n\r\n"));
    text.append(kOnlyFirstShown);
    return text;
}

ClipSearchResult clipContainsText(const ClipDataFile& data, bool unicodeDescription,
                                  QStringView searchLower) {
    const LowerCaseSearch search(searchLower);
    // Searched in its bytes; a text that the bytes cannot settle is decoded and lowered whole.
    const auto holds = [&](QByteArrayView bytes, bool utf16, bool block) {
        std::optional<bool> found = utf16 ? search.inUtf16Le(bytes, block) : search.inAnsi(bytes, block);
        if (!found) {
            const QString text = utf16 ? fromUtf16Le(bytes) : fromAnsi(bytes);
            found = (block ? cutAtNul(text) : text).toLower().contains(searchLower);
        }
        return *found ? ClipSearchResult::Match : ClipSearchResult::NoMatch;
    };
    switch (data.layout) {
        case ClipDataLayout::Unreadable:
            return ClipSearchResult::CannotRead;
        case ClipDataLayout::Text: {
            const bool utf16 = isUnicodeTextContent(data.content, unicodeDescription);
            QByteArrayView content = data.content;
            if (utf16 && content.startsWith(kDateStampPrefix))
                content = content.sliced(kDateStampPrefix.size());
            // Comparing the length first, doubled for UTF-16, means only content of exactly the
            // right size is decoded for the comparison.
            if (content.size() == kClipCollectionText.size() * (utf16 ? 2 : 1) &&
                (utf16 ? fromUtf16Le(content) : fromAnsi(content)) == kClipCollectionText) {
                // The search text is looked up inside the fixed words, so "float" matches here
                // while the clip's stored text is never searched.
                return QStringLiteral("floating column").contains(searchLower) ? ClipSearchResult::Match
                                                                               : ClipSearchResult::NoMatch;
            }
            return holds(content, utf16, false);
        }
        case ClipDataLayout::FormatList:
            if (const ClipFormatBlock* block = data.findBlock(kFormatUnicodeText))
                return holds(block->data, true, true);
            [[fallthrough]];
        case ClipDataLayout::OldFormatList:
            if (const ClipFormatBlock* block = data.findBlock(kFormatText))
                return holds(block->data, false, true);
            return ClipSearchResult::NoMatch;
    }
    return ClipSearchResult::NoMatch;
}

QString MakeClipDescription(QByteArrayView utf16Text, const TextWidthFunction& textWidth, int cellWidth) {
    const QString undisplayable = kUndisplayableClip.toString();
    if (utf16Text.isEmpty()) return undisplayable;

    // 96 bytes are 48 UTF-16 units; the cut may fall inside a surrogate pair.
    QString text = fromUtf16Le(utf16Text.first(qMin<qsizetype>(utf16Text.size(), 96)));
    dropSplitPair(text);
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() <= 32) ++start;
    text.remove(0, start);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 32) {
            text.truncate(i);
            break;
        }
    }

    while (true) {
        const std::optional<int> width = textWidth ? textWidth(text) : std::nullopt;
        if (!width) return undisplayable;
        // The width must be strictly smaller. With 10 pixels per character and a cell of 50,
        // "abcdef" shrinks to "abcd". The test for an empty text ends the loop even when no width
        // is small enough.
        if (*width < cellWidth || text.isEmpty()) return text;
        text.chop(1);
        dropSplitPair(text);
    }
}

bool IsRightToLeftText(QStringView text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // Blanks, digits and punctuation up to "@" decide nothing. The first character beyond them
        // settles the answer alone, so Latin text with Hebrew later on stays left-aligned.
        if (code <= 64) continue;
        return (code >= 0x0590 && code <= 0x074F) || (code >= 0x0780 && code <= 0x085F);
    }
    return false;
}

QString DisplaySheetName(QStringView storedName, int sheetIndex) {
    QString name = trimTrailingBlanks(storedName);
    for (const QChar ch : name) {
        // One such character replaces the whole name: index 2 gives "Sheet 3". Names within
        // Latin-1, accented letters included, are kept.
        if (ch.unicode() >= 0x100) return QStringLiteral("Sheet %1").arg(sheetIndex + 1);
    }
    return name;
}

}  // namespace ovanta::core
