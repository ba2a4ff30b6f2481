#pragma once

#include "core/formats/colours.h"
#include "core/formats/twips.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {

// A view switch under way. A switch onto a monitor of another scale hands the rest to the
// clipboard watcher: it makes ViewNo current, the windows are rebuilt for the new scale, and the
// watcher then gives the window the new view's size (twips).
struct PendingViewChange {
    int ViewNo = 0;
    int MonitorIndex = 0;  // MainMonitorIndex before the switch
    int Phase = 0;         // 0 none, 1 waits for the watcher's tick, 2 the size is due
    qint64 Height = 0;
    qint64 Width = 0;
};

// What the view switch does to the main window, its companions and the view files.
class ViewChangeHost {
public:
    virtual ~ViewChangeHost() = default;

    // Leaving the old view.
    virtual void ClearMainMaximized() = 0;
    virtual void UnloadDummyMenu() = 0;
    virtual void CloseTips() = 0;
    // A typed slot number is forgotten and the jump box hidden.
    virtual void ClearTypedJump() = 0;
    // The macro-clips view is shown from its file; its abbreviations go back there.
    virtual bool MacroViewShown() = 0;
    virtual void SaveMacroKeys() = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    // The leaving view's place, size and scroll into "Views.dat".
    virtual void SaveView() = 0;
    virtual void HideSlotNumberLabels() = 0;

    // The new view.
    // The records of SettingsRecord.CurrentView read into CurrentView; while a switch is under
    // way the size is not cut to the monitor.
    virtual void LoadViews(bool switchInProgress) = 0;
    virtual void SaveSettings() = 0;
    virtual void SetWatcherEnabled(bool enabled) = 0;
    virtual void SetResizeTimerEnabled(bool enabled) = 0;
    virtual void HideWindow() = 0;
    // Shows the window and repaints it.
    virtual void ShowWindow() = 0;
    // Waits, with events flowing and a bound, until the X server reports the shown window
    // where the program has it; where the window manager put it elsewhere, the program takes
    // the X server's place.
    virtual void SettleWindowPlace() = 0;
    virtual void MoveWindow(core::TwipsPoint topLeft) = 0;
    virtual void SetWindowGeometry(const core::TwipsBox& geometry) = 0;
    // The function buttons in the size the view records.
    virtual void SizeButtons() = 0;
    virtual void HidePasteLetters() = 0;
    virtual void HideCellButtons() = 0;
    // The window laid out for the view, with its keyboard pasting method and the keyboard's
    // hot-key and macro tables.
    virtual void ShowCurrentView() = 0;
    virtual void FollowScroll() = 0;
    // All windows made again for the scale of the main window's new monitor.
    virtual void RebuildWindows() = 0;

    // The note over the hot-key and macro views.
    virtual void SetNoteColor(core::ColorRef color) = 0;
    // Waits with events flowing.
    virtual void PauseMs(int ms) = 0;
};

// The switch to another view. A view whose window lies on a monitor of another scale is handed
// to the clipboard watcher, which finishes it on its next ticks; a second switch while one is
// under way is ignored.
class ViewChange {
public:
    static constexpr int kViewCount = 10;
    static constexpr int kHotKeyView = 8;
    static constexpr int kMacroView = 9;
    static constexpr core::ColorRef kNoteFlashRed = 0x3433FF;
    static constexpr core::ColorRef kNotePaleYellow = 0xC0FFFF;

    ViewChange(core::AppState& state, ViewChangeHost& host);

    // Switches to view 0..9. A DialogResult of 1 on entry says the key that asked for it has
    // been dealt with: it is cleared and the next typed character is not swallowed.
    void MenuViewChangeView(int view);
    // The watcher's tick: a handed-over switch made current and the windows rebuilt, then on the
    // next tick the window given the new view's size and shown. True when the tick ends here.
    bool FollowPendingViewChange();
    // A switch or the rebuild for it is under way.
    bool ViewSwitchInProgress() const { return switching_ || pending_.Phase != 0; }
    const PendingViewChange& pending() const { return pending_; }

private:
    void flashNote();

    core::AppState& state_;
    ViewChangeHost& host_;
    PendingViewChange pending_;
    // A switch's own steps are running. Their waits let keys and the watcher's ticks through; kept
    // apart from the handed-over switch's phases, so such a tick finds nothing to finish.
    bool switching_ = false;
};

}  // namespace ovanta::main_window
