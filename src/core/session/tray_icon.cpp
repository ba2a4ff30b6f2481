#include "core/session/tray_icon.h"

#include "core/ports/main_window_frame_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/text_editor_port.h"
#include "core/ports/year_planner_port.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "platform/clock.h"
#include "platform/tray.h"

namespace ovanta::core {

namespace {

constexpr int kMenuViews = 8;

}  // namespace

void FillTrayIconData(TrayIconData& data, int mode, const QString& title) {
    switch (mode) {
        case 0:
            data = {TrayPicture::Grey, title + QStringLiteral(" Copying Off")};
            return;
        case 1:
            data = {TrayPicture::Program, title};
            return;
        case 2:
            data = {TrayPicture::Grey, title + QStringLiteral(" text only!")};
            return;
        case 3:
            data = {TrayPicture::Grey, title + QStringLiteral(" graphics only!")};
            return;
        default:
            return;
    }
}

QList<TrayMenuItem> trayMenuItems(const QStringList& viewNames, bool captureOn) {
    QList<TrayMenuItem> items;
    for (int view = 0; view < kMenuViews; ++view) {
        QString name = view < viewNames.size() ? viewNames.at(view) : QString();
        if (name.trimmed().isEmpty()) name = QStringLiteral("View %1").arg(view + 1);
        items.append({name, TrayCommand::View, view, false});
    }
    items.append(
        {QStringLiteral("Reset Current View Position"), TrayCommand::ResetCurrentViewPosition, -1, true});
    items.append({QStringLiteral("Reset All View Positions"), TrayCommand::ResetAllViewPositions, -1, false});
    items.append(
        {QStringLiteral("Reset Text Editor Position"), TrayCommand::ResetTextEditorPosition, -1, false});
    items.append(
        {QStringLiteral("Reset Year Planner Position"), TrayCommand::ResetYearPlannerPosition, -1, false});
    items.append({captureOn ? QStringLiteral("Turn Capturing Off") : QStringLiteral("Turn Capturing On"),
                  TrayCommand::TurnCapturing, -1, true});
    items.append({QStringLiteral("Exit"), TrayCommand::Exit, -1, false});
    return items;
}

void ToggleMainWindow(MainWindowFramePort& mainWindow) {
    if (mainWindow.IsVisible() && mainWindow.State() != WindowState::Minimized) {
        mainWindow.SetState(WindowState::Minimized);
        return;
    }
    mainWindow.SetVisible(true);
    mainWindow.SetState(WindowState::Normal);
    mainWindow.Activate();
}

void RunTrayCommand(const TrayMenuItem& item, TrayCommandTargets& targets) {
    MainWindowFramePort& window = targets.mainWindow;
    MenuCommandsPort& commands = targets.menuCommands;
    switch (item.command) {
        case TrayCommand::View:
            window.SetVisible(true);
            window.SetState(WindowState::Normal);
            commands.MenuViewChangeView(item.view);
            return;
        case TrayCommand::ResetCurrentViewPosition:
            commands.MnuShowClick(0);
            return;
        case TrayCommand::ResetAllViewPositions:
            commands.MnuShowClick(1);
            return;
        case TrayCommand::ResetTextEditorPosition:
            if (targets.textEditor && targets.textEditor->IsEditorOpen()) targets.textEditor->UnloadEditor();
            targets.settings.Record.EditorWindowState = 0;
            targets.settings.Record.EditorHeight = 0;
            targets.settings.Record.EditorWidth = 0;
            if (targets.SaveSettings) targets.SaveSettings();
            return;
        case TrayCommand::ResetYearPlannerPosition:
            if (!targets.yearPlanner) return;
            targets.yearPlanner->Unload();
            targets.state.DialogResult = dialog_result::kPlannerPositionReset;
            targets.yearPlanner->Load(WindowState::Normal);
            return;
        case TrayCommand::TurnCapturing:
            commands.MenuCopyCopyWhat(targets.settings.Record.CaptureMode == 0 ? 5 : 0);
            return;
        case TrayCommand::Exit:
            if (targets.Exit) targets.Exit();
            return;
    }
}

TrayIcon::TrayIcon(platform::Tray& tray, platform::Clock& clock, MainWindowFramePort& mainWindow,
                   QIcon programIcon, QIcon greyIcon)
    : tray_(tray),
      clock_(clock),
      mainWindow_(mainWindow),
      programIcon_(std::move(programIcon)),
      greyIcon_(std::move(greyIcon)) {
    tray_.setHandlers([this] { LeftButtonUp(); }, [this](QPoint at) { RightButtonUp(at); });
}

bool TrayIcon::isAvailable() const {
    return tray_.isAvailable();
}

void TrayIcon::FillTrayIconData(int mode, const QString& title) {
    core::FillTrayIconData(data_, mode, title);
}

void TrayIcon::apply() {
    tray_.setIcon(data_.picture == TrayPicture::Grey ? greyIcon_ : programIcon_);
    tray_.setToolTip(data_.tip);
}

void TrayIcon::Add() {
    // Without a notification area the program goes on without its icon.
    if (shown_ || !tray_.isAvailable()) return;
    apply();
    tray_.setVisible(true);
    shown_ = true;
}

void TrayIcon::Modify() {
    if (shown_) apply();
}

void TrayIcon::Delete() {
    if (!shown_) return;
    tray_.setVisible(false);
    shown_ = false;
}

bool TrayIcon::acceptClick() {
    const qint64 now = clock_.monotonicMs();
    if (lastClickMs_ >= 0 && now - lastClickMs_ < kClickGuardMs) return false;
    lastClickMs_ = now;
    return true;
}

void TrayIcon::LeftButtonUp() {
    if (!shown_) return;
    if (handlers_.BringModalWindowForward && handlers_.BringModalWindowForward()) return;
    if (!acceptClick()) return;
    ToggleMainWindow(mainWindow_);
}

void TrayIcon::RightButtonUp(const QPoint& at) {
    if (!shown_) return;
    if (handlers_.BringModalWindowForward && handlers_.BringModalWindowForward()) return;
    if (!acceptClick()) return;
    const QStringList names = handlers_.ViewNames ? handlers_.ViewNames() : QStringList();
    const bool captureOn = handlers_.CaptureOn ? handlers_.CaptureOn() : true;
    if (handlers_.ClearJumpBox) handlers_.ClearJumpBox();
    if (handlers_.ShowMenu) handlers_.ShowMenu(at, trayMenuItems(names, captureOn));
}

}  // namespace ovanta::core
