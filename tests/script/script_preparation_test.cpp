/*
 * Prepares small scripts and compares the outcome line by line, then tests the searches that pair
 * block starts with their ends. Lines are numbered from 1 over the prepared script, with inserted
 * pauses counted. Labels and block searches share that numbering, so a change to where pauses go
 * moves their results.
 */
#include "script/script_preparation.h"

#include <gtest/gtest.h>

namespace ovanta::script {
namespace {

// Makes the unprintable argument separator visible: Mouse 1, 2 S reads as Mouse1|2S.
QStringList readable(QStringList lines) {
    for (QString& line : lines) line.replace(QChar(0x0001), u'|');
    return lines;
}

// Lines and sources run in parallel: an inserted Wait has WAIT as its source, and a written line
// keeps its blanks there but loses its remark.
TEST(ScriptPreparation, FixtureScripts) {
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
        QStringList sources;
    } cases[] = {
        {"blanks, tabs and an automatic pause",
         "[[SCRIPT]]Paste Clip  Z1\r\n\tType Ctrl + v\r\n",
         {"PasteClipZ1", "Wait", "TypeCtrl+v"},
         {"Paste Clip  Z1", "WAIT", "\tType Ctrl + v"}},
        {"a Wait replaces the pause, blank lines belong to nothing",
         "[[script]]GetClip\r\n\r\n   \r\nWait 2\r\nGetClip",
         {"GetClip", "Wait2", "GetClip"},
         {"GetClip", "Wait 2", "GetClip"}},
        {"remarks, an apostrophe inside quotes, commas",
         "[[SCRIPT]]Paste \"it's, here\" ' a remark\r\n' whole line\r\nMouse 1, 2 S",
         {"Paste\"it's, here\"", "Wait", "Mouse1|2S"},
         {"Paste \"it's, here\"", "WAIT", "Mouse 1, 2 S"}},
        {"an odd quote in a remark changes nothing after it",
         "[[SCRIPT]]GetClip ' 5\" gap\r\nPaste \"a b\" ' x\r\n",
         {"GetClip", "Wait", "Paste\"a b\""},
         {"GetClip", "WAIT", "Paste \"a b\""}},
        {"LF line ends",
         "[[SCRIPT]]GetClip\nlabel :\nGoTo label",
         {"GetClip", "Wait", "label:", "Wait", "GoTolabel"},
         {"GetClip", "WAIT", "label :", "WAIT", "GoTo label"}},
        {"a quoted text over two lines",
         "[[SCRIPT]]Paste \"one\r\ntwo\"\r\nGetClip",
         {"Paste\"one\r\ntwo\"", "Wait", "GetClip"},
         {"Paste \"one\r\ntwo\"", "WAIT", "GetClip"}},
        {"header only", "[[SCRIPT]]", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedScript prepared = PrepareScript(c.text);
        EXPECT_EQ(readable(prepared.Lines), c.lines);
        EXPECT_EQ(prepared.SourceLines, c.sources);
    }
}

TEST(ScriptPreparation, LabelsAreUpperCasedWithTheirLineIndex) {
    const PreparedScript prepared = PrepareScript("[[SCRIPT]]start:\r\nGetClip\r\nEnd Here:\r\nGoTo start");
    ASSERT_EQ(prepared.Labels.size(), 2u);
    // The prepared lines are start:, Wait, GetClip, Wait and EndHere:, which puts the second label
    // at 5.
    EXPECT_EQ(prepared.Labels[0].Line, 1);
    EXPECT_EQ(prepared.Labels[0].Name, QStringLiteral("START"));
    EXPECT_EQ(prepared.Labels[1].Line, 5);
    EXPECT_EQ(prepared.Labels[1].Name, QStringLiteral("ENDHERE"));
}

TEST(ScriptPreparation, MatchingCountsNesting) {
    const QStringList lines = {"Loop2", "Loop2", "Loop2", "EndLoop", "EndLoop", "EndLoop"};
    EXPECT_EQ(FindEndLoop(lines, DeclaredNames(lines), 1), 6);
    EXPECT_EQ(FindEndLoop(lines, DeclaredNames(lines), 2), 5);
    // 0 means that no end was found; it cannot be mistaken for a line, since lines start at 1.
    EXPECT_EQ(FindEndLoop({"Loop", "GetClip"}, {}, 1), 0);
    const QStringList ifs = {"If1", "If1", "If1", "EndIf", "EndIf", "Else", "EndIf"};
    EXPECT_EQ(FindIfMatch(ifs, DeclaredNames(ifs), 1, false), 6);
    EXPECT_EQ(FindIfMatch(ifs, DeclaredNames(ifs), 6, true), 7);
}

}  // namespace
}  // namespace ovanta::script
