#pragma once

#include "core/formats/twips.h"

namespace ovanta::core {

// The edge of the monitor that the screen-edge tab stands on.
enum class EdgeSide { Left, Top, Right, Bottom };

// The small tab that the edge watcher shows where the pointer pushes against a screen edge,
// with buttons that bring the program's windows forward.
class EdgeTabPort {
public:
    virtual ~EdgeTabPort() = default;

    // Loads the tab on the current monitor and gives its size.
    virtual TwipsSize EdgeFormSize(bool picturesButton) = 0;
    // Shows the tab without activating the program, topmost.
    virtual void ShowEdgeForm(const TwipsPoint& topLeft, EdgeSide side, bool picturesButton,
                              bool optionButtons) = 0;
    virtual TwipsBox EdgeFormRect() = 0;
    virtual void UnloadEdgeForm() = 0;
};

}  // namespace ovanta::core
