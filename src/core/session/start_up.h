#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "core/ports/port_types.h"
#include "core/store/clip_store_paths.h"  // kHistorySheet

namespace ovanta::platform {
struct Platform;
}

namespace ovanta::core {

struct AppState;
class CommandInbox;
class DataFileAttributeSweep;
class DataFolders;
class FileLayer;
class CellCaptionsPort;
class FunctionButtonsPort;
class InstanceChannel;
class KeyboardPastingPort;
class MainWindowFramePort;
class PreviewPort;
class YearPlannerPort;

// The settings values that start-up reads, taken from the settings record once it is loaded.
struct StartUpSettings {
    int SlotNumberColor = 0;      // 0 grey, 1 blue, 2 black, 3 black and bold
    bool StartMinimized = false;  // minimise the main window at start
    int PlannerAtStart = 2;       // year planner: 0 minimised, 1 shown, 2 not loaded
    bool SettingsExisted = true;  // false on the first run
};

// The steps that belong to subsystems of their own; each is skipped while it is empty.
struct StartUpServices {
    std::function<void()> BuildMonitorTable;  // monitor table and display scaling
    std::function<void()> LoadMonitorScales;
    std::function<void()> LoadSettings;  // defaults on the first run, ranges checked
    std::function<void()> LoadPictureCounter;
    std::function<void()> FixTextLocale;  // TextLocaleId from the settings
    // Finishes or drops a replacement of a data set (backup, restore, move) that a stop cut
    // short, before the clip data folder is resolved.
    std::function<void()> FinishInterruptedReplacement;
    std::function<void()> FinishInterruptedSort;
    // Finishes the gap closing of a ring sheet that a stop interrupted.
    std::function<void()> FinishInterruptedGapClosing;
    // Finishes or undoes a re-encryption of the encrypted clips that a stop interrupted.
    std::function<void()> FinishInterruptedReencryption;
    // Sets right what a stop in the middle of a write left in the clip store.
    std::function<void()> RecoverClipStore;
    // Once the main window is up: one slice of the removal of the temp files that stopped
    // writes left; false once it is over.
    std::function<bool()> SweepWriteLeftovers;
    std::function<void()> LoadViewNames;
    std::function<void()> LoadViews;
    // Turns the current view's button size over, so that SizeButtons turns it back and
    // applies it; false when there is no view record to turn.
    std::function<bool()> PrepareButtonSize;
    std::function<void()> LoadAutoCleanOptions;
    std::function<void()> FillTrayIconData;
    std::function<void()> LoadSheet;
    std::function<void()> LoadMoveList;
    std::function<void()> RegisterClipFormats;
    std::function<void()> PutOwnClipboardMarker;
    std::function<void()> FindMainWindowMonitor;  // CurrentMonitor from the main window
    std::function<void()> RearmHotKeys;
    std::function<void()> ShowCurrentView;
    std::function<void()> AddTrayIcon;
    std::function<void()> ResetWindowPlacement;  // the default placement into all ten views
    std::function<void()> FinishFirstRun;        // SettingsExisted and StartMinimized := 1, saved
    std::function<void()> ShowWelcome;           // the first-run welcome window

    std::function<StartUpSettings()> Settings;
    // Parts of the main window's first caption.
    std::function<QString()> CurrentViewName;
    std::function<int()> CurrentSheet;  // the view's sheet: 0..19, 99 the clipboard history
    std::function<QString()> TimeDateText;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("BuildMonitorTable", BuildMonitorTable);
        visit("LoadMonitorScales", LoadMonitorScales);
        visit("LoadSettings", LoadSettings);
        visit("LoadPictureCounter", LoadPictureCounter);
        visit("FixTextLocale", FixTextLocale);
        visit("FinishInterruptedReplacement", FinishInterruptedReplacement);
        visit("FinishInterruptedSort", FinishInterruptedSort);
        visit("FinishInterruptedGapClosing", FinishInterruptedGapClosing);
        visit("FinishInterruptedReencryption", FinishInterruptedReencryption);
        visit("RecoverClipStore", RecoverClipStore);
        visit("SweepWriteLeftovers", SweepWriteLeftovers);
        visit("LoadViewNames", LoadViewNames);
        visit("LoadViews", LoadViews);
        visit("PrepareButtonSize", PrepareButtonSize);
        visit("LoadAutoCleanOptions", LoadAutoCleanOptions);
        visit("FillTrayIconData", FillTrayIconData);
        visit("LoadSheet", LoadSheet);
        visit("LoadMoveList", LoadMoveList);
        visit("RegisterClipFormats", RegisterClipFormats);
        visit("PutOwnClipboardMarker", PutOwnClipboardMarker);
        visit("FindMainWindowMonitor", FindMainWindowMonitor);
        visit("RearmHotKeys", RearmHotKeys);
        visit("ShowCurrentView", ShowCurrentView);
        visit("AddTrayIcon", AddTrayIcon);
        visit("ResetWindowPlacement", ResetWindowPlacement);
        visit("FinishFirstRun", FinishFirstRun);
        visit("ShowWelcome", ShowWelcome);
        visit("Settings", Settings);
        visit("CurrentViewName", CurrentViewName);
        visit("CurrentSheet", CurrentSheet);
        visit("TimeDateText", TimeDateText);
    }
};

