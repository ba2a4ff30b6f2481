// The editor's search and replace engine: Find and Find Next, FinderReplace, Replace and
// Replace All with the capital carried over, on a text box double.
#include "text_editor/find_replace.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "support/qt_printers.h"

namespace ovanta::text_editor {
namespace {

// Holds the text and the selection in plain fields that a test sets before a call and reads after
// it. Offsets are 0-based UTF-16 units, as in QString.
class TextBox : public FindTextBox {
public:
    QString content;
    int start = 0;
    int length = 0;

    QString text() const override { return content; }
    int selectionStart() const override { return start; }
    int selectionLength() const override { return length; }
    void select(int s, int l) override {
        start = s;
        length = l;
    }
    // The start stays where it was and the length drops to 0, so the caret ends up in front of the
    // inserted text. The box gives no hint of where the replacement ends.
    void replaceSelection(const QString& replacement) override {
        content.replace(start, length, replacement);
        length = 0;
    }
    // Takes the caret from the caller, which lets a test read the position the engine worked out
    // straight from start.
    void replaceAll(const QString& text, int caret) override {
        content = text;
        start = caret;
        length = 0;
    }
    void focus() override {}
};

class Messages : public FindMessages {
public:
    QStringList told;
    void tell(const QString& text) override { told.append(text); }
};

struct Search : ::testing::Test {
    core::AppState state;
    TextBox box;
    Messages messages;
    // Built from the three members above it, so it has to be declared after them.
    ReplaceWork work{state, box, messages};

