#pragma once

#include "core/formats/monitors.h"
#include "core/look/look_types.h"

namespace ovanta::app {

// Where the cell commands' small dialogs end up, given the corner they are asked at and their
// laid-out box (screen twips).

// A slot's Rename: moved up and left as far as needed to end on the monitor.
core::TwipsPoint keepOnMonitor(core::TwipsPoint topLeft, const core::TwipsBox& dialog,
                               const core::MonitorInfo& monitor);
// A sheet cell's Rename: moved up and left as far as needed to end inside the main window.
core::TwipsPoint keepInsideWindowEnd(core::TwipsPoint topLeft, const core::TwipsBox& dialog,
                                     const core::TwipsBox& window);
// Recolor: at least `margin` inside the main window on all four sides, the top-left side first
// where the window is too small for both.
core::TwipsPoint keepInsideWindow(core::TwipsPoint topLeft, const core::TwipsBox& dialog,
                                  const core::TwipsBox& window, double margin);

}  // namespace ovanta::app
