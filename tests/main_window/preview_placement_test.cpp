/*
 * Checks where the preview goes for the main window, the floating column and the planner, as pure
 * calculation without a real window or timer. Each table row is copied into an input struct over
 * one fixed monitor, the placement function is called, and the returned action, Left and Top are
 * compared with the row. The preview's place in the input differs from the computed places, so a
 * coordinate that comes back unchanged can be told from one that was set. Rows share no state and
 * can be added or reordered freely.
 */
#include "main_window/preview_placement.h"

#include <gtest/gtest.h>

namespace {

using namespace ovanta;
using main_window::PreviewPlacement;
using Action = PreviewPlacement::Action;

// A monitor of 1920 x 1080 pixels at 0, 0 and a preview of 5020 x 4620 twips.
core::MonitorInfo screen() {
    // Left and Top keep their defaults, and Right equals Width and Bottom equals Height only
    // because the monitor starts at 0, 0. At 15 twips to the pixel it measures 28800 x 16200.
    core::MonitorInfo m;
    m.Right = m.Width = 1920 * 15;
    m.Bottom = m.Height = 1080 * 15;
    return m;
}

constexpr double kRight = 1920 * 15;
constexpr double kBottom = 1080 * 15;
constexpr double kPreviewWidth = 5020;
constexpr double kPreviewHeight = 4620;

// left and top are expected for Leave and Hide as well as for Show, so a row also fixes which
// coordinates survive when nothing is shown. The two over flags are inputs of their own and are
// not worked out from pointer, so a row has to set them to suit its case.
struct Case {
    const char* name;
    int mode;
    core::TwipsBox window;
    int columns;
    core::TwipsPoint pointer;
    bool overGrid;
    bool overPreview;
    bool menuOpen;
    Action action;
    double left;
    double top;
};

// Mode 0 leaves the preview alone, 1 puts it beside or inside the window, 2 in a top corner, 3
// where it already stands and 4 at the top right unless the pointer is there. An open menu gives
// Leave even with the pointer on the grid.
TEST(PreviewPlacement, FourModesOverOneMonitor) {
    // Beside this window the preview starts at 1500 + 7000 + 60 = 8560, and below its chrome at
    // 1500 + 1000 + 60 = 2560.
    const core::TwipsBox window{1500, 1500, 7000, 9000};
    // Right of this one the preview would start at 27060 and end at 32080, past the monitor's
    // 28800, so mode 1 falls back to a corner. The pointer at 20000 is right of the middle, 14400,
    // which selects the left corner.
    const core::TwipsBox nearRight{20000, 1500, 7000, 9000};
    // Below the chrome the top would be 15060 and the preview would end at 19680, so it is raised
    // to 16200 - 4620 - 60 = 11520.
    const core::TwipsBox low{1500, 14000, 7000, 2000};
    // Spans 3000 to 18000 with its middle at 10500. A pointer at 12000 sends the preview to the
    // left inner edge, 3060, and one at 9000 to the right inner edge, 18000 - 5020 - 60 = 12920.
    const core::TwipsBox wide{3000, 1500, 15000, 9000};
    const core::TwipsPoint leftHalf{4000, 3000}, rightHalf{20000, 3000};
    // 28800 - 5020 - 60 = 23720, which keeps a margin of 60 twips (4 pixels) to the monitor's
    // right edge.
    const double corner = kRight - kPreviewWidth - 60;
    const Case cases[] = {
        {"off", 0, window, 3, leftHalf, true, false, false, Action::Leave, 100, 200},
        {"menu open", 2, window, 3, leftHalf, true, false, true, Action::Leave, 100, 200},
        {"pointer off the grid hides", 2, window, 3, leftHalf, false, false, false, Action::Hide, 100, 200},
        {"corner away from a left pointer", 2, window, 3, leftHalf, true, false, false, Action::Show, corner,
         60},
        {"corner away from a right pointer", 2, window, 3, rightHalf, true, false, false, Action::Show, 60,
         60},
        {"beside a narrow window", 1, window, 3, leftHalf, true, false, false, Action::Show, 8560, 2560},
        {"narrow window near the right edge takes a corner", 1, nearRight, 3, rightHalf, true, false, false,
         Action::Show, 60, 60},
        {"beside, kept above the monitor's bottom", 1, low, 3, leftHalf, true, false, false, Action::Show,
         8560, kBottom - kPreviewHeight - 60},
        {"inside a wide window, away from a right pointer", 1, wide, 5, core::TwipsPoint{12000, 3000}, true,
         false, false, Action::Show, 3060, 2560},
        {"inside a wide window, away from a left pointer", 1, wide, 5, core::TwipsPoint{9000, 3000}, true,
         false, false, Action::Show, 18000 - kPreviewWidth - 60, 2560},
        {"manual place stays", 3, window, 3, leftHalf, true, false, false, Action::Show, 100, 200},
        {"manual place hides off the grid", 3, window, 3, leftHalf, false, false, false, Action::Hide, 100,
         200},
        {"top right while the pointer is elsewhere", 4, window, 3, leftHalf, true, false, false, Action::Show,
         corner, 60},
        {"top left while the pointer is under it", 4, window, 3, core::TwipsPoint{corner + 100, 300}, false,
         true, false, Action::Show, 60, 60},
        {"top, hidden off the grid with its top set", 4, window, 3, leftHalf, false, false, false,
         Action::Hide, 100, 60},
    };
    for (const Case& c : cases) {
        main_window::PreviewPlacementInput in;
        in.Mode = c.mode;
        in.MainWindow = c.window;
        in.MainChromeHeight = 1000;
        in.MainScale = 1;
        in.Monitor = screen();
        in.VisibleColumns = c.columns;
        in.Pointer = c.pointer;
        // 100, 200 is the place before the call. Rows that expect 100, 200 therefore say that the
        // place was kept, and the hidden row of mode 4 expects 100, 60 because only its top is
        // set.
        in.Preview = {100, 200, kPreviewWidth, kPreviewHeight};
        in.PointerOverGrid = c.overGrid;
        in.PointerOverPreview = c.overPreview;
        in.MenuOpen = c.menuOpen;
        const PreviewPlacement place = main_window::placePreview(in);
        EXPECT_EQ(place.action, c.action) << c.name;
        EXPECT_DOUBLE_EQ(place.Left, c.left) << c.name;
        EXPECT_DOUBLE_EQ(place.Top, c.top) << c.name;
    }
}

// Both over flags are true, which would otherwise speak for showing the preview, so Hide can only
// come from the open dialog. Mode 0 is left out of the loop, since an off preview answers Leave in
// the other tests.
TEST(PreviewPlacement, AnOpenOptionsDialogHidesThePreviewOfTheWindowAndOfTheColumnInEveryMode) {
    for (int mode = 1; mode <= 4; ++mode) {
        main_window::PreviewPlacementInput in;
        in.Mode = mode;
        in.MainWindow = {1500, 1500, 7000, 9000};
        in.Monitor = screen();
        in.VisibleColumns = 3;
        in.Pointer = core::TwipsPoint{4000, 3000};
        in.Preview = {100, 200, kPreviewWidth, kPreviewHeight};
        in.PointerOverGrid = true;
        in.PointerOverPreview = true;
        in.OptionsDialogOpen = true;
        EXPECT_EQ(main_window::placePreview(in).action, Action::Hide) << "mode " << mode;

        main_window::ColumnPreviewInput column;
        column.Mode = mode;
        column.Column = {1500, 1500, 2970, 8025};
        column.Monitor = screen();
        column.Pointer = in.Pointer;
        column.Preview = in.Preview;
        column.PointerOverColumn = true;
        column.PointerOverPreview = true;
        column.OptionsDialogOpen = true;
        EXPECT_EQ(main_window::placeColumnPreview(column).action, Action::Hide) << "column, mode " << mode;
    }
}

// Differs from the main window's rules in two ways: mode 1 moves to the left of a column without
// room on its right, and mode 2 looks for room beside or above the column before it goes by the
// pointer.
TEST(PreviewPlacement, TheFloatingColumnsFourModes) {
    // Gives 1500 + 2970 + 60 = 4530 for the left and 1500 + 375 + 60 = 1935 for the top. It ends
    // at 4470, far from the right corner's 23720, so mode 2 takes that corner even for a pointer
    // on the right half.
    const core::TwipsBox column{1500, 1500, 2970, 8025};
    // On the right the preview would end at 28030 + 5020 = 33050, past 28800, so it goes to 25000
    // - 5020 - 60 = 19920.
    const core::TwipsBox nearRight{25000, 1500, 2970, 8025};
    const core::TwipsBox low{1500, 14000, 2970, 2000};
    // A preview in the top corner ends at 60 + 4620 = 4680, above this column's top of 6000.
    const core::TwipsBox lowered{1500, 6000, 2970, 8025};
    // Covers 24000 to 26970 from 1500 down and so overlaps the right corner's area, which starts
    // at 23720 and ends at 4680. Only then does the pointer's half of the monitor decide.
    const core::TwipsBox topRight{24000, 1500, 2970, 8025};
    const core::TwipsPoint leftHalf{2000, 3000}, rightHalf{25000, 3000};
    const double corner = kRight - kPreviewWidth - 60;
    const struct {
        const char* name;
        int mode;
        core::TwipsBox column;
        core::TwipsPoint pointer;
        // Modes 1 to 3 need the pointer on the column. Being over the preview does not keep mode 1
        // visible, but it does keep mode 4 visible, which then changes corner.
        bool overColumn;
        bool overPreview;
        Action action;
        double left;
        double top;
    } cases[] = {
        {"off", 0, column, leftHalf, true, false, Action::Leave, 100, 200},
        {"beside, below the title strip", 1, column, leftHalf, true, false, Action::Show, 4530, 1935},
        {"beside, left of a column near the right edge", 1, nearRight, rightHalf, true, false, Action::Show,
         25000 - kPreviewWidth - 60, 1935},
        {"beside, kept above the monitor's bottom", 1, low, leftHalf, true, false, Action::Show, 4530,
         kBottom - kPreviewHeight - 60},
        {"beside hides off the column, also over the preview", 1, column, leftHalf, false, true, Action::Hide,
         100, 200},
        {"corner with room above the column", 2, lowered, rightHalf, true, false, Action::Show, corner, 60},
        {"corner with room right of the column", 2, column, rightHalf, true, false, Action::Show, corner, 60},
        {"no room: left corner for a right pointer", 2, topRight, rightHalf, true, false, Action::Show, 60,
         60},
        {"no room: right corner for a left pointer", 2, topRight, core::TwipsPoint{9000, 3000}, true, false,
         Action::Show, corner, 60},
        {"corner hides off the column", 2, column, leftHalf, false, false, Action::Hide, 100, 200},
        {"manual place stays", 3, column, leftHalf, true, false, Action::Show, 100, 200},
        {"manual place hides off the column", 3, column, leftHalf, false, false, Action::Hide, 100, 200},
        {"top right while the pointer is elsewhere", 4, column, leftHalf, true, false, Action::Show, corner,
         60},
        {"top left while the pointer is on the preview", 4, column, core::TwipsPoint{corner + 100, 300},
         false, true, Action::Show, 60, 60},
        {"top, hidden off both with its top set", 4, column, leftHalf, false, false, Action::Hide, 100, 60},
    };
    for (const auto& c : cases) {
        main_window::ColumnPreviewInput in;
        in.Mode = c.mode;
        in.Column = c.column;
        in.ColumnChromeHeight = 375;
        in.Monitor = screen();
        in.Pointer = c.pointer;
        in.Preview = {100, 200, kPreviewWidth, kPreviewHeight};
        in.PointerOverColumn = c.overColumn;
        in.PointerOverPreview = c.overPreview;
        const PreviewPlacement place = main_window::placeColumnPreview(in);
        EXPECT_EQ(place.action, c.action) << c.name;
        EXPECT_DOUBLE_EQ(place.Left, c.left) << c.name;
        EXPECT_DOUBLE_EQ(place.Top, c.top) << c.name;
    }
}

// Only mode 0 is replaced, and only while the flag is set; mode 4 passes through unchanged.
TEST(PreviewPlacement, AnOffPreviewIsPlacedBesideWhileAPickWaits) {
    EXPECT_EQ(main_window::placementModeFor(0, true), 1);
    EXPECT_EQ(main_window::placementModeFor(0, false), 0);
    EXPECT_EQ(main_window::placementModeFor(4, true), 4);
}

}  // namespace

