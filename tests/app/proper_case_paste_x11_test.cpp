// The real program on a temporary data folder, under X with a window manager: a name copied
// with xclip and pasted in proper case by a second start of the program ("Z1P") keeps the
// name rules of the script language's proper case.
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/x11_receiver_process.h"

namespace {

using ovanta::testing::startXclipCopy;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

// The watcher looks at the windows once a second.
constexpr int kTwoTicksMs = 3000;

class OvantaProperCasePaste : public ovanta::testing::ProgramTest {
protected:
    void TearDown() override {
        copier.reset();
        ProgramTest::TearDown();
    }

    std::unique_ptr<QProcess> copier;
};

TEST_F(OvantaProperCasePaste, ANameArrivesWithItsNameRules) {
    startProgram();
    pause(300);
    copier = startXclipCopy("mary mcdonald");
    const QString slotsFolder = home.dataFolder() + "Clip_Data/Clips";
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(slotsFolder + "/Clip0.img"); }, kTwoTicksMs))
        << "the copy was not captured";

    X11Receiver editor(QStringLiteral("Editor"));
    ASSERT_TRUE(editor.start());
    pause(kTwoTicksMs);
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_TRUE(terminal.start());
    pause(kTwoTicksMs);

    QProcess second;
    second.setProcessEnvironment(home.environment());
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(programFile(), {"Z1P"});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();

    const QString expected = QStringLiteral("Mary McDonald");
    EXPECT_EQ(editor.waitForText(expected), expected);
}

}  // namespace
