/*
 * Works out what the display-scale choice shows and carries the choice into the monitor table.
 * DisplayScale edits a copy of the selected monitor; each change goes through writeBack, which
 * stores the scale, reads the entry again and saves. The free functions only calculate: button
 * states, captions, a small map of the desktop and the main window's size after a change of scale.
 */
#include "menus_options/display_scale.h"

#include <cmath>

#include "core/formats/display_scale.h"

namespace ovanta::menus_options {

namespace {

constexpr int kSteps = int(core::kScaleChoices.size());

// Zero, negative, infinite or NaN scales count as 1, so the ratio in appliedMainWindowSize has no
// zero divisor.
double noted(double scale) {
    return scale > 0 && std::isfinite(scale) ? scale : 1.0;
}

}  // namespace

ScaleButtons showFonts(const core::MonitorInfo& monitor, bool systemDpiNot96) {
    ScaleButtons shown;
    shown.enabled.fill(true);
    // The first step at or above the monitor's scale is marked and greyed, which relies on the
    // steps rising: between steps of 1.25 and 1.5, a scale of 1.3 marks 1.5.
    for (int i = 0; i < kSteps; ++i)
        if (core::kScaleChoices[std::size_t(i)] >= monitor.Scale) {
            shown.marked = i;
            shown.enabled[std::size_t(i)] = false;
            break;
        }
    shown.systemScale = monitor.Scale == monitor.DpiScale;
    // Steps below the system's own scale are greyed as well, provided that scale is itself a step
    // between 1 and 4, ends excluded.
    if (systemDpiNot96 && monitor.DpiScale > 1.0 && monitor.DpiScale < 4.0 && core::isScaleChoice(monitor.DpiScale))
        for (int i = 0; i < kSteps; ++i)
            if (core::kScaleChoices[std::size_t(i)] < monitor.DpiScale) shown.enabled[std::size_t(i)] = false;
    return shown;
}

QString scaleStepCaption(int step) {
    return QStringLiteral("%1%").arg(qRound(core::kScaleChoices.at(std::size_t(step)) * 100));
}

std::optional<DesktopMap> desktopMap(const core::MonitorTable& table, double mapWidth) {
    if (table.size() < 2) return std::nullopt;
    // Starts from the first monitor rather than 0, since monitors can lie at negative positions.
    double left = table.at(0).Left, top = table.at(0).Top, right = table.at(0).Right, bottom = table.at(0).Bottom;
    for (const core::MonitorInfo& m : table.entries()) {
        left = std::min<double>(left, m.Left);
        top = std::min<double>(top, m.Top);
        right = std::max<double>(right, m.Left + m.Width);
        bottom = std::max<double>(bottom, m.Top + m.Height);
    }
    const double width = right - left;
    const double height = bottom - top;
    if (width <= 0 || height <= 0) return std::nullopt;
    DesktopMap map;
    // Height follows the desktop's proportions, so both factors agree. Monitors of 1920 x 1080 at
    // -1920 and 0 on a map 384 wide give a height of 108, with boxes at 0 and 192.
    map.height = mapWidth * height / width;
    const double x = mapWidth / width;
    const double y = map.height / height;
    for (const core::MonitorInfo& m : table.entries())
        map.boxes.push_back({(m.Left - left) * x, (m.Top - top) * y, m.Width * x, m.Height * y});
    return map;
}

AppliedSize appliedMainWindowSize(const MainWindowFrame& frame, double newScale, double notedScale) {
    const double f = noted(newScale) / noted(notedScale);
    AppliedSize size;
    // The system border does not scale: width 1000 with border 4, going from 1 to 1.5, gives 992 *
    // 1.5 + 8 = 1496.
    size.width = (frame.width - 2 * frame.systemBorder) * f + 2 * frame.systemBorder;
    const double grid = frame.height - frame.chromeHeight - 2 * frame.systemBorder - frame.scrollStrip;
    // The height keeps whole rows: a grid of 400 at pitch 20 is 20 rows, and with cell height 21
    // and pixel 1 they become (31.5 - 1) * 20 = 610. A pitch of 0 gives no rows.
    const double rows = frame.rowPitch > 0 ? std::round(grid / frame.rowPitch) : 0;
    size.height = (frame.cellHeight * f - frame.pixel) * rows + frame.scrollStrip * f + frame.chromeHeight * f +
                  2 * frame.systemBorder;
    return size;
}

DisplayScale::DisplayScale(core::MonitorTable& table, std::function<void()> save, bool systemDpiNot96)
    : table_(table), save_(std::move(save)), systemDpiNot96_(systemDpiNot96) {
    // Remembers the scales by position, for cancel() to put back.
    for (const core::MonitorInfo& m : table_.entries()) atLoad_.emplace_back(m.Scale, m.ScaleIsAuto);
    if (table_.size() > 0) current_ = table_.at(0);
}

void DisplayScale::select(int monitor) {
    if (monitor < 0 || monitor >= table_.size()) return;
    selected_ = monitor;
    current_ = table_.at(monitor);
}

void DisplayScale::writeBack() {
    // Only the scale goes back into the table: the rectangle there may be newer than this copy.
    table_.setUserScale(selected_, current_.ScaleIsAuto == 1, current_.Scale);
    if (selected_ < table_.size()) current_ = table_.at(selected_);
    save_();
}

void DisplayScale::chooseStep(int step) {
    if (step < 0 || step >= kSteps) return;
    current_.Scale = core::kScaleChoices[std::size_t(step)];
    // Picking the step that equals the system's scale turns the automatic setting on; another step
    // turns it off.
    current_.ScaleIsAuto = current_.Scale == current_.DpiScale ? 1 : 0;
    writeBack();
}

void DisplayScale::setSystemScale(bool on) {
    if (on) {
        current_.ScaleIsAuto = 1;
        current_.Scale = current_.DpiScale;
    } else {
        // The box follows the scale: it clears only when another step is chosen.
        current_.ScaleIsAuto = current_.Scale == current_.DpiScale ? 1 : 0;
    }
    writeBack();
}

void DisplayScale::cancel() {
    // Both lengths are checked, as the table may have grown or shrunk since the scales were noted.
    for (int i = 0; i < table_.size() && i < int(atLoad_.size()); ++i)
        table_.setUserScale(i, atLoad_[std::size_t(i)].second == 1, atLoad_[std::size_t(i)].first);
    save_();
}

}  // namespace ovanta::menus_options
