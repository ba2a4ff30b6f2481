/*
 * Shows a small tab when the pointer touches an enabled outer edge of the desktop, and takes it
 * away once the pointer has moved off. Pointer notifications or a polling timer call checkEdges,
 * which has measure gather the monitors and settings and lets edgeTabAt decide on the geometry
 * alone. While the tab is up, edgeShowPending_ blocks further checks; EdgeFormUnloaded must run to
 * clear it, as checkTabLeft does after unloading the tab.
 */
#include "capture_paste/screen_edge.h"

#include "core/formats/twips.h"
#include "core/store/app_state.h"

namespace ovanta::capture_paste {

namespace {

bool onAnyScreen(const std::vector<QRect>& screens, QPoint point) {
    for (const QRect& screen : screens)
        if (screen.contains(point)) return true;
    return false;
}

}  // namespace

// Works in pixels and changes nothing. The result is empty when the pointer is on no monitor, on
// no enabled outer edge, or too near an outer corner.
std::optional<EdgeTab> edgeTabAt(QPoint pointer, const std::vector<QRect>& screens,
                                 const EdgeSettings& settings, QSize tabSize, int inchPixels) {
    const QRect* screen = nullptr;
    for (const QRect& candidate : screens) {
        if (candidate.contains(pointer)) {
            screen = &candidate;
            break;
        }
    }
    if (!screen) return std::nullopt;
    const int x = pointer.x();
    const int y = pointer.y();
    // First column past the monitor, since QRect::right() is the last one inside: a monitor 1920
    // wide at 0 gives 1920, and its edge column is 1919.
    const int beyondRight = screen->left() + screen->width();
    const int beyondBottom = screen->top() + screen->height();
    // An outer edge: no monitor goes on past it at this point.
    const bool leftOuter = !onAnyScreen(screens, {screen->left() - 1, y});
    const bool rightOuter = !onAnyScreen(screens, {beyondRight, y});
    const bool topOuter = !onAnyScreen(screens, {x, screen->top() - 1});
    const bool bottomOuter = !onAnyScreen(screens, {x, beyondBottom});

    // A later hit places the tab over an earlier one.
    std::optional<EdgeTab> tab;
    if (settings.left && x == screen->left() && leftOuter)
        tab = EdgeTab{{x, y - tabSize.height() / 2}, core::EdgeSide::Left};
    if (settings.top && y == screen->top() && topOuter)
        tab = EdgeTab{{x - tabSize.width() / 2, y}, core::EdgeSide::Top};
    if (settings.right && x == beyondRight - 1 && rightOuter)
        tab = EdgeTab{{beyondRight - tabSize.width(), y - tabSize.height() / 2}, core::EdgeSide::Right};
    if (settings.bottom && y == beyondBottom - 1 && bottomOuter)
        tab = EdgeTab{{x - tabSize.width() / 2, beyondBottom - tabSize.height()}, core::EdgeSide::Bottom};
    if (!tab) return std::nullopt;

    // Keeps the tab out of outer corners. With 96 pixels to the inch on a single 1920 by 1080
    // monitor, a pointer at (0, 50) is near both the left and top edges and gets no tab, while (0,
    // 96) does. An edge shared with another monitor does not count as near.
    const bool nearVertical =
        (x - screen->left() < inchPixels && leftOuter) || (beyondRight - x < inchPixels && rightOuter);
    const bool nearHorizontal =
        (y - screen->top() < inchPixels && topOuter) || (beyondBottom - y < inchPixels && bottomOuter);
    if (nearVertical && nearHorizontal) return std::nullopt;
    return tab;
}

// The timer's callback holds this object's address, so the watcher must stay in place while the
// timer can fire. The interval is given only when setWatching starts it.
EdgeWatcher::EdgeWatcher(core::AppState& state, core::MainWindowFramePort& mainWindow,
                         core::EdgeTabPort& edgeTab, platform::WindowSystem& windows, platform::Clock& clock,
                         platform::PointerEdges& pointerEdges)
    : state_(state),
      mainWindow_(mainWindow),
      edgeTab_(edgeTab),
      windows_(windows),
      clock_(clock),
      pointerEdges_(pointerEdges),
      poll_(clock.makeTimer(platform::TimerMode::Repeating, [this] { checkEdges(); })) {}

EdgeSettings EdgeWatcher::enabledEdges() const {
    const core::SettingsRecord& settings = state_.Settings.Record;
    EdgeSettings edges;
    edges.top = settings.EdgeTop == 1;
    edges.bottom = settings.EdgeBottom == 1;
    edges.left = settings.EdgeLeft == 1;
    edges.right = settings.EdgeRight == 1;
    return edges;
}

// One-pixel strips inside each monitor, including edges between two monitors; edgeTabAt later
// turns those inner ones down.
std::vector<QRect> EdgeWatcher::edgeAreas() const {
    const EdgeSettings edges = enabledEdges();
    std::vector<QRect> areas;
    for (const core::ScreenGeometry& screen : state_.Monitors.screens()) {
        const QRect r = screen.PixelRect;
        if (edges.top) areas.emplace_back(r.left(), r.top(), r.width(), 1);
        if (edges.bottom) areas.emplace_back(r.left(), r.bottom(), r.width(), 1);
        if (edges.left) areas.emplace_back(r.left(), r.top(), 1, r.height());
        if (edges.right) areas.emplace_back(r.right(), r.top(), 1, r.height());
    }
    return areas;
}

void EdgeWatcher::setWatching(bool on) {
    std::vector<QRect> areas = on ? edgeAreas() : std::vector<QRect>{};
    // Also taken when watching is asked for but no edge is enabled, so changed edge settings take
    // effect by calling this again.
    if (areas.empty()) {
        poll_->stop();
        pointerEdges_.stop();
        return;
    }
    if (pointerEdges_.available()) {
        pointerEdges_.watch(std::move(areas), [this] { checkEdges(); });
    } else if (!poll_->isActive()) {
        poll_->start(kPollMs);
    }
}

// Besides measuring, this updates Views.CurrentMonitor, may unload the tab, and switches the
// EdgeWatch timer off. A caller that gets no tab has to switch that timer on again, as checkEdges
// does.
std::optional<EdgeTab> EdgeWatcher::measure(bool picturesButton) {
    const core::MonitorTable& monitors = state_.Monitors;
    const QPoint pointer = windows_.cursorPosition();
    const core::ScreenGeometry* under = nullptr;
    for (const core::ScreenGeometry& screen : monitors.screens())
        if (!under && screen.PixelRect.contains(pointer)) under = &screen;
    // A pointer outside all monitor rectangles is counted to the primary one for the scale and
    // CurrentMonitor; edgeTabAt still finds no edge for it.
    for (const core::ScreenGeometry& screen : monitors.screens())
        if (!under && screen.IsPrimary) under = &screen;
    const qint64 handle = under ? under->Handle : 0;
    for (const core::MonitorInfo& entry : monitors.entries()) {
        if (entry.Handle == handle) {
            state_.Views.CurrentMonitor = entry;
            break;
        }
    }
    // The tab is made again on another monitor, so that it takes that monitor's scale.
    if (edgeMonitor_ != handle) {
        edgeTab_.UnloadEdgeForm();
        edgeMonitor_ = handle;
    }
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::EdgeWatch, false);