    void setText(const QString& text, int selectFrom = 0, int selectLength = 0) {
        box.content = text;
        box.start = selectFrom;
        box.length = selectLength;
    }
};

TEST_F(Search, FindAndFindNextWalkOverlappingMatchesThenStartAgain) {
    setText(QStringLiteral("aaaa"));
    state.FindText = QStringLiteral("aa");
    state.FindStart = 1;
    QList<int> selected;
    // In aaaa the matches for aa overlap and begin at 1, 2 and 3. The fourth call finds nothing
    // and tells the message once, and the fifth starts again at 1. The test adds 1 to the 0-based
    // box start, which leaves 0 free to mean not found.
    for (int i = 0; i < 5; ++i) {
        selected.append(Finder2(state, box, messages) ? box.start + 1 : 0);
    }
    EXPECT_EQ(selected, (QList<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(messages.told, QStringList{kSearchComplete.toString()});
    EXPECT_EQ(kSearchComplete, u"      Search complete !      ");
}

TEST_F(Search, FindIgnoresCaseAndKeepsOffsetsWhateverTheTextHolds) {
    struct Case {
        QString text;
        QString find;
        int at;  // 0-based; -1 not found
    };
    // Full lowercasing turns İ into two UTF-16 units, which would move abc in the first İ row from
    // 4 to 7. The folding must therefore keep the length, and İ does not match a plain i. In the
    // last row the emoji takes two units and the blank one, so the match is at 3, and ς has to
    // equal Σ.
    const Case cases[] = {
        {QStringLiteral("xx abc"), QStringLiteral("ABC"), 3},
        {QStringLiteral("İİİ abc"), QStringLiteral("abc"), 4},
        {QStringLiteral("İstanbul İSTANBUL"), QStringLiteral("istanbul"), -1},
        {QStringLiteral("İstanbul İSTANBUL"), QStringLiteral("STANBUL"), 1},
        {QStringLiteral("😀 ΣΑΣ σας"), QStringLiteral("σας"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.find.toStdString());
        setText(c.text);
        state.FindText = c.find;
        state.FindStart = 1;
        const bool found = Finder2(state, box, messages);
        EXPECT_EQ(found ? box.start : -1, c.at);
        if (found) {
            // The selection takes its length from the sought text, which holds only while a match
            // and its folded form have equally many units.
            EXPECT_EQ(box.length, c.find.size());
        }
    }
    // One unit for İ, two for the emoji as a surrogate pair, and one each for Σ and A make 5.
    EXPECT_EQ(foldCase(u"İ\U0001F600ΣA").size(), 5);
}

TEST_F(Search, ReplaceAllAndReplaceFollowTheTable) {
    struct Case {
        const char* what;
        QString text;
        QString find;
        QString with;
        bool matchCase;
        bool single;  // a Replace of the selected first match, else Replace All
        QString result;
    };
    // A capital is carried over only when case is ignored and the match starts a word: The becomes
    // A, but the match inside xThe becomes a plain a. Replacing The by the is refused for Replace
    // All without match case, yet goes through with match case or as a single Replace.
    const Case cases[] = {
        {"grows", QStringLiteral("cat cat"), QStringLiteral("cat"), QStringLiteral("cats"), false, false,
         QStringLiteral("cats cats")},
        {"capital carried", QStringLiteral("The end of the day"), QStringLiteral("the"), QStringLiteral("a"), false,
         false, QStringLiteral("A end of a day")},
        {"match case", QStringLiteral("The end of the day"), QStringLiteral("the"), QStringLiteral("a"), true, false,
         QStringLiteral("The end of a day")},
        {"equal ignoring case is refused", QStringLiteral("The end of The day"), QStringLiteral("The"),
         QStringLiteral("the"), false, false, QStringLiteral("The end of The day")},
        {"equal ignoring case with match case", QStringLiteral("The end of The day"), QStringLiteral("The"),
         QStringLiteral("the"), true, false, QStringLiteral("the end of the day")},
        {"empty deletes", QStringLiteral("a cat, a cat"), QStringLiteral("cat"), QString(), false, false,
         QStringLiteral("a , a ")},
        {"not at a word start", QStringLiteral("xThe The"), QStringLiteral("the"), QStringLiteral("a"), false, false,
         QStringLiteral("xa A")},
        {"after a deleted start", QStringLiteral("catcatThe"), QStringLiteral("cat"), QString(), false, false,
         QStringLiteral("The")},
        {"İ keeps offsets", QStringLiteral("İİ The İ the"), QStringLiteral("the"), QStringLiteral("a"), false, false,
         QStringLiteral("İİ A İ a")},
        {"single at the start", QStringLiteral("The end"), QStringLiteral("the"), QStringLiteral("a"), false, true,
         QStringLiteral("A end")},
        {"single The by the", QStringLiteral("The end"), QStringLiteral("The"), QStringLiteral("the"), false, true,
         QStringLiteral("the end")},
        {"single empty deletes", QStringLiteral("a cat"), QStringLiteral("cat"), QString(), false, true,
         QStringLiteral("a ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The search counts from 1 and returns 0 for no match, so taking 1 off gives a 0-based
        // offset, or -1 for a miss.
        const int first = findFrom(c.text, c.find, 1, c.matchCase) - 1;
        // The first match is selected in both modes, since Replace All does nothing without a
        // selection. A miss would become an empty selection at 0.
        setText(c.text, std::max(first, 0), first >= 0 ? int(c.find.size()) : 0);
        if (c.single) {
            EXPECT_TRUE(work.replace(c.find, c.with, c.matchCase));
        } else {
            work.replaceAll(c.find, c.with, c.matchCase);
        }
        EXPECT_EQ(box.content, c.result);
    }
}

TEST_F(Search, ReplaceAllNeedsASelectionAndPutsTheCaretAfterTheLastReplacement) {
    setText(QStringLiteral("cat cat"));
    EXPECT_FALSE(work.replaceAll(QStringLiteral("cat"), QStringLiteral("dog"), false));
    EXPECT_EQ(box.content, QStringLiteral("cat cat"));
    // Here the first cat is selected, which is what lets Replace All run on the same kind of text
    // it refused above.
    setText(QStringLiteral("cat cat end"), 0, 3);
    EXPECT_TRUE(work.replaceAll(QStringLiteral("cat"), QStringLiteral("dog"), false));
    // The text is now dog dog end, and the second dog covers offsets 4 to 6, so the caret belongs
    // at 7.
    EXPECT_EQ(box.start, 7);
    EXPECT_EQ(state.FindText, QStringLiteral("cat"));
}

TEST_F(Search, FinderReplaceSelectsOrSaysNoMoreMatches) {
    setText(QStringLiteral("Cat cat"));
    state.FindText = QStringLiteral("cat");
    state.FindStart = 0;
    // With match case on, the Cat at 0 is passed over and the cat at 4 is selected. The next call
    // has nothing left after it.
    EXPECT_TRUE(work.FinderReplace(true));
    EXPECT_EQ(box.start, 4);
    EXPECT_FALSE(work.FinderReplace(true));
    EXPECT_EQ(messages.told, QStringList{kNoMoreMatches.toString()});
    // A miss puts the search back to the first character, which is why the following call, now
    // ignoring case, finds Cat at 0.
    EXPECT_EQ(state.FindStart, 1);
    EXPECT_TRUE(work.FinderReplace(false));
    EXPECT_EQ(box.start, 0);
    // A Replace goes on after what it put in: "a" by "aa" never finds its own "a".
    setText(QStringLiteral("a b a"), 0, 1);
    state.FindText = QStringLiteral("a");
    work.replace(QStringLiteral("a"), QStringLiteral("aa"), false);
    EXPECT_TRUE(work.FinderReplace(false));
    // The text has become aa b a. Offsets 0 and 1 hold the replacement, so the next match is the
    // last letter, at 5.
    EXPECT_EQ(box.start, 5);
}

}  // namespace
}  // namespace ovanta::text_editor
