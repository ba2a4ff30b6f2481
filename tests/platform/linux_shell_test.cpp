// The desktop's opener as the program meets it: xdg-open's verdict, or none on the system.
#include "platform/linux/linux_shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using ovanta::platform::LinuxShell;

// Points PATH at a temporary folder, so that the only opener to be found is the script a test puts
// there. The search path is that of the whole process, which is why it is put back after each
// test.
class LinuxShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = qgetenv("PATH");
        browser_ = qgetenv("BROWSER");
        qputenv("PATH", tools_.path().toLocal8Bit());
        // Cleared so that a browser named in the environment cannot answer in place of the opener.
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    void TearDown() override {
        qputenv("PATH", path_);
        if (!browser_.isEmpty()) qputenv("BROWSER", browser_);
    }

    // An xdg-open that notes what it was given, then runs `then`.
    void fakeXdgOpen(const QByteArray& then) {
        QFile script(tools_.path() + "/xdg-open");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script must do without PATH, which leads to no other tools: the shell has its full
        // path and printf is built in. It appends, so being run twice would show as two lines.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + noted().toLocal8Bit() + "'\n" + then + "\n");
        script.close();
        // Without the right to execute, the search through PATH would pass the script by.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString noted() const { return tools_.path() + "/noted"; }
    QByteArray notedText() const {
        QFile file(noted());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir tools_;
    QByteArray path_;
    QByteArray browser_;
    LinuxShell shell;
};

TEST_F(LinuxShellOpen, XdgOpensVerdictIsTheAnswer) {
    struct Case {
        const char* then;
        bool opened;
    };
    // 3: no program takes it; 4: the program failed; a launcher still running has found one.
    const Case cases[] = {
        {"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"exec /bin/sleep 20", true}};
    const QUrl page = QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/1.htm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        // The script appends to this file, so the line of the case before would spoil the exact
        // comparison below.
        QFile::remove(noted());
        fakeXdgOpen(c.then);
        EXPECT_EQ(shell.open(page), c.opened);
        EXPECT_EQ(notedText(), "file:///opt/ovanta/Help/1.htm\n");
    }
}

// No script is written here, so the folder in PATH is empty, and web pages and local files must
// both be reported as not opened.
TEST_F(LinuxShellOpen, NothingOpensWithoutXdgOpenOrABrowser) {
    EXPECT_FALSE(shell.open(QUrl(QStringLiteral("https://example.org/"))));
    EXPECT_FALSE(shell.open(QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/1.htm"))));
}

}  // namespace
