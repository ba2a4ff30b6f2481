/*
 * Searches and replaces text for the editor, with plain string functions at the bottom and the
 * dialog-level steps on top. Finder2 and ReplaceWork read the box, call findFrom, carryCapital or
 * replaceEvery, and write the result back as a selection or new text. FindText and FindStart in
 * the shared AppState carry a search from one call to the next. FindStart is 1-based while box
 * positions are 0-based, hence the shifts by one.
 */
#include "text_editor/find_replace.h"

#include "core/store/app_state.h"

namespace ovanta::text_editor {

namespace {

// Only space, tab, CR and LF count as a word boundary, so a letter after a bracket or quote does
// not start a word.
bool startsWord(QStringView text, int at) {
    if (at <= 0) return true;
    const QChar before = text[at - 1];
    return before == u' ' || before == u'\t' || before == u'\r' || before == u'\n';
}

bool isAsciiLower(QChar c) {
    return c >= u'a' && c <= u'z';
}

bool isAsciiUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}

}  // namespace

QString foldCase(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            out[i] = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
        } else {
            // A surrogate folds to itself, so one unit always gives one unit.
            const char32_t fold = QChar::toCaseFolded(char32_t(unit));
            // A fold that needs two units is dropped and the unit kept, because callers use
            // offsets in the folded text as offsets in the original.
            out[i] = fold <= 0xFFFF ? QChar(char16_t(fold)) : QChar(unit);
        }
    }
    return folded;
}

int findFrom(QStringView text, QStringView what, int from, bool matchCase) {
    if (what.isEmpty()) return 0;
    // A `from` below 1 searches from the top. In "abcabc", "bc" from 3 starts at index 2, matches
    // at index 4 and gives 5.
    const qsizetype start = std::max(from, 1) - 1;
    if (start > text.size()) return 0;
    const qsizetype at = matchCase ? text.indexOf(what, start) : QStringView(foldCase(text)).indexOf(foldCase(what), start);
    return at < 0 ? 0 : int(at) + 1;
}

QString carryCapital(QStringView text, int at, QStringView replaced, const QString& replacement,
                     QStringView findBox) {
    if (replacement.isEmpty() || replaced.isEmpty() || !isAsciiLower(replacement[0])) return replacement;
    // A replacement that differs from the find text only in case is kept as typed; otherwise
    // changing "Word" to "word" would be undone here.
    if (foldCase(replacement) == foldCase(findBox)) return replacement;
    if (!startsWord(text, at) || !isAsciiUpper(replaced[0])) return replacement;
    QString capital = replacement;
    capital[0] = QChar(char16_t(replacement[0].unicode() - 32));
    return capital;
}

ReplacedText replaceEvery(QStringView text, const QString& find, const QString& replacement, bool matchCase) {
    ReplacedText result;
    if (find.isEmpty()) {
        result.text = text.toString();
        return result;
    }
    const QString foldedText = matchCase ? QString() : foldCase(text);
    const QString foldedFind = matchCase ? QString() : foldCase(find);
    // The views point into the folded strings above, which must outlive the loop. Matching uses
    // them, but the output is cut from `text`, so untouched parts keep their case.
    const QStringView haystack = matchCase ? text : QStringView(foldedText);
    const QStringView needle = matchCase ? QStringView(find) : QStringView(foldedFind);
    result.text.reserve(text.size());
    qsizetype done = 0;
    // "Cat cat" with "cat" replaced by "dog", ignoring case, becomes "Dog dog" with count 2 and
    // caret 7. The early return for an empty `find` guarantees that each pass moves `done`
    // forward.
    for (qsizetype at = haystack.indexOf(needle, 0); at >= 0; at = haystack.indexOf(needle, done)) {
        result.text.append(text.mid(done, at - done));
        const QStringView replaced = text.mid(at, find.size());
        // The word test looks at the text as it stands: what precedes a match is already final.
        const bool wordStart = result.text.isEmpty() || startsWord(result.text, int(result.text.size()));
        // The word test is already settled, so empty text at 0 makes carryCapital's own test pass.
        const QString with = wordStart ? carryCapital(u"", 0, replaced, replacement, find) : replacement;
        result.text.append(with);
        result.caret = int(result.text.size());
        ++result.count;
        done = at + find.size();
    }
    result.text.append(text.mid(done));
    return result;
}

bool Finder2(core::AppState& state, FindTextBox& box, FindMessages& messages) {
    if (state.FindText.isEmpty()) return false;
    const int p = findFrom(box.text(), state.FindText, state.FindStart, false);
    if (p > 0) {
        // Moves one past the start of the match, not its end, so overlapping matches are found:
        // "aa" in "aaa" is selected at 1, then at 2.
        state.FindStart = p + 1;
        box.select(p - 1, int(state.FindText.size()));
        return true;
    }
    messages.tell(kSearchComplete.toString());
    // No wrap-around happens within a call; the next search starts again at the top.
    state.FindStart = 1;
    box.focus();
    return false;
}

bool ReplaceWork::FinderReplace(bool matchCase) {
    if (state_.FindText.isEmpty()) return false;
    if (state_.FindStart == 0) state_.FindStart = 1;
    const int p = findFrom(box_.text(), state_.FindText, state_.FindStart, matchCase);
    if (p > 0) {
        state_.FindStart = p + 1;
        box_.select(p - 1, int(state_.FindText.size()));
        return true;
    }
    messages_.tell(kNoMoreMatches.toString());
    state_.FindStart = 1;
    return false;
}

bool ReplaceWork::replace(const QString& findBox, const QString& replacement, bool matchCase) {
    Q_UNUSED(matchCase);
    const int length = box_.selectionLength();
    if (length <= 0) return false;
    const int start = box_.selectionStart();
    // Read before the selection is replaced, since `start` and `length` refer to the old text.
    const QString text = box_.text();
    const QString with = carryCapital(text, start, QStringView(text).mid(start, length), replacement, findBox);
    box_.replaceSelection(with);
    // The next search starts after the replacement, never inside what was put in.
    state_.FindStart = start + int(with.size()) + 1;
    return true;
}

bool ReplaceWork::replaceAll(const QString& findBox, const QString& replacement, bool matchCase) {
    if (box_.selectionLength() <= 0) return false;
    // Ignoring case, a change of case alone counts as nothing to do; with `matchCase`, "Cat" to
    // "cat" goes ahead.
    if (matchCase ? findBox == replacement : foldCase(findBox) == foldCase(replacement)) return false;
    state_.FindText = findBox;
    const ReplacedText replaced = replaceEvery(box_.text(), findBox, replacement, matchCase);
    box_.replaceAll(replaced.text, replaced.caret);
    return true;
}

}  // namespace ovanta::text_editor
