#pragma once

#include <QIcon>

#include <optional>

namespace ovanta::platform {
class Clock;
class Tray;
}  // namespace ovanta::platform

namespace ovanta::year_planner {

// What the planner's tray icon acts on.
class PlannerTrayWindow {
public:
    virtual ~PlannerTrayWindow() = default;
    virtual bool minimised() = 0;
    // The planner was the window in front when the click came.
    virtual bool inFront() = 0;
    virtual bool editorOpen() = 0;
    virtual void restore() = 0;
    virtual void minimise() = 0;
    virtual void bringToFront() = 0;
};

// PlannerTrayIcon: the planner's own icon in the notification area, "Nimbal Year Planner", added
// at load and removed at unload. A left or right click restores a minimised planner, minimises
// one that was in front (unless its entry editor is open) and otherwise brings it to the front;
// a second click within 500 ms (TimerDClick) does nothing. Without a tray host there is no icon.
class PlannerTrayIcon {
public:
    static constexpr int kDClickMs = 500;

    PlannerTrayIcon(platform::Tray& tray, platform::Clock& clock, PlannerTrayWindow& planner);
    // The icon and its handlers go with it: the tray may outlive the planner.
    ~PlannerTrayIcon();
    PlannerTrayIcon(const PlannerTrayIcon&) = delete;
    PlannerTrayIcon& operator=(const PlannerTrayIcon&) = delete;

    void add(const QIcon& icon);
    void remove();
    bool shown() const { return shown_; }
    void clicked();

private:
    platform::Tray& tray_;
    platform::Clock& clock_;
    PlannerTrayWindow& planner_;
    bool shown_ = false;
    std::optional<qint64> lastClickMs_;
};

}  // namespace ovanta::year_planner
