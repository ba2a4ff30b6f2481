/*
 * Sets up a YearPlanner over platform doubles, so that tests can drive it with fake files, dialogs
 * and time. The planner calls out through recording doubles: the companions log what reaches them,
 * while the windows and the editor host also give the answers a test has set beforehand.
 * PlannerFixture owns them all, fills the application state in its constructor and unloads the
 * planner while its collaborators still exist. A test adds entries, sets answers, drives the
 * planner and then looks at what was recorded.
 */
#pragma once

#include <QApplication>
#include <QRect>

#include <gtest/gtest.h>

#include "core/look/colour_choosers.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "doubles/call_log.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/spelling.h"
#include "year_planner/entry_editor.h"
#include "year_planner/planner_entry.h"
#include "year_planner/year_planner.h"

namespace ovanta::testing {

// An entry text of `chars` characters in numbered lines (CR LF ends), or in one line of words.
inline QString longEntryText(qsizetype chars, bool oneLine = false) {
    QString text;
    text.reserve(chars);
    // Whole lines are added until the length is reached and the surplus is cut, so the last line
    // may end anywhere, even between CR and LF. One-line words take 11 characters each: for 500000
    // characters 45454 whole words give 499994, and the next one is cut to "word04".
    for (int line = 0; text.size() < chars; ++line) {
        text += oneLine ? QStringLiteral("word%1 ").arg(line, 6, 10, QLatin1Char('0'))
                        : QStringLiteral("Line %1 of a long planner entry, with some words in it.\r\n")
                              .arg(line, 6, 10, QLatin1Char('0'));
    }
    text.truncate(chars);
    return text;
}

// The planner's later companions: logs what reaches them.
class RecordingPlannerCompanions : public year_planner::PlannerCompanions {
public:
    CallLog log;
    void SetViewerTimerEnabled(bool enabled) override {
        log.add(enabled ? "ViewerTimer on" : "ViewerTimer off");
    }
    void PreviewDayHovered() override { log.add("PreviewDayHovered"); }
    void ShowPreviewDay(const year_planner::DayFiles& day) override {
        // Only the every-year path is logged; it is enough to tell which day was asked for.
        log.add("ShowPreviewDay", day.EveryYearPath);
    }
    void HidePreview() override { log.add("HidePreview"); }
    void UnloadPreview() override { log.add("UnloadPreview"); }
    void ShowReminderShow() override { log.add("ShowReminderShow"); }
    void ShowRemindForm() override { log.add("ShowRemindForm"); }
    // The planner is told that the form is not showing, however often ShowRemindForm was called
    // before.
    bool IsRemindFormShowing() override { return false; }
    void ActivateRemindForm() override { log.add("ActivateRemindForm"); }
    void ShowReminderGet() override { log.add("ShowReminderGet"); }
};

// The planner's menus and dialogs: the open drop-down and the dialogs' answers as set.
class RecordingPlannerWindows : public year_planner::PlannerWindows {
public:
    CallLog log;
    year_planner::PlannerMenu open = year_planner::PlannerMenu::None;
    // Borrowed from the last OpenDropDown, null before it; a test runs menu commands through it.
    // CloseDropDown resets only the open menu, so the pointer stays set.
    year_planner::PlannerMenuCommands* planner = nullptr;
    QString dayMenuAnswer;
    // Empty until a day menu has been opened, which tells "never asked" from "opened with editing
    // off".
    std::optional<bool> dayMenuEditEnabled;  // as the last day menu was opened
    std::optional<QString> findAnswer;
    year_planner::EntryPatch recolorAnswer;
    QString recolorCaption;  // what the highlight dialog was opened with
    core::ColorRef recolorColor = 0;

    void OpenDropDown(year_planner::PlannerMenu menu, year_planner::PlannerMenuCommands& commands,
                      bool) override {
        open = menu;
        planner = &commands;
        log.add("OpenDropDown", int(menu));
    }
    void CloseDropDown() override { open = year_planner::PlannerMenu::None; }
    QString ShowDayMenu(bool editEnabled, QWidget&) override {
        dayMenuEditEnabled = editEnabled;
        log.add("ShowDayMenu");
        return dayMenuAnswer;
    }
    std::optional<QString> ShowFinderForm3(QWidget&) override {
        log.add("ShowFinderForm3");
        return findAnswer;
    }
    year_planner::EntryPatch ShowRecolorYP(const QString& caption, core::ColorRef color, QWidget&,
                                           QPoint) override {
        recolorCaption = caption;
        recolorColor = color;
        return recolorAnswer;
    }
    void StopTip() override { log.add("StopTip"); }
    QList<core::TipAsk> tips;
    void RequestTip(const core::TipAsk& ask) override { tips << ask; }
};

// The colour dialog: answers as queued, cancelling when nothing is left.
class QueuedColourDialog : public core::ColorDialogRunner {
public:
    QList<core::ColorRef> answers;
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef& chosen, QWidget*) override {
        // Cancelling leaves the chosen colour as the caller passed it. Answers are used up from
        // the front, so a test queues them in the order the dialogs will open.
        if (answers.isEmpty()) return false;
        chosen = answers.takeFirst();
        return true;
    }
};

