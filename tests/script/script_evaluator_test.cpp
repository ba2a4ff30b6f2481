/*
 * Runs expressions through the evaluator and checks what comes back: the returned value, the code
 * and message left in the application state, and the copy without outer quotes in ScriptValueText.
 * A fixture fills variables and supplies fakes for clips and counts, so results depend on nothing
 * outside the test. Text values carry surrounding double quotes, and a double quote inside a text
 * travels as the character \x02. Expressions written with commas first pass through a helper that
 * puts in the argument separator. DialogResult and ResultText outlast a call, so the tables that
 * check them reset them before each row.
 */
#include "script/script_evaluator.h"

#include <QString>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "script/script_clip_paste_port.h"
#include "script/script_state.h"
#include "script/script_text.h"

namespace {

using namespace ovanta::script;

// Clips by identifier: Z1 holds text, Z2 a picture, other cells of A..T, V, W, Z are empty.
class FakeClips : public ScriptClipPastePort {
public:
    // Notes the identifier before judging it, so refused requests are recorded too. The letter
    // test looks at the first character alone: X1 is a bad identifier, while Z9 passes and ends as
    // a missing clip.
    ScriptClipAnswer FetchClipText(const QString& identifier) override {
        fetched.append(identifier);
        if (identifier.isEmpty()) return {ovanta::core::dialog_result::kEmptyClipId};
        if (!QStringLiteral("ABCDEFGHIJKLMNOPQRSTVWZ").contains(identifier.front().toUpper()))
            return {ovanta::core::dialog_result::kBadClipId};
        if (identifier.compare(u"Z1", Qt::CaseInsensitive) == 0)
            return {0, QStringLiteral("said \x02hi\x02")};
        // Success with a null text stands for a clip without text; GetText$ must turn it into a
        // failure of its own.
        if (identifier.compare(u"Z2", Qt::CaseInsensitive) == 0) return {0, QString()};
        return {ovanta::core::dialog_result::kMissingClipDescription};
    }
    ScriptClipAnswer CheckClip(const QString&) override { return {}; }
    ScriptClipAnswer PasteClip(const QString&) override { return {}; }
    QStringList fetched;
};

class FakeCounts : public ScriptClipCounts {
public:
    // This is an index, not a count: 4 here makes CountOfClips 5, and the -1 below makes
    // CountOfHistory 0.
    int LastSlotIndex() override { return 4; }
    int HistoryIndex() override { return -1; }
};

// The runner hands expressions over with every comma outside quotes as the argument separator.
QString prepared(QString expression) {
    bool inside = false;
    for (QChar& c : expression) {
        // Each quote flips the state: in Mid$("a,b",3,1) the comma between the quotes stays, and
        // the two outside become separators.
        if (c == u'"') inside = !inside;
        if (c == u',' && !inside) c = QChar(kArgumentSeparator);
    }
    return expression;
}

class ScriptEvaluatorTest : public ::testing::Test {
protected:
    ScriptEvaluatorTest() {
        ResetScriptVariables(state);
        state.CounterValues[1] = -5;
        state.CounterValues[2] = 4;
        state.TextValues[1] = QStringLiteral("\"abc\"");
        state.TextValues[2] = QStringLiteral("\"\"\"");  // a text of one double quote
        // A variable is a name and a value at the same index of two lists, so both lists must grow
        // together. Total*2 then finds 7 and gives 14.
        state.CounterNames.append(QStringLiteral("Total"));
        state.CounterValues.push_back(7);
        state.TextNames.append(QStringLiteral("Name"));
        state.TextValues.append(QStringLiteral("\"Ann\""));
        state.ScriptButton = 2;
        state.ScriptThisPaste = QStringLiteral("this");
        state.ScriptNextPaste = QStringLiteral("next");
        app.ScriptLastCopy = QStringLiteral("Hello");
    }

