#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "core/ports/year_planner_port.h"
#include "platform/clock.h"
#include "year_planner/entry_editor.h"
#include "year_planner/planner_days.h"
#include "year_planner/planner_find.h"
#include "year_planner/planner_preview.h"
#include "year_planner/planner_rules.h"
#include "year_planner/planner_selection.h"
#include "year_planner/planner_tray_icon.h"
#include "year_planner/planner_windows.h"
#include "year_planner/year_plan_def.h"
#include "year_planner/yp_window.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class FileLayer;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::year_planner {

// What the program asks of the planner's parts that other windows build: the hover preview,
// the notices and the alarm dialog.
class PlannerCompanions {
public:
    virtual ~PlannerCompanions() = default;
    virtual void SetViewerTimerEnabled(bool enabled) = 0;
    // A move over a day: TimerViewer runs and the preview is shown.
    virtual void PreviewDayHovered() = 0;
    // The day's entry text in the preview.
    virtual void ShowPreviewDay(const DayFiles& day) = 0;
    virtual void HidePreview() = 0;
    virtual void UnloadPreview() = 0;
    virtual void ShowReminderShow() = 0;
    virtual void ShowRemindForm() = 0;
    virtual bool IsRemindFormShowing() = 0;
    virtual void ActivateRemindForm() = 0;
    virtual void ShowReminderGet() = 0;
};

struct YearPlannerContext {
    core::AppState& state;
    core::LookEnvironment& look;
    core::FileLayer& files;
    platform::Clock& clock;
    core::CellCaptionsPort& mainCells;  // StartUp.FitCellCaption
    PlannerCompanions& companions;
    EntryEditorHost& editorHost;  // the entry editor's spelling, colours and question
    PlannerWindows& windows;      // its menus and dialogs
    platform::Tray& tray;         // its own icon in the notification area
};

