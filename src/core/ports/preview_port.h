#pragma once

#include <QSize>

#include "core/ports/port_types.h"

namespace ovanta::core {

// The preview window, which shows the clip of the cell the pointer rests on.
class PreviewPort {
public:
    virtual ~PreviewPort() = default;

    // Loads the preview window, laid out for the main window's monitor.
    virtual void LoadPreview() = 0;
    virtual void UnloadPreview() = 0;
    virtual void HidePreview() = 0;
    // Starts or stops the delay after which the preview shows the clip under the pointer in
    // this window.
    virtual void SetHoverTimerEnabled(GridWindow window, bool enabled) = 0;
    // The largest size of a thumbnail, in twips: the preview's picture box.
    virtual QSize ThumbnailBoxSize() = 0;
};

}  // namespace ovanta::core
