#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/formats/monitors.h"
#include "core/look/look_types.h"

namespace ovanta::menus_options {

// What the nine scale buttons and "System Scale" show for one monitor (FontsForm.ShowFonts).
struct ScaleButtons {
    int marked = -1;  // the button framed: the first step not below the scale; -1 for none
    std::array<bool, 9> enabled{};
    bool systemScale = false;  // the scale in use is the monitor's own
    bool operator==(const ScaleButtons&) const = default;
};
// `systemDpiNot96`: the desktop's DPI was not 96 when the scaling was set up, so the steps
// below the monitor's system scale cannot be chosen.
ScaleButtons showFonts(const core::MonitorInfo& monitor, bool systemDpiNot96);

// The captions of the nine steps: "100%" .. "400%".
QString scaleStepCaption(int step);

// The desktop map: one box per monitor inside a map `mapWidth` twips wide with the virtual
// screen's proportions. Nothing with fewer than two monitors or a virtual screen of no size.
struct DesktopMap {
    double height = 0;
    std::vector<core::TwipsBox> boxes;
};
std::optional<DesktopMap> desktopMap(const core::MonitorTable& table, double mapWidth);

// The main window's size after Apply: its frame parts as they are now (twips) and the factor
// f = new scale / scale at load (a noted 0 counts as 1).
struct MainWindowFrame {
    double width = 0;
    double height = 0;
    double systemBorder = 0;  // each side
    double chromeHeight = 0;  // borders, title strip and menu strip above and below the grid
    double scrollStrip = 0;   // the horizontal scroll bar's strip
    double rowPitch = 0;      // CellMetrics.CellHeight
    double cellHeight = 0;    // the sheet cell's own height
    double pixel = 15;
};
struct AppliedSize {
    double width = 0;
    double height = 0;
};
AppliedSize appliedMainWindowSize(const MainWindowFrame& frame, double newScale, double notedScale);

// FontsForm's rules over the monitor table: every choice is written into the table and
// "Monitors.dat" at once; Cancel puts every monitor's scale back, in memory and in the file.
class DisplayScale {
public:
    // `save`: "Monitors.dat" rewritten from the table.
    DisplayScale(core::MonitorTable& table, std::function<void()> save, bool systemDpiNot96);

    void select(int monitor);
    int selected() const { return selected_; }
    const core::MonitorInfo& current() const { return current_; }
    ScaleButtons buttons() const { return showFonts(current_, systemDpiNot96_); }

    void chooseStep(int step);
    void setSystemScale(bool on);
    void cancel();

private:
    void writeBack();

    core::MonitorTable& table_;
    std::function<void()> save_;
    bool systemDpiNot96_;
    int selected_ = 0;
    core::MonitorInfo current_;
    std::vector<std::pair<double, qint16>> atLoad_;
};

}  // namespace ovanta::menus_options