// The mouse buttons as the day cells tell them: 1 left, 2 right.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The year planner: the window YP over the day grid, "YearPlan.def", Timer1 and the layout on
// resize. PlannerState is 1 while it is open.
class YearPlanner : public core::YearPlannerPort,
                    public PlannerWindowEvents,
                    public EditedDayCell,
                    public PlannerMenuCommands,
                    private PlannerTrayWindow {
public:
    static constexpr int kTimer1Ms = 500;
    static constexpr int kTimerMainmenuMs = 200;
    static constexpr int kTimerDragMs = 50;
    static constexpr int kDragSideWaitMs = 200;
    // The marker a find shows while the keyboard does not use it.
    static constexpr int kFoundMarkerMs = 1500;
    // A move nearer than this to the press point, in both directions, is no move (pixels).
    static constexpr double kMoveThreshold = 4.1;
    static constexpr int kResizeMs = 100;
    // The today pointer is placed again every 21st tick of Timer1.
    static constexpr int kPointerTicks = 20;
    // "YearPlan.def" is written at most this often while the window moves or changes size.
    static constexpr qint64 kPlaceWriteGapMs = 1000;

    explicit YearPlanner(YearPlannerContext context);
    ~YearPlanner() override;

    // The port.
    void Load(core::WindowState state) override;
    bool IsOpen() override;
    void Show() override;
    void Unload() override;
    void ReDrawYear() override;
    void SetControlsEnabled(bool enabled) override;
    void SetTimerEnabled(core::YearPlannerTimer timer, bool enabled) override;
    void HidePreview() override { c_.companions.HidePreview(); }
    void UnloadPreview() override { c_.companions.UnloadPreview(); }
    void ShowReminderShow() override { c_.companions.ShowReminderShow(); }
    void ShowRemindForm() override { c_.companions.ShowRemindForm(); }
    bool IsRemindFormShowing() override { return c_.companions.IsRemindFormShowing(); }
    void ActivateRemindForm() override { c_.companions.ActivateRemindForm(); }
    // The keyboard method changed while the planner is open: the marker shown or hidden.
    void ShowMarker(bool shown) override;
    void ShowReminderGet() override { c_.companions.ShowReminderGet(); }

    // What the hover preview's placement reads of the window; none while it is closed or hidden.
    std::optional<PlannerPreviewFrame> previewFrame(QPoint pointer) const;
    // The day tips' sources, apart from every other control's.
    static constexpr qint32 kDayTipSourceBase = 2000;

    // The planner's tray icon.
    const PlannerTrayIcon& trayIcon() const { return trayIcon_; }
    void trayClicked() { trayIcon_.clicked(); }
    // "Show on Taskbar": the planner's own taskbar entry ("Year Planner") shown or not.
    void SetTaskbarShown(bool shown);
    // The planner's window state, as the backup road keeps it over a reload.
    core::WindowState PlannerWindowState() const;
    // Edit.PaintCap: the strips and boxes in the caption colours again.
    void PaintCap();
    // The entry editor for a day cell: PlannerEditIndex and PlannerEditTag are set and the editor
    // shown modally over the planner. Nothing when the planner is closed or the cell is none.
    void EditDay(int cell);

    // The menu commands and what the drop-downs read.
    void MenuYearChange(int year) override;
    void MenuYearExit() override;
    void MenuEditFind() override;
    void MenuEditFindNext() override;
    void MenuOptionsAlign(int index) override;
    void MenuOptionsDelete() override;
    void MenuOptionsReset() override;
    void Arrows(bool right) override;
    void menuClosed() override;
    int ShownYear() const override { return shownYear_; }
    int DeletePreYear() const override { return loadYear_ - 1; }
    int AlignIndex() const override { return record_.Align; }
    QRect menuLabelScreenRect(PlannerMenu menu) override;
    QRect plannerMonitorRect() override;
    // A drop-down opened (its label highlighted), in place of any open one.
    void OpenMenu(PlannerMenu menu);
    PlannerMenu PlannerMenuOpen() const { return menuOpen_; }

    // YP.FinderYP: the next day holding FindText.
    void FinderYP();
    FindState& findState() { return findState_; }

    // The keyboard marker.
    int MarkerCell = 0;
    bool markerShown() const { return markerShown_; }
    void MarkerMoveYP(bool moveMouse);
    void SortMarker();

    // The selection and the day cells' mouse work.
    const PlannerSelection& selection() const { return selection_; }
    void KillSelectionsYP();
    int DragButton = 0;
    bool DragCopies = false;
    bool dragging() const { return drag_ != Drag::None; }
    // The release's day menu on a day, as a right button's release or the M key opens it.
    void openDayMenu(int cell);
    // TimerDrag's tick.
    void TimerDragTick();

    // PlannerFolder: "Group97" of the clip data folder.
    QString PlannerFolder() const;
    QString YearPlanDefPath() const;
    int PlannerEditIndex = -1;
    QString PlannerEditTag;
    bool PlannerEditorOpen = false;

    // For the tests and the program's checks.
    YP* window() const { return window_.get(); }
    const PlannerDays& days() const { return days_; }
    const YearPlannerWindow& placeRecord() const { return record_; }
    bool HeightSnapOn() const { return heightSnapOn_; }
    // The year current when the window was loaded.
    int LoadYear() const { return loadYear_; }
    // Timer1's tick, run by its timer.
    void Timer1Tick();
    // Timerresize's tick.
    void TimerResizeTick();
    // YP.SetThePointer.
    void SetThePointer();
    // YP.SaveYPIni: the record written whole, atomically.
    void SaveYPIni();

    // The window's events, public for the tests that drive the planner without a display.
    void dayPressed(int cell, int button, QPoint point) override;
    void dayMoved(int cell, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint point) override;
    void dayReleased(int cell, int button) override;
    void dayDoubleClicked(int cell) override;
    void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void keyUp(int key, Qt::KeyboardModifiers modifiers) override;
    void labelHovered(int label) override;
    void labelClicked(int label) override;
    void activated() override;
    void chromeHovered(Qt::KeyboardModifiers modifiers) override;

private:
    enum class Drag { None, Select, Entries };

    void resized() override;
    void scrolled() override;
    void closeRequested() override;
    void systemCloseRequested() override;
    void minimiseRequested() override;
    void drawShownYear();
    void showMarkerNow(bool shown);
    void paintLabels(int hovered);
    void TimerMainmenuTick();
    void drop(int target);
    void deleteDays(int cell);
    void renameDays(int cell, const QString& caption, core::ColorRef color);
    void endDrag();
    // A move over `cell` before any drag: the preview, the tip and the start of a drag.
    void startOnDay(int cell, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint point);
    bool keyboardMarkerMethod() const;
    // PlannerTrayWindow
    bool minimised() override;
    bool inFront() override;
    bool editorOpen() override { return PlannerEditorOpen; }
    void restore() override;
    void minimise() override { minimiseRequested(); }
    void bringToFront() override;
    bool hasEntry(int cell) const;
    // The preview and the tip "Right click for options " for a day under the pointer.
    void serveDayHover(int cell);
    void showSavedEntry(const QString& caption, core::ColorRef color) override;
    QString FitCellCaption(const QString& caption) override;
    void layOut();
    void takePlace(const YearPlannerWindow& record);
    YearPlannerWindow currentPlace() const;

    YearPlannerContext c_;
    PlannerDays days_;
    std::unique_ptr<YP> window_;
    // The window last unloaded, kept until the next unload: its own close box may be what
    // unloads it, with the click's handling still on the stack.
    std::unique_ptr<YP> unloaded_;
    std::unique_ptr<platform::Timer> timer1_;
    std::unique_ptr<platform::Timer> timerResize_;
    YearPlannerWindow record_;
    int shownYear_ = 0;
    int loadYear_ = 0;
    int pointerTicks_ = 0;
    bool heightSnapOn_ = false;
    bool skipResizeLayout_ = false;
    bool hiddenByMinimize_ = false;
    double snapWidth_ = 0;
    double snapHeight_ = 0;
    bool placeDirty_ = false;
    std::optional<qint64> lastPlaceWriteMs_;
    PlannerMenu menuOpen_ = PlannerMenu::None;
    int hoveredLabel_ = -1;
    std::unique_ptr<platform::Timer> timerMainmenu_;
    FindState findState_;
    bool markerShown_ = false;
    bool skipMarkerSort_ = false;
    std::unique_ptr<platform::Timer> markerFlash_;
    PlannerSelection selection_;
    Drag drag_ = Drag::None;
    QPoint pressPoint_;
    // The day the held button was pressed on (-1 none): it decides what a drag moves.
    int pressedCell_ = -1;
    std::unique_ptr<platform::Timer> timerDrag_;
    bool altAlonePressed_ = false;
    bool altPrintScreenSeen_ = false;
    PlannerTrayIcon trayIcon_;
};

}  // namespace ovanta::year_planner