namespace {

using main_window::PlannerPreviewInput;

struct PlannerCase {
    const char* name;
    int mode;
    core::TwipsBox planner;
    core::TwipsPoint pointer;
    Action action;
    double left;
    double top;
};

// The wide planner is split at its own middle, 3000 + 12000 = 15000, and the preview goes to the
// half without the pointer. Mode 4 is told nothing about the pointer being over the preview here:
// 27800, 1000 lies inside the top right area, and that alone moves it to the left.
TEST(PlannerPreviewPlacement, ByModePlannerWidthAndPointer) {
    // A wide planner of twelve columns and a narrow one of one column at the monitor's right edge.
    const core::TwipsBox wide{3000, 1500, 24000, 9000};
    // Starts at 26000, so no preview fits on its right. The expected left is 26000 - 5020 - 60 -
    // 60 = 20860, with 60 taken off twice.
    const core::TwipsBox narrowAtRight{kRight - 2800, 1500, 2700, 9000};
    // 13200 + 810 + 60 = 14070 would let the preview end at 18690, below the monitor, so the top
    // becomes 11520.
    const core::TwipsBox low{3000, kBottom - 3000, 24000, 2900};
    const double topChrome = 420 + 300 + 90;
    const PlannerCase cases[] = {
        {"wide, pointer right of the middle: at its left",
         1,
         wide,
         {20000, 5000},
         Action::Show,
         3060,
         1500 + topChrome + 60},
        {"wide, pointer left of the middle: at its right",
         1,
         wide,
         {5000, 5000},
         Action::Show,
         3000 + 24000 - kPreviewWidth - 60,
         1500 + topChrome + 60},
        {"narrow at the monitor's right: left of it",
         1,
         narrowAtRight,
         {kRight - 1000, 5000},
         Action::Show,
         kRight - 2800 - kPreviewWidth - 60 - 60,
         1500 + topChrome + 60},
        {"low: moved up to end above the monitor's bottom",
         1,
         low,
         {20000, kBottom - 1000},
         Action::Show,
         3060,
         kBottom - kPreviewHeight - 60},
        {"mode 2, pointer on the right half", 2, wide, {20000, 5000}, Action::Show, 60, 60},
        {"mode 2, pointer on the left half",
         2,
         wide,
         {5000, 5000},
         Action::Show,
         kRight - kPreviewWidth - 60,
         60},
        {"mode 4, pointer away from the top right",
         4,
         wide,
         {5000, 5000},
         Action::Show,
         kRight - kPreviewWidth - 60,
         60},
        {"mode 4, pointer in the top right area: top left",
         4,
         wide,
         {kRight - 1000, 1000},
         Action::Show,
         60,
         60},
        {"mode 3 where it stands", 3, wide, {5000, 5000}, Action::Show, 700, 800},
        {"off", 0, wide, {5000, 5000}, Action::Leave, 700, 800},
    };
    for (const PlannerCase& c : cases) {
        // Puts the row's name into each failure below, which the expectations themselves do not
        // print.
        SCOPED_TRACE(c.name);
        PlannerPreviewInput in;
        in.Mode = c.mode;
        in.Planner = c.planner;
        in.PlannerInnerWidth = c.planner.Width - 120;
        in.DayCellWidth = 2670;
        in.TopChrome = topChrome;
        in.SideFrame = 60;
        in.Monitor = screen();
        in.Pointer = c.pointer;
        in.Preview = {700, 800, kPreviewWidth, kPreviewHeight};
        in.PointerOverPlanner = true;
        const PreviewPlacement placed = main_window::placePlannerPreview(in);
        EXPECT_EQ(placed.action, c.action);
        EXPECT_DOUBLE_EQ(placed.Left, c.left);
        EXPECT_DOUBLE_EQ(placed.Top, c.top);
    }
    // Off the planner it hides; Ctrl held keeps it still.
    PlannerPreviewInput in;
    in.Mode = 1;
    in.Monitor = screen();
    in.Planner = wide;
    EXPECT_EQ(main_window::placePlannerPreview(in).action, Action::Hide);
    // With the pointer on the planner, mode 1 would show the preview, so the Leave below has to
    // come from DragCopies.
    in.PointerOverPlanner = true;
    in.DragCopies = true;
    EXPECT_EQ(main_window::placePlannerPreview(in).action, Action::Leave);
}

}  // namespace
