#include "text_editor/editor_keys.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <Qt>

#include <algorithm>

namespace ovanta::text_editor {

namespace tp = tab_position;

namespace {

bool isColour(int position) {
    return position >= tp::FirstColour && position <= tp::LastColour;
}

bool isBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The places where a block's lines start: 0 and after every LF but one that ends the block.
template <class Step>
QString eachLineStart(QStringView block, Step step) {
    QString out;
    out.reserve(block.size() + 16);
    qsizetype from = 0;
    while (true) {
        step(out, block, from);
        const qsizetype lf = block.indexOf(QLatin1Char('\n'), from);
        if (lf < 0 || lf == block.size() - 1) {
            out += block.mid(from);
            return out;
        }
        out += block.mid(from, lf + 1 - from);
        from = lf + 1;
    }
}

}  // namespace

int nextTabPosition(int position, bool shift, bool undoEnabled, bool redoEnabled) {
    if (position < 1 || position > 33) return position;
    if (!shift) {
        switch (position) {
            case tp::Text:
                return tp::Source;
            case tp::Source:
                return tp::Name;
            case tp::Name:
                return tp::Save;
            case tp::Save:
                return tp::Exit;
            case tp::Exit:
                return tp::FirstCleanUp;
            case tp::LastCleanUp:
                if (undoEnabled) return tp::Undo;
                [[fallthrough]];
            case tp::Undo:
                if (redoEnabled) return tp::Redo;
                return tp::FirstColour;
            case tp::Redo:
                return tp::FirstColour;
            default:
                break;
        }
        if (isColour(position)) return tp::Text;
        return position + 1;
    }
    switch (position) {
        case tp::Text:
            return tp::LastColour;
        case tp::Name:
            return tp::Source;
        case tp::FirstCleanUp:
            return tp::Exit;
        case tp::Undo:
            return tp::LastCleanUp;
        case tp::Redo:
            return undoEnabled ? tp::Undo : tp::LastCleanUp;
        case tp::Save:
            return tp::Name;
        case tp::Exit:
            return tp::Save;
        case tp::Source:
            return tp::Text;
        default:
            break;
    }
    if (isColour(position)) return redoEnabled ? tp::Redo : undoEnabled ? tp::Undo : tp::LastCleanUp;
    return position - 1;
}

int navigateTabPosition(int p, int key) {
    const auto in = [p](int low, int high) { return p >= low && p <= high; };
    switch (key) {
        case Qt::Key_Home:
            return tp::Text;
        case Qt::Key_End:
            return tp::LastColour;
        case Qt::Key_PageDown:
            return in(16, 20) ? p + 10 : in(21, 25) ? p + 5 : tp::FirstColour;
        case Qt::Key_PageUp:
            return in(26, 30) ? p - 10 : in(21, 25) ? p - 5 : 5;
        case Qt::Key_Down:
            return in(16, 25) ? p + 5 : p;
        case Qt::Key_Up:
            return in(21, 30) ? p - 5 : p;
        case Qt::Key_Right:
            return isColour(p) && (p - tp::FirstColour) % 5 != 4 ? p + 1 : p;
        case Qt::Key_Left:
            return isColour(p) && (p - tp::FirstColour) % 5 != 0 ? p - 1 : p;
        default:
            return p;
    }
}

int letterButtonPosition(QChar letter) {
    switch (letter.toUpper().unicode()) {
        case 'A':
            return 5;
        case 'B':
            return 7;
        case 'C':
            return tp::Exit;
        case 'D':
            return tp::Undo;
        case 'E':
            return 12;
        case 'F':
            return tp::LineFeeds;
        case 'H':
            return 6;
        case 'I':
            return tp::LastCleanUp;
        case 'L':
            return 9;
        case 'N':
            return 10;
        case 'P':
            return 4;
        case 'R':
            return tp::Redo;
        case 'S':
            return tp::Save;
        case 'U':
            return tp::FirstCleanUp;
        case 'W':
            return tp::WordWrap;
        case 'X':
            return tp::Exit;
        default:
            return 0;
    }
}

std::optional<int> altLetterLabel(QChar letter, int scriptBar) {
    switch (letter.toUpper().unicode()) {
        case 'F':
            return 0;
        case 'E':
            return 1;
        case 'T':
            return 2;
        case 'O':
            return scriptBar == 1 ? 3 : 6;
        case 'S':
            return scriptBar == 1 ? 4 : 7;
        case 'C':
            if (scriptBar == 1) return 5;
            return std::nullopt;
        case 'Y':
            if (scriptBar == 0) return 8;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

QString indentBlock(QStringView block, int width) {
    const QString blanks(std::max(0, width), QLatin1Char(' '));
    return eachLineStart(block, [&](QString& out, QStringView, qsizetype) { out += blanks; });
}

QString outdentBlock(QStringView block, int width) {
    return eachLineStart(block, [&](QString&, QStringView b, qsizetype& from) {
        int removed = 0;
        while (removed < width && from < b.size() && b[from] == QLatin1Char(' ')) {
            ++from;
            ++removed;
        }
    });
}

int blanksToOutdent(QStringView beforeCaret, int width) {
    int count = 0;
    while (count < width && count < beforeCaret.size() &&
           beforeCaret[beforeCaret.size() - 1 - count] == QLatin1Char(' '))
        ++count;
    return count;
}

WordDeletion CtrlDel(QStringView text, int caret, bool forward) {
    caret = std::clamp(caret, 0, int(text.size()));
    QString head = text.left(caret).toString();
    QString tail = text.mid(caret).toString();
    const qsizetype oldLength = text.size();
    const QChar blank(QLatin1Char(' '));
    if (forward) {
        if (!head.isEmpty() && !head.endsWith(blank)) head += blank;
        qsizetype found = -1;
        for (qsizetype i = 1; i <= tail.size() - 2; ++i) {
            if (tail[i] == blank) {
                found = i;
                break;
            }
        }
        tail = found < 0 ? QString() : tail.mid(found + 1);
        return {head + tail, caret};
    }
    qsizetype found = -1;
    for (qsizetype i = head.size() - 2; i >= 0; --i) {
        if (head[i] == blank) {
            found = i;
            break;
        }
    }
    head = found < 0 ? QString() : head.left(found);
    if (!tail.isEmpty()) {
        if (head.isEmpty()) {
            qsizetype lead = 0;
            while (lead < tail.size() && tail[lead] == blank) ++lead;
            tail.remove(0, lead);
        } else if (!tail.startsWith(blank)) {
            tail.prepend(blank);
        }
    }
    const QString result = head + tail;
    return {result, std::max(0, caret + int(result.size() - oldLength))};
}

std::optional<int> homeTarget(QStringView line, int caretInLine) {
    if (caretInLine != 0) return std::nullopt;
    for (qsizetype i = 0; i < line.size() && !isBreak(line[i]); ++i) {
        if (line[i] != QLatin1Char(' ')) return int(i);
    }
    return std::nullopt;
}

QString GetThisLine(QStringView line, int caretInLine) {
    qsizetype start = 0;
    while (start < line.size() && line[start] == QLatin1Char(' ')) ++start;
    if (start >= line.size() || line[start] == QLatin1Char('\'') || isBreak(line[start])) return {};
    qsizetype end = std::clamp<qsizetype>(caretInLine, 0, line.size());
    while (end < line.size() && line[end] != QLatin1Char('\'') && !isBreak(line[end])) ++end;
    if (end <= start) return {};
    QStringView code = line.mid(start, end - start);
    while (!code.isEmpty() && code.back() == QLatin1Char(' ')) code.chop(1);
    return code.toString();
}

bool keyEditedLine(QStringView line, int caretInLine, bool afterBreak) {
    if (caretInLine <= 0 && afterBreak) return true;
    for (qsizetype i = std::max(0, caretInLine - 1); i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\'') || isBreak(c)) return false;
        if (c != QLatin1Char(' ')) return true;
    }
    return false;
}

int autoIndentBlanks(QStringView previousLine) {
    int count = 0;
    while (count < previousLine.size() && previousLine[count] == QLatin1Char(' ')) ++count;
    return count;
}

QString GetThisLine(const QTextCursor& cursor) {
    const QTextBlock block = cursor.block();
    return GetThisLine(block.text(), cursor.position() - block.position());
}

void LineTracking::caretMoved(const QTextCursor& cursor) {
    // One more character per line break before the caret in the stored form.
    EditSelStart = std::max(1, cursor.position() + cursor.block().blockNumber());
}

void LineTracking::keyUp(const QTextCursor& cursor, int key) {
    caretMoved(cursor);
    const QTextBlock block = cursor.block();
    const QTextDocument* doc = cursor.document();
    switch (key) {
        case Qt::Key_Backspace:
            if (doc->isEmpty()) return;
            if (lines.LineHasChanged(block.blockNumber())) {
                // Back on the line above: anything but line breaks from the character before
                // the caret on.
                const int end = doc->characterCount() - 1;
                for (int i = std::max(0, cursor.position() - 1); i < end; ++i) {
                    if (doc->characterAt(i) != QChar::ParagraphSeparator) {
                        LineEdited = true;
                        return;
                    }
                }
            } else if (GetThisLine(cursor) != CaretLineText) {
                LineEdited = true;
            }
            return;
        case Qt::Key_Delete:
            if (GetThisLine(cursor) != CaretLineText) LineEdited = true;
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return;
        default:
            if (keyEditedLine(block.text(), cursor.position() - block.position(), block.blockNumber() > 0))
                LineEdited = true;
    }
}

bool LineTracking::checkDue(const QTextCursor& cursor) {
    return LineEdited && lines.LineHasChanged(cursor.blockNumber());
}

bool LineTracker::LineHasChanged(int caretLine) {
    if (caretLine == CaretLine) return false;
    CaretLine = caretLine;
    return true;
}

}  // namespace ovanta::text_editor
