#include "protection/logon_clip.h"

#include <QStringList>

#include <limits>

#include "core/formats/text_helpers.h"

namespace ovanta::protection {

using core::trimBlanks;

namespace {

// The length of the line end at `at` (CR LF, LF or CR), 0 when there is none.
qsizetype lineEndAt(QStringView text, qsizetype at) {
    if (at >= text.size()) return 0;
    if (text[at] == u'\r') return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
    return text[at] == u'\n' ? 1 : 0;
}

// The lines after the first, trimmed, up to the end line and at most kLogonLinesRead of them.
QStringList readLines(QStringView rest) {
    QStringList lines;
    qsizetype at = 0;
    while (at < rest.size() && lines.size() < kLogonLinesRead) {
        qsizetype end = at;
        while (end < rest.size() && rest[end] != u'\r' && rest[end] != u'\n') ++end;
        const QStringView line = trimBlanks(rest.sliced(at, end - at));
        if (line.compare(kLogonClipEnd, Qt::CaseInsensitive) == 0) break;
        lines.append(line.toString());
        at = end + lineEndAt(rest, end);
    }
    return lines;
}

}  // namespace

bool isLogonClipText(QStringView text) {
    return text.startsWith(kLogonClipStart);
}

LogonClipParse parseLogonClip(QStringView text) {
    LogonClipParse result;
    const qsizetype lineEnd = lineEndAt(text, kLogonClipStart.size());
    if (!text.startsWith(kLogonClipStart) || lineEnd == 0) {
        result.error = LogonClipError::NotALogonClip;
        return result;
    }
    const QStringList lines = readLines(text.sliced(kLogonClipStart.size() + lineEnd));
    const auto line = [&lines](qsizetype i) {
        return i < lines.size() ? QStringView(lines[i]) : QStringView();
    };

    LogonSet& set = result.set;
    if (!line(0).startsWith(u"URL=")) {
        result.error = LogonClipError::UrlLineMissing;
        return result;
    }
    set.Url = trimBlanks(line(0).sliced(4)).toString();
    for (int k = 0; k < kLogonWordCount; ++k) {
        const QStringView wordLine = line(1 + k);
        const qsizetype equals = wordLine.indexOf(u'=');
        if (equals < 0) {
            result.error = LogonClipError::NoEqualsOnWordLine;
            return result;
        }
        set.WordLabel[std::size_t(k)] = wordLine.left(equals).toString();
        set.Word[std::size_t(k)] = wordLine.sliced(equals + 1).toString();
    }
    for (int i = 0; i < kLogonItemCount; ++i) {
        const QStringView itemLine = line(1 + kLogonWordCount + i);
        const qsizetype equals = itemLine.indexOf(u'=');
        if (equals < 0) {
            set.ItemCaption[std::size_t(i)] = set.ItemValue[std::size_t(i)] = itemLine.toString();
            continue;
        }
        const QStringView value = trimBlanks(itemLine.sliced(equals + 1));
        if (value.isEmpty()) continue;
        set.ItemValue[std::size_t(i)] = value.toString();
        set.ItemCaption[std::size_t(i)] = trimBlanks(itemLine.left(equals)).toString();
    }
    return result;
}

QString logonClipErrorMessage(LogonClipError error) {
    QString message = QStringLiteral("Badly formatted logon clip!");
    switch (error) {
        case LogonClipError::UrlLineMissing:
            message += QStringLiteral("\r\n\r\nThe URL= Line is missing");
            break;
        case LogonClipError::NoEqualsOnWordLine:
            message += QStringLiteral("\r\n\r\nThere is no = sign on a Word/PIN Line");
            break;
        case LogonClipError::None:
        case LogonClipError::NotALogonClip:
            break;
    }
    return message;
}

std::optional<QList<int>> parseMemorablePositions(QStringView positions, qsizetype wordLength) {
    QList<int> picked;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QChar c = positions[i];
        qint64 position = 0;
        if (c >= u'0' && c <= u'9') {
            position = c.unicode() - u'0';
        } else if (c == u'L' || c == u'l') {
            position = wordLength;
        } else if (c == u'P' || c == u'p') {
            position = wordLength - 1;
        } else if (c == u'(') {
            const qsizetype close = positions.indexOf(u')', i + 1);
            if (close < 0) return std::nullopt;
            const QStringView number = positions.sliced(i + 1, close - i - 1);
            if (number.isEmpty()) return std::nullopt;
            for (QChar digit : number) {
                if (digit < u'0' || digit > u'9') return std::nullopt;
                position = position * 10 + (digit.unicode() - u'0');
                if (position > std::numeric_limits<qint32>::max()) return std::nullopt;
            }
            i = close;
        } else {
            continue;
        }
        if (position < 1 || position > wordLength) return std::nullopt;
        picked.append(int(position));
    }
    return picked;
}