    ScriptState state;
    ovanta::core::AppState app;
    FakeClips clips;
    FakeCounts counts;
    // Comes after the four members it is built from, because members are set up in declaration
    // order. The constructor body fills the variables later still, so the cases hold only if the
    // evaluator reads the state at each evaluation.
    ScriptEvaluator evaluator{state, app, clips, counts};
};

struct Case {
    const char16_t* expression;  // commas outside quotes stand for the argument separator
    const char16_t* value;
    const char16_t* valueText = nullptr;  // ScriptValueText when it is worth checking
};

TEST_F(ScriptEvaluatorTest, EvaluatesEveryKindOfExpression) {
    // In Mid$("a,b",In$("a,b",",",1),1) the inner call finds the comma at 2, and Mid$ takes one
    // character from there. Lengths past the end of a text are cut short instead of failing.
    const Case cases[] = {
        // Precedence and order.
        {u"2+3*4", u"14"},
        {u"(2+3)*4", u"20"},
        {u"5-3-1", u"1"},
        {u"10-2*3", u"4"},
        {u"((1+1)*(2+1))", u"6"},
        // Division, halves to even.
        {u"7/2", u"4"},
        {u"5/2", u"2"},
        {u"-5/2", u"-2"},
        {u"-7/2", u"-4"},
        // Signs after comparisons, operators and logic words.
        {u"5<-2", u"0"},
        {u"3=-3", u"0"},
        {u"2*-3", u"-6"},
        {u"5--2", u"7"},
        {u"-1or-1", u"-1"},
        // Two bare numbers compare as numbers, anything else as texts.
        {u"10<9", u"0"},
        {u"9<10", u"-1"},
        {u"5=05", u"-1"},
        {u"-3<2", u"-1"},
        {u"\"abc\"=\"abc\"", u"-1"},
        {u"5=\"5\"", u"0"},
        {u"\"b\">\"a\"", u"-1"},
        {u"\"10\"<\"9\"", u"-1"},
        {u"4<>4", u"0"},
        {u"4<=4", u"-1"},
        {u"3>=4", u"0"},
        // Logic.
        {u"1<2and2<3", u"-1"},
        {u"2and1", u"0"},
        {u"-1eqv-1", u"-1"},
        {u"0eqv0", u"-1"},
        {u"-1xor0", u"-1"},
        {u"0or0", u"0"},
        {u"1=2or2=2", u"-1"},
        // Texts joined.
        {u"\"ab\"+\"cd\"", u"\"abcd\"", u"abcd"},
        {u"\"ab\"+5", u"\"ab5\"", u"ab5"},
        {u"5+\"ab\"", u"\"5ab\"", u"5ab"},
        {u"\"a\"+Quote+\"b\"",
         u"\"a\x02"
         u"b\"",
         u"a\x02"
         u"b"},
        {u"007", u"007", u"007"},
        {u"\"(a)\"", u"\"(a)\"", u"(a)"},
        {u"(\"a\")", u"\"a\"", u"a"},
        // Values, in any case, and variables; Counter0 and Text0 are never replaced.
        {u"=LastCopy", u"\"Hello\"", u"Hello"},
        {u"lastcopy", u"\"Hello\""},
        {u"LASTCOPY", u"\"Hello\""},
        {u"Button*10", u"20"},
        {u"ThisPaste+NextPaste", u"\"thisnext\""},
        {u"CountOfClips", u"5"},
        {u"CountOfHistory", u"0"},
        {u"LineBreak", u"\"\r\n\"", u"\r\n"},
        {u"Counter0", u"Counter0"},
        {u"Text0", u"Text0"},
        {u"0<Counter1", u"0"},
        {u"Counter1+Counter2", u"-1"},
        {u"Total*2", u"14"},
        {u"Text1+Name", u"\"abcAnn\""},
        {u"Text2", u"\x02", u"\x02"},
        // The longest name at each place, and inserted text is never searched again.
        {u"Text1+\"Text1\"", u"\"abcText1\""},
        // Functions.
        {u"Left$(\"Hello\",2)", u"\"He\"", u"He"},
        {u"Right$(\"Hello\",3)", u"\"llo\""},
        {u"Left$(\"Hi\",9)", u"\"Hi\""},
        {u"Mid$(\"abcdef\",3,2)", u"\"cd\""},
        {u"Mid$(\"abc\",2,9)", u"\"bc\""},
        {u"Mid$(\"abc\",7,1)", u"\"\""},
        {u"In$(\"Send more brandy\",\"d\",1)", u"4"},
        {u"In$(\"Send more brandy\",\"d\",5)", u"15"},
        {u"In$(\"Send more brandy\",\"x\",1)", u"0"},
        {u"Chr$(65)", u"\"A\""},
        {u"Chr$(128)", u"\"€\""},
        {u"Chr$(34)", u"\"\x02\"", u"\x02"},
        {u"Asc$(\"A\")", u"65"},
        {u"Asc$(Chr$(34))", u"34"},
        {u"Len$(\"\")", u"0"},
        {u"Cr$()", u"\"\r\n\""},
        {u"UCase$(\"straße\")", u"\"STRAßE\""},
        {u"LCase$(\"ABC\")", u"\"abc\""},
        {u"PCase$(\"mary o'neil\")", u"\"Mary O'Neil\""},
        {u"RTrim$(\"  a  \")+LTrim$(\"  b  \")", u"\"  ab  \""},
        {u"Encode$(\"Law & Order\",1)", u"\"Law+%26+Order\""},
        {u"Encode$(\"Law & Order\",2)", u"\"Law%20%26%20Order\""},
        {u"Encode$(\"é\",2)", u"\"%C3%A9\""},
        {u"Decode$(\"Law+%26+Order\",1)", u"\"Law & Order\""},
        {u"Decode$(\"%22q%22\",2)", u"\"\x02q\x02\""},
        {u"GetText$(\"Z1\")", u"\"said \x02hi\x02\""},
        // Nested calls, innermost first.
        {u"Left$(UCase$(Text1),1)", u"\"A\""},
        {u"Len$(Left$(\"abc\",2))", u"2"},
        {u"Len$(LastCopy+Text1)", u"8"},
        {u"Len$(\"\"+\"\")+Len$(5+\"ab\"+7)", u"4"},
        {u"In$(LastCopy,\"l\",1)+1", u"4"},
        {u"Mid$(\"a,b\",In$(\"a,b\",\",\",1),1)", u"\",\""},
        {u"Len$(\"(\")", u"1"},
    };
    for (const Case& c : cases) {
        const QString expression = prepared(QString::fromUtf16(c.expression));
        app.DialogResult = 0;
        app.ResultText.clear();
        EXPECT_EQ(evaluator.EvaluateExpression(expression), QString::fromUtf16(c.value))
            << expression.toStdString();
        EXPECT_EQ(app.DialogResult, 0) << expression.toStdString();
        // Without an expected text this check is skipped; with one, ScriptValueText must match the
        // value less any outer quotes.
        if (c.valueText)
            EXPECT_EQ(state.ScriptValueText, QString::fromUtf16(c.valueText)) << expression.toStdString();
    }
}

// An unknown call is kept as text while the rest is worked out. If it is an argument, the
// enclosing Left$ stays too, with its separator in place, so the expected text also goes through
// prepared().
TEST_F(ScriptEvaluatorTest, UnknownFunctionNamesStayAsWritten) {
    EXPECT_EQ(evaluator.EvaluateText(prepared(QStringLiteral("Foo$(1)+Left$(\"ab\",1)"))),
              QStringLiteral("Foo$(1)+\"a\""));
    EXPECT_EQ(evaluator.EvaluateText(prepared(QStringLiteral("Left$(Foo$(1),1)"))),
              prepared(QStringLiteral("Left$(Foo$(1),1)")));
}

// A failure still returns something: an empty text from GetText$, "1" in the other rows. The
// message may be empty, as some failures show in DialogResult alone.
struct FailureCase {
    const char16_t* expression;
    const char16_t* message;  // ResultText afterwards; it is empty before
    const char16_t* value;
};

// In Mid$("abc",0,-1) both numbers are out of range and the message names the length, so the
// length is checked before the start. 2147483647+1 fails because the sum does not fit a signed
// 32-bit number.
TEST_F(ScriptEvaluatorTest, FailuresGiveTheirMessageAndErrorValue) {
    const FailureCase cases[] = {
        {u"GetText$(X1)", u"Bad clip identifier !", u""},
        {u"GetText$(\"Z9\")", u"No clip at \"Z9\" !", u""},
        {u"GetText$(\"Z2\")", u"\"Z2\" is not text", u""},
        {u"GetText$(\"\")", u"\"\" is not text", u""},
        {u"Chr$(256)", u"Chr$() function not in range 0 to 255 !", u"1"},
        {u"Chr$(\"A\")", u"Chr$() function not in range 0 to 255 !", u"1"},
        {u"Left$(\"Hello\",-1)", u"Length less than 0 in Left$() function!", u"1"},
        {u"Right$(\"Hello\",-1)", u"Length less than 0 in Right$() function!", u"1"},
        {u"Mid$(\"abc\",0,1)", u"Start point less than 1 in Mid$() function!", u"1"},
        {u"Mid$(\"abc\",1,-1)", u"Length less than 0 in Mid$() function!", u"1"},
        {u"Mid$(\"abc\",0,-1)", u"Length less than 0 in Mid$() function!", u"1"},
        {u"Encode$(\"a\",3)", u"2nd parameter Encode$() must be < 3", u"1"},
        {u"Decode$(\"a\",3)", u"2nd parameter Decode$() must be < 3", u"1"},
        {u"Encode$(\"a\",0)", u"", u"1"},
        {u"Decode$(\"%zz\",2)", u"", u"1"},
        {u"In$(\"abc\",\"b\",0)", u"", u"1"},
        {u"Asc$(\"\")", u"", u"1"},
        {u"Left$(\"abc\")", u"", u"1"},
        {u"Len$(\"abc\"", u"", u"1"},
        {u"5/0", u"Can't divide by zero!", u"1"},
        {u"2147483647+1", u"", u"1"},
        {u"99999999999*1", u"", u"1"},
        {u"\"a\"and1", u"", u"1"},
        // Steps that would never end fail instead: no progress, an unbalanced "(".
        {u"x-2", u"", u"1"},
        {u"(1+2", u"", u"1"},
    };
    for (const FailureCase& c : cases) {
        const QString expression = prepared(QString::fromUtf16(c.expression));
        app.DialogResult = 0;
        app.ResultText.clear();
        EXPECT_EQ(evaluator.EvaluateExpression(expression), QString::fromUtf16(c.value))
            << expression.toStdString();
        EXPECT_EQ(app.DialogResult, kEvaluationFailed) << expression.toStdString();
        EXPECT_EQ(app.ResultText, QString::fromUtf16(c.message)) << expression.toStdString();
    }
}

TEST_F(ScriptEvaluatorTest, AFailedArgumentGoesOnWithItsSubstitute) {
    // A count that fails becomes "1"; a text argument that fails keeps the last value that succeeded.
    EXPECT_EQ(evaluator.EvaluateExpression(prepared(QStringLiteral("Left$(\"abc\",5/0)"))),
              QStringLiteral("\"a\""));
    // Getting a usable value does not wipe out the failure: DialogResult still tells the caller
    // that a part went wrong.
    EXPECT_EQ(app.DialogResult, kEvaluationFailed);
    // Left$ clears its message once it has succeeded.
    EXPECT_EQ(app.ResultText, QString());
    // ... also when that value was itself joined from texts.
    app.DialogResult = 0;
    // The joined "abcd" is the last value that succeeded, so it also stands in for the failed
    // second argument, and In$ finds it in itself at position 1.
    EXPECT_EQ(evaluator.EvaluateExpression(prepared(QStringLiteral("In$(\"ab\"+\"cd\",1/0,1)"))),
              QStringLiteral("1"));
    EXPECT_EQ(app.DialogResult, kEvaluationFailed);
    app.DialogResult = 0;
    // Nothing has succeeded within this expression, so the substitute is an empty text of length
    // 0. Unlike Left$ above, Len$ leaves the division's message standing.
    EXPECT_EQ(evaluator.EvaluateExpression(prepared(QStringLiteral("Len$(1/0)"))), QStringLiteral("0"));
    EXPECT_EQ(app.DialogResult, kEvaluationFailed);
    EXPECT_EQ(app.ResultText, QStringLiteral("Can't divide by zero!"));
}

// The error value "1" is returned but must not be stored: ScriptValueText keeps the text of the
// first call.
TEST_F(ScriptEvaluatorTest, ANumericFailureLeavesTheLastValueText) {
    evaluator.EvaluateNumeric(QStringLiteral("\"before\""));
    evaluator.EvaluateNumeric(QStringLiteral("1/0"));
    EXPECT_EQ(state.ScriptValueText, QStringLiteral("before"));
}

TEST_F(ScriptEvaluatorTest, GetTextAsksForTheWrittenIdentifierWithoutItsQuotes) {
    evaluator.EvaluateExpression(prepared(QStringLiteral("GetText$(\"z1\")+GetText$(Z1)")));
    // One request for each call, from left to right, in the case as written; matching z1 to Z1 is
    // left to the port.
    EXPECT_EQ(clips.fetched, QStringList({QStringLiteral("z1"), QStringLiteral("Z1")}));
    EXPECT_EQ(app.DialogResult, 0);
    EXPECT_EQ(state.ScriptValueText, QStringLiteral("said \x02hi\x02said \x02hi\x02"));
}

// An empty name is a prefix of every text, so a name search that did not skip it would match
// everywhere in 1+1 and put a variable's value there.
TEST_F(ScriptEvaluatorTest, AnEmptyVariableNameNeverMatches) {
    state.TextNames.append(QString());
    state.TextValues.append(QStringLiteral("\"x\""));
    state.CounterNames.append(QString());
    state.CounterValues.push_back(3);
    EXPECT_EQ(evaluator.EvaluateExpression(QStringLiteral("1+1")), QStringLiteral("2"));
}

}  // namespace

