// The clipboard timer's part in the cloud refresh, in the whole program over the platform
// doubles: idle time, the cloud client's process and the notice of a stopped client.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/program.h"
#include "core/session/icons.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_instance_channel.h"
#include "doubles/fake_platform.h"
#include "main_window/edit_window.h"
#include "protection/cloud_options.h"

namespace {

using namespace ovanta;
using ovanta::core::IconsTimer;

// The app-data path alone decides whether a test runs on a cloud folder: the default lies below
// "OneDrive", and a derived fixture passes another path. The client process is registered here, so
// it already runs when the program starts.
class CloudTick : public ::testing::Test {
protected:
    explicit CloudTick(const QString& appData = QStringLiteral("/home/ann/OneDrive/share")) {
        fake.files.addFolder(QStringLiteral("/home/ann"));
        fake.files.addFolder(appData);
        fake.files.addFolder(QStringLiteral("/run/user/1000"));
        environment.ProgramFolder = QStringLiteral("/opt/ovanta/bin");
        environment.HomeFolder = QStringLiteral("/home/ann");
        environment.AppDataFolder = appData;
        environment.RuntimeFolder = QStringLiteral("/run/user/1000");
        client = fake.processes.addProcess(QStringLiteral("onedrive"));
    }

    void start() {
        ASSERT_EQ(program.start(environment, std::make_unique<ovanta::testing::FakeInstanceChannel>()),
                  std::nullopt);
        ASSERT_NE(program.editWindow(), nullptr);
        // The tests wait for real ticks of this timer, so it is started by hand once the window is
        // known to exist.
        program.editWindow()->ClipboardTimer->start();
    }
    // One tick of the clipboard timer at this much idle time.
    void tickAt(qint64 idleMs) {
        // Only the idle time is faked; the tick comes in real time. The loop lets 1100 ms pass so
        // that the timer fires and reads the value set here.
        fake.idleTime.setIdleMs(idleMs);
        QEventLoop loop;
        QTimer::singleShot(1100, &loop, &QEventLoop::quit);
        loop.exec();
    }
    bool refreshing() { return program.icons().IsEnabled(IconsTimer::TimerOneDrive); }
    quint8 savedMode() {
        const auto bytes =
            fake.files.contents(program.state().DataFolder + QLatin1String(core::kSettingsFileName));
        // 255 stands for "no settings file" and differs from the modes 0 to 2 used here, so a file
        // that was never saved cannot pass for mode 0.
        return bytes ? core::loadSettingsBytes(*bytes).state.Record.OneDriveRefreshMode : 255;
    }

    ovanta::testing::FakePlatform fake;
    ovanta::testing::FakeFileDialogs dialogs;
    app::Program program{fake.platform(), dialogs};
    core::StartUpEnvironment environment;
    platform::ProcessId client = 0;
};

TEST_F(CloudTick, EachRefreshModeRunsTheRefreshTimerAtItsIdleLimits) {
    start();
    core::SettingsState& settings = program.state().Settings;
    struct Step {
        quint8 mode, delay;
        qint64 idleMs;
        bool refreshing;
    };
    // With delay 0 the limit lies between 9 and 11 idle seconds, with delay 1 between 11 and 31.
    // Mode 1 refreshes with no idle time at all, mode 2 not even after a minute. The rows share
    // one program, so a row starts from the timer state the row before it left.
    const Step steps[] = {
        {0, 0, 11000, true}, {0, 0, 9000, false}, {0, 1, 11000, false},
        {0, 1, 31000, true}, {1, 0, 0, true},     {2, 0, 60000, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::PrintToString(std::make_tuple(int(s.mode), int(s.delay), s.idleMs)));
        settings.OneDriveMode = s.mode;
        settings.Record.OneDriveRefreshDelay = s.delay;
        tickAt(s.idleMs);
        EXPECT_EQ(refreshing(), s.refreshing);
    }
    // Off lapses back to automatic after 15 idle minutes, and that is saved.
    settings.Record.OneDriveRefreshMode = 2;
    // The last row left OneDriveMode at 2, so the 0 expected below is a change made by this tick.
    tickAt(16 * 60000);
    EXPECT_EQ(settings.OneDriveMode, 0);
    EXPECT_EQ(savedMode(), 0);
}

TEST_F(CloudTick, AStoppedClientIsAskedAboutOnceAndLeftOffStaysAway) {
    start();
    int notices = 0;
    QTimer answer;
    // The notice is modal and opens while tickAt() waits, so a poll every 50 ms answers it from
    // inside that wait. The timer is declared after the counter it captures by reference and is
    // therefore destroyed first.
    QObject::connect(&answer, &QTimer::timeout, [&notices] {
        if (auto* notice = qobject_cast<protection::HasODCrashed*>(QApplication::activeModalWidget())) {
            ++notices;
            notice->Command1[0]->click();  // "Leave it off"
        }
    });
    answer.start(50);
    tickAt(11000);
    ASSERT_TRUE(refreshing());
    fake.processes.endProcess(client);
    tickAt(11000);
    // A second tick with the client still gone: a repeated question would raise the count to 2.
    tickAt(11000);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(refreshing());
    EXPECT_TRUE(fake.processes.starts().isEmpty());
}

class CloudTickOffCloud : public CloudTick {
protected:
    CloudTickOffCloud() : CloudTick(QStringLiteral("/home/ann/.local/share")) {}
};

TEST_F(CloudTickOffCloud, NothingHappensOffACloudFolder) {
    start();
    // The client ends just as in the test above, so the data folder's place is what makes the
    // difference.
    fake.processes.endProcess(client);
    tickAt(11000);
    EXPECT_FALSE(refreshing());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