// Where the program finds itself and its user's folders.
struct StartUpEnvironment {
    QString ProgramFolder;  // the folder of the program file
    QString HomeFolder;
    QString AppDataFolder;  // see appDataFolder()
    QString RuntimeFolder;  // the user's private runtime folder: temp folder and instance socket
    QStringList Arguments;  // the command line after the program path
};

enum class StartOutcome {
    Running,     // the main window is shown; the program lives in its events now
    HandedOver,  // another instance runs and has the command line
    Ended,       // a refusal or an unreachable data file ended the start
};

struct StartResult {
    StartOutcome outcome = StartOutcome::Ended;
    int exitCode = 1;
};

// The main window and the companions that start-up loads and lays out.
struct StartUpWindows {
    MainWindowFramePort& frame;
    CellCaptionsPort& cells;
    PreviewPort& preview;
    KeyboardPastingPort& keyboardPasting;
    FunctionButtonsPort& functionButtons;
};

// The program's start: folders, single instance, settings and views, the main window and
// its companions, in the order each step relies on.
class StartUp {
public:
    StartUp(platform::Platform& platform, AppState& state, FileLayer& fileLayer, InstanceChannel& instances,
            CommandInbox& inbox, StartUpWindows windows, YearPlannerPort* yearPlanner,
            StartUpServices services = {});
    ~StartUp();

    StartResult Main(const StartUpEnvironment& environment);

    DataFolders& dataFolders() { return *dataFolders_; }

    // What the user does not wait for runs once the main window stands on the screen (or,
    // when it is shown but not drawn, after this long at most), one slice per turn of the
    // event loop: the notification area's icon, the hot keys, then the sweeps of the data
    // files, first the read-only files (looked at on a worker, then made writable this many a
    // slice), then the temp files that stopped writes left.
    static constexpr int kWindowWaitMs = 250;
    static constexpr int kAttributeSweepSlice = 400;
    bool LaterWorkRunning() const;
    // One slice of that work; its timer calls it. False once it is over.
    bool LaterWorkSlice();
    StartUpServices& services() { return services_; }

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("yearPlanner", yearPlanner_);
    }

    // The main window's caption as it is first shown: the view's name, the sheet's name from
    // "Groups.dat", the title and the time.
    QString ComposeFirstCaption();

private:
    bool ended() const;
    StartUpSettings settings() const;
    void runLaterStep();
    void run(const std::function<void()>& step) const;

    platform::Platform& platform_;
    AppState& state_;
    FileLayer& fileLayer_;
    InstanceChannel& instances_;
    CommandInbox& inbox_;
    StartUpWindows windows_;
    YearPlannerPort* yearPlanner_;
    StartUpServices services_;
    std::unique_ptr<DataFolders> dataFolders_;
    std::unique_ptr<DataFileAttributeSweep> attributeSweep_;
    bool attributeSweepDue_ = false;
    std::vector<std::function<void()> StartUpServices::*> laterSteps_;
    bool leftoverSweepRunning_ = false;
    std::unique_ptr<QTimer> laterTimer_;
    QElapsedTimer laterClock_;
};

// The paste letters of the keyboard pasting methods: " A" .. " Z", then " 1" .. " 9".
QStringList MaskLabelCaptions();
// The cell numbers "001" .. "558".
QStringList SlotNumberCaptions();

struct SlotNumberLook {
    ColorRef color = 0;
    bool bold = false;
};
// The cell numbers' look for SettingsRecord.SlotNumberColor.
SlotNumberLook slotNumberLook(int setting);

// A sheet's name in "Groups.dat" as the sheet loader shows it: the stored name whatever its
// characters, the default of a sheet the file does not hold whole, the fixed names of the
// special sheets; a sheet the grid cannot show is sheet 0.
QString SheetNameFromGroups(QByteArrayView groups, int sheet);

// The main window's caption: "<view> (<sheet>)  -  <title>  -  <time and date>".
QString MainCaptionText(const QString& viewName, const QString& sheetName, const QString& title,
                        const QString& timeDateText);

}  // namespace ovanta::core
