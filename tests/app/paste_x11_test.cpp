// The real program on a temporary data folder, under X with a window manager: a text copied
// with xclip becomes the first clipboard slot, and a second start of the program with that
// clip's identifier pastes it into the window the user worked in before the terminal.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "core/formats/view_records.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using ovanta::testing::startXclipCopy;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

// The watcher looks at the windows once a second.
constexpr int kTwoTicksMs = 3000;

class OvantaPaste : public ovanta::testing::CopyingProgramTest {
protected:
    // The text copied and captured, then the editor and the terminal opened in turn: the
    // editor is the window used before the terminal, where the commands are typed.
    void copyThenOpen(const QByteArray& text, X11Receiver& editor, X11Receiver& terminal) {
        start();
        copier = startXclipCopy(text);
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(slotsFolder + "/Clip0.img"); }, kTwoTicksMs))
            << "the copy was not captured";
        ASSERT_TRUE(editor.start());
        pause(kTwoTicksMs);
        ASSERT_TRUE(terminal.start());
        pause(kTwoTicksMs);
    }

    // The user goes to the terminal, so the editor is the target before the current one.
    void backToTheTerminal(X11Receiver& terminal) {
        ovanta::platform::LinuxWindowSystem windows;
        ovanta::testing::bringToFront(windows, terminal.window());
        ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == terminal.window(); }));
        pause(kTwoTicksMs);
    }

};

TEST_F(OvantaPaste, ACapturedClipIsPastedByItsIdentifierPlainUpperCaseAndFollowedByEnter) {
    X11Receiver editor(QStringLiteral("Editor"));
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_NO_FATAL_FAILURE(copyThenOpen("Pasted by id", editor, terminal));

    runSecondInstance({"Z1"});
    QString expected = QStringLiteral("Pasted by id");
    EXPECT_EQ(editor.waitForText(expected), expected);

    backToTheTerminal(terminal);
    runSecondInstance({"Z1", "UPPER"});
    expected += QStringLiteral("PASTED BY ID");
    EXPECT_EQ(editor.waitForText(expected), expected);

    backToTheTerminal(terminal);
    runSecondInstance({"Z1ENTER"});
    expected += QStringLiteral("Pasted by id\n");
    EXPECT_EQ(editor.waitForText(expected), expected);

    EXPECT_EQ(terminal.text(), QString()) << "nothing went to the window the command came from";
}

// A slot whose data file is a FIFO cannot be read: the user is told so, and the clipboard keeps
// what the user copied last.
TEST_F(OvantaPaste, AFifoWhereASlotsDataBelongsSaysItCannotBeReadAndKeepsTheClipboard) {
    start();
    copier = startXclipCopy("first copy");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(slotsFolder + "/Clip0.img"); }, kTwoTicksMs));
    const QByteArray last = "the last copy";
    copier = startXclipCopy(last);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(slotsFolder + "/Clip1.img"); }, kTwoTicksMs));
    pause(kTwoTicksMs);
    const QByteArray fifo = QFile::encodeName(slotsFolder + "/Clip1.img");
    ASSERT_EQ(::unlink(fifo.constData()), 0);
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const qint64 pid = program.processId();
    const auto windows = [pid] { return ovanta::testing::visibleWindowsOf(pid, QStringLiteral("^Ovanta$")).size(); };
    const qsizetype before = windows();

    runSecondInstance({"Z2"});
    EXPECT_TRUE(waitUntil([&] { return windows() > before; }, kTwoTicksMs)) << "nothing was said";
    EXPECT_EQ(ovanta::testing::xclipPaste(), last);
}

TEST_F(OvantaPaste, AProperCasePasteGivesNamesTheirCapitals) {
    X11Receiver editor(QStringLiteral("Editor"));
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_NO_FATAL_FAILURE(copyThenOpen("mary mcdonald", editor, terminal));

    runSecondInstance({"Z1P"});
    const QString expected = QStringLiteral("Mary McDonald");
    EXPECT_EQ(editor.waitForText(expected), expected);
}

TEST_F(OvantaPaste, APlainTextPasteCleansHtmlSourceByTheAutomaticSet) {
    ovanta::core::TextCleanOptions automatic;
    automatic.Html = 1;
    automatic.Spaces = 1;
    ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
    QFile file(home.dataFolder() + QStringLiteral("AutoClean.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ovanta::core::writeTextCleanOptions(automatic));
    file.close();

    X11Receiver editor(QStringLiteral("Editor"));
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_NO_FATAL_FAILURE(
        copyThenOpen("<p>Hello   <b>big</b> world &amp; all</p>", editor, terminal));

    runSecondInstance({"Z1T"});
    const QString expected = QStringLiteral("Hello big world & all");
    EXPECT_EQ(editor.waitForText(expected), expected);
}

}  // namespace
