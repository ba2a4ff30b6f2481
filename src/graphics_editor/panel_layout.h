#pragma once

#include <QPointF>
#include <QSizeF>
#include <QtGlobal>

#include <array>
#include <optional>

namespace ovanta::graphics_editor {

// The editor's panels, each dragged by its title label.
enum class Panel {
    Shapes,
    Block,
    Save,
    Graphic,
    Format,
    Text,
    AddItems,
    Crop,
    Help,
};
inline constexpr int kPanelCount = 9;

// Where each panel stands (twips, in the window), kept for the program's run: reopening the
// editor finds the panels where the user left them unless the scale or the monitor width
// changed.
class PanelLayout {
public:
    // Lays the panels out afresh when the window's scale or width differs from the layout's.
    // `window`: the window's size; `sizes`: each panel's own size (twips).
    void settle(double windowScale, QSizeF window, const std::array<QSizeF, kPanelCount>& sizes);

    QPointF place(Panel panel) const { return places_[std::size_t(panel)]; }
    // A dragged panel's new place, kept rounded.
    void moved(Panel panel, QPointF topLeft);

    // The crop lines' colour (a colour value), red until the user picks another.
    qint32 cropColour = 0x0000FF;

private:
    std::optional<double> scale_;
    double width_ = 0;
    std::array<QPointF, kPanelCount> places_{};
};

// The table's place of a panel (twips).
QPointF defaultPlace(Panel panel, QSizeF window, QSizeF own);

}  // namespace ovanta::graphics_editor
