#include "core/session/record_steps.h"

#include "core/session/monitor_watch.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "platform/message_box.h"

namespace ovanta::core {

namespace {

// The locale of English (United Kingdom), taken when the user's own is not wanted.
constexpr qint32 kBritishLocaleId = 2057;

// Whether each of the files, when there, can be read as data; the first that cannot is
// refused and the program ends.
bool readable(FileLayer& layer, platform::FileSystem& dataFiles, const QString& folder,
              std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString path = dataFilePath(folder, QString::fromLatin1(name));
        // One byte tells whether it reads; the loaders read no further than their records.
        const platform::FileResult<QByteArray> read = readDataFileStart(dataFiles, path, 1);
        if (read.ok()) continue;
        layer.RefuseDamaged(path, read.error);
        return false;
    }
    return true;
}

}  // namespace

void AddRecordSteps(StartUpServices& services, AppState& state, FileLayer& layer,
                    platform::FileSystem& dataFiles, platform::Screens& screens,
                    platform::MessageBox& messages) {
    services.BuildMonitorTable = [&state, &screens] { RebuildFromScreens(state.Monitors, screens); };
    services.LoadMonitorScales = [&state, &dataFiles] {
        LoadMonitorScales(state.Monitors, dataFiles, state.DataFolder);
    };
    services.LoadSettings = [&state, &layer, &dataFiles, &messages] {
        if (!readable(layer, dataFiles, state.DataFolder, {kSettingsFileName})) return;
        bool damaged = false;
        LoadSettings(dataFiles, state.DataFolder, state.Settings, &damaged);
        if (damaged && !state.EmergencyExit) {
            const QString path = dataFilePath(state.DataFolder, QString::fromLatin1(kSettingsFileName));
            messages.show(damagedSettingsMessage(path, state.ProgramTitle), platform::MessageStyle::Ok);
        }
    };
    services.LoadPictureCounter = [&state, &layer, &dataFiles] {
        if (!readable(layer, dataFiles, state.ClipDataFolder, {kPictureCounterFileName})) return;
        LoadPictureCounter(dataFiles, state.DataFolder, state.ClipDataFolder, state.Settings);
    };
    // Linux has no locale numbers; 0 stands for the desktop's own locale.
    services.FixTextLocale = [&state] {
        state.TextLocaleId = state.Settings.Record.UseRealLocale == 0 ? kBritishLocaleId : 0;
    };
    services.LoadViews = [&state, &layer, &dataFiles] {
        if (!readable(layer, dataFiles, state.DataFolder, {kViewsFileName, kViews3FileName})) return;
        ViewLoadContext context;
        context.View = state.Settings.Record.CurrentView;
        context.AtStartUp = state.DialogResult == dialog_result::kLoadingAtStartUp;
        context.CaptionHeight = kCaptionHeightTwips;
        context.ViewerHeight = kPreviewDesignHeight;
        context.ViewerWidth = kPreviewDesignWidth;
        LoadViews(dataFiles, state.DataFolder, state.Views, state.Monitors, context);
        state.DialogResult = 0;
    };
    services.LoadAutoCleanOptions = [&state, &dataFiles] {
        LoadAutoCleanOptions(dataFiles, state.DataFolder, state.Views);
    };
    services.Settings = [&state] {
        const SettingsRecord& record = state.Settings.Record;
        StartUpSettings settings;
        settings.SlotNumberColor = record.SlotNumberColor;
        settings.StartMinimized = record.StartMinimized == 1;
        settings.PlannerAtStart = record.PlannerAtStart;
        settings.SettingsExisted = record.SettingsExisted != 0;
        return settings;
    };
    services.CurrentSheet = [&state] { return int(state.Views.CurrentView.Sheet); };
    services.ResetWindowPlacement = [&state, &dataFiles] {
        ResetWindowPlacement(dataFiles, state.DataFolder, state.Views, state.Monitors,
                             state.Settings.Record.CurrentView, 2);
    };
    // Later starts begin minimised until the user changes the option.
    services.FinishFirstRun = [&state, &dataFiles] {
        state.Settings.Record.SettingsExisted = 1;
        state.Settings.Record.StartMinimized = 1;
        SaveSettings(dataFiles, state.DataFolder, state.ClipDataFolder, state.Settings);
    };
}

}  // namespace ovanta::core
