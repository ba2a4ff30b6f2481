#include "text_editor/text_clean_up.h"

#include "core/formats/ansi_codec.h"

namespace ovanta::text_editor::TextCleanUp {

namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kSpace = u' ';
constexpr qsizetype kShortLine = 35;

bool isBreak(QChar c) {
    return c == kCr || c == kLf;
}

// A character's code in the ANSI code page: "?" for one it cannot hold, a surrogate pair
// counting as one such character.
char16_t ansiCode(QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    if (QChar::isSurrogate(c)) return u'?';
    return core::isAnsiEncodable(text.sliced(i, 1)) ? c : u'?';
}

enum class CaseRule { Sentences, Words };

QString changeCase(QStringView text, CaseRule rule) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    bool start = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[i] = text[i];
        // The second half of a surrogate pair was taken with the first.
        if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(text[i - 1].unicode())) continue;
        const bool small = c >= u'a' && c <= u'z';
        const bool capital = c >= u'A' && c <= u'Z';
        if (start) {
            if (small) out[i] = QChar(char16_t(c - 32));
            if (small || capital) start = false;
        } else if (capital) {
            out[i] = QChar(char16_t(c + 32));
        }
        const char16_t code = ansiCode(text, i);
        if (rule == CaseRule::Sentences)
            start = start || code == u'.' || code == u'!' || code == u'?' || code == u'"' || code == kLf;
        else
            start = start || code == kSpace || code == kCr || code == kLf;
    }
    return result;
}

// A joined line loses its end hyphen, or gains a blank unless it ends with one.
void appendJoined(QString& out, QStringView line) {
    out += line;
    if (line.endsWith(u'-'))
        out.chop(1);
    else if (!line.endsWith(kSpace))
        out += kSpace;
}

}  // namespace

QString StripEmailChevrons(QStringView text) {
    auto quoting = [](QChar c) { return c == u'>' || c == kSpace; };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size() && quoting(text[i])) ++i;
    for (; i < text.size(); ++i) {
        out += text[i];
        if (!isBreak(text[i])) continue;
        while (i + 1 < text.size() && quoting(text[i + 1])) ++i;
    }
    return out;
}

QString StripHighAscii(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() < 127) out += c;  // each half of a surrogate pair is above 127 too
    return out;
}

QString FixSingleReturns(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == kCr && (i + 1 == text.size() || text[i + 1] != kLf)) out += kLf;
    }
    return out;
}

QString WordWrapText(QStringView text, core::WordWrapMode mode) {
    const bool joinAll = mode == core::WordWrapMode::JoinAll;
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype pos = 0;  // the start of the current line
    while (true) {
        const qsizetype cr = text.indexOf(kCr, pos);
        if (cr < 0 || cr == n - 1) break;
        const QStringView line = text.sliced(pos, cr - pos);
        const bool join = joinAll || line.size() >= kShortLine;
        const QChar next = text[cr + 1];
        if (!isBreak(next)) {
            // A lone CR inside a paragraph.
            if (join) {
                appendJoined(out, line);
            } else {
                out += line;
                out += kCr;
            }
            pos = cr + 1;
            continue;
        }
        if (cr + 2 == n) break;  // the last break of the text
        if (next == kCr || text[cr + 2] == kCr) {
            // A blank line: the paragraph break stays as it is.
            qsizetype end = cr;
            while (end < n && isBreak(text[end])) ++end;
            out += text.sliced(pos, end - pos);
            pos = end;
            if (pos == n) return out;
            continue;
        }
        // One CR LF inside a paragraph.
        if (join) {
            appendJoined(out, line);
        } else {
            out += line;
            out += u"\r\n";
        }
        pos = cr + 2;
    }
    out += text.sliced(pos);
    return out;
}

QString StripSpaces(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != kSpace) {
            out += text[i++];
            continue;
        }
        // A run of blanks: one is kept, unless it opens the text or a line.
        const bool lineStart = i == 0 || isBreak(text[i - 1]);
        while (i < text.size() && text[i] == kSpace) ++i;
        if (!lineStart) out += kSpace;
    }
    return out;
}