// The editor's spelling and question: each box checked is recorded, the check of a box stops
// when told so, and SaveYPChanges answers as set.
class RecordingEditorHost : public year_planner::EntryEditorHost {
public:
    RecordingEditorHost(FakeFileSystem& files) : colours(files, QStringLiteral("/data/Clip_Data/"), dialog) {}
    // Must stay declared before colours: members are built in declaration order, and colours is
    // constructed with this dialog.
    QueuedColourDialog dialog;
    core::ColorChoosers colours;
    QStringList checkedBoxes;
    // The box number counts from the first check this host has seen, since checkedBoxes is not
    // emptied between runs. A second run over two boxes has the numbers 2 and 3 unless the test
    // clears the list. -1 matches no box.
    int stopAtBox = -1;  // the check of this box (0 the text, 1 the caption) is cancelled
    core::AppState* state = nullptr;
    year_planner::SaveYPAnswer answer = year_planner::SaveYPAnswer::Abandon;
    int questions = 0;

    core::ColorChoosers& colourChoosers() override { return colours; }
    bool SpellCheckBox(main_window::SpellBox& box, QWidget*, bool lastBox) override {
        checkedBoxes << box.text() + (lastBox ? QStringLiteral(" (last)") : QString());
        if (checkedBoxes.size() - 1 == stopAtBox) {
            // The dialog result is set before the false is returned, so the caller finds it in
            // place when it handles the stop. Without a state only the false tells of it.
            if (state) state->DialogResult = 1;
            return false;
        }
        return true;
    }
    year_planner::SaveYPAnswer askSaveYPChanges(QWidget*) override {
        ++questions;
        return answer;
    }
};

// A planner over the platform doubles: one 1920 x 1080 monitor, the data folder in /data, its
// "Group97" ready, the clock on 4 March 2024 at noon.
class PlannerFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so look, files and planner were handed a
    // state still at its defaults. Everything is therefore filled in place here, before the test
    // body first uses the planner.
    PlannerFixture() {
        state.Settings.Record = core::loadSettingsBytes({}).state.Record;
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        state.Monitors.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}});
        look.bindDialogResult(state.DialogResult);
        // Reads the member at each call, so a test can press or release the button midway by
        // setting buttonDown.
        look.leftButtonDown = [this] { return buttonDown; };
        look.pointerPosition = [] { return QPoint(); };
        fake.files.addFolder(kGroup);
        fake.clock.setNow(QDateTime(QDate(2024, 3, 4), QTime(12, 0)));
        host.state = &state;
    }
    // Unload runs here, in the destructor body, because all the doubles it may call are still
    // alive; members are destroyed only afterwards.
    ~PlannerFixture() override { planner.Unload(); }

    static inline const QString kGroup = QStringLiteral("/data/Clip_Data/Group97/");
    static inline const QString kDef = QStringLiteral("/data/YearPlan.def");

    // Writes the current form. The name is the whole file name within the group folder, and text
    // comes last here although plannerEntryBytes takes it first.
    void addEntry(const QString& name, const QString& caption, core::ColorRef color,
                  const QString& text = {}) {
        fake.files.addFile(kGroup + name, year_planner::plannerEntryBytes(text, caption, color));
    }

    FakePlatform fake;
    core::AppState state;
    core::FileLayer files{fake.platform(), state};
    core::LookEnvironment look{
        {fake.messageBox, fake.sound, fake.textMeasure}, state.Settings.Record, state.Monitors, QString()};
    RecordingMainWindowPort mainWindow;
    RecordingPlannerCompanions companions;
    RecordingEditorHost host{fake.files};
    bool buttonDown = false;
    RecordingPlannerWindows windows;
    // Declared last because it is built from the members above: they exist before it and outlive
    // it.
    year_planner::YearPlanner planner{
        {state, look, files, fake.clock, mainWindow, companions, host, windows, fake.plannerTray}};
};

}  // namespace ovanta::testing
