// The real program under X on a data folder damaged by hand: where a folder or file that start-up
// expects is of the wrong kind, a window says so instead of a silent exit or a hang, and SIGTERM
// ends the program within 5 s while that window waits for the user.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"

#include <sys/stat.h>
#include <functional>

namespace {

using ovanta::testing::runWhileServing;
using ovanta::testing::ThrowawayHome;
using ovanta::testing::waitUntil;

constexpr int kSignalEndMs = 5000;

// The visible dialog windows of the process (a message box, a refusal window: no main window).
int visibleDialogs(qint64 pid) {
    const ovanta::testing::ProgramRun found = runWhileServing(
        "xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", ""});
    int dialogs = 0;
    for (const QString& window : QString::fromLocal8Bit(found.output).split('\n', Qt::SkipEmptyParts)) {
        const ovanta::testing::ProgramRun type =
            runWhileServing("xprop", {"-id", window.trimmed(), "_NET_WM_WINDOW_TYPE"});
        if (type.output.contains("_NET_WM_WINDOW_TYPE_DIALOG")) ++dialogs;
    }
    return dialogs;
}

struct Damage {
    const char* name;
    QString entry;  // under the data folder
    std::function<bool(const QString& path)> make;
    std::function<bool(const QString& path)> unchanged;
};

bool isFifo(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool writeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("left by hand") == 12;
}

bool holdsWhatWasLeft(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == "left by hand";
}

// Each case runs the program in a home of its own, and ends it by the signal itself.
class DamagedStructure : public ovanta::testing::ProgramTest {
protected:
    void TearDown() override {}
};

TEST_F(DamagedStructure, AWindowTellsOfTheDamageAndSigtermEndsTheProgramUnderIt) {
    const Damage cases[] = {
        {"the settings a FIFO", "ClipNimbal.def",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         isFifo},
        {"the clip data folder a file", "Clip_Data", writeFile, holdsWhatWasLeft},
        {"the first sheet's folder a file", "Clip_Data/Group0", writeFile, holdsWhatWasLeft},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        ThrowawayHome ownHome;
        ASSERT_TRUE(ownHome.isValid());
        const QString path = ownHome.dataFolder() + damage.entry;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(damage.make(path));

        QProcess ovanta;
        ovanta.setProcessEnvironment(ownHome.environment());
        ovanta.setProcessChannelMode(QProcess::MergedChannels);
        ovanta.start(programFile());
        ASSERT_TRUE(ovanta.waitForStarted(10000));
        const qint64 pid = ovanta.processId();
        const bool shown = waitUntil([&] { return visibleDialogs(pid) > 0; }, 20000);
        EXPECT_TRUE(shown) << "no window, the program "
                           << (ovanta.state() == QProcess::NotRunning ? "ended" : "hangs");

        ovanta.terminate();
        const bool ended = ovanta.waitForFinished(kSignalEndMs);
        EXPECT_TRUE(ended) << "still running " << kSignalEndMs << " ms after SIGTERM";
        if (!ended) {
            ovanta.kill();
            ovanta.waitForFinished(5000);
        }
        EXPECT_EQ(ovanta.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(damage.unchanged(path)) << "the damaged entry was replaced";
        if (HasFailure()) std::printf("ovanta said:\n%s\n", ovanta.readAll().constData());
    }
}

}  // namespace
