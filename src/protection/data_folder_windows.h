#pragma once

#include <QPointF>
#include <QString>

#include <functional>

#include "protection/backup_window.h"
#include "protection/cloud_options.h"
#include "protection/protection_windows.h"

namespace ovanta::protection {

// What the opener roads of the backup window and the cloud options ask of the program.
struct DataFolderWindowSteps {
    std::function<bool()> clipboardTimerOn;
    std::function<void(bool)> setClipboardTimer;
    std::function<void(bool)> liftTopMost;  // a main window kept on top leaves that level (true) and returns
    std::function<void()> hideRefreshNotice;  // the main window's cloud refresh notice
    std::function<void()> closeFloatingColumn;
    std::function<void()> saveViewAndSettings;
    std::function<void()> saveSettings;
    std::function<void()> reloadSheet;
    std::function<core::TwipsPoint()> mainWindowTopLeft;
    std::function<void()> showHelpPage;
    std::function<void(const QString&)> openLink;
    std::function<void(int ms)> pause;  // a wait with messages flowing

    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("clipboardTimerOn", clipboardTimerOn);
        visit("setClipboardTimer", setClipboardTimer);
        visit("liftTopMost", liftTopMost);
        visit("hideRefreshNotice", hideRefreshNotice);
        visit("closeFloatingColumn", closeFloatingColumn);
        visit("saveViewAndSettings", saveViewAndSettings);
        visit("saveSettings", saveSettings);
        visit("reloadSheet", reloadSheet);
        visit("mainWindowTopLeft", mainWindowTopLeft);
        visit("showHelpPage", showHelpPage);
        visit("openLink", openLink);
        visit("pause", pause);
    }
};

struct DataFolderWindowsContext {
    core::LookEnvironment& env;
    core::AppState& state;
    platform::FileSystem& files;
    platform::FileDialogs& dialogs;
    Backup& engine;
    BackupWindowRelay& relay;
    BackupAsking& asks;
    core::CloudSync& cloud;
    CloudClient& client;
    QString tutorialAddress;
};

// The protection windows of the data folder: the backup window, the cloud options and the
// notice of a stopped cloud client; the e-mail encryption windows go to `others`.
class DataFolderWindows : public ProtectionWindows {
public:
    DataFolderWindows(DataFolderWindowsContext context, DataFolderWindowSteps& steps,
                      EncryptionWindows& others);

    void CloseEncryptionWindows() override { others_.CloseEncryptionWindows(); }
    void ShowEncryptOptions() override { others_.ShowEncryptOptions(); }
    core::CloudClientAnswer ShowHasODCrashed() override;
    void UnloadCloudOptions() override;
    bool ShowBackup(quint64 returnWindow) override;
    void ShowOD_settings() override;

private:
    DataFolderWindowsContext c_;
    DataFolderWindowSteps& steps_;
    EncryptionWindows& others_;
    QPointer<OD_settings> options_;
};

}  // namespace ovanta::protection
