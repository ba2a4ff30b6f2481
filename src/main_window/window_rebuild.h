#pragma once

#include <functional>

#include "core/ports/window_rebuild_port.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {

class EditWindowPort;

// The steps of start-up that the rebuild runs again, each the program's own.
struct RebuildSteps {
    std::function<void()> LoadViews;  // the views read again, with the monitor from the view
    std::function<void()> SizeButtons;
    std::function<void()> FillTrayIconData;
    std::function<void()> AddTrayIcon;
    std::function<void()> LoadSheet;
    std::function<void()> LoadPreview;
    std::function<void()> FindMainWindowMonitor;
    std::function<void()> RearmHotKeys;
    std::function<void()> ShowCurrentView;
    std::function<void()> ShowYearPlanner;  // as SettingsRecord.PlannerAtStart says

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("LoadViews", LoadViews);
        visit("SizeButtons", SizeButtons);
        visit("FillTrayIconData", FillTrayIconData);
        visit("AddTrayIcon", AddTrayIcon);
        visit("LoadSheet", LoadSheet);
        visit("LoadPreview", LoadPreview);
        visit("FindMainWindowMonitor", FindMainWindowMonitor);
        visit("RearmHotKeys", RearmHotKeys);
        visit("ShowCurrentView", ShowCurrentView);
        visit("ShowYearPlanner", ShowYearPlanner);
    }
};

// The rebuild of the windows after a change of monitor scale, done in place: the main window is
// not made again but loaded again over itself, at the view's place read afresh (a place left on
// a monitor that went away is put back on the primary by the view's load) and laid out for the
// monitor it then lies on.
class InPlaceRebuild : public core::WindowRebuildPort {
public:
    InPlaceRebuild(core::AppState& state, EditWindowPort& window);

    RebuildSteps& steps() { return steps_; }
    const RebuildSteps& steps() const { return steps_; }

    void RebuildWindows() override;

private:
    core::AppState& state_;
    EditWindowPort& window_;
    RebuildSteps steps_;
};

}  // namespace ovanta::main_window
