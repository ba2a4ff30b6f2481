// The automatic log-off in the whole program over the platform doubles: the clipboard timer's
// tick measures the idle time and logs off after the chosen minutes.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/program.h"
#include "core/ports/protection_port.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_instance_channel.h"
#include "doubles/fake_platform.h"
#include "main_window/edit_window.h"
#include "protection/logon_clip.h"

namespace {

using namespace ovanta;

class AutoLogOff : public ::testing::Test {
protected:
    AutoLogOff() {
        // These are the same paths that the environment names below; change both together.
        fake.files.addFolder(QStringLiteral("/home/ann"));
        fake.files.addFolder(QStringLiteral("/home/ann/.local/share"));
        fake.files.addFolder(QStringLiteral("/run/user/1000"));
        environment.ProgramFolder = QStringLiteral("/opt/ovanta/bin");
        environment.HomeFolder = QStringLiteral("/home/ann");
        environment.AppDataFolder = QStringLiteral("/home/ann/.local/share");
        environment.RuntimeFolder = QStringLiteral("/run/user/1000");
    }

    // An ASSERT in a helper leaves only the helper, so after a failure here the test body still
    // goes on.
    void start() {
        ASSERT_EQ(program.start(environment, std::make_unique<ovanta::testing::FakeInstanceChannel>()),
                  std::nullopt);
        ASSERT_NE(program.editWindow(), nullptr);
        program.editWindow()->ClipboardTimer->start();
    }
    void logOn() { ASSERT_TRUE(program.state().Keys.MakeClipKey(u"secret words")); }
    // One tick of the clipboard timer at this much idle time.
    void tickAt(std::optional<qint64> idleMs) {
        // nullopt stands for a display that cannot report idle time.
        fake.idleTime.setIdleMs(idleMs);
        QEventLoop loop;
        // Only the idle time is faked. The clipboard timer runs in real time, so each call takes
        // 1.1 seconds, whatever idle time it pretends.
        QTimer::singleShot(1100, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ovanta::testing::FakePlatform fake;
    ovanta::testing::FakeFileDialogs dialogs;
    // Declared after fake and dialogs because it is built from them: members are constructed in
    // this order and destroyed in reverse, so both outlive the program.
    app::Program program{fake.platform(), dialogs};
    core::StartUpEnvironment environment;
};

TEST_F(AutoLogOff, TheFirstTickAfterTheLimitLogsOffAndClosesTheLogOnClipWindow) {
    start();
    // Set after the start, so the tick has to read the limit from the live settings.
    program.state().Settings.Record.AutoLogOffMinutes = 1;
    logOn();
    program.protection().ShowLogon(protection::logonTemplateText(), QStringLiteral("Bank"));
    ASSERT_TRUE(program.protection().IsLogonOpen());

    tickAt(59000);
    EXPECT_TRUE(program.state().Keys.loggedOn());
    // One minute is 60000 ms and the comparison is strict: 59000 and 60000 keep the log-on, 61000
    // ends it.
    tickAt(60000);
    EXPECT_TRUE(program.state().Keys.loggedOn()) << "not at exactly the limit";
    EXPECT_TRUE(program.protection().IsLogonOpen());
    tickAt(61000);
    EXPECT_FALSE(program.state().Keys.loggedOn());
    EXPECT_FALSE(program.protection().IsLogonOpen());
}

TEST_F(AutoLogOff, NeverWhenSetToNeverOrWhenTheDisplayCannotTell) {
    start();
    logOn();
    // Zero minutes means never; read as a limit of 0 ms, an hour of idle time would log off at
    // once.
    program.state().Settings.Record.AutoLogOffMinutes = 0;
    tickAt(3600000);
    EXPECT_TRUE(program.state().Keys.loggedOn());
    program.state().Settings.Record.AutoLogOffMinutes = 5;
    tickAt(std::nullopt);
    EXPECT_TRUE(program.state().Keys.loggedOn());
    // Five minutes are 300000 ms, so this is one millisecond over. The log-off also shows that the
    // timer was ticking during the two quiet checks above.
    tickAt(300001);
    EXPECT_FALSE(program.state().Keys.loggedOn());
}

}  // namespace
