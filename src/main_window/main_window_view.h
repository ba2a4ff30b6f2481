#pragma once

#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <functional>
#include <optional>

#include "core/formats/monitors.h"
#include "core/formats/view_records.h"
#include "core/look/look_types.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/view_saver_port.h"
#include "core/session/monitor_watch.h"
#include "core/store/view_store.h"
#include "main_window/edit_frame.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class FileSystem;
class Screens;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::main_window {

class EditWindowPort;

// The main window's place and scroll as the view record holds them. The paste-letter blocks
// stay where the view has them.
core::MainWindowPlacement placementOf(const QRect& pixels, GridScroll scroll, const core::ViewRecord& view);

// The window's place, size, scroll or letter blocks differ from the view record.
bool placementDiffers(const core::MainWindowPlacement& window, const core::ViewRecord& view);

// What the window is doing when its place might be stored.
struct WindowCondition {
    bool minimized = false;
    bool maximized = false;  // over its monitor through "+"
    bool resizing = false;   // a size change not snapped to whole cells yet
};
// The watcher stores the place only of a window shown normal and settled.
bool placementToStore(const WindowCondition& condition);

// Where a window goes whose title strip (captionHeight twips along its top) lies on no
// monitor: the desktop's origin when a monitor holds it, else the primary monitor's top-left.
// Nothing while the strip is on a monitor.
std::optional<core::TwipsPoint> titleBarBackOnMonitor(const core::MonitorTable& monitors,
                                                      const core::TwipsRect& window, double captionHeight);

// The main window's size (twips) for a monitor whose scale is `ratio` times the old one: the
// inner width scales, the side borders stay; the whole rows that fit scale, the scroll bar
// scales, the top and bottom borders stay.
QSizeF rescaledSize(const EditFrameParts& parts, QSizeF size, double ratio);

// The caption is offered as a tip only on a window no wider than four cells.
bool captionTipWanted(double windowWidth, double cellWidth);
// The tip's target: the caption's place with its right edge three cells from its left.
core::TwipsBox captionTipTarget(const core::TwipsBox& caption, double cellWidth);

// The start-up's turn of the stored button size, so that SizeButtons turns it back as it
// applies it: 1 becomes 0, anything else 1.
void PrepareButtonSize(core::ViewRecord& view);
// SizeButtons' own turn: the large buttons while the field is non-zero (then 0 is stored),
// else the small ones (then 1). True for the large buttons.
bool TurnButtonSize(core::ViewRecord& view);

// SizeButtons with the size kept in the view: the record's size turned, then shown by the
// function buttons (`shown`).
class StoredButtonSize : public core::FunctionButtonsPort {
public:
    StoredButtonSize(core::ViewRecord& view, core::FunctionButtonsPort& shown) : view_(view), shown_(shown) {}
    void SizeButtons() override {
        TurnButtonSize(view_);
        shown_.SizeButtons();
    }
    void HideCellButtons() override { shown_.HideCellButtons(); }
    void PlaceCellButtons(core::CellRef cell, bool textButtons) override {
        shown_.PlaceCellButtons(cell, textButtons);
    }

private:
    core::ViewRecord& view_;
    core::FunctionButtonsPort& shown_;
};

// What the view keeper needs of the rest of the program.
struct MainWindowViewHooks {
    // Icons::TimerRebuild on: all windows laid out again for the main window's new monitor.
    std::function<void()> StartRebuild;

    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("StartRebuild", StartRebuild);
    }
};

// The main window's place in the current view: stored when it moved, taken along to another
// monitor, and brought back when its monitor went away.
class MainWindowView : public core::ViewSaverPort {
public:
    MainWindowView(core::AppState& state, platform::FileSystem& files, platform::Screens& screens,
                   EditWindowPort& window);

    MainWindowViewHooks& hooks() { return hooks_; }
    const MainWindowViewHooks& hooks() const { return hooks_; }

    // The window's place and scroll into the current view and "Views.dat".
    void SaveView() override;
    // The watcher's tick: the view stored when the window's place changed.
    void SaveViewWhenMoved();
    // The unload: a place the watcher has not stored yet is stored now.
    void SaveViewIfUnsettled();
    // The watcher's tick: the monitor table kept in step with the desktop, the window's controls
    // held while it is dragged over a monitor of another scale and the windows rebuilt for that
    // scale once it is let go. True when the window came back to its monitor and the tick ends.
    bool FollowMonitors();
    // A window whose title strip lies on no monitor comes back onto one.
    void KeepTitleBarOnMonitor();
    // CurrentMonitor from the main window's place.
    void FindMainWindowMonitor();
    // The default placement: mode 2 resets all ten views, any other the current one.
    void ResetWindowPlacement(int mode);

    int MainWindowMonitor() const { return mainWindowMonitor_; }
    bool CaptureBusy() const { return captureBusy_; }

private:
    core::MainWindowPlacement placement() const;
    WindowCondition condition() const;

    core::AppState& state_;
    platform::FileSystem& files_;
    EditWindowPort& window_;
    core::MonitorWatch monitorWatch_;
    MainWindowViewHooks hooks_;
    int mainWindowMonitor_ = 0;
    bool captureBusy_ = false;
};

// The main window's menu commands: the two view-position resets are its own, the others are
// the menus' (`menus`).
class ViewPositionCommands : public core::MenuCommandsPort {
public:
    // deferReset: the reset kept for the moment the main hot key shows the window again, when
    // the window is not shown normal now.
    ViewPositionCommands(MainWindowView& view, EditWindowPort& window, core::MenuCommandsPort& menus,
                         std::function<void(int mode)> deferReset);

    void MenuCopyCopyWhat(int mode) override { menus_.MenuCopyCopyWhat(mode); }
    void MenuViewChangeView(int view) override { menus_.MenuViewChangeView(view); }
    void MenuOptionsOptionsGeneral() override { menus_.MenuOptionsOptionsGeneral(); }
    void MenuOptionsThisView() override { menus_.MenuOptionsThisView(); }
    // Index 0 resets the current view's place (mode 1), index 1 every view's (mode 2).
    void MnuShowClick(int index) override;

private:
    MainWindowView& view_;
    EditWindowPort& window_;
    core::MenuCommandsPort& menus_;
    std::function<void(int)> deferReset_;
};

}  // namespace ovanta::main_window