    const double twipsX = monitors.TwipsPerPixelX();
    const double twipsY = monitors.TwipsPerPixelY();
    const QSize tabPixels = core::twipsToPixels(edgeTab_.EdgeFormSize(picturesButton), twipsX, twipsY);
    std::vector<QRect> screens;
    for (const core::ScreenGeometry& screen : monitors.screens()) screens.push_back(screen.PixelRect);

    // 1440 twips are one inch, so at 15 twips per pixel the corner zone is 96 pixels.
    return edgeTabAt(pointer, screens, enabledEdges(), tabPixels, core::twipsToPixel(1440, twipsX));
}

void EdgeWatcher::checkEdges() {
    if (edgeShowPending_) return;
    const bool pictures = folderBrowserOpen && folderBrowserOpen();
    std::optional<EdgeTab> tab = measure(pictures);
    // With the delay, the pointer must still be at an edge a second later.
    if (tab && state_.Settings.Record.EdgeButtonDelay == 1) {
        clock_.pauseMs(kDelayMs);
        // Looks at the flag again in case another call showed the tab during the pause; showing it
        // twice is avoided.
        if (edgeShowPending_) return;
        // Measured afresh, so the tab follows the pointer's present position and may even appear
        // at a different edge than before the pause.
        tab = measure(pictures);
    }
    if (!tab) {
        mainWindow_.SetTimerEnabled(core::MainWindowTimer::EdgeWatch, true);
        return;
    }
    // edgeTabAt answers in pixels, while the tab window is placed in twips.
    const core::TwipsPoint topLeft = core::pixelsToTwips(tab->topLeft, state_.Monitors.TwipsPerPixelX(),
                                                         state_.Monitors.TwipsPerPixelY());
    const bool optionButtons = state_.Settings.Record.CurrentView < 8;
    edgeTab_.ShowEdgeForm(topLeft, tab->side, pictures, optionButtons);
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::EdgeTabLeave, true);
    // From here checkEdges returns at once until EdgeFormUnloaded clears the flag.
    edgeShowPending_ = true;
}

// The tab counts as left only when the pointer is more than kLeaveTwips outside it on some side,
// so a slight slip past its border does not close it.
void EdgeWatcher::checkTabLeft() {
    const core::TwipsPoint at = core::pixelsToTwips(windows_.cursorPosition(), state_.Monitors.TwipsPerPixelX(),
                                                    state_.Monitors.TwipsPerPixelY());
    const core::TwipsBox tab = edgeTab_.EdgeFormRect();
    const bool away = at.X < tab.Left - kLeaveTwips || at.X > tab.right() + kLeaveTwips ||
                      at.Y < tab.Top - kLeaveTwips || at.Y > tab.bottom() + kLeaveTwips;
    if (!away) return;
    edgeTab_.UnloadEdgeForm();
    EdgeFormUnloaded();
}

// Leaves the EdgeWatch timer as it is; the next checkEdges that finds no tab switches it on.
void EdgeWatcher::EdgeFormUnloaded() {
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::EdgeTabLeave, false);
    edgeShowPending_ = false;
}

}  // namespace ovanta::capture_paste
