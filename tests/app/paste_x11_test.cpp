// The real program on a temporary data folder, under X with a window manager: a text copied
// with xclip becomes the first clipboard slot, and a second start of the program with that
// clip's identifier pastes it into the window the user worked in before the terminal.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

// The watcher looks at the windows once a second.
constexpr int kTwoTicksMs = 3000;

void pause(int ms) {
    waitUntil([] { return false; }, ms);
}

class OvantaPaste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        QDir().mkpath(home.filePath("run"));
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        slotsFolder = home.filePath("data/Nimbal Software/Tolvane_Data/Clip_Data/Clips");
    }

    void TearDown() override {
        copier.reset();
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(15000)) program.kill();
        }
        const QByteArray said = program.readAll();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(said.contains("Sanitizer")) << "a sanitizer report";
        if (HasFailure()) std::printf("ovanta said:\n%s\n", said.constData());
    }

    void start() {
        program.start(QStringLiteral(OVANTA_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return QDir(slotsFolder).exists(); }, 20000)) << "the store was not made";
        pause(300);
    }

    // A second start of the program, as typed in a terminal: it hands the command over and ends.
    void secondInstance(const QStringList& arguments) {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QStringLiteral(OVANTA_PROGRAM), arguments);
        ASSERT_TRUE(second.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
    }

    // The user goes to the terminal, so the editor is the target before the current one.
    void backToTheTerminal(X11Receiver& terminal) {
        ovanta::platform::LinuxWindowSystem windows;
        windows.activateWindow(terminal.window());
        ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == terminal.window(); }));
        pause(kTwoTicksMs);
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess program;
    QString slotsFolder;
    std::unique_ptr<QProcess> copier;
};

TEST_F(OvantaPaste, ACapturedClipIsPastedByItsIdentifierPlainUpperCaseAndFollowedByEnter) {
    start();
    copier = startXclipCopy("Pasted by id");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(slotsFolder + "/Clip0.img"); }, kTwoTicksMs))
        << "the copy was not captured";

    X11Receiver editor(QStringLiteral("Editor"));
    ASSERT_TRUE(editor.start());
    pause(kTwoTicksMs);
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_TRUE(terminal.start());
    pause(kTwoTicksMs);

    secondInstance({"Z1"});
    QString expected = QStringLiteral("Pasted by id");
    EXPECT_EQ(editor.waitForText(expected), expected);

    backToTheTerminal(terminal);
    secondInstance({"Z1", "UPPER"});
    expected += QStringLiteral("PASTED BY ID");
    EXPECT_EQ(editor.waitForText(expected), expected);

    backToTheTerminal(terminal);
    secondInstance({"Z1ENTER"});
    expected += QStringLiteral("Pasted by id\n");
    EXPECT_EQ(editor.waitForText(expected), expected);

    EXPECT_EQ(terminal.text(), QString()) << "nothing went to the window the command came from";
}

}  // namespace
