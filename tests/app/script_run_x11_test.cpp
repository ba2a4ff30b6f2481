// The real program on a temporary data folder, under X with a window manager: a script copied
// with xclip becomes the first clipboard slot, and "ovanta Z1" asks before it runs it, since it
// came from the clipboard. The script pastes sheet 1's first clip by its identifier.
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/store/clip_files.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using ovanta::testing::pause;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

// The watcher looks at the windows once a second.
constexpr int kTwoTicksMs = 3000;
const QString kSheetText = QStringLiteral("Hello from A1");
const QByteArray kScript = "[[SCRIPT]]\nLoop 1\nPasteClipsFrom A1\nEndLoop\n";

class OvantaScriptRun : public ovanta::testing::ProgramTest {
protected:
    void TearDown() override {
        copier.reset();
        ProgramTest::TearDown();
    }

    // Sheet 1's first cell holds a text clip.
    void writeSheetClip() {
        const QString folder = home.dataFolder() + QStringLiteral("Clip_Data/Group0/");
        ASSERT_TRUE(QDir().mkpath(folder));
        ovanta::platform::LinuxFileSystem files;
        const QByteArray data = ovanta::core::textClipData(ovanta::core::unicodeTextContent(kSheetText));
        ASSERT_EQ(files.writeFileAtomic(folder + QStringLiteral("Group.0"), data), ovanta::platform::FileError::None);
        ASSERT_EQ(files.writeFileAtomic(folder + QStringLiteral("Thumb.0"), "preview"), ovanta::platform::FileError::None);
        ovanta::core::ClipFiles(files).WriteClipNote(folder + QStringLiteral("Thumb.0"), QString(), QString(), 0,
                                                     ovanta::core::TrailerWrite::Append);
    }

    // The program's question box: its window other than the main window; 0 when none came.
    quint64 waitForQuestion() {
        quint64 found = 0;
        waitUntil(
            [&] {
                for (const QString& window : ovanta::testing::visibleWindowsOf(program.processId(), "^Ovanta$"))
                    if (window != mainWindow) found = window.toULongLong();
                return found != 0;
            },
            10000);
        return found;
    }

    // Runs the copied script by its identifier and answers the question with the keys; the
    // editor's text afterwards.
    QString runAndAnswer(const QStringList& keys, const QString& expected) {
        X11Receiver editor(QStringLiteral("Editor"));
        X11Receiver terminal(QStringLiteral("Terminal"));
        startProgram();
        mainWindow = ovanta::testing::waitForVisibleWindow(program.processId(), "^Ovanta$", 10000);
        EXPECT_FALSE(mainWindow.isEmpty()) << "no main window";
        writeSheetClip();
        copier = startXclipCopy(script);
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(home.dataFolder() + "Clip_Data/Clips/Clip0.img"); },
                              kTwoTicksMs))
            << "the copy was not captured";
        EXPECT_TRUE(editor.start());
        pause(kTwoTicksMs);
        EXPECT_TRUE(terminal.start());
        pause(kTwoTicksMs);
        runSecondInstance({"Z1"});

        const quint64 box = waitForQuestion();
        EXPECT_NE(box, 0u) << "no question before the script ran";
        if (box == 0) return {};
        EXPECT_TRUE(ovanta::testing::xdotool({"windowactivate", "--sync", QString::number(box)}));
        EXPECT_TRUE(ovanta::testing::xdotool(QStringList{"key", "--clearmodifiers"} + keys));
        const QString text = expected.isEmpty() ? QString() : editor.waitForText(expected, kTwoTicksMs);
        EXPECT_EQ(program.state(), QProcess::Running);
        return text;
    }

    std::unique_ptr<QProcess> copier;
    QString mainWindow;
    QByteArray script = kScript;
};

// No has the focus; Shift+Tab reaches Yes.
TEST_F(OvantaScriptRun, YesRunsTheScript) {
    EXPECT_EQ(runAndAnswer({"shift+Tab", "space"}, kSheetText), kSheetText)
        << "the script pasted sheet 1's clip";
}

// Return answers No, the default: the script is pasted as text instead, and none of its lines runs.
TEST_F(OvantaScriptRun, ReturnAnswersNoAndRunsNothing) {
    EXPECT_FALSE(runAndAnswer({"Return"}, kSheetText).contains(kSheetText));
}

// A loop of lines with no wait in it: SIGTERM still ends the script and
// then the program, which gives its data folder back.
TEST_F(OvantaScriptRun, SigtermEndsALoopingScriptAndTheProgram) {
    script = "[[SCRIPT]]\ntop:\nCounter1=Counter1+1\nGoTo top\n";
    runAndAnswer({"shift+Tab", "space"}, QString());
    pause(1000);
    ASSERT_EQ(program.state(), QProcess::Running);
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000)) << "still running after SIGTERM";
    EXPECT_FALSE(QFile::exists(home.dataFolder() + QStringLiteral("Instance.lock")));
}

}  // namespace
