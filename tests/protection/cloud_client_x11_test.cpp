// The cloud options over a real process standing in for the cloud client: "Off" ends it, "On"
// starts it again, and "Create Shortcut" writes its desktop entry.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/shortcuts.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_process_control.h"
#include "protection/cloud_options.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;

const QString kDummy = QStringLiteral(OVANTA_CLOUD_CLIENT_DUMMY);

class CloudClientX11 : public ::testing::Test, protected ovanta::testing::LookFixture {
protected:
    CloudClientX11() {
        state.ClipDataFolder = temp.path() + QStringLiteral("/OneDrive/Clip_Data/");
        QDir().mkpath(desktop);
    }
    ~CloudClientX11() override {
        // Only the dummy this test started goes, never a real client of the user's.
        for (platform::ProcessId pid : ours()) processes.terminate(pid, 2000);
    }
    QList<platform::ProcessId> ours() {
        QList<platform::ProcessId> found;
        for (platform::ProcessId pid : processes.findProcesses(QStringLiteral("onedrive")))
            if (processes.programPath(pid) == kDummy) found << pid;
        return found;
    }

    QTemporaryDir temp;
    QString desktop = temp.path() + QStringLiteral("/Desktop/");
    core::AppState state;
    platform::LinuxProcessControl processes;
    platform::LinuxFileSystem files;
    core::CloudSync cloud{processes, state, state.Settings};
    core::Shortcuts shortcuts{files, {temp.path() + QStringLiteral("/autostart/"), desktop}};
    protection::SyncCloudClient client{cloud, processes, shortcuts};
    core::CloudClientStop stoppedByUs = core::CloudClientStop::No;
};

TEST_F(CloudClientX11, OffEndsTheClientOnStartsItAndCreateShortcutWritesItsEntry) {
    if (!ours().isEmpty()) GTEST_SKIP() << "a dummy client of another run is still running";
    ASSERT_TRUE(processes.start(kDummy, {}).has_value());
    ASSERT_TRUE(waitUntil([this] { return ours().size() == 1; }));

    protection::OD_settings options({env, state.Settings, client, stoppedByUs, [] {}, [] {},
                                     [](const QString&) {}, QString(),
                                     [](int ms) { ovanta::testing::pause(ms); }});
    options.show();
    ASSERT_TRUE(options.OffBtn->isEnabled());
    EXPECT_FALSE(options.OnBtn->isEnabled());

    options.OffBtn->click();
    EXPECT_TRUE(ours().isEmpty());
    EXPECT_EQ(stoppedByUs, core::CloudClientStop::ByUs);
    EXPECT_TRUE(options.OnBtn->isEnabled());
    EXPECT_FALSE(options.OffBtn->isEnabled());

    options.OnBtn->click();
    ASSERT_TRUE(waitUntil([this] { return ours().size() == 1; }));
    EXPECT_EQ(stoppedByUs, core::CloudClientStop::No);
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(ours().front()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cmdline.readAll().split('\0').contains("--monitor"));

    ASSERT_TRUE(options.ShortcutBtn->isEnabled());
    options.ShortcutBtn->click();
    QFile entry(desktop + QStringLiteral("Onedrive.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains(kDummy.toUtf8()));
    EXPECT_FALSE(options.ShortcutBtn->isEnabled());
}

}  // namespace