QString pickMemorableCharacters(QStringView word, const QList<int>& positions) {
    QString picked;
    for (int position : positions) {
        if (position >= 1 && position <= word.size()) picked += word[position - 1];
    }
    return picked;
}

QString logonTemplateText() {
    static const QStringList lines = {
        // The blank set.
        QStringLiteral("-Begin Logon Clip-"),
        QStringLiteral("URL="),
        QStringLiteral("Word/PIN 1="),
        QStringLiteral("Word/PIN 2="),
        QString(),
        QStringLiteral("-End Logon Clip-"),
        QString(),
        // Notes.
        QStringLiteral("NOTES"),
        QStringLiteral("The first and last lines must not be changed."),
        QStringLiteral("The URL= line is for a web site to open."),
        QStringLiteral("The PIN/Word lines are for words or pins from which you have to choose "
                       "characters by number."),
        QStringLiteral("URL or PIN/Word lines which are not required should not be removed. "),
        QStringLiteral("Between Word/PIN 2 and -End Logon Clip- you can have up to 20 lines each of "
                       "which holds a clip. If you do not want the clip to show on screen separate the "
                       "text to show from the text to paste by an = sign, otherwise, just type the clip."),
        QString(),
        // A logon set.
        QStringLiteral("FOR EXAMPLE"),
        QString(),
        QStringLiteral("-Begin Logon Clip-"),
        QStringLiteral("URL=https://bank.example/sign-in"),
        QStringLiteral("PIN/Word 1=6093"),
        QStringLiteral("PIN/Word 2="),
        QStringLiteral("User Name=kestrel.moor"),
        QStringLiteral("Password=brelt4726"),
        QStringLiteral("A/c No=40-81-77 31948260"),
        QStringLiteral("Dog's Name=Tib"),
        QStringLiteral("Mom's Maiden Name=Dulvak"),
        QStringLiteral("-End Logon Clip-"),
        QString(),
        // A clip set for form filling.
        QStringLiteral("You can also use this template to create a single clip for all your form filling. "
                       "Just leave lines 2, 3 and 4 and insert up to 20 lines with "
                       "your name, address and credit card details Etc. "),
        QString(),
        QStringLiteral("FOR EXAMPLE"),
        QString(),
        QStringLiteral("-Begin Logon Clip-"),
        QStringLiteral("URL="),
        QStringLiteral("Word/PIN 1="),
        QStringLiteral("Word/PIN 2="),
        QStringLiteral("Aldo"),
        QStringLiteral("Penwarren"),
        QStringLiteral("14 Larch Row"),
        QStringLiteral("Whitmoor"),
        QStringLiteral("WM4 7QX"),
        QStringLiteral("Card No=1234 5678 9012 3456"),
        QStringLiteral("Card Sec=247"),
        QStringLiteral("Phone=01632 960418"),
        QStringLiteral("Cell=07700 900462"),
        QStringLiteral("aldo.penwarren@example.com"),
        QStringLiteral("-End Logon Clip-"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace ovanta::protection
