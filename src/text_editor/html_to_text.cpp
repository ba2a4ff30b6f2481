#include <QHash>
#include <QList>

#include "text_editor/html_entities.h"
#include "text_editor/text_clean_up.h"

namespace ovanta::text_editor::TextCleanUp {

namespace {

constexpr qsizetype kWrapColumn = 75;
constexpr qsizetype kInlineRowChars = 65;
// The longest entity name ("thetasym", "#1114111") and its ";".
constexpr qsizetype kEntityReach = 9;
constexpr char16_t kBullet = u'\u2022';

QString textOf(char32_t code) {
    return QString::fromUcs4(&code, 1);
}

bool hasCapital(QStringView text) {
    for (const QChar c : text)
        if (c.isUpper()) return true;
    return false;
}

// The letters of Latin-1 stand for their capital and small form alike.
bool isLatinLetter(char32_t code) {
    return code >= 192 && code <= 254 && code != 215 && code != 223 && code != 247;
}

// The entities by their name in small letters; names that differ only in case (Alpha, alpha)
// are listed together.
const QHash<QString, QList<HtmlEntity>>& entitiesByFoldedName() {
    static const QHash<QString, QList<HtmlEntity>> byName = [] {
        QHash<QString, QList<HtmlEntity>> names;
        for (const HtmlEntity& entity : htmlEntities()) {
            const QString name = QString::fromUtf16(entity.name.data(), qsizetype(entity.name.size()));
            names[name.toLower()].append(entity);
        }
        return names;
    }();
    return byName;
}

std::optional<QString> numericEntity(QStringView digits) {
    int base = 10;
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        base = 16;
        digits = digits.sliced(1);
    }
    if (digits.isEmpty()) return std::nullopt;
    char32_t code = 0;
    for (const QChar c : digits) {
        const int digit = base == 16 && c.isLetter() ? (c.toLower().unicode() - u'a' + 10) : c.digitValue();
        if (c.unicode() > 127 || digit < 0 || digit >= base) return std::nullopt;
        code = code * char32_t(base) + char32_t(digit);
        if (code > 0x10FFFF) return std::nullopt;
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return textOf(code);
}

bool startsWithWord(QStringView tag, QStringView word) {
    return tag.compare(word, Qt::CaseInsensitive) == 0 ||
           (tag.size() > word.size() && tag.startsWith(word, Qt::CaseInsensitive) && tag[word.size()] == u' ');
}

QString withoutSpaces(QStringView text) {
    return RemoveAllSpaces(text);
}

// One pass over the HTML, building the text.
class HtmlScanner {
public:
    explicit HtmlScanner(QStringView html) : t_(html), n_(html.size()) { out_.reserve(n_); }

    QString run() {
        inBody_ = !t_.contains(u"<BODY", Qt::CaseInsensitive);
        qsizetype i = 0;
        while (i < n_) {
            const QChar c = t_[i];
            if (c == u'<' && !inComment_) {
                i = tag(i);
            } else if (!inBody_) {
                out_ += c;
                ++i;
            } else if (c == u'<') {
                ++i;  // inside a comment
            } else if (c == u' ') {
                whiteSpace();
                ++i;
            } else if (c == u'-') {
                i = dash(i);
            } else if (c == u'&') {
                i = entity(i);
            } else {
                textSeen_ = true;
                const char16_t code = c.unicode();
                if (code < 31) {
                    whiteSpace();
                } else if (code > 31) {
                    if (!suppressed()) emitVisible(t_.sliced(i, 1));
                    spacePending_ = false;
                }
                ++i;
            }
        }
        return out_;
    }

private:
    bool suppressed() const { return inComment_ || inScript_; }

    void emitVisible(QStringView text) {
        out_ += text;
        // The second half of a surrogate pair adds no column.
        if (!(text.size() == 1 && text[0].isLowSurrogate())) column_ += text.size();
        lineDone_ = paragraphDone_ = false;
    }

    void breakLines(QStringView breaks) {
        out_ += breaks;
        column_ = 0;
    }

    void whiteSpace() {
        if (spacePending_) return;
        spacePending_ = true;
        if (suppressed()) return;
        out_ += u' ';
        if (++column_ >= kWrapColumn) breakLines(u"\r\n");
    }

    qsizetype dash(qsizetype i) {
        if (inComment_) {
            // The comment ends at the first ">" after this dash that follows "--", blanks aside;
            // the dashes may begin anywhere after "<!--", so "<!---->" is a whole comment.
            for (qsizetype close = t_.indexOf(u'>', i); close >= 0; close = t_.indexOf(u'>', close + 1)) {
                qsizetype k = close - 1;
                int dashes = 0;
                while (k >= commentStart_ && dashes < 2) {
                    if (t_[k] == u'-')
                        ++dashes;
                    else if (t_[k] != u' ')
                        break;
                    --k;
                }
                if (dashes == 2) {
                    inComment_ = false;
                    return close + 1;
                }
            }
            return n_;  // never closed: the rest is comment
        }
        if (textSeen_) {
            if (!inScript_) emitVisible(u"-");
            spacePending_ = false;
        }
        return i + 1;
    }

