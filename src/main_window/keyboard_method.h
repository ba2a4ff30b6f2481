#pragma once

#include <QString>

#include "core/ports/keyboard_pasting_port.h"
#include "main_window/follow_scroll.h"

namespace ovanta::core {
struct AppState;
class YearPlannerPort;
}  // namespace ovanta::core

namespace ovanta::main_window {

class PasteLetters;

// The keyboard marker of the main window, as the key handlers keep it.
class KeyboardMarker {
public:
    virtual ~KeyboardMarker() = default;
    // Edit.ShowMarker: scrolled into view and placed, the pointer moved onto it.
    virtual void ShowMarker() = 0;
    // The marker shape shown on its cell, or hidden.
    virtual void SetMarkerVisible(bool visible) = 0;
};

// What switching the method asks of the main window beyond the letters and the marker.
class KeyboardMethodWindow {
public:
    virtual ~KeyboardMethodWindow() = default;
    // ShowSlotNumbers off and the cell numbers taken off the grid.
    virtual void HideSlotNumberLabels() = 0;
    // Utils.FollowScroll: the marker or the letters' blocks brought back into the visible cells.
    virtual FollowScrollResult FollowScroll() = 0;
    // The function buttons show their large captions ("Net" reads "Net").
    virtual bool LargeButtonsShown() = 0;
    virtual void SetDialButtonCaption(const QString& caption) = 0;
    // RelayoutPending: the window lays itself out again on the watcher's next tick.
    virtual void SetRelayoutPending() = 0;
};

// The keyboard pasting method of the shown view (0 none, 1 arrow keys and Enter, 2 paste letters
// down a column, 3 paste letters across): the view service that the View menu and the view
// options call, and the keyboard-pasting port. A switch closes no window and leaves the
// keyboard hook as it is.
class KeyboardMethod : public core::KeyboardPastingPort {
public:
    KeyboardMethod(core::AppState& state, PasteLetters& letters, KeyboardMarker& marker,
                   KeyboardMethodWindow& window, core::YearPlannerPort& planner);

    // ViewSettingsForm.MovePasteLetters: method 0..3 applied to the main window and kept in the
    // current view.
    void MovePasteLetters(int method);
    // The shown view's own method put on the window again (start-up, a view switch): the letters
    // where the view keeps them, or the marker.
    void ShowViewMethod();
    // Utils.FollowScroll after the grid scrolled: the marker into sight, or the letters drawn
    // again where their blocks moved.
    void FollowScroll();

    // KeyboardPastingPort
    void CreatePasteLetterLabels(const QStringList& captions) override;
    void ShowMarker() override;
    void HidePasteLetters() override;
    void RedrawPasteLettersVertically() override;
    void RedrawPasteLettersHorizontally() override;

private:
    void showHorizontally();

    core::AppState& state_;
    PasteLetters& letters_;
    KeyboardMarker& marker_;
    KeyboardMethodWindow& window_;
    core::YearPlannerPort& planner_;
};

}  // namespace ovanta::main_window
