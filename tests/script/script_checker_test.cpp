#include "script/script_checker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include "script/script_check_zones.h"
#include "script/script_preparation.h"
#include "support/qt_printers.h"

namespace ovanta::script {
namespace {

// The editor and the desktop as the checker sees them: every report is recorded and answered.
class RecordingCheckHost : public ScriptCheckHost {
public:
    bool ShowCheckReport(const ScriptCheckReport& report) override {
        reports.push_back(report);
        return backToScript;
    }
    void PauseMs(int ms) override { pausedMs += ms; }
    QString EnvironmentValue(const QString& name) override { return name == u"HOME" ? QStringLiteral("/home/u") : QString(); }
    bool PathExists(const QString& path) override { return existing.contains(path); }

    std::vector<ScriptCheckReport> reports;
    bool backToScript = true;
    int pausedMs = 0;
    QSet<QString> existing{QStringLiteral("/tmp"), QStringLiteral("/bin/sh")};
};

QString unescape(QString text) {
    text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    return text;
}

struct DataRow {
    int line = 0;
    QStringList fields;
};

std::vector<DataRow> readRows(const char* name, int fields) {
    QFile file(QStringLiteral(OVANTA_SCRIPT_TEST_DATA "/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    std::vector<DataRow> rows;
    int number = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList parts = line.split(u'\t');
        EXPECT_EQ(parts.size(), fields) << name << ':' << number;
        if (parts.size() == fields) rows.push_back({number, parts});
    }
    return rows;
}

const QString kHeader = QStringLiteral("[[Script]]\r\n");

class ScriptCheckerTest : public ::testing::Test {
protected:
    CheckOutcome check(CheckBuffer& buffer, bool editorChecking = false) {
        return checker.CheckScript(buffer, editorChecking);
    }
    RecordingCheckHost host;
    ScriptChecker checker{host};
};

// ---- Keyword casing ----

TEST(ScriptCasing, TheCasingTable) {
    const QStringList counters{QStringLiteral("Counter0"), QStringLiteral("Counter1"), QStringLiteral("Total")};
    const QStringList texts{QStringLiteral("Text0"), QStringLiteral("Text1"), QStringLiteral("Text2"),
                            QStringLiteral("Text3"), QStringLiteral("Name")};
    for (const DataRow& row : readRows("script_casing.txt", 3)) {
        SCOPED_TRACE(row.line);
        const QString input = unescape(row.fields[1]);
        CheckBuffer buffer{input, 0};
        if (row.fields[0] == u"command") CaseCommandWords(buffer);
        else if (row.fields[0] == u"function") CompleteFunctionNames(buffer);
        else buffer.text = CaseScriptWords(input, counters, texts);
        EXPECT_EQ(buffer.text, unescape(row.fields[2]));
    }
}

TEST(ScriptCasing, InsertionsMoveTheCaret) {
    struct Case {
        const char* text;
        int caret;
        int expected;
        bool functions;
    } cases[] = {
        {"gotolabel1", 8, 9, false},   // after the inserted blank
        {"gotolabel1", 2, 2, false},   // before it
        {"x\r\nwait", 7, 8, false},    // at the end of the text
        {"len(x) + left(y)", 0, 2, true},  // the count, wherever the dollars went
    };
    for (const Case& c : cases) {
        CheckBuffer buffer{QString::fromLatin1(c.text), c.caret};
        if (c.functions) CompleteFunctionNames(buffer);
        else CaseCommandWords(buffer);
        EXPECT_EQ(buffer.caret, c.expected) << c.text;
    }
}

// ---- Line and argument checks ----

TEST_F(ScriptCheckerTest, TheLineChecks) {
    for (const DataRow& row : readRows("script_line_checks.txt", 2)) {
        const QString body = unescape(row.fields[0]);
        QString expected = row.fields[1];
        SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.fields[0].toStdString());
        const bool lineMode = expected.startsWith(u'~');
        if (lineMode) expected = expected.mid(1).trimmed();
        host.reports.clear();
        CheckBuffer buffer{kHeader + body, 0};
        check(buffer, lineMode);
        if (expected.startsWith(QStringLiteral("! ")) || (lineMode && expected != u"ok")) {
            const QString message = unescape(expected.mid(2));
            ASSERT_EQ(host.reports.size(), 1u);
            EXPECT_EQ(host.reports[0].Message, lineMode ? unescape(expected) : message);
            EXPECT_EQ(host.reports[0].EditorChecking, lineMode);
            continue;
        }
        EXPECT_TRUE(host.reports.empty()) << (host.reports.empty() ? "" : host.reports[0].Message.toStdString());
        const QString result = expected == u"ok" ? body : unescape(expected.mid(2));
        EXPECT_EQ(buffer.text, kHeader + result);
    }
}

TEST(ScriptArgumentChecks, TheArgumentTable) {
    ScriptCheckState names;
    for (int d = 0; d <= 9; ++d) {
        names.CounterNames << QStringLiteral("Counter%1").arg(d);
        names.TextNames << QStringLiteral("Text%1").arg(d);
    }
    names.CounterNames << QStringLiteral("Total");
    names.TextNames << QStringLiteral("Name");
    names.WindowNames = {QStringLiteral("\"Original\""), QStringLiteral("\"Tolvane\""), QStringLiteral("\"Notepad\"")};
    for (const DataRow& row : readRows("script_argument_checks.txt", 3)) {
        SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.fields[1].toStdString());
        const QString& expected = row.fields[2];
        if (row.fields[0] == u"SPACE") {
            EXPECT_EQ(SpaceArguments(row.fields[1]), expected.mid(2));
            continue;
        }
        const ArgumentCheck result = CheckArguments(row.fields[1], row.fields[0], names);
        if (expected.startsWith(u'!')) {
            EXPECT_FALSE(result.Ok);
            EXPECT_EQ(result.Message, unescape(expected.mid(2)));
            EXPECT_EQ(result.Text, row.fields[1]);  // a fault leaves the argument as it was
        } else {
            EXPECT_TRUE(result.Ok) << result.Message.toStdString();
            EXPECT_EQ(SpaceArguments(result.Text), expected.mid(2));
        }
    }
}

TEST(ScriptArgumentChecks, SqueezeKeepsQuotesAndRemarks) {
    QString text = QStringLiteral("  a  b \"x  y\"  ' c  d\r\nk   l");
    SqueezeArgumentBlanks(text);
    EXPECT_EQ(text, QStringLiteral("  a b\"x  y\"  ' c  d\r\nk l"));
}

TEST(ScriptNames, TheNameRules) {
    const QStringList counters{QStringLiteral("Counter0"), QStringLiteral("Counter1"), QStringLiteral("Total")};
    const QStringList texts{QStringLiteral("Text0"), QStringLiteral("Text1")};
    struct Case {
        const char* name;
        NameVerdict verdict;
    } cases[] = {
        {"Name", NameVerdict::Good},     {"NameTwo", NameVerdict::Good}, {"Sum", NameVerdict::Good},
        {"total", NameVerdict::Duplicate}, {"TEXT1", NameVerdict::Duplicate}, {"a,b", NameVerdict::Bad},
        {"x$(", NameVerdict::Bad},       {"2nd", NameVerdict::Bad},      {"_x", NameVerdict::Bad},
        {"Loop", NameVerdict::Bad},      {"ExitScript", NameVerdict::Bad}, {"UserInput2", NameVerdict::Bad},
        {"Len", NameVerdict::Bad},       {"e", NameVerdict::Bad},        {"Copy", NameVerdict::Bad},
        {"ext3", NameVerdict::Bad},      {"ounter", NameVerdict::Bad},   {"xo", NameVerdict::Bad},
        {"Color", NameVerdict::And},     {"Brand", NameVerdict::And},    {"", NameVerdict::Bad},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyVariableName(QString::fromLatin1(c.name), counters, texts), c.verdict) << c.name;
}

// ---- The whole pass ----

TEST_F(ScriptCheckerTest, OnlyScriptsAreCheckedAndTheirLeadingBlanksGo) {
    CheckBuffer plain{QStringLiteral("  hello\r\nwait"), 3};
    check(plain);
    EXPECT_EQ(plain.text, QStringLiteral("  hello\r\nwait"));
    EXPECT_EQ(plain.caret, 3);
    CheckBuffer script{QStringLiteral("   [[script]]\r\nGetClip"), 16};
    check(script);
    EXPECT_EQ(script.text, QStringLiteral("[[Script]]\r\nGetClip"));
    EXPECT_EQ(script.caret, 13);  // on the same character
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(ScriptCheckerTest, AFaultSelectsItsLineAsWrittenWithTheRewritesBefore) {
    const QString text = kHeader + QStringLiteral("text1=5\r\n   Wait x\r\nGetClip");
    for (const bool back : {true, false}) {
        host.reports.clear();
        host.backToScript = back;
        CheckBuffer buffer{text, 0};
        const CheckOutcome outcome = check(buffer);
        ASSERT_EQ(host.reports.size(), 1u);
        const ScriptCheckReport& report = host.reports[0];
        EXPECT_EQ(report.Text, kHeader + QStringLiteral("text1 = 5\r\n   Wait x\r\nGetClip"));
        EXPECT_EQ(report.Text.mid(report.LineStart, report.LineEnd - report.LineStart), QStringLiteral("   Wait x"));
        EXPECT_TRUE(outcome.Reported);
        EXPECT_EQ(outcome.BackToScript, back);
        EXPECT_EQ(outcome.SelectionEnd, report.LineEnd);
        EXPECT_EQ(buffer.text, report.Text);
    }
}

TEST_F(ScriptCheckerTest, UserInputIsJoinedAndItsCaptionSpaced) {
    const QString body = QStringLiteral("Text1 = user input\"Name\"\r\nMessage1 \"Type your user input\"");
    CheckBuffer buffer{kHeader + body, int(kHeader.size() + body.size())};
    const int caret = buffer.caret;
    check(buffer);
    EXPECT_EQ(buffer.text,
              kHeader + QStringLiteral("Text1 = UserInput \"Name\"\r\nMessage1 \"Type your user input\""));
    EXPECT_EQ(buffer.caret, caret);  // one character fewer, one blank more
}

TEST_F(ScriptCheckerTest, QuotingAnArgumentPausesBeforeTheNextCycle) {
    CheckBuffer buffer{kHeader + QStringLiteral("Message1 hi"), 0};
    check(buffer);
    EXPECT_EQ(buffer.text, kHeader + QStringLiteral("Message1 \"hi\""));
    EXPECT_EQ(host.pausedMs, 200);
}

// ---- Properties over a corpus ----

QStringList sampleScripts() {
    QStringList scripts{
        QStringLiteral("[[Script]]\r\nNumVar Total\r\nTextVar Name\r\ntop:\r\nGetClip\r\nTotal = Total + 1\r\n"
                       "If Total < 10\r\nGoTo Top\r\nEndIf\r\nName = \"n\" + \"m\"\r\nIf Name = \"nm\"\r\n"
                       "Paste Name\r\nElse\r\nExitScript\r\nEndIf"),
        QStringLiteral("[[SCRIPT]]\r\nText1 = UserInput \"Your name\"\r\nMessage1 \"Hello \" ' greet\r\n"
                       "Loop 3\r\nType Ctrl + v\r\nWait 0.5\r\nEndLoop\r\nType \"a, b\" ' the 'second'"),
        QStringLiteral("[[script]]\r\nCounter1=CountOfClips\r\nIf Counter1=>2 Then\r\nCounter2 = Counter1\\2\r\n"
                       "Counter3 = 2(Counter2+1)\r\nEndIf\r\nPaste \"user input, loop (x)\"\r\n"
                       "Text1 = Left$(Text2,3) + Mid$(LastCopy,1,2)\r\nLoop\r\nMenu1 \"A;B\"\r\nEndLoop"),
        QStringLiteral("[[Script]]\r\nNameWindow \"Pad\"\r\nActivate \"Pad\"\r\nPaste \"one\r\nloop two\"\r\n"
                       "LatestFirst p\r\nPasteClip a3\r\nClose \"Pad\"\r\nType Shift + Ctrl + p\r\nEndMinimized"),
    };
    // Generated: the lines of a clean script with their letters and blanks shuffled outside quotes.
    const QStringList lines{QStringLiteral("GetClip"),          QStringLiteral("Counter1 = Counter1 + 1"),
                            QStringLiteral("Text1 = \"a and b\""), QStringLiteral("Wait 1"),
                            QStringLiteral("Paste Text1"),      QStringLiteral("Type Alt + e"),
                            QStringLiteral("If Counter1 = 2"),  QStringLiteral("EndIf"),
                            QStringLiteral("Message2 \"x' y\""), QStringLiteral("ClearClips ' empty \"it\""),
                            QStringLiteral("Text2 = UCase$(Text1) + Quote"), QStringLiteral("Loop 2"),
                            QStringLiteral("EndLoop")};
    QRandomGenerator random(43);
    for (int n = 0; n < 40; ++n) {
        QString script = QStringLiteral("[[Script]]");
        int ifs = 0;
        int loops = 0;
        for (int k = 0; k < 12; ++k) {
            QString line = lines[random.bounded(int(lines.size()))];
            if (line == u"EndIf" && ifs == 0) continue;
            if (line == u"EndLoop" && loops == 0) continue;
            ifs += line.startsWith(u"If ") - (line == u"EndIf");
            loops += line.startsWith(u"Loop") - (line == u"EndLoop");
            const std::vector<Zone> zones = scriptZones(line);
            QString mixed;
            for (qsizetype i = 0; i < line.size(); ++i) {
                QChar c = line[i];
                const bool code = zones[std::size_t(i)] == Zone::Code;
                if (code && random.bounded(3) == 0) c = random.bounded(2) ? c.toUpper() : c.toLower();
                if (code && c == u' ' && i > line.indexOf(u' ') && random.bounded(3) == 0) continue;
                mixed += c;
            }
            script += QStringLiteral("\r\n") + QString(random.bounded(2) ? QStringLiteral(" ") : QString()) + mixed;
        }
        for (; ifs > 0; --ifs) script += QStringLiteral("\r\nEndIf");
        for (; loops > 0; --loops) script += QStringLiteral("\r\nEndLoop");
        scripts << script;
    }
    return scripts;
}

// The texts between double quotes and the remarks, in order.
QStringList quotedAndRemarks(const QString& text) {
    QStringList pieces;
    const std::vector<Zone> zones = scriptZones(text);
    QString current;
    Zone last = Zone::Code;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const Zone zone = i < text.size() ? zones[std::size_t(i)] : Zone::Code;
        if (zone != last && !current.isEmpty()) {
            pieces << current;
            current.clear();
        }
        if (zone != Zone::Code) current += text[i];
        last = zone;
    }
    return pieces;
}

// The runner's lines with the documented rewrites undone.
QStringList preparedForComparison(const QString& text) {
    QStringList lines = PrepareScript(text).Lines;
    for (QString& line : lines) {
        line = line.toUpper();
        line.replace(QStringLiteral("=>"), QStringLiteral(">="));
        line.replace(QStringLiteral("=<"), QStringLiteral("<="));
        line.replace(u'\\', u'/');
        if (line.startsWith(QStringLiteral("IF")) && line.endsWith(QStringLiteral("THEN"))) line.chop(4);
        for (qsizetype i = 1; i < line.size(); ++i)
            if (line[i] == u'(' && line[i - 1].isDigit()) line.insert(i, u'*');
    }
    return lines;
}

TEST_F(ScriptCheckerTest, RewritesKeepWhatAScriptDoesAndASecondCheckChangesNothing) {
    host.backToScript = false;
    for (const QString& script : sampleScripts()) {
        SCOPED_TRACE(script.toStdString());
        host.reports.clear();
        CheckBuffer first{script, int(script.size())};
        check(first);
        EXPECT_TRUE(host.reports.empty()) << host.reports.front().Message.toStdString();
        EXPECT_EQ(quotedAndRemarks(first.text), quotedAndRemarks(script));
        EXPECT_EQ(preparedForComparison(first.text), preparedForComparison(script));
        CheckBuffer second = first;
        check(second);
        EXPECT_EQ(second.text, first.text);
        EXPECT_EQ(second.caret, first.caret);
    }
}

TEST_F(ScriptCheckerTest, EveryCheckEndsOnBrokenTexts) {
    host.backToScript = false;
    QRandomGenerator random(7);
    const QString alphabet = QStringLiteral("\"' =+-*/\\(),$:;<>\tabcdefiklnoprstuxyz0123456789\r\n");
    for (int n = 0; n < 300; ++n) {
        QString text = QStringLiteral("[[Script]]\r\n");
        const int length = random.bounded(80);
        for (int k = 0; k < length; ++k) text += alphabet[random.bounded(int(alphabet.size()))];
        CheckBuffer buffer{text, random.bounded(int(text.size()) + 1)};
        check(buffer, random.bounded(2) == 0);
        EXPECT_LE(host.reports.size(), std::size_t(n + 1));
    }
}

}  // namespace
}  // namespace ovanta::script
