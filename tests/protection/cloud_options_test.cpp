// The cloud-folder options and the notice of a stopped client, offscreen, over a client double.
#include "protection/cloud_options.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/settings_store.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using namespace ovanta::protection;
using ovanta::testing::LookFixture;

class FakeCloudClient : public CloudClient {
public:
    bool isRunning = true;
    bool isKnown = true;
    bool hasShortcut = false;
    QStringList calls;
    bool running() override { return isRunning; }
    bool known() override { return isKnown; }
    void stop() override {
        calls << QStringLiteral("stop");
        isRunning = false;
    }
    void start() override {
        calls << QStringLiteral("start");
        isRunning = true;
    }
    bool shortcutExists() override { return hasShortcut; }
    void makeShortcut() override {
        calls << QStringLiteral("shortcut");
        hasShortcut = true;
    }
};

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(CloudOptionsRules, ClientButtonsClosingModeAndTheDisabledButtonUnderThePointer) {
    struct Case {
        bool running, known, shortcut;
        ClientButtons buttons;
    };
    const Case cases[] = {
        {true, true, false, {.off = true, .on = false, .reboot = true, .shortcut = true}},
        {false, true, false, {.off = false, .on = true, .reboot = false, .shortcut = true}},
        {true, true, true, {.off = true, .on = false, .reboot = true, .shortcut = false}},
        {true, false, false, {}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(clientButtons(c.running, c.known, c.shortcut), c.buttons);

    EXPECT_EQ(closingRefreshMode(1, true), 1);
    EXPECT_EQ(closingRefreshMode(std::nullopt, true), 0);
    EXPECT_EQ(closingRefreshMode(1, false), 2);

    const std::array<QRect, 4> row{QRect(10, 100, 90, 30), QRect(110, 100, 90, 30), QRect(210, 100, 90, 30),
                                   QRect(310, 100, 90, 30)};
    const std::array<bool, 4> enabled{true, false, true, false};
    EXPECT_EQ(disabledButtonUnder({150, 110}, row, enabled), 1);
    EXPECT_EQ(disabledButtonUnder({350, 129}, row, enabled), 3);
    EXPECT_EQ(disabledButtonUnder({50, 110}, row, enabled), -1);   // enabled
    EXPECT_EQ(disabledButtonUnder({110, 110}, row, enabled), -1);  // on the edge
    EXPECT_EQ(disabledButtonUnder({150, 140}, row, enabled), -1);  // below the row
}

class CloudOptionsTest : public ::testing::Test, protected LookFixture {
protected:
    CloudOptionsContext context() {
        return {env,
                settings,
                client,
                stoppedByUs,
                [this] { saved << settings.Record.OneDriveRefreshMode; },
                [this] { ++reloads; },
                [this](const QString& address) { opened << address; },
                QString(),
                [this](int ms) { waits << ms; }};
    }

    core::SettingsState settings;
    FakeCloudClient client;
    core::CloudClientStop stoppedByUs = core::CloudClientStop::No;
    QList<int> saved;  // the refresh mode at each save
    QList<int> waits;
    QStringList opened;
    int reloads = 0;
};

TEST_F(CloudOptionsTest, TheClientButtonsFollowTheClientAndOffEndsIt) {
    OD_settings options(context());
    options.show();
    EXPECT_EQ(options.chrome().MoverLabel->text(), QStringLiteral("Cloud Folder Options"));
    EXPECT_TRUE(options.OffBtn->isEnabled());
    EXPECT_TRUE(options.RebootBtn->isEnabled());
    EXPECT_FALSE(options.OnBtn->isEnabled());
    EXPECT_FALSE(options.ClickHereLabel->isVisible());  // no tutorial address

    options.OffBtn->click();
    EXPECT_EQ(client.calls, QStringList{QStringLiteral("stop")});
    EXPECT_EQ(waits, QList<int>{200});
    EXPECT_EQ(stoppedByUs, core::CloudClientStop::ByUs);
    EXPECT_TRUE(options.OD_SettingOption[2]->isChecked());
    EXPECT_FALSE(options.OffBtn->isEnabled());
    EXPECT_FALSE(options.RebootBtn->isEnabled());
    EXPECT_TRUE(options.OnBtn->isEnabled());
    EXPECT_FALSE(options.PleaseWaitFrame->isVisible());

    options.OnBtn->click();
    EXPECT_EQ(client.calls.last(), QStringLiteral("start"));
    EXPECT_EQ(stoppedByUs, core::CloudClientStop::No);
    EXPECT_TRUE(options.OD_SettingOption[0]->isChecked());

    options.ShortcutBtn->click();
    EXPECT_FALSE(options.ShortcutBtn->isEnabled());

    client.isKnown = false;
    options.SetBtns();
    for (QPushButton* button : {options.OffBtn, options.OnBtn, options.RebootBtn, options.ShortcutBtn})
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(CloudOptionsTest, ClosingWithoutTheClientTurnsRefreshingOffAndTheScopeReloadsTheSheet) {
    settings.Record.OneDriveRefreshMode = 1;
    settings.OneDriveMode = 1;
    client.isRunning = false;
    OD_settings options(context());
    options.show();
    EXPECT_TRUE(options.OnBtn->isEnabled());
    EXPECT_FALSE(options.OffBtn->isEnabled());

    options.LocalOption[1]->click();
    EXPECT_EQ(settings.Record.OneDriveSyncScope, 1);
    EXPECT_EQ(reloads, 1);
    options.DelayOption[1]->click();
    EXPECT_EQ(settings.Record.OneDriveRefreshDelay, 1);

    options.reject();
    EXPECT_EQ(settings.Record.OneDriveRefreshMode, 2);
    EXPECT_EQ(settings.OneDriveMode, 2);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.last(), 2);
}

TEST_F(CloudOptionsTest, HoveringADisabledButtonShowsItsHelpWithinHalfASecond) {
    client.isRunning = false;
    OD_settings options(context());
    options.show();
    ASSERT_FALSE(options.OffBtn->isEnabled());
    pointer = options.OffBtn->mapToGlobal(options.OffBtn->rect().center());
    runFor(550);
    EXPECT_EQ(options.shownHelp(), QStringLiteral("off"));
    EXPECT_TRUE(
        options.HelpLabel->text().startsWith(QStringLiteral("This button shuts down the cloud client")));
}

TEST_F(CloudOptionsTest, TheNoticeClosesItselfWhenTheClientRunsAgain) {
    client.isRunning = false;
    HasODCrashed notice(env, client);
    EXPECT_EQ(notice.Label1->text(), QStringLiteral("The cloud client is not running!"));
    QTimer::singleShot(100, [this] { client.isRunning = true; });
    QTimer::singleShot(3000, &notice, &QDialog::reject);  // a safety net only
    notice.exec();
    EXPECT_EQ(notice.answer(), core::CloudClientAnswer::RunningAgain);
    EXPECT_TRUE(client.calls.isEmpty());

    client.isRunning = false;
    client.isKnown = false;
    HasODCrashed unknown(env, client);
    EXPECT_FALSE(unknown.Command1[1]->isEnabled());
    EXPECT_EQ(unknown.Label2[1]->text(), QStringLiteral("Please start it."));
    unknown.show();
    unknown.Command1[0]->click();
    EXPECT_EQ(unknown.answer(), core::CloudClientAnswer::LeaveItOff);
}

}  // namespace
