#pragma once

#include <QString>
#include <QStringView>

namespace ovanta::core {
struct AppState;
}

namespace ovanta::text_editor {

// The text with each UTF-16 unit folded on its own: the length never changes, so a position
// found in the folded text is the same position in the text.
QString foldCase(QStringView text);

// The 1-based position of `what` in `text` from the 1-based `from` on; 0 when it is not there.
// Without `matchCase` both are folded first.
int findFrom(QStringView text, QStringView what, int from, bool matchCase);

// The replacement for `replaced`, found at 0-based `at` of `text`: its first letter made a
// capital when it begins with a to z, differs from `findBox` ignoring case, and replaces a word
// that begins with A to Z.
QString carryCapital(QStringView text, int at, QStringView replaced, const QString& replacement,
                     QStringView findBox);

struct ReplacedText {
    QString text;
    int count = 0;
    int caret = 0;  // right after the last replacement; 0 when nothing was replaced
};

// Every match of `find` replaced by `replacement` (with the capital carried over), the search
// going on after each match so a replacement that holds the find text is not searched again.
ReplacedText replaceEvery(QStringView text, const QString& find, const QString& replacement, bool matchCase);

// The editor's text box as the searches see it; positions 0-based in its text.
class FindTextBox {
public:
    virtual ~FindTextBox() = default;
    virtual QString text() const = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    // Focuses the box, selects and scrolls the selection into view.
    virtual void select(int start, int length) = 0;
    // The selection becomes `replacement`; the caret goes to its start.
    virtual void replaceSelection(const QString& replacement) = 0;
    // The whole text replaced (one undo step); the caret at `caret`.
    virtual void replaceAll(const QString& text, int caret) = 0;
    virtual void focus() = 0;
};

// What a search tells the user: the modal message with the main window's clipboard timer
// paused around it.
class FindMessages {
public:
    virtual ~FindMessages() = default;
    virtual void tell(const QString& text) = 0;
};

inline constexpr QStringView kSearchComplete = u"      Search complete !      ";
inline constexpr QStringView kNoMoreMatches = u"      No more matches !      ";

// The editor's search: FindText from FindStart on, ignoring case. True when it selected a
// match.
bool Finder2(core::AppState& state, FindTextBox& box, FindMessages& messages);

// The Replace dialog's work on the editor, apart from its controls.
class ReplaceWork {
public:
    ReplaceWork(core::AppState& state, FindTextBox& box, FindMessages& messages)
        : state_(state), box_(box), messages_(messages) {}

    // FinderReplace: FindText from FindStart on; true when a match was selected.
    bool FinderReplace(bool matchCase);
    // The selection replaced by `replacement`; then the next match is looked for. False when
    // there was no selection.
    bool replace(const QString& findBox, const QString& replacement, bool matchCase);
    // Every match of `findBox` replaced; false when nothing was to be done (no selection, or
    // the two texts equal).
    bool replaceAll(const QString& findBox, const QString& replacement, bool matchCase);

private:
    core::AppState& state_;
    FindTextBox& box_;
    FindMessages& messages_;
};

}  // namespace ovanta::text_editor
