/*
 * Computes where a preview goes on one timer tick, separately for the main window, the floating
 * column and the year planner. The placement functions read only their input struct and keep no
 * state, so equal input gives an equal answer. They share one order: what leaves the preview
 * alone, then what hides it, then the position for the mode. Leave and Hide results still carry
 * the preview's current left edge.
 */
#include "main_window/preview_placement.h"

namespace ovanta::main_window {

namespace {

// In twips, like the boxes it is added to; some branches multiply it by a monitor scale, others
// use it as it stands.
constexpr double kGap = 60;

// Mode 2: the monitor's top corner away from the pointer.
double cornerLeft(const PreviewPlacementInput& in) {
    const core::MonitorInfo& m = in.Monitor;
    // A pointer exactly on the middle counts as left. On a monitor from 0 to 28800 with a preview
    // 6000 wide, a pointer at 20000 gives 60, one at 10000 gives 28800 - 6000 - 60 = 22740.
    const bool pointerRight = in.Pointer.X > m.Left + m.Width / 2.0;
    return pointerRight ? m.Left + kGap : m.Right - in.Preview.Width - kGap;
}

PreviewPlacement shown(double left, double top) {
    return {PreviewPlacement::Action::Show, left, top};
}

}  // namespace

// Only a stored 0 is replaced; another mode passes through unchanged even while a pick waits.
int placementModeFor(int storedMode, bool pickWaiting) {
    return storedMode == 0 && pickWaiting ? 1 : storedMode;
}

PreviewPlacement placePreview(const PreviewPlacementInput& in) {
    const core::MonitorInfo& m = in.Monitor;
    const core::TwipsBox& p = in.Preview;
    PreviewPlacement result{PreviewPlacement::Action::Leave, p.Left, p.Top};
    // The menu is tested before the options dialog, so with both open the preview stays as it is
    // instead of being hidden.
    if (in.Mode < 1 || in.Mode > 4 || in.MenuOpen) return result;
    if (in.OptionsDialogOpen) {
        result.action = PreviewPlacement::Action::Hide;
        return result;
    }

    const auto mode = PreviewMode(in.Mode);
    if (mode == PreviewMode::TopAwayFromPointer) {
        const double top = m.Top + kGap;
        // Set before the hover test, so a Hide result in this mode already carries the top
        // position.
        result.Top = top;
        if (!in.PointerOverGrid && !in.PointerOverPreview) {
            result.action = PreviewPlacement::Action::Hide;
            return result;
        }
        // The test uses the right-hand position, not where the preview stands now. While the
        // pointer rests in that area each tick answers left, so the preview does not jump back and
        // forth.
        double left = m.Right - p.Width - kGap;
        const core::TwipsPoint& at = in.Pointer;
        if (at.X >= left && at.X <= m.Right - kGap && at.Y >= top && at.Y <= top + p.Height)
            left = m.Left + kGap;
        return shown(left, top);
    }
    if (!in.PointerOverGrid) {
        result.action = PreviewPlacement::Action::Hide;
        return result;
    }
    switch (mode) {
        case PreviewMode::BesideWindow: {
            const core::TwipsBox& w = in.MainWindow;
            double top = w.Top + in.MainChromeHeight + kGap * in.MainScale;
            // With a bottom of 16000, a height of 5000 and a top of 12000, the lower edge would be
            // 17000, so the top becomes 10940.
            if (top + p.Height > m.Bottom) top = m.Bottom - p.Height - kGap;
            // Four or more columns put the preview inside the window, on the half away from the
            // pointer; fewer put it to the right of the window, or in a monitor corner when it
            // does not fit there.
            if (in.VisibleColumns > 3) {
                const bool pointerRight = in.Pointer.X > w.Left + w.Width / 2.0;
                return shown(pointerRight ? w.Left + kGap : w.right() - p.Width - kGap, top);
            }
            const double left = w.right() + kGap * in.MainScale;
            if (left + p.Width > m.Right) return shown(cornerLeft(in), m.Top + kGap);
            return shown(left, top);
        }
        case PreviewMode::ScreenCorner:
            return shown(cornerLeft(in), m.Top + kGap);
        default:
            return shown(p.Left, p.Top);
    }
}

PreviewPlacement placeColumnPreview(const ColumnPreviewInput& in) {
    const core::MonitorInfo& m = in.Monitor;
    const core::TwipsBox& p = in.Preview;
    const core::TwipsBox& w = in.Column;
    PreviewPlacement result{PreviewPlacement::Action::Leave, p.Left, p.Top};
    if (in.Mode < 1 || in.Mode > 4) return result;
    if (in.OptionsDialogOpen) {
        result.action = PreviewPlacement::Action::Hide;
        return result;
    }
    const auto mode = PreviewMode(in.Mode);
    if (mode == PreviewMode::TopAwayFromPointer) result.Top = m.Top + kGap;
    // At the top the preview itself counts as part of the column, so it stays while reached.
    const bool over =
        in.PointerOverColumn || (mode == PreviewMode::TopAwayFromPointer && in.PointerOverPreview);
    if (!over) {
        result.action = PreviewPlacement::Action::Hide;
        return result;
    }
    switch (mode) {
        case PreviewMode::BesideWindow: {
            double top = w.Top + in.ColumnChromeHeight + kGap;
            if (top + p.Height > m.Bottom) top = m.Bottom - p.Height - kGap;
            double left = w.right() + kGap;
            if (left + p.Width > m.Right) left = w.Left - p.Width - kGap;
            return shown(left, top);
        }
        case PreviewMode::ScreenCorner: {
            const double topRight = m.Right - p.Width - kGap;
            const bool roomAbove = w.Top - m.Top >= p.Height;
            const bool roomRight = m.Right - w.right() > p.Width;
            double left = topRight;
            // The left corner needs all three: no room above the column, none to its right, and
            // the pointer in the monitor's right half.
            if (!roomAbove && !roomRight && in.Pointer.X > m.Left + m.Width / 2.0) left = m.Left + kGap;
            return shown(left, m.Top + kGap);
        }
        case PreviewMode::TopAwayFromPointer: {
            const double top = m.Top + kGap;
            double left = m.Right - p.Width - kGap;
            const core::TwipsPoint& at = in.Pointer;
            if (at.X >= left && at.X <= m.Right - kGap && at.Y >= top && at.Y <= top + p.Height)
                left = m.Left + kGap;
            return shown(left, top);
        }
        default:
            return shown(p.Left, p.Top);
    }
}

PreviewPlacement placePlannerPreview(const PlannerPreviewInput& in) {
    const core::MonitorInfo& m = in.Monitor;
    const core::TwipsBox& p = in.Preview;
    const core::TwipsBox& planner = in.Planner;
    PreviewPlacement result{PreviewPlacement::Action::Leave, p.Left, p.Top};
    // Tested before the hover, so a held preview stays even when the pointer is off the planner.
    if (in.Mode < 1 || in.Mode > 4 || in.DragCopies) return result;
    if (!in.PointerOverPlanner) {
        result.action = PreviewPlacement::Action::Hide;
        return result;
    }
    switch (PreviewMode(in.Mode)) {
        case PreviewMode::BesideWindow: {
            double top = planner.Top + in.TopChrome + kGap;
            if (top + p.Height > m.Bottom) top = m.Bottom - p.Height - kGap;
            double left = 0;
            // With day cells 1500 wide the limit is 6000: an inner width of 5900 puts the preview
            // beside the planner, 6000 puts it inside.
            if (in.PlannerInnerWidth < 4 * in.DayCellWidth) {
                left = planner.Left + in.SideFrame + planner.Width + kGap;
                if (left + p.Width > m.Right) left = planner.Left - p.Width - in.SideFrame - kGap;
            } else {
                const bool pointerRight = in.Pointer.X > planner.Left + planner.Width / 2.0;
                left = pointerRight ? planner.Left + kGap : planner.Left + planner.Width - p.Width - kGap;
            }
            return shown(left, top);
        }
        case PreviewMode::ScreenCorner: {
            const bool pointerRight = in.Pointer.X > m.Left + m.Width / 2.0;
            return shown(pointerRight ? m.Left + kGap : m.Right - p.Width - kGap, m.Top + kGap * m.Scale);
        }
        case PreviewMode::Manual:
            return shown(p.Left, p.Top);
        case PreviewMode::TopAwayFromPointer: {
            const double top = m.Top + kGap;
            double left = m.Right - p.Width - kGap;
            const bool pointerInside = in.Pointer.X >= left && in.Pointer.X <= m.Right - kGap &&
                                       in.Pointer.Y >= top && in.Pointer.Y <= top + p.Height;
            if (pointerInside) left = m.Left + kGap;
            return shown(left, top);
        }
        // The range check above keeps this mode out of the switch.
        case PreviewMode::Off:
            break;
    }
    return result;
}

}  // namespace ovanta::main_window
