#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QTextCursor;

namespace ovanta::text_editor {

// The editor's own focus positions (TabPosition).
namespace tab_position {
inline constexpr int Text = 1;
inline constexpr int Name = 2;
inline constexpr int FirstCleanUp = 3;  // "Upper Case"
inline constexpr int LineFeeds = 8;
inline constexpr int WordWrap = 11;
inline constexpr int LastCleanUp = 13;  // "ASCI&I"
inline constexpr int Undo = 14;
inline constexpr int Redo = 15;
inline constexpr int FirstColour = 16;
inline constexpr int LastColour = 30;
inline constexpr int Save = 31;
inline constexpr int Exit = 32;
inline constexpr int Source = 33;
}  // namespace tab_position

// The focus cycle of a Tab that reached the window (Shift+Tab backwards); Undo and Redo are
// passed over while disabled. A value outside 1..33 stays.
int nextTabPosition(int position, bool shift, bool undoEnabled, bool redoEnabled);

// Home, End, PageUp, PageDown and the arrows (Qt key codes) with the focus on positions 3..33;
// the colour buttons are a grid of three rows of five. Other keys leave the position.
int navigateTabPosition(int position, int key);

// The position whose button a letter key moves the focus to (A "Sp&aces", ... X "Exit"); 0
// for a letter without a button.
int letterButtonPosition(QChar letter);

// The menu-bar label that Alt+letter clicks with the text labels (scriptBar 0) or the script
// labels (1); none for other letters.
std::optional<int> altLetterLabel(QChar letter, int scriptBar);

// Tab indentation of a selected block by `width` blanks: at the block's start and after every
// LF inside it, but not after an LF that ends the block.
QString indentBlock(QStringView block, int width);
// Shift+Tab on a block: up to `width` blanks go from the same places.
QString outdentBlock(QStringView block, int width);
// Shift+Tab at a caret: how many of the blanks directly before it go (at most `width`).
int blanksToOutdent(QStringView beforeCaret, int width);

// CtrlDel: Ctrl+Delete (`forward`) or Ctrl+Backspace at `caret`, on the whole text.
struct WordDeletion {
    QString text;
    int caret = 0;
};
WordDeletion CtrlDel(QStringView text, int caret, bool forward);

// The Home rule inside one line: with the caret at the line's start and a non-blank character
// on the line, the caret goes to the first one; none when Home is the text box's own.
std::optional<int> homeTarget(QStringView line, int caretInLine);

// GetThisLine on one line (without its break): the code part, empty for a remark line.
QString GetThisLine(QStringView line, int caretInLine);

// Whether a key other than Backspace, Delete and the moving keys changed the code part of
// the line: the first character from the one before the caret up to an apostrophe or the
// line's end is not a blank. `afterBreak`: the caret stands at a line's start that follows a
// line break, which counts as such a character.
bool keyEditedLine(QStringView line, int caretInLine, bool afterBreak);

// The blanks that Enter's automatic indentation inserts: the leading blanks of the line just
// ended (all of it when it holds only blanks).
int autoIndentBlanks(QStringView previousLine);

// LineHasChanged over the caret's line number (CaretLine).
class LineTracker {
public:
    int CaretLine = 0;
    // True, and the line kept, when the caret's line is another than at the last call.
    bool LineHasChanged(int caretLine);
};

// GetThisLine at a text box's caret.
QString GetThisLine(const QTextCursor& cursor);

// The line tracking of the text box: whether the code part of the caret's line was changed
// since the last script check, and where the caret stood.
struct LineTracking {
    bool LineEdited = false;
    LineTracker lines;      // CaretLine
    QString CaretLineText;  // GetThisLine after the last key-up, mouse-up, scroll or focus
    int EditSelStart = 1;   // the caret as a stored position (CR LF), 1 when it stands at 0

    // The key-up's steps before the check: EditSelStart, and LineEdited by the key (Qt key
    // code) that has just changed the text box.
    void keyUp(const QTextCursor& cursor, int key);
    // EditSelStart of a mouse-up.
    void caretMoved(const QTextCursor& cursor);
    // The check is due: the line was edited and the caret has left it.
    bool checkDue(const QTextCursor& cursor);
    // The last step: CaretLineText of the caret's line.
    void remember(const QTextCursor& cursor) { CaretLineText = GetThisLine(cursor); }
};

// What the editor's keys ask of the program: the commands that live beside the window, the
// clipboard and the script check when the caret leaves an edited line.
class EditClipKeyServices {
public:
    virtual ~EditClipKeyServices() = default;
    virtual void EdMenuFind() = 0;
    virtual void EdMenuFindNext() = 0;
    virtual bool FindNextAvailable() = 0;
    virtual void EdMenuReplace() = 0;
    virtual void EdMenuTabToClipName() = 0;
    virtual void EdMenuTabToColor() = 0;
    virtual void EdMenuMouse() = 0;
    virtual void EdMenuScriptHelper() = 0;
    // The text on the clipboard through the guard; false when the guard gave up.
    virtual bool putTextOnClipboard(const QString& text) = 0;
    // The clipboard's text; none when it holds no text.
    virtual std::optional<QString> clipboardText() = 0;
    // A message box over the editor.
    virtual void showMessage(const QString& text) = 0;
    // The script check when the caret left an edited line; may change the text (stored form).
    // `caret` (a stored position) stays on its character through the check's rewrites. False
    // when the user keeps a reported fault to correct it.
    virtual bool checkLeftLine(QString& text, int& caret) = 0;
};

inline constexpr QStringView kClipboardLocked = u"The clipboard is locked by another program.";

}  // namespace ovanta::text_editor
