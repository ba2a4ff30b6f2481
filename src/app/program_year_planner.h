#pragma once

#include <memory>

#include "main_window/finder_form.h"
#include "main_window/spelling.h"
#include "menus_options/menu_window.h"
#include "menus_options/planner_menus.h"
#include "year_planner/daily_alarm_forms.h"
#include "year_planner/entry_editor.h"
#include "year_planner/planner_preview.h"
#include "year_planner/planner_windows.h"
#include "year_planner/year_planner.h"

namespace ovanta::core {
struct AppState;
class Icons;
class MainWindowFramePort;
class Sounds;
class ColorChoosers;
class FileLayer;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class GlobalKeys;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

struct PlannerEditorHostParts {
    core::AppState& app;
    core::LookEnvironment& look;
    core::FileLayer& files;
    main_window::SpellEngines& dictionaries;
    main_window::SpellAsker& spellDialog;
    // Made with the store, once the program starts.
    std::unique_ptr<core::ColorChoosers>& colours;
};

// What the planner's entry editor asks of the program: the highlight colours, the spelling
// check with its dialog, and SaveYPChanges.
class ProgramPlannerEditorHost : public year_planner::EntryEditorHost {
public:
    explicit ProgramPlannerEditorHost(PlannerEditorHostParts parts);

    core::ColorChoosers& colourChoosers() override { return *p_.colours; }
    bool SpellCheckBox(main_window::SpellBox& box, QWidget* owner, bool lastBox) override;
    year_planner::SaveYPAnswer askSaveYPChanges(QWidget* editor) override;

private:
    PlannerEditorHostParts p_;
    main_window::SpellCheck spell_;
};

struct PlannerWindowsParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::Clock& clock;
    platform::GlobalKeys& keys;
    platform::WindowSystem& windows;
    main_window::EditWindowPort& mainWindow;  // its tip, which a press on a day stops
    // Made with the store, once the program starts.
    std::unique_ptr<core::ColorChoosers>& colours;
};

// The planner's menus and dialogs: its three drop-downs over the menu windows, reaching the
// planner's strip as theirs; the day menu on the pop-up menu; the planner's find dialog; the
// highlight dialog.
class ProgramPlannerWindows : public year_planner::PlannerWindows,
                              private menus_options::MenuStripAccess,
                              private menus_options::PlannerMenuHost {
public:
    explicit ProgramPlannerWindows(PlannerWindowsParts parts);
    ~ProgramPlannerWindows() override;

    void OpenDropDown(year_planner::PlannerMenu menu, year_planner::PlannerMenuCommands& planner,
                      bool onTop) override;
    void CloseDropDown() override;
    QString ShowDayMenu(bool editEnabled, QWidget& planner) override;
    std::optional<QString> ShowFinderForm3(QWidget& planner) override;
    year_planner::EntryPatch ShowRecolorYP(const QString& caption, core::ColorRef color, QWidget& planner,
                                           QPoint at) override;
    void StopTip() override;
    void RequestTip(const core::TipAsk& ask) override;

    // The open drop-down, for the tests.
    menus_options::MenuWindow* openMenu() const;

private:
    struct Open;
    // MenuStripAccess
    void MoveToNeighbour(int label, bool rightwards) override;
    void UnloadStripCopy() override {}
    QRect labelScreenRect(int label) override;
    QRect monitorRect() override;
    void SetViewCaptionFlashing(bool) override {}
    // PlannerMenuHost
    void MenuYearChange(int year) override;
    void MenuYearExit() override;
    void MenuEditFind() override;
    void MenuEditFindNext() override;
    void MenuOptionsAlign(int index) override;
    void MenuOptionsDelete() override;
    void MenuOptionsReset() override;

    void unloadMenu(Open* which);
    menus_options::PlannerMenuHost& host() { return *this; }

    PlannerWindowsParts p_;
    main_window::PlannerFinder finder_;
    year_planner::PlannerMenuCommands* planner_ = nullptr;
    std::unique_ptr<Open> open_;
    // Menus unloaded during their own event, deleted at the next opening or with this.
    std::vector<std::unique_ptr<Open>> retired_;
};

struct PlannerCompanionParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& files;  // the data files, where the settings are saved
    platform::Clock& clock;
    core::Sounds& sounds;
    core::MainWindowFramePort& mainWindow;
    // Made after the planner: used only once the program runs.
    core::Icons& icons;
    // Not empty while the graphics editor waits for a picked clip: the preview shows beside the
    // planner then.
    const QString& pickedClipFile;
    // Made after these companions: asked only once the program runs.
    year_planner::YearPlanner& planner;
};

// What the planner hands on to its companions: the daily alarm's dialog and notice and the
// slots-full notice (PlannerNotices), and the hover preview ViewerYP (PlannerPreview).
class ProgramPlannerCompanions : public year_planner::PlannerCompanions,
                                 private year_planner::AlarmHost,
                                 private year_planner::PlannerPreviewHost {
public:
    explicit ProgramPlannerCompanions(PlannerCompanionParts parts);

    void SetViewerTimerEnabled(bool enabled) override { preview_.SetViewerTimerEnabled(enabled); }
    void PreviewDayHovered() override { preview_.DayHovered(); }
    void ShowPreviewDay(const year_planner::DayFiles& day) override { preview_.ShowDay(day); }
    void HidePreview() override { preview_.HidePreview(); }
    void UnloadPreview() override { preview_.UnloadPreview(); }
    void ShowReminderShow() override { notices_.ShowReminderShow(); }
    void ShowRemindForm() override { notices_.ShowRemindForm(); }
    bool IsRemindFormShowing() override { return notices_.IsRemindFormShowing(); }
    void ActivateRemindForm() override { notices_.ActivateRemindForm(); }
    void ShowReminderGet() override { notices_.ShowReminderGet(); }
    // ToggleCallbacks::reminderShowing and bringReminderForward.
    bool ReminderShowing() { return notices_.ReminderShowing(); }
    void BringReminderForward() { notices_.BringReminderForward(); }
    year_planner::PlannerNotices& notices() { return notices_; }
    year_planner::PlannerPreview& preview() { return preview_; }

private:
    void SetAlarm(std::optional<core::DailyAlarm> alarm) override;
    void SaveSettings() override;
    void PlayPing() override;
    void PlayExclamation() override;
    void GoToClipboard() override;
    std::optional<year_planner::PlannerPreviewFrame> previewFrame(QPoint pointer) override;

    PlannerCompanionParts p_;
    year_planner::PlannerPreview preview_;
    year_planner::PlannerNotices notices_;
};

}  // namespace ovanta::app