    qsizetype entity(qsizetype i) {
        const qsizetype reach = qMin(n_, i + 1 + kEntityReach);
        qsizetype end = -1;
        for (qsizetype k = i + 1; k < reach; ++k) {
            if (t_[k] == u'&') break;
            if (t_[k] == u';') {
                end = k;
                break;
            }
        }
        spacePending_ = false;
        if (end < 0) {
            if (!suppressed()) emitVisible(u"&");
            return i + 1;
        }
        // An unknown name stays as it is written.
        const std::optional<QString> decoded = DecodeEntity(t_.sliced(i + 1, end - i - 1));
        if (!suppressed()) emitVisible(decoded ? QStringView(*decoded) : t_.sliced(i, end + 1 - i));
        return end + 1;
    }

    // What follows a tag's ">": blanks before another tag emit nothing, blanks before text one
    // blank only when they end with one.
    void afterTag(qsizetype next) {
        if (next >= n_ || t_[next].unicode() > 32) return;
        if (t_[next].unicode() < 32) spacePending_ = true;
        qsizetype end = next;
        while (end < n_ && t_[end].unicode() <= 32) ++end;
        if (end == n_ || t_[end] == u'<')
            spacePending_ = true;
        else
            spacePending_ = t_[end - 1] != u' ';
    }

    qsizetype tag(qsizetype i) {
        if (t_.sliced(i + 1).startsWith(u"!--")) {
            if (inBody_) {
                inComment_ = true;
                commentStart_ = i + 4;
            }
            return qMin(n_, i + 5);  // and the one character after it
        }
        const qsizetype close = t_.indexOf(u'>', i + 1);
        // An unclosed tag runs to the end of the text.
        const qsizetype textEnd = close < 0 ? n_ : close;
        const qsizetype next = close < 0 ? n_ : close + 1;
        afterTag(next);
        const QStringView tagText = t_.sliced(i + 1, textEnd - i - 1).trimmed();
        if (tagText.startsWith(u'/')) {
            closingTag(withoutSpaces(tagText));
            return next;
        }
        if (tagText.startsWith(u"TITLE", Qt::CaseInsensitive)) {
            qsizetype titleEnd = t_.indexOf(u'<', next);
            if (titleEnd < 0) titleEnd = n_;
            out_ += t_.sliced(next, titleEnd - next);
            if (!suppressed()) out_ += u"\r\n\r\n";
            column_ = 0;
            paragraphDone_ = true;
            return titleEnd;
        }
        openingTag(tagText, next);
        return next;
    }

    void openingTag(QStringView tag, qsizetype next) {
        if (tag.startsWith(u"BODY", Qt::CaseInsensitive)) {
            if (!inScript_) inBody_ = true;
        } else if (startsWithWord(tag, u"P")) {
            if (!inScript_ && textSeen_ && !inComment_ && !paragraphDone_) {
                breakLines(u"\r\n\r\n");
                paragraphDone_ = true;
            }
        } else if (startsWithWord(tag, u"TR")) {
            if (inScript_) return;
            rowInline_ = rowIsInline(next);
            breakLines(u"\r\n");
            lineDone_ = true;
            cellDone_ = false;
        } else if (startsWithWord(tag, u"TD") || startsWithWord(tag, u"TH")) {
            if (rowInline_) {
                if (cellDone_) out_ += u"   ";
                cellDone_ = true;
            } else {
                out_ += u"\r\n";
                lineDone_ = true;
            }
        } else if (tag.compare(u"BR", Qt::CaseInsensitive) == 0 || tag.startsWith(u"TABLE", Qt::CaseInsensitive)) {
            if (textSeen_ && !lineDone_) {
                breakLines(u"\r\n");
                lineDone_ = true;
            }
        } else if (startsWithWord(tag, u"OPTION")) {
            breakLines(u"\r\n\t");
        } else if (startsWithWord(tag, u"SCRIPT")) {
            inScript_ = true;
        } else if (startsWithWord(tag, u"OL")) {
            breakLines(u"\r\n\r\n");
            ordered_ = true;
        } else if (startsWithWord(tag, u"UL")) {
            breakLines(u"\r\n\r\n");
        } else if (startsWithWord(tag, u"LI")) {
            out_ += u"\r\n";
            if (ordered_) {
                out_ += QString::number(++itemNumber_);
                out_ += u". ";
            } else {
                out_ += kBullet;
                out_ += u' ';
            }
            column_ = 2;
        }
    }

