// The program under X with a window manager: a quiet script message answered with Ctrl+F2
// through the keyboard watcher stops the script, and the mouse-position window answered with
// Esc leaves the pointer's place on the clipboard as the program's own, idle while it waits.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "core/look/notice_windows.h"
#include "script/run_time_windows.h"
#include "script/script_language.h"
#include "script/script_windows_port.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;
using ovanta::testing::xdotool;

// CPU time of this process (user and system), in milliseconds.
double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

class ScriptWindowsOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    ScriptWindowsOnX11() : InProcessProgramTest(4) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(InProcessProgramTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
};

// xdotool lets go of Ctrl before F2.
TEST_F(ScriptWindowsOnX11, CtrlF2AnswersAQuietMessageAndStopsTheScript) {
    QStringList messagesSeen;
    bool pressed = false;
    QElapsedTimer sinceShown;
    QElapsedTimer pressedAt;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* message = shownWindow<core::ScriptMessageWindow>();
        if (!message) return;
        if (!messagesSeen.contains(message->Msg->text())) {
            messagesSeen.append(message->Msg->text());
            sinceShown.start();
        }
        // The message takes keyboard answers from its first tick on (500 ms).
        if (!pressed && sinceShown.elapsed() > 1200) {
            pressed = true;
            pressedAt.start();
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F2")});
        }
        // Whatever happens, the test does not wait for ever.
        if (sinceShown.elapsed() > 8000) message->ContinueBtn->click();
    });
    watch.start();
    program->script().RunScript(
        QStringLiteral("[[SCRIPT]]Message3 \"Stop here?\"\r\nMessage \"Not stopped\"\r\n"));
    watch.stop();
    EXPECT_TRUE(pressed);
    EXPECT_LT(pressedAt.elapsed(), 3000) << "the key answered the message";
    ASSERT_EQ(messagesSeen.size(), 1) << messagesSeen.join(u'|').toStdString();
    EXPECT_TRUE(messagesSeen.front().contains(QStringLiteral("Stop here?")));
    EXPECT_EQ(shownWindow<script::CancelScriptForm>(), nullptr) << "the run ended";
}

TEST_F(ScriptWindowsOnX11, EscTakesThePointerOnTheScreenWithoutSpinningMeanwhile) {
    const QPoint at(321, 234);
    double cpuShare = -1;
    bool pressed = false;
    double cpuBefore = 0;
    QElapsedTimer waiting;
    QElapsedTimer sinceCalled;
    sinceCalled.start();
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* form = shownWindow<script::MouseForm>();
        if (!form) return;
        if (!waiting.isValid()) {
            form->TypeOpt[1]->click();
            xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            // Three seconds of waiting for the key, measured without the test's own polling.
            watch.setInterval(1000);
            cpuBefore = cpuMs();
            waiting.start();
        } else if (!pressed && waiting.elapsed() >= 3000) {
            cpuShare = (cpuMs() - cpuBefore) / double(waiting.elapsed());
            pressed = xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        // Whatever happens, the test does not wait for ever.
        if (sinceCalled.elapsed() > 20000) form->CancelBtn->click();
    });
    watch.start();
    const script::MouseAnswer answer = program->scriptWindows().MouseForm();
    watch.stop();
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(answer.Cancelled);
    EXPECT_FALSE(answer.ClipboardLocked);
    EXPECT_EQ(answer.Text, QStringLiteral("321,234 S"));
    EXPECT_GE(cpuShare, 0);
    EXPECT_LT(cpuShare, 0.05);
    EXPECT_EQ(xclipPaste(), QByteArray("321,234 S"));
    EXPECT_TRUE(xclipPaste(QStringLiteral("TARGETS")).contains("TOLVANE_CLIPBOARD_HD"));
}

}  // namespace
