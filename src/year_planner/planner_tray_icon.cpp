/*
 * Shows the planner's icon in the shared tray and turns its clicks into restore, minimise or bring
 * to front. The handlers capture this object, so they are taken back in remove(), which the
 * destructor also runs.
 */
#include "year_planner/planner_tray_icon.h"

#include "platform/clock.h"
#include "platform/tray.h"

namespace ovanta::year_planner {

PlannerTrayIcon::PlannerTrayIcon(platform::Tray& tray, platform::Clock& clock, PlannerTrayWindow& planner)
    : tray_(tray), clock_(clock), planner_(planner) {}

PlannerTrayIcon::~PlannerTrayIcon() {
    remove();
}

void PlannerTrayIcon::add(const QIcon& icon) {
    if (shown_ || !tray_.isAvailable()) return;
    tray_.setIcon(icon);
    tray_.setToolTip(QStringLiteral("Nimbal Year Planner"));
    tray_.setHandlers([this] { clicked(); }, [this](QPoint) { clicked(); });
    tray_.setVisible(true);
    shown_ = true;
}

void PlannerTrayIcon::remove() {
    if (!shown_) return;
    tray_.setVisible(false);
    tray_.setHandlers({}, {});
    shown_ = false;
}

void PlannerTrayIcon::clicked() {
    const qint64 now = clock_.monotonicMs();
    // The time is that of the last click acted on, not of an ignored one: with clicks at 0, 300
    // and 600 ms, the second is dropped and the third acts.
    if (lastClickMs_ && now - *lastClickMs_ < kDClickMs) return;
    lastClickMs_ = now;
    if (planner_.minimised()) {
        planner_.restore();
    } else if (planner_.inFront()) {
        if (!planner_.editorOpen()) planner_.minimise();
    } else {
        planner_.bringToFront();
    }
}

}  // namespace ovanta::year_planner
