#pragma once

#include <QPointF>

#include "core/formats/monitors.h"
#include "core/look/look_types.h"

namespace ovanta::main_window {

// The preview window's modes (ViewRecord.Viewer).
enum class PreviewMode { Off = 0, BesideWindow = 1, ScreenCorner = 2, Manual = 3, TopAwayFromPointer = 4 };

// The mode one placement tick goes by: while the graphics editor waits for a clip to be picked,
// an off preview is placed beside the window for that tick.
int placementModeFor(int storedMode, bool pickWaiting);

// What one placement tick of the main window's preview looks at; places in screen twips.
struct PreviewPlacementInput {
    int Mode = 0;
    core::TwipsBox MainWindow;
    // The main window's top border, title strip and menu bar together.
    double MainChromeHeight = 0;
    // The scale of the main window's stored monitor (MainMonitorIndex).
    double MainScale = 1.0;
    // The monitor the main window lies on.
    core::MonitorInfo Monitor;
    int VisibleColumns = 0;
    core::TwipsPoint Pointer;
    // The preview as it stands: its place and size.
    core::TwipsBox Preview;
    // The window under the pointer belongs to the grid (a cell, the background, a function button).
    bool PointerOverGrid = false;
    bool PointerOverPreview = false;
    bool MenuOpen = false;
    // An options dialog of the program is open: the preview would stand over it.
    bool OptionsDialogOpen = false;
};

struct PreviewPlacement {
    enum class Action { Leave, Hide, Show };
    Action action = Action::Leave;
    // Where the preview goes: shown there, or (hidden) kept there.
    double Left = 0;
    double Top = 0;
};

// Edit.PlaceViewerBeside, PlaceViewerInCorner, ShowViewerInPlace and PlaceViewerAtTop as one
// function of the window, the monitor and the pointer.
PreviewPlacement placePreview(const PreviewPlacementInput& in);

// What one placement tick of the floating column's preview looks at; places in screen twips.
struct ColumnPreviewInput {
    int Mode = 0;
    core::TwipsBox Column;
    // The column's title strip and top border together (the window has no system frame).
    double ColumnChromeHeight = 0;
    // The monitor the column lies on.
    core::MonitorInfo Monitor;
    core::TwipsPoint Pointer;
    core::TwipsBox Preview;
    // The window under the pointer is part of the column (a cell, the scroll bar, the title
    // strip, a border, a function button).
    bool PointerOverColumn = false;
    bool PointerOverPreview = false;
    // An options dialog of the program is open: the preview would stand over it.
    bool OptionsDialogOpen = false;
};

// List.PlaceViewerBeside, PlaceViewerInCorner, ShowViewerInPlace and PlaceViewerAtTop.
PreviewPlacement placeColumnPreview(const ColumnPreviewInput& in);

// What one placement tick of the year planner's preview (TimerViewer) looks at; screen twips.
struct PlannerPreviewInput {
    int Mode = 0;
    // Ctrl held over a day: the preview stays where it is.
    bool DragCopies = false;
    core::TwipsBox Planner;
    // The planner's inner width (ScaleWidth) and a day cell's width: a planner narrower than four
    // cells has its preview beside it.
    double PlannerInnerWidth = 0;
    double DayCellWidth = 0;
    // The title strip, the menu strip and the frame's top together; the frame's side.
    double TopChrome = 0;
    double SideFrame = 0;
    // The planner's monitor.
    core::MonitorInfo Monitor;
    core::TwipsPoint Pointer;
    core::TwipsBox Preview;
    // The window under the pointer belongs to the planner.
    bool PointerOverPlanner = false;
};

// YP.PlaceViewerAtWindow, PlaceViewerAtScreen, ShowViewerInPlace and PlaceViewerByMouse.
PreviewPlacement placePlannerPreview(const PlannerPreviewInput& in);

}  // namespace ovanta::main_window