// These expressions keep blanks that script preparation would remove, and the results show them.
// In the Left$ row the 67 given to Chr$ is the last value, so its first character, 6, comes back.
TEST_F(ScriptEvaluatorTest, AFailedTextArgumentKeepsTheLastValueWhenTheCallReplacesIt) {
    // The failed first argument stands for the value the earlier call left ("67" for Left$), and
    // the later arguments replace that value before the function reads the first one.
    const Case cases[] = {
        {u"Chr$(65) + Encode$(Or, 1)", u"1"},
        {u"Chr$(65) + Decode$(Or, 1)", u"1"},
        {u"Chr$(66) + Encode$(Or, 2)", u"1"},
        {u"Chr$(67) + Left$(Or, 1)", u"\"C\" 0 \"6\""},
        {u"Chr$(68) + In$(Or, \"x\", 1)", u"\"D\" 0 0"},
    };
    for (const Case& c : cases) {
        const QString expression = QString::fromUtf16(c.expression);
        EXPECT_EQ(evaluator.EvaluateExpression(prepared(expression)), QString::fromUtf16(c.value))
            << expression.toStdString();
    }
}

TEST_F(ScriptEvaluatorTest, ATextPastTheBoundFailsAndStopsTheScript) {
    // A variable doubled in a loop reaches the bound in a few rounds instead of taking all memory.
    state.TextValues[1] = QLatin1Char('"') + QString(ScriptEvaluator::kMaxTextChars / 2, u'x') + QLatin1Char('"');
    for (const char16_t* expression : {u"Text1 + Text1 + \"y\"", u"Text1 + UCase$(Text1) + \"y\""}) {
        state.ScriptStop = false;
        app.DialogResult = 0;
        EXPECT_EQ(evaluator.EvaluateText(prepared(QString::fromUtf16(expression))), QStringLiteral("1"));
        EXPECT_EQ(app.DialogResult, kEvaluationFailed);
        EXPECT_EQ(app.ResultText, QString());
        EXPECT_TRUE(state.ScriptStop);
    }
    // Half the bound plus one character is within it, so the same kind of join must succeed and
    // leave the script running.
    state.ScriptStop = false;
    EXPECT_NE(evaluator.EvaluateText(QStringLiteral("Text1 + \"y\"")), QStringLiteral("1"));
    EXPECT_FALSE(state.ScriptStop);
}
