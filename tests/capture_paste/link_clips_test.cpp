/*
 * Follows a link clip from its text to the moment something is opened or started. The first tests
 * check plain functions: finding the target before the marker, sorting it into a kind, expanding
 * environment names and splitting a command line into a plan. The last two drive LinkLauncher,
 * which combines expansion and planning, over a FakeShell whose started() and opened() lists show
 * what was asked of it. The fixed environment() table makes the results independent of the
 * machine.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/link_clips.h"
#include "doubles/fake_shell.h"

namespace {

using namespace ovanta::capture_paste;
using ovanta::testing::FakeShell;

// The value of PCT is itself written as a name, which the test against repeated expansion needs.
// Other names give a null string, which counts as unset.
QString environment(const QString& name) {
    if (name == u"TOOLS") return QStringLiteral("/opt/tools");
    if (name == u"PCT") return QStringLiteral("%TOOLS%");
    return QString();
}

TEST(LinkClips, TargetIsTheTextBeforeTheMarker) {
    EXPECT_EQ(linkTarget(u"www.example.com   <@>"),
              std::optional<QString>(QStringLiteral("www.example.com")));
    EXPECT_EQ(linkTarget(u"x<@>"), std::optional<QString>(QStringLiteral("x")));
    // A marker with nothing before it still gives a result, an empty target; that differs from the
    // two cases below, which give no result. The marker must end the text, so one trailing space
    // is enough to refuse it.
    EXPECT_EQ(linkTarget(u"<@>"), std::optional<QString>(QString()));
    EXPECT_FALSE(linkTarget(u"x<@> "));
    EXPECT_FALSE(linkTarget(u"@>"));
}

TEST(LinkClips, KindsInTheirOrder) {
    struct Case {
        const char* target;
        LinkKind kind;
    };
    const Case cases[] = {
        {"C:\\Program Files\\app.exe /x", LinkKind::PathOrCommand},
        {"\\\\server\\share", LinkKind::PathOrCommand},
        {"%TOOLS%\\prog.exe", LinkKind::PathOrCommand},
        {"%nothing", LinkKind::None},
        {"/usr/bin/gedit notes.txt", LinkKind::PathOrCommand},
        {"~/Documents", LinkKind::PathOrCommand},
        {"someone@example.com", LinkKind::EmailAddress},
        {"mail me@example.com", LinkKind::None},
        {"www.example.com", LinkKind::WebAddress},
        {"https://example.com/a b", LinkKind::WebAddress},
        {"example.org", LinkKind::WebAddress},
        {"just words", LinkKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyLinkTarget(QString::fromUtf8(c.target)), c.kind) << c.target;
}

TEST(LinkClips, EnvironmentNames) {
    EXPECT_EQ(expandEnvironmentNames(u"%TOOLS%/bin/%MISSING%x", environment, UnsetName::Empty),
              QStringLiteral("/opt/tools/bin/x"));
    // StopHere keeps the first unset name and leaves the rest untouched, so the second %TOOLS%
    // stays although it has a value. With Empty the unset name just vanishes, as in the case
    // above.
    EXPECT_EQ(expandEnvironmentNames(u"%TOOLS%/%MISSING%/%TOOLS%", environment, UnsetName::StopHere),
              QStringLiteral("/opt/tools/%MISSING%/%TOOLS%"));
    // A value holding names is not expanded again, so the expansion always ends.
    EXPECT_EQ(expandEnvironmentNames(u"%PCT%%PCT%", environment, UnsetName::Empty),
              QStringLiteral("%TOOLS%%TOOLS%"));
    EXPECT_EQ(expandEnvironmentNames(u"50% off", environment, UnsetName::Empty), QStringLiteral("50% off"));
}

TEST(LinkClips, CommandLinesAreSplitWithoutAShell) {
    // Knows two paths, one with a space in it. "/opt/My App" must therefore be tried as a whole
    // before it is cut at the space.
    const auto isProgram = [](const QString& path) {
        return path == u"/usr/bin/prog" || path == u"/opt/My App";
    };
    struct Case {
        const char* text;
        LinkLaunch::Kind kind;
        const char* program;
        QStringList arguments;
        const char* folder;
    };
    // Shell characters such as ";", "|" and "$(id)" must arrive as ordinary argument text. App.EXE
    // and run.bat are unknown to isProgram, so their endings alone make them programs, in upper or
    // lower case; Report.PDF has neither and is opened.
    const Case cases[] = {
        {"C:\\Tools\\App.EXE /Open \"My File.txt\"",
         LinkLaunch::Kind::Run,
         "C:\\Tools\\App.EXE",
         {"/Open", "My File.txt"},
         "C:\\Tools"},
        {"/usr/bin/prog --name=Al; rm -rf ~ | tee $(id)",
         LinkLaunch::Kind::Run,
         "/usr/bin/prog",
         {"--name=Al;", "rm", "-rf", "~", "|", "tee", "$(id)"},
         "/usr/bin"},
        {"/usr/bin/prog", LinkLaunch::Kind::Run, "/usr/bin/prog", {}, "/usr/bin"},
        {"/opt/My App", LinkLaunch::Kind::Run, "/opt/My App", {}, "/opt"},
        {"/home/al/Report.PDF", LinkLaunch::Kind::Open, "", {}, ""},
        {"run.bat now", LinkLaunch::Kind::Run, "run.bat", {"now"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LinkLaunch launch = planCommandLine(QString::fromUtf8(c.text), isProgram);
        EXPECT_EQ(launch.kind, c.kind);
        if (c.kind == LinkLaunch::Kind::Open) {
            EXPECT_EQ(launch.target, QString::fromUtf8(c.text));
            continue;
        }
        EXPECT_EQ(launch.program, QString::fromUtf8(c.program));
        EXPECT_EQ(launch.arguments, c.arguments);
        EXPECT_EQ(launch.workingFolder, QString::fromUtf8(c.folder));
    }
}

TEST(LinkClips, LauncherOpensAndStartsThroughTheShell) {
    FakeShell shell;
    shell.addProgram(QStringLiteral("/opt/tools/run"));
    LinkLauncher launcher(shell, QStringLiteral("/home/al"), environment);

    launcher.OpenPathLink(QStringLiteral("%TOOLS%/run --Fast X"));
    // Stops the test here on failure, because the next lines index the first entry.
    ASSERT_EQ(shell.started().size(), 1);
    EXPECT_EQ(shell.started()[0].program, QStringLiteral("/opt/tools/run"));
    EXPECT_EQ(shell.started()[0].arguments, (QStringList{"--Fast", "X"})) << "arguments keep their case";
    EXPECT_EQ(shell.started()[0].workingFolder, QStringLiteral("/opt/tools")) << "only the child's folder";

    launcher.OpenPathLink(QStringLiteral("\"%TOOLS%/docs/read me.txt\""));
    // environment() has no ROOTDIR, so its value comes from the folder given to the launcher, just
    // as "~" does below.
    launcher.OpenPathLink(QStringLiteral("%ROOTDIR%/Notes"));
    launcher.OpenPathLink(QStringLiteral("~/Music"));
    launcher.OpenMailTo(QStringLiteral("someone@example.com"));
    // A scheme already present is not added a second time, however it is spelt; QUrl turns it into
    // lower case.
    launcher.OpenMailTo(QStringLiteral("MailTo:x@y.z"));
    launcher.OpenWebAddress(QStringLiteral("www.example.com"));
    launcher.OpenWebAddress(QStringLiteral("HTTPS://example.com/q?a=1"));
    QStringList opened;
    for (const QUrl& url : shell.opened()) opened << url.toString();
    EXPECT_EQ(opened, (QStringList{"file:///opt/tools/docs/read me.txt", "file:///home/al/Notes",
                                   "file:///home/al/Music", "mailto:someone@example.com", "mailto:x@y.z",
                                   "http://www.example.com", "https://example.com/q?a=1"}));
    EXPECT_EQ(shell.started().size(), 1);
}

TEST(LinkClips, WhatStartsAProgram) {
    FakeShell shell;
    shell.addProgram(QStringLiteral("/usr/bin/prog"));
    LinkLauncher launcher(shell, QStringLiteral("/home/al"), environment);
    EXPECT_TRUE(launcher.StartsProgram(QStringLiteral("/usr/bin/prog -x")));
    // Not registered with the fake shell: the ending decides, as it does in planCommandLine.
    EXPECT_TRUE(launcher.StartsProgram(QStringLiteral("C:\\setup.exe")));
    EXPECT_TRUE(launcher.StartsProgram(QStringLiteral("%TOOLS%\\x.bat")));
    EXPECT_FALSE(launcher.StartsProgram(QStringLiteral("/home/al/notes.txt")));
}

}  // namespace
