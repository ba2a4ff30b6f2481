// The rules of the editor's keys: the focus cycle, the colour grid, Tab indentation, word
// deletion, the Home rule and the line tracking.
#include "text_editor/editor_keys.h"

#include <gtest/gtest.h>

namespace ovanta::text_editor {
namespace {

TEST(EditorKeys, TheFocusCycleSkipsUndoAndRedoWhileDisabled) {
    struct Case {
        int from;
        bool shift, undo, redo;
        int to;
    } cases[] = {
        {1, false, false, false, 33},  {33, false, false, false, 2}, {2, false, false, false, 31},
        {31, false, false, false, 32}, {32, false, false, false, 3}, {12, false, false, false, 13},
        {13, false, false, false, 16}, {13, false, true, false, 14}, {13, false, false, true, 15},
        {14, false, true, false, 16},  {14, false, true, true, 15},  {15, false, true, true, 16},
        {22, false, false, false, 1},  {1, true, false, false, 30},  {2, true, false, false, 33},
        {3, true, false, false, 32},   {9, true, false, false, 8},   {14, true, true, true, 13},
        {15, true, false, true, 13},   {15, true, true, true, 14},   {20, true, true, true, 15},
        {20, true, true, false, 14},   {20, true, false, false, 13}, {31, true, false, false, 2},
        {32, true, false, false, 31},  {33, true, false, false, 1},  {0, false, true, true, 0},
        {34, true, true, true, 34},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextTabPosition(c.from, c.shift, c.undo, c.redo), c.to)
            << c.from << (c.shift ? " shift" : "") << " undo " << c.undo << " redo " << c.redo;
    }
}

TEST(EditorKeys, TheNavigationKeysMoveOverTheColourGrid) {
    struct Case {
        int from, key, to;
    } cases[] = {
        {7, Qt::Key_PageDown, 16},  {18, Qt::Key_PageDown, 28}, {23, Qt::Key_PageDown, 28},
        {28, Qt::Key_PageDown, 16}, {27, Qt::Key_PageUp, 17},   {22, Qt::Key_PageUp, 17},
        {17, Qt::Key_PageUp, 5},    {9, Qt::Key_PageUp, 5},     {5, Qt::Key_Home, 1},
        {33, Qt::Key_End, 30},      {17, Qt::Key_Down, 22},     {27, Qt::Key_Down, 27},
        {22, Qt::Key_Up, 17},       {17, Qt::Key_Up, 17},       {19, Qt::Key_Right, 20},
        {20, Qt::Key_Right, 20},    {26, Qt::Key_Left, 26},     {27, Qt::Key_Left, 26},
        {8, Qt::Key_Right, 8},      {31, Qt::Key_Down, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navigateTabPosition(c.from, c.key), c.to) << c.from << " key " << c.key;
}

TEST(EditorKeys, LettersAndAltLettersFindTheirTargets) {
    const std::pair<char, int> buttons[] = {{'a', 5},  {'B', 7}, {'C', 32}, {'D', 14}, {'F', 8}, {'R', 15},
                                            {'S', 31}, {'U', 3}, {'W', 11}, {'X', 32}, {'G', 0}, {'Z', 0}};
    for (const auto& [letter, position] : buttons)
        EXPECT_EQ(letterButtonPosition(QChar(letter)), position) << letter;
    struct Case {
        char letter;
        int scriptBar;
        std::optional<int> label;
    } labels[] = {{'F', 0, 0},
                  {'E', 1, 1},
                  {'T', 0, 2},
                  {'O', 0, 6},
                  {'O', 1, 3},
                  {'S', 0, 7},
                  {'S', 1, 4},
                  {'C', 1, 5},
                  {'C', 0, std::nullopt},
                  {'Y', 0, 8},
                  {'Y', 1, std::nullopt},
                  {'Q', 0, std::nullopt}};
    for (const Case& c : labels) EXPECT_EQ(altLetterLabel(QChar(c.letter), c.scriptBar), c.label) << c.letter;
}

TEST(EditorKeys, TabIndentsABlockButNotTheLineAfterIt) {
    struct Case {
        const char* block;
        int width;
        bool outdent;
        const char* result;
    } cases[] = {
        {"a\nb\nc\n", 3, false, "   a\n   b\n   c\n"},
        {"a\r\nb\r\n", 2, false, "  a\r\n  b\r\n"},  // a block ending in CR LF
        {"x\n\ny", 1, false, " x\n \n y"},
        {"   a\n b\n    c\n", 3, true, "a\nb\n c\n"},  // fewer blanks than the width
        {"  a\r\n  b\r\n", 4, true, "a\r\nb\r\n"},
        {"a\n", 0, false, "a\n"},
    };
    for (const Case& c : cases) {
        const QString block = QString::fromLatin1(c.block);
        EXPECT_EQ(c.outdent ? outdentBlock(block, c.width) : indentBlock(block, c.width),
                  QString::fromLatin1(c.result))
            << c.block;
    }
    EXPECT_EQ(blanksToOutdent(u"ab   ", 3), 3);
    EXPECT_EQ(blanksToOutdent(u"ab   ", 2), 2);
    EXPECT_EQ(blanksToOutdent(u"ab ", 3), 1);
    EXPECT_EQ(blanksToOutdent(u"", 3), 0);
}

TEST(EditorKeys, CtrlDelDeletesAWordEitherWay) {
    struct Case {
        const char* text;
        int caret;
        bool forward;
        const char* result;
        int caretAfter;
    } cases[] = {
        {"one two three", 4, true, "one three", 4},
        {"one two three", 7, false, "one three", 3},
        {"one two", 3, true, "one ", 3},    // a blank is added to the head; no blank after
        {"one two", 4, true, "one ", 4},    // the last word goes whole
        {"one", 3, false, "", 0},           // no blank before: the head empties
        {"one   two", 3, false, "two", 0},  // an empty head takes the tail's blanks off
        {"ab cd", 5, false, "ab", 2},
        {"", 0, true, "", 0},
    };
    for (const Case& c : cases) {
        const WordDeletion d = CtrlDel(QString::fromLatin1(c.text), c.caret, c.forward);
        EXPECT_EQ(d.text, QString::fromLatin1(c.result)) << c.text << " at " << c.caret;
        EXPECT_EQ(d.caret, c.caretAfter) << c.text << " at " << c.caret;
    }
}

TEST(EditorKeys, HomeGoesToTheFirstNonBlankOnlyFromTheLineStart) {
    EXPECT_EQ(homeTarget(u"   abc", 0), 3);
    EXPECT_EQ(homeTarget(u"   abc", 3), std::nullopt);  // the second Home is the box's own
    EXPECT_EQ(homeTarget(u"abc", 0), 0);
    EXPECT_EQ(homeTarget(u"    ", 0), std::nullopt);
    EXPECT_EQ(homeTarget(u"", 0), std::nullopt);
}

TEST(EditorKeys, GetThisLineAndTheEditedLineTest) {
    struct Case {
        const char* line;
        int caret;
        const char* code;
    } lines[] = {
        {"  Paste \"a\"   ' note", 5, "Paste \"a\""},
        {"   ' a remark", 8, ""},
        {"", 0, ""},
        {"     ", 2, ""},
        {"x = 1", 0, "x = 1"},
        {"a 'b' c 'd", 7, "a 'b' c"},  // the apostrophe is looked for from the caret
    };
    for (const Case& c : lines)
        EXPECT_EQ(GetThisLine(QString::fromLatin1(c.line), c.caret), QString::fromLatin1(c.code)) << c.line;

    // A blank or an apostrophe typed before a remark leaves the code alone; a letter does not.
    EXPECT_FALSE(keyEditedLine(u"Paste  ' note", 6, false));
    EXPECT_FALSE(keyEditedLine(u"Paste '' note", 7, false));
    EXPECT_TRUE(keyEditedLine(u"Paste x", 7, false));
    EXPECT_TRUE(keyEditedLine(u"", 0, true));  // Enter split the line
    EXPECT_FALSE(keyEditedLine(u"", 0, false));

    LineTracker t;
    EXPECT_FALSE(t.LineHasChanged(0));
    EXPECT_TRUE(t.LineHasChanged(3));
    EXPECT_EQ(t.CaretLine, 3);
    EXPECT_FALSE(t.LineHasChanged(3));

    EXPECT_EQ(autoIndentBlanks(u"    indented"), 4);
    EXPECT_EQ(autoIndentBlanks(u"  "), 2);
    EXPECT_EQ(autoIndentBlanks(u"x  "), 0);
}

}  // namespace
}  // namespace ovanta::text_editor
