/*
 * Gives each panel a starting place and keeps the place it is dragged to. settle has to run before
 * place means anything; moved then overwrites single entries until the scale or width changes.
 */
#include "graphics_editor/panel_layout.h"

#include <cmath>

namespace ovanta::graphics_editor {

QPointF defaultPlace(Panel panel, QSizeF window, QSizeF own) {
    const double W = window.width(), H = window.height(), w = own.width(), h = own.height();
    switch (panel) {
        case Panel::Shapes:
        case Panel::Block:
            return {60, 60};
        case Panel::Save:
            // With W 12000 and w 3000 the left edge is at 8940, which leaves 60 on the right.
            return {W - w - 60, H - h - 480};
        case Panel::Graphic:
        case Panel::Format:
        case Panel::Text:
        case Panel::Crop:
            return {W - w - 60, 60};
        case Panel::AddItems:
            return {60, H - h - 480};
        case Panel::Help:
            return {(W - w) / 2, H - h - 480};
    }
    return {60, 60};
}

void PanelLayout::settle(double windowScale, QSizeF window, const std::array<QSizeF, kPanelCount>& sizes) {
    // A change of height alone keeps the places and the crop colour. scale_ starts empty, so the
    // first call lays the panels out.
    if (scale_ && *scale_ == windowScale && width_ == window.width()) return;
    scale_ = windowScale;
    width_ = window.width();
    cropColour = 0x0000FF;
    for (int i = 0; i < kPanelCount; ++i)
        places_[std::size_t(i)] = defaultPlace(Panel(i), window, sizes[std::size_t(i)]);
}

void PanelLayout::moved(Panel panel, QPointF topLeft) {
    places_[std::size_t(panel)] = {std::round(topLeft.x()), std::round(topLeft.y())};
}

}  // namespace ovanta::graphics_editor