    void closingTag(const QString& tag) {
        if (tag.startsWith(u"/SCRIPT", Qt::CaseInsensitive)) inScript_ = false;
        if (!textSeen_) return;
        const bool orderedEnd = tag.startsWith(u"/OL", Qt::CaseInsensitive);
        if (!orderedEnd && !tag.startsWith(u"/UL", Qt::CaseInsensitive)) return;
        if (orderedEnd) {
            ordered_ = false;
            itemNumber_ = 0;
        }
        if (!paragraphDone_) {
            breakLines(u"\r\n\r\n");
            paragraphDone_ = true;
        }
    }

    // Whether the row that begins at `from` fits on one line: its cells hold fewer than 65
    // characters, no paragraph or line break and no table. The row ends at its closing tag, at
    // the next row or at the end of the text, so no part of the text is read ahead twice.
    bool rowIsInline(qsizetype from) const {
        qsizetype count = 0;
        qsizetype p = from;
        while (true) {
            const qsizetype open = t_.indexOf(u'<', p);
            if (open < 0) return count < kInlineRowChars;
            const qsizetype close = t_.indexOf(u'>', open + 1);
            if (close < 0) return count < kInlineRowChars;
            const QStringView tag = t_.sliced(open + 1, close - open - 1);
            p = close + 1;
            if (tag.compare(u"/TR", Qt::CaseInsensitive) == 0 || tag.compare(u"/TABLE", Qt::CaseInsensitive) == 0 ||
                startsWithWord(tag, u"TR"))
                return count < kInlineRowChars;
            if (startsWithWord(tag, u"TABLE")) return false;
            if (!startsWithWord(tag, u"TD") && !startsWithWord(tag, u"TH")) continue;
            // A cell: up to its "/TD", counting every character outside tags.
            while (true) {
                if (count >= kInlineRowChars) return false;
                if (p >= n_) return true;
                if (t_[p] != u'<') {
                    ++count;
                    ++p;
                    continue;
                }
                const qsizetype cellTagEnd = t_.indexOf(u'>', p + 1);
                if (cellTagEnd < 0) return count < kInlineRowChars;
                const QStringView inner = t_.sliced(p + 1, cellTagEnd - p - 1);
                p = cellTagEnd + 1;
                if (withoutSpaces(inner).compare(u"/TD", Qt::CaseInsensitive) == 0) break;
                if (startsWithWord(inner, u"P") || startsWithWord(inner, u"BR")) return false;
                if (startsWithWord(inner, u"TR")) return count < kInlineRowChars;
            }
        }
    }

    QStringView t_;
    qsizetype n_;
    QString out_;
    bool inBody_ = true;
    bool spacePending_ = false;
    bool textSeen_ = false;
    bool lineDone_ = false;
    bool paragraphDone_ = false;
    bool inComment_ = false;
    qsizetype commentStart_ = 0;
    bool inScript_ = false;
    bool ordered_ = false;
    int itemNumber_ = 0;
    bool rowInline_ = false;
    bool cellDone_ = false;
    qsizetype column_ = 0;
};

}  // namespace

QString StripHTML(QStringView html) {
    if (!html.contains(u'<')) return html.toString();
    return HtmlScanner(html).run();
}

std::optional<QString> DecodeEntity(QStringView name) {
    if (name.startsWith(u'#')) return numericEntity(name.sliced(1));
    const QString folded = name.toString().toLower();
    const auto found = entitiesByFoldedName().constFind(folded);
    if (found == entitiesByFoldedName().constEnd()) return std::nullopt;
    // The y with diaeresis of Latin-1 is one character whatever the case.
    if (folded == u"yuml") return textOf(255);
    const QList<HtmlEntity>& entities = *found;
    const bool capital = !ExactlyEqual(name, folded);
    if (entities.size() == 1) {
        const char32_t code = entities.front().code;
        if (!isLatinLetter(code)) return textOf(code);
        const char32_t small = code >= 224 ? code : code + 32;
        return textOf(capital ? small - 32 : small);
    }
    // Alpha and alpha, Scaron and scaron: as written, else by whether it holds a capital.
    for (const HtmlEntity& entity : entities)
        if (name == QStringView(entity.name.data(), qsizetype(entity.name.size()))) return textOf(entity.code);
    for (const HtmlEntity& entity : entities) {
        const QStringView spelled(entity.name.data(), qsizetype(entity.name.size()));
        if (hasCapital(spelled) == capital) return textOf(entity.code);
    }
    return textOf(entities.front().code);
}

QString ReplaceNbsp(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'&' && text.sliced(i).startsWith(u"&nbsp", Qt::CaseInsensitive)) {
            out += u' ';
            i += 5;
            if (i < text.size() && text[i] == u';') ++i;
            continue;
        }
        out += text[i].unicode() == 160 ? QChar(u' ') : text[i];
        ++i;
    }
    return out;
}

QString RemoveAllSpaces(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ') out += c;
    return out;
}

bool ExactlyEqual(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseSensitive) == 0;
}

}  // namespace ovanta::text_editor::TextCleanUp
