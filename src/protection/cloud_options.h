#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

#include "core/look/window_chrome.h"
#include "core/ports/protection_port.h"
#include "core/store/cloud_sync.h"
#include "core/store/settings_store.h"
#include "protection/help_panel.h"

namespace ovanta::core {
class Shortcuts;
}

namespace ovanta::protection {

// The cloud client as the options see it: an outside program found by its process.
class CloudClient {
public:
    virtual ~CloudClient() = default;
    // Its process is found.
    virtual bool running() = 0;
    // Its program is known (OneDriveExePath is not empty).
    virtual bool known() = 0;
    // Ends its process and waits for it to go.
    virtual void stop() = 0;
    // Starts it with its argument list.
    virtual void start() = 0;
    // A desktop entry for it exists / is written.
    virtual bool shortcutExists() = 0;
    virtual void makeShortcut() = 0;
};

// The client behind the store's CloudSync: ended by a termination signal, started with its
// arguments, and its desktop entry "Onedrive.desktop".
class SyncCloudClient : public CloudClient {
public:
    SyncCloudClient(core::CloudSync& sync, platform::ProcessControl& processes, core::Shortcuts& shortcuts);
    bool running() override;
    bool known() override;
    void stop() override;
    void start() override;
    bool shortcutExists() override;
    void makeShortcut() override;

private:
    core::CloudSync& sync_;
    platform::ProcessControl& processes_;
    core::Shortcuts& shortcuts_;
};

// The four client buttons: off, on, reboot, shortcut.
struct ClientButtons {
    bool off = false;
    bool on = false;
    bool reboot = false;
    bool shortcut = false;
    bool operator==(const ClientButtons&) const = default;
};
ClientButtons clientButtons(bool running, bool known, bool shortcutExists);
// The refresh mode kept when the options close: the selected one, off when the client does not run.
quint8 closingRefreshMode(std::optional<int> selected, bool running);
// The help panel's text of a key; "" for the empty key and unknown keys.
QString cloudHelpText(const QString& key);
// TimerHelp: the disabled client button under the pointer (within the height of the button
// row, strictly between a button's left and right edges), or -1.
int disabledButtonUnder(QPoint pointer, const std::array<QRect, 4>& buttons,
                        const std::array<bool, 4>& enabled);

// What the options change in the rest of the program.
struct CloudOptionsContext {
    core::LookEnvironment& env;
    core::SettingsState& settings;  // OneDriveMode and the record's OneDrive fields
    CloudClient& client;
    core::CloudClientStop& stoppedByUs;
    std::function<void()> saveSettings;
    std::function<void()> reloadSheet;             // after a change of scope
    std::function<void(const QString&)> openLink;  // the tutorial page
    QString tutorialAddress;                       // empty: no link
    std::function<void(int ms)> pause;             // a wait with messages flowing
};

// OD_settings, "Cloud Folder Options".
class OD_settings : public core::FramedDialog {
    Q_OBJECT
public:
    explicit OD_settings(CloudOptionsContext context, QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> OD_SettingOption{};  // "Automatic", "Continuous", "Off"
    std::array<QRadioButton*, 2> DelayOption{};       // "10 Seconds", "30 Seconds"
    std::array<QRadioButton*, 2> LocalOption{};       // "Everything", "Sheets, Macros and Hot Key clips only"
    QPushButton* OffBtn = nullptr;
    QPushButton* OnBtn = nullptr;
    QPushButton* RebootBtn = nullptr;
    QPushButton* ShortcutBtn = nullptr;
    QLabel* ClickHereLabel = nullptr;
    QWidget* HelpFrame = nullptr;
    QLabel* HelpLabel = nullptr;
    QWidget* PleaseWaitFrame = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerHelp = nullptr;

    void SetBtns();
    void QHelp(const QString& key);
    const QString& shownHelp() const { return help_.shown(); }
    // Timer1: the buttons refreshed while in front; another window in front closes the options.
    void tick();
    // TimerHelp: the help of a disabled client button under the pointer.
    void helpTick();
    void TurnOff();
    void TurnOn();
    void Reboot();
    void CreateShortcut();
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void busy(const std::function<void()>& work);
    void watch(QWidget* control, const QString& key);
    std::array<QPushButton*, 4> clientButtonsInRow() const { return {OffBtn, OnBtn, RebootBtn, ShortcutBtn}; }

    CloudOptionsContext c_;
    HelpKeys help_;
    bool loading_ = true;
    bool closed_ = false;
    bool seenInFront_ = false;
};

// HasODCrashed: the client stopped by itself; leave it off or restart it. It closes itself
// when the client runs again.
class HasODCrashed : public core::FramedDialog {
    Q_OBJECT
public:
    HasODCrashed(core::LookEnvironment& env, CloudClient& client, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 2> Command1{};  // "Leave it off", "Restart it"
    std::array<QLabel*, 2> Label2{};
    QTimer* Watcher = nullptr;

    core::CloudClientAnswer answer() const { return answer_; }
    void watch();
    void cancel() override;

private:
    CloudClient& client_;
    core::CloudClientAnswer answer_ = core::CloudClientAnswer::RestartIt;
};

}  // namespace ovanta::protection
