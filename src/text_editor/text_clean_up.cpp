#include "text_editor/text_clean_up.h"

#include "core/formats/ansi_codec.h"

#include <algorithm>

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

// Builds a text of at most `capacity` characters without a check per character.
class TextWriter {
public:
    explicit TextWriter(qsizetype capacity) : text_(capacity, Qt::Uninitialized), end_(text_.data()) {}
    void put(QChar c) { *end_++ = c; }
    void put(QStringView part) {
        std::copy(part.begin(), part.end(), end_);
        end_ += part.size();
    }
    bool endsWith(QChar c) const { return end_ != text_.constData() && end_[-1] == c; }
    void chop() { --end_; }
    QString take() {
        const qsizetype size = end_ - text_.constData();
        text_.truncate(size);
        if (text_.capacity() > 2 * size + 64) text_.squeeze();
        return std::move(text_);
    }

private:
    QString text_;
    QChar* end_;
};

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
void appendJoined(TextWriter& out, QStringView line) {
    out.put(line);
    if (line.endsWith(u'-'))
        out.chop();
    else if (!line.endsWith(kSpace))
        out.put(kSpace);
}

}  // namespace

QString StripEmailChevrons(QStringView text) {
    auto quoting = [](QChar c) { return c == u'>' || c == kSpace; };
    TextWriter out(text.size());
    qsizetype i = 0;
    while (i < text.size() && quoting(text[i])) ++i;
    for (; i < text.size(); ++i) {
        out.put(text[i]);
        if (!isBreak(text[i])) continue;
        while (i + 1 < text.size() && quoting(text[i + 1])) ++i;
    }
    return out.take();
}

QString StripHighAscii(QStringView text) {
    TextWriter out(text.size());
    for (const QChar c : text)
        if (c.unicode() < 127) out.put(c);  // each half of a surrogate pair is above 127 too
    return out.take();
}

QString FixSingleReturns(QStringView text) {
    TextWriter out(2 * text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.put(text[i]);
        if (text[i] == kCr && (i + 1 == text.size() || text[i + 1] != kLf)) out.put(kLf);
    }
    return out.take();
}

QString WordWrapText(QStringView text, core::WordWrapMode mode) {
    const bool joinAll = mode == core::WordWrapMode::JoinAll;
    const qsizetype n = text.size();
    TextWriter out(n);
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
                out.put(line);
                out.put(kCr);
            }
            pos = cr + 1;
            continue;
        }
        if (cr + 2 == n) break;  // the last break of the text
        if (next == kCr || text[cr + 2] == kCr) {
            // A blank line: the paragraph break stays as it is.
            qsizetype end = cr;
            while (end < n && isBreak(text[end])) ++end;
            out.put(text.sliced(pos, end - pos));
            pos = end;
            if (pos == n) return out.take();
            continue;
        }
        // One CR LF inside a paragraph.
        if (join) {
            appendJoined(out, line);
        } else {
            out.put(line);
            out.put(u"\r\n");
        }
        pos = cr + 2;
    }
    out.put(text.sliced(pos));
    return out.take();
}

QString StripSpaces(QStringView text) {
    TextWriter out(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != kSpace) {
            out.put(text[i++]);
            continue;
        }
        // A run of blanks: one is kept, unless it opens the text or a line.
        const bool lineStart = i == 0 || isBreak(text[i - 1]);
        while (i < text.size() && text[i] == kSpace) ++i;
        if (!lineStart) out.put(kSpace);
    }
    return out.take();
}

QString StripBlankLines(QStringView text) {
    // Trailing blanks of lines.
    TextWriter trimmed(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != kSpace) {
            trimmed.put(text[i++]);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end] == kSpace) ++end;
        if (end == text.size() || text[end] != kCr) trimmed.put(text.sliced(i, end - i));
        i = end;
    }
    // Breaks before the first line and after the last, and blanks at the end.
    const QString lines = trimmed.take();
    QStringView t(lines);
    qsizetype first = 0;
    while (first < t.size() && isBreak(t[first])) ++first;
    qsizetype last = t.size();
    while (last > first && (isBreak(t[last - 1]) || t[last - 1] == kSpace)) --last;
    if (first == last) return text.toString();
    t = t.sliced(first, last - first);

    // At most one blank line between lines.
    const qsizetype n = t.size();
    TextWriter out(2 * n);
    qsizetype pos = 0;
    while (true) {
        const qsizetype cr = t.indexOf(kCr, pos);
        if (cr < 0 || cr == n - 1 || (cr + 2 == n && isBreak(t[cr + 1]))) break;
        const QChar next = t[cr + 1];
        if (!isBreak(next)) {
            out.put(t.sliced(pos, cr + 1 - pos));
            pos = cr + 1;
            continue;
        }
        if (next == kLf && t[cr + 2] != kCr) {
            out.put(t.sliced(pos, cr + 2 - pos));
            pos = cr + 2;
            continue;
        }
        // CR CR, or CR LF CR: one blank line in the run's own form.
        out.put(t.sliced(pos, cr + 1 - pos));
        out.put(next == kLf ? QStringView(u"\n\r\n") : QStringView(u"\r"));
        qsizetype end = cr + 1;
        while (end < n && isBreak(t[end])) ++end;
        if (end == n) {
            out.put(t.sliced(cr + 1));
            return out.take();
        }
        pos = end;
    }
    out.put(t.sliced(pos));
    return out.take();
}

QString AddLineFeeds(QStringView text) {
    TextWriter out(3 * text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.put(text[i]);
        if (text[i] == kLf && (i + 1 == text.size() || text[i + 1] != kCr)) out.put(u"\r\n");
    }
    return out.take();
}

QString RemoveLineFeeds(QStringView text) {
    // Lines of nothing but blanks are emptied.
    TextWriter emptying(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        emptying.put(text[i]);
        if (text[i] != kLf) continue;
        qsizetype end = i + 1;
        while (end < text.size() && text[end] == kSpace) ++end;
        if (end < text.size() && text[end] == kCr) i = end - 1;
    }
    // One break fewer in each run of breaks.
    const QString emptied = emptying.take();
    const QStringView t(emptied);
    TextWriter out(t.size());
    bool removed = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        out.put(c);
        if (!isBreak(c)) {
            removed = false;
        } else if (c == kLf && !removed && i + 1 < t.size() && t[i + 1] == kCr) {
            removed = true;
            i += 2;
        }
    }
    return out.take();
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
    TextWriter out(wrapped.size());
    for (qsizetype i = 0; i < wrapped.size();) {
        if (!joins(wrapped[i])) {
            out.put(wrapped[i++]);
            continue;
        }
        while (i < wrapped.size() && joins(wrapped[i])) ++i;
        if (i < wrapped.size() && wrapped[i] != kSpace) out.put(kSpace);
    }
    return out.take();
}

QString CrToHtmlBreaks(QStringView text) {
    TextWriter out(4 * text.size());
    for (const QChar c : text) {
        if (c == kCr)
            out.put(u"<br>");
        else if (c != kLf)
            out.put(c);
    }
    return out.take();
}

}  // namespace ovanta::text_editor::TextCleanUp
