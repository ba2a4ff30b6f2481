#include "app/view_switch.h"

#include <QDebug>

#include "capture_paste/keyboard_hook.h"
#include "core/session/record_steps.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/keyboard_method.h"
#include "platform/file_system.h"

namespace ovanta::app {

namespace {

void warnOnError(platform::FileError error, const char* what) {
    if (error != platform::FileError::None) qWarning("%s: %s", what, platform::fileErrorName(error));
}

constexpr int kViewCount = 10;
// DialogResult on entry when the caller has dealt with the key that asked for the switch.
constexpr int kKeyAlreadyTaken = 1;

}  // namespace

ViewSwitch::ViewSwitch(core::AppState& state, platform::FileSystem& files,
                       main_window::EditWindowPort& mainWindow, capture_paste::KeyboardHook& keyboard,
                       core::ViewSaverPort& saver, core::MenuCommandsPort& otherCommands,
                       main_window::KeyboardMethod& keyboardMethod)
    : state_(state),
      files_(files),
      mainWindow_(mainWindow),
      keyboard_(keyboard),
      saver_(saver),
      otherCommands_(otherCommands),
      keyboardMethod_(keyboardMethod) {}

void ViewSwitch::MenuViewChangeView(int view) {
    const bool swallowKey = state_.DialogResult != kKeyAlreadyTaken;
    if (!swallowKey) state_.DialogResult = 0;
    main_window::EditWindow* window = mainWindow_.window();
    core::SettingsRecord& record = state_.Settings.Record;
    if (!window || inProgress_ || view < 0 || view >= kViewCount || view == record.CurrentView) return;
    inProgress_ = true;

    if (window->MacroViewShown()) {
        warnOnError(window->macroFile().save(files_, keyboard_.tables(), mainWindow_),
                    "The macros cannot be saved");
    }
    window->setCursor(Qt::WaitCursor);
    saver_.SaveView();
    if (state_.Views.ShowSlotNumbers) {
        state_.Views.ShowSlotNumbers = false;
        window->HideSlotNumberLabels();
    }

    record.CurrentView = quint8(view);
    core::ViewLoadContext context;
    context.View = view;
    context.ViewSwitchInProgress = true;
    context.CaptionHeight = core::kCaptionHeightTwips;
    context.ViewerHeight = core::kPreviewDesignHeight;
    context.ViewerWidth = core::kPreviewDesignWidth;
    warnOnError(core::LoadViews(files_, state_.DataFolder, state_.Views, state_.Monitors, context),
                "The view cannot be read");

    const core::ViewRecord& shown = state_.Views.CurrentView;
    window->hide();
    mainWindow_.SetGeometry(QRect(shown.Left, shown.Top, shown.Width, shown.Height));
    warnOnError(core::SaveSettings(files_, state_.DataFolder, state_.ClipDataFolder, state_.Settings),
                "The settings cannot be saved");
    window->ShowCurrentView();
    keyboardMethod_.ShowViewMethod();
    // The hot-key clips and the macros act only while their own view is not shown.
    keyboard_.LoadHotKeyTable();
    keyboard_.LoadMacroKeys(true);
    keyboard_.RefreshKeyboardHook();

    if (swallowKey && shown.Keyboard == 1) state_.SwallowKeyPress = true;
    keyboardMethod_.FollowScroll();
    window->unsetCursor();
    window->show();
    window->update();
    inProgress_ = false;
}

void ViewSwitch::MenuCopyCopyWhat(int mode) {
    otherCommands_.MenuCopyCopyWhat(mode);
}

void ViewSwitch::MenuOptionsOptionsGeneral() {
    otherCommands_.MenuOptionsOptionsGeneral();
}

void ViewSwitch::MenuOptionsThisView() {
    otherCommands_.MenuOptionsThisView();
}

void ViewSwitch::MnuShowClick(int index) {
    otherCommands_.MnuShowClick(index);
}

}  // namespace ovanta::app
