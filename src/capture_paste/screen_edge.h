#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ports/edge_tab_port.h"
#include "core/ports/main_window_frame_port.h"
#include "platform/clock.h"
#include "platform/pointer_edges.h"
#include "platform/window_system.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::capture_paste {

// Screen-edge activation: pushing the pointer against an enabled edge of the desktop shows a
// small tab there, with buttons that bring the program's windows forward.

struct EdgeSettings {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
};

// The tab's place, in pixels, and the edge it stands on.
struct EdgeTab {
    QPoint topLeft;
    core::EdgeSide side = core::EdgeSide::Top;

    bool operator==(const EdgeTab&) const = default;
};

// Where the tab goes for the pointer, or nothing. screens: every monitor's whole rectangle,
// in pixels. An edge counts where the pointer is on the last pixel of its monitor and no
// other monitor goes on beyond it, whatever the monitors' arrangement. Within an inch of
// such an edge of the other direction (a corner of the desktop) no tab is shown.
std::optional<EdgeTab> edgeTabAt(QPoint pointer, const std::vector<QRect>& screens,
                                 const EdgeSettings& settings, QSize tabSize, int inchPixels);

// The edge watcher and the tab's timer (MainWindowTimer::EdgeWatch and EdgeTabLeave). The
// main window's EdgeWatch switch turns the watch on and off; while it is on and an edge is
// enabled, the display's pointer events run the check, or, where the display has none, a poll.
class EdgeWatcher {
public:
    EdgeWatcher(core::AppState& state, core::MainWindowFramePort& mainWindow, core::EdgeTabPort& edgeTab,
                platform::WindowSystem& windows, platform::Clock& clock,
                platform::PointerEdges& pointerEdges);

    // Whether the folder picture browser is open (the tab then shows "Pictures" too).
    std::function<bool()> folderBrowserOpen;

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("folderBrowserOpen", folderBrowserOpen);
    }

    // The EdgeWatch switch. Nothing runs while no edge is enabled.
    void setWatching(bool on);
    // The edge timer's pass: shows the tab when the pointer rests at an edge.
    void checkEdges();
    // The tab goes once the pointer is more than 100 twips from it.
    void checkTabLeft();
    // The tab's unload, by this watcher or by one of its buttons.
    void EdgeFormUnloaded();

    bool EdgeShowPending() const { return edgeShowPending_; }

    static constexpr int kPollMs = 100;
    static constexpr int kDelayMs = 1000;
    static constexpr int kLeaveTwips = 100;

private:
    // Steps 2 to 5 of one pass: the monitor under the pointer and the tab's place, if any.
    std::optional<EdgeTab> measure(bool picturesButton);
    EdgeSettings enabledEdges() const;
    // The last pixel row or column of every monitor along each enabled edge.
    std::vector<QRect> edgeAreas() const;

    core::AppState& state_;
    core::MainWindowFramePort& mainWindow_;
    core::EdgeTabPort& edgeTab_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    platform::PointerEdges& pointerEdges_;
    std::unique_ptr<platform::Timer> poll_;
    bool edgeShowPending_ = false;
    std::optional<qint64> edgeMonitor_;
};

}  // namespace ovanta::capture_paste