QString StripBlankLines(QStringView text) {
    // Trailing blanks of lines.
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != kSpace) {
            lines += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end] == kSpace) ++end;
        if (end == text.size() || text[end] != kCr) lines += text.sliced(i, end - i);
        i = end;
    }
    // Breaks before the first line and after the last, and blanks at the end.
    QStringView t(lines);
    qsizetype first = 0;
    while (first < t.size() && isBreak(t[first])) ++first;
    qsizetype last = t.size();
    while (last > first && (isBreak(t[last - 1]) || t[last - 1] == kSpace)) --last;
    if (first == last) return text.toString();
    t = t.sliced(first, last - first);

    // At most one blank line between lines.
    const qsizetype n = t.size();
    QString out;
    out.reserve(n);
    qsizetype pos = 0;
    while (true) {
        const qsizetype cr = t.indexOf(kCr, pos);
        if (cr < 0 || cr == n - 1 || (cr + 2 == n && isBreak(t[cr + 1]))) break;
        const QChar next = t[cr + 1];
        if (!isBreak(next)) {
            out += t.sliced(pos, cr + 1 - pos);
            pos = cr + 1;
            continue;
        }
        if (next == kLf && t[cr + 2] != kCr) {
            out += t.sliced(pos, cr + 2 - pos);
            pos = cr + 2;
            continue;
        }
        // CR CR, or CR LF CR: one blank line in the run's own form.
        out += t.sliced(pos, cr + 1 - pos);
        out += next == kLf ? QStringView(u"\n\r\n") : QStringView(u"\r");
        qsizetype end = cr + 1;
        while (end < n && isBreak(t[end])) ++end;
        if (end == n) {
            out += t.sliced(cr + 1);
            return out;
        }
        pos = end;
    }
    out += t.sliced(pos);
    return out;
}

QString AddLineFeeds(QStringView text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == kLf && (i + 1 == text.size() || text[i + 1] != kCr)) out += u"\r\n";
    }
    return out;
}

QString RemoveLineFeeds(QStringView text) {
    // Lines of nothing but blanks are emptied.
    QString emptied;
    emptied.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        emptied += text[i];
        if (text[i] != kLf) continue;
        qsizetype end = i + 1;
        while (end < text.size() && text[end] == kSpace) ++end;
        if (end < text.size() && text[end] == kCr) i = end - 1;
    }
    // One break fewer in each run of breaks.
    const QStringView t(emptied);
    QString out;
    out.reserve(t.size());
    bool removed = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        out += c;
        if (!isBreak(c)) {
            removed = false;
        } else if (c == kLf && !removed && i + 1 < t.size() && t[i + 1] == kCr) {
            removed = true;
            i += 2;
        }
    }
    return out;
}

QString SentenceCase(QStringView text) {
    return changeCase(text, CaseRule::Sentences);
}

QString CapitaliseWords(QStringView text) {
    return changeCase(text, CaseRule::Words);
}

QString CombineParagraphs(QStringView text) {
    const QString wrapped =
        WordWrapText(StripSpaces(FixSingleReturns(text)), core::WordWrapMode::JoinAll);
    auto joins = [](QChar c) { return isBreak(c) || c == u'\t'; };
    QString out;
    out.reserve(wrapped.size());
    for (qsizetype i = 0; i < wrapped.size();) {
        if (!joins(wrapped[i])) {
            out += wrapped[i++];
            continue;
        }
        while (i < wrapped.size() && joins(wrapped[i])) ++i;
        if (i < wrapped.size() && wrapped[i] != kSpace) out += kSpace;
    }
    return out;
}

QString CrToHtmlBreaks(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (c == kCr)
            out += u"<br>";
        else if (c != kLf)
            out += c;
    }
    return out;
}

}  // namespace ovanta::text_editor::TextCleanUp
