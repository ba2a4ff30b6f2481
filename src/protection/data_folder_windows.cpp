#include "protection/data_folder_windows.h"

#include <QRect>

#include "core/store/app_state.h"

namespace ovanta::protection {

DataFolderWindows::DataFolderWindows(DataFolderWindowsContext context, DataFolderWindowSteps& steps,
                                     EncryptionWindows& others)
    : c_(std::move(context)), steps_(steps), others_(others) {}

bool DataFolderWindows::ShowBackup(quint64) {
    // Nothing is captured while the data move, and the cloud client keeps still.
    const bool timerWasOn = steps_.clipboardTimerOn();
    steps_.setClipboardTimer(false);
    steps_.liftTopMost(true);
    steps_.hideRefreshNotice();
    steps_.closeFloatingColumn();
    {
        core::CloudSync::Pause pause(c_.cloud);
        steps_.saveViewAndSettings();
        BackupWindow window({c_.env, c_.state, c_.files, c_.dialogs, c_.engine, c_.asks, steps_.showHelpPage},
                            c_.relay);
        window.open(steps_.mainWindowTopLeft());
        window.exec();
    }
    steps_.liftTopMost(false);
    steps_.setClipboardTimer(timerWasOn);
    return c_.state.PlannerState == 2;
}

void DataFolderWindows::ShowOD_settings() {
    const bool timerWasOn = steps_.clipboardTimerOn();
    steps_.setClipboardTimer(false);
    steps_.liftTopMost(true);
    {
        OD_settings options({c_.env, c_.state.Settings, c_.client, c_.cloud.OneDriveStoppedByUs,
                             steps_.saveSettings, steps_.reloadSheet, steps_.openLink, c_.tutorialAddress,
                             steps_.pause});
        options_ = &options;
        options.chrome().load(c_.env.monitor(c_.env.MainMonitorIndex));
        options.exec();
    }
    steps_.liftTopMost(false);
    steps_.setClipboardTimer(timerWasOn);
}

void DataFolderWindows::UnloadCloudOptions() {
    if (options_) options_->reject();
}

core::CloudClientAnswer DataFolderWindows::ShowHasODCrashed() {
    HasODCrashed notice(c_.env, c_.client);
    notice.chrome().load(c_.env.monitor(0));
    notice.exec();
    return notice.answer();
}

}  // namespace ovanta::protection
