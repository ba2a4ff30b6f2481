/*
 * Finds addresses and phone numbers in clip text, swaps the home folder for a token and back, and
 * clears the state of the cell buttons. FindClipLinks cuts the text into views, trims each and
 * puts it through the separate tests; only a match is copied into a string. Nothing is kept
 * between calls.
 */
#include "core/formats/clip_links.h"

#include <QList>

#include "core/formats/text_helpers.h"

namespace ovanta::core {

namespace {

constexpr int kMaxLineBreaks = 10;
constexpr qsizetype kMaxPhoneChars = 60;
constexpr QStringView kPhoneChars = u"1234567890() -,?*#";

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

// Only length and characters count, so "12-34" passes as well.
bool isPhoneNumber(QStringView line) {
    if (line.isEmpty() || line.size() > kMaxPhoneChars) return false;
    for (const QChar c : line) {
        if (!kPhoneChars.contains(c)) return false;
    }
    return true;
}

// At most 11 lines: split at the first ten CRs, each taking one LF after it along.
QList<QStringView> clipLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    // An LF alone does not split. "a\r" gives two lines, "a" and an empty one.
    while (lines.size() < kMaxLineBreaks) {
        const qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0) break;
        lines.append(text.mid(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == u'\n') ++start;
    }
    lines.append(text.mid(start));
    return lines;
}

bool endsPathStep(QStringView text, qsizetype at) {
    if (at >= text.size()) return true;
    const QChar c = text[at];
    return c == u'/' || c == u'\\' || c == u'"' || c == u'\'';
}

}  // namespace

bool IsWebAddress(QStringView text) {
    if (text.startsWith(u"https://", Qt::CaseInsensitive) ||
        text.startsWith(u"http://", Qt::CaseInsensitive) || text.startsWith(u"www.", Qt::CaseInsensitive)) {
        return true;
    }
    if (text.contains(u' ') || text.contains(u'@')) return false;
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) return false;
    for (const QChar c : text.left(dot)) {
        if (!isAsciiLetterOrDigit(c) && c != u'-') return false;
    }
    return true;
}

ClipLinks FindClipLinks(QStringView text) {
    ClipLinks links;
    const QList<QStringView> lines = clipLines(text);
    for (const QStringView raw : lines) {
        const QStringView line = trimBlanks(raw);
        if (isPhoneNumber(line)) links.FoundPhoneNumber = line.toString();
        if (IsWebAddress(line)) {
            links.FoundWebAddress = line.toString();
            if (lines.size() == 1) links.FoundWebAddress += kWholeClipMark;
        }
        if (line.contains(u'@') && !line.contains(u' ')) links.FoundEmailAddress = line.toString();
    }
    return links;
}

bool HasEncryptionMarker(QStringView text) {
    return text.contains(kEncryptionStartMarker) || text.contains(kStrongEncryptionStartMarker);
}

QString RootDirTokens(QStringView text, RootDir direction, QStringView homeFolder) {
    // An empty folder would match at the same position again and again, and the Collapse loop
    // would not end.
    if (homeFolder.isEmpty()) return text.toString();
    if (direction == RootDir::Expand) {
        return text.toString().replace(kRootDirToken.toString(), homeFolder.toString());
    }
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        // For "/home/al" in "/home/alice /home/al/x" the match at 0 is followed by "i" and passed
        // over; the one at 12 is taken. `from` stays put meanwhile, so the skipped text is copied
        // unchanged.
        qsizetype at = text.indexOf(homeFolder, from);
        while (at >= 0 && !endsPathStep(text, at + homeFolder.size())) at = text.indexOf(homeFolder, at + 1);
        if (at < 0) break;
        out += text.mid(from, at - from);
        out += kRootDirToken;
        from = at + homeFolder.size();
    }
    out += text.mid(from);
    return out;
}

void HideCellButtons(CellButtons& mainWindow, CellButtons* floatingColumn) {
    // Assigning a default object also resets fields added later, through their initialisers.
    mainWindow = CellButtons{};
    if (floatingColumn) *floatingColumn = CellButtons{};
}

}  // namespace ovanta::core
