#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "core/formats/monitors.h"
#include "core/formats/view_records.h"
#include "platform/file_system.h"

namespace ovanta::core {

inline constexpr char kViewsFileName[] = "Views.dat";
inline constexpr char kViews2FileName[] = "Views2.dat";
inline constexpr char kViews3FileName[] = "Views3.dat";
inline constexpr char kAutoCleanFileName[] = "AutoClean.dat";

inline constexpr qsizetype kViewsFileSize = kViewCount * ViewRecord::kSize;  // 740
inline constexpr qsizetype kViews2FileSize = kViewCount * TextCleanOptions::kSize;  // 310
inline constexpr qsizetype kViews3FileSize = kViewCount * ViewToggleMemory::kSize;  // 510

// Record sizes of "Views.dat" written by older versions; a file of ten such records is
// widened, a file of any other wrong length is rebuilt from the defaults.
inline constexpr qsizetype kOlderViewRecordSizes[] = {70};

// The current view's records in memory and the values their loading sets.
struct ViewState {
    ViewRecord CurrentView;
    TextCleanOptions ViewCleanOptions;
    ViewToggleMemory CurrentViewToggles;
    TextCleanOptions AutoCleanOptions;
    bool ShowSlotNumbers = false;  // cell numbers beside the cells with keyboard method 1
    int MainMonitorIndex = 0;
    MonitorInfo CurrentMonitor;
    // The user's clipboard order while a script runs in another one for its run only: the
    // saves write this, so "Views.dat" never holds the run's order.
    std::optional<qint16> UserLatestFirstDuringScript;
};

// What LoadViews needs from outside the view files.
// The preview window's size at scale 1, twips: what a stored preview place must leave on a
// monitor while the window is not made yet.
inline constexpr double kPreviewDesignWidth = 5020;
inline constexpr double kPreviewDesignHeight = 4620;

struct ViewLoadContext {
    int View = 0;                       // SettingsRecord.CurrentView
    bool AtStartUp = false;             // take MainMonitorIndex from the stored rectangle
    bool ViewSwitchInProgress = false;  // a view switch or rebuild is going on
    double ViewerHeight = 0;            // the preview window's present size, twips (with 0 the
    double ViewerWidth = 0;             // stored preview place is never on a monitor)
    // FrameMetrics::CaptionHeight, twips. Must be set: with 0 no title bar lies on a
    // monitor, so every view would be put back on the primary.
    double CaptionHeight = 0;
};

// The contents of the three per-view files, as read and as left by the load.
struct ViewFiles {
    QByteArray Views;
    QByteArray Views2;
    QByteArray Views3;
    bool ViewsChanged = false;
    bool Views2Changed = false;
    bool Views3Changed = false;
};

// Default "Views.dat": views 0..7 centred on `primary`, views 8 and 9 at 60,60; both sized
// by the monitor's scale.
QByteArray defaultViewsFile(const MonitorInfo& primary);
// Default "Views2.dat": ten sets with e-mail, HTML, single returns, word wrap, spaces and blank
// lines on.
QByteArray defaultViews2File();
// "Views2.dat" whole: the records a short file lacks are the first-start sets.
QByteArray completeViews2File(const QByteArray& file);
// "Views3.dat" built from the ten records of "Views.dat".
QByteArray views3FromViewsFile(const QByteArray& views);
// For a file of ten records of a known older size: each record gets zero bytes at its end
// up to 74. Nothing for any other length.
std::optional<QByteArray> widenViewsFile(const QByteArray& views);

// LoadViews over the files' bytes: rebuilds, widens and repairs as needed, loads the records
// of context.View into `state`, and leaves in `files` what must be written back.
void LoadViewsFromFiles(ViewFiles& files, ViewState& state, const MonitorTable& monitors,
                        const ViewLoadContext& context);

// The current view at 4975 x 6700 twips (times the primary monitor's scale) centred on
// the primary monitor, stored at its slot of `views`.
void PlaceViewOnPrimary(QByteArray& views, ViewState& state, const MonitorTable& monitors, int view);

// The main window as SaveView takes it into the view record.
struct MainWindowPlacement {
    double Top = 0;
    double Left = 0;
    double Height = 0;
    double Width = 0;
    qint16 HScrollPos = 0;
    qint16 VScrollPos = 0;
    qint16 LetterColumn = 0;
    qint16 LetterRow = 0;
    qint16 HLetterRow = 0;
    qint16 HLetterColumn = 0;
};

// Where ResetWindowPlacement puts the main window, in twips.
struct WindowGeometry {
    double Top = 0;
    double Left = 0;
    double Height = 0;
    double Width = 0;
};

// Takes the window into CurrentView and returns "Views.dat" with it at its slot (keyboard
// method 1 with the cell numbers shown is stored as 4).
QByteArray applySaveView(const QByteArray& views, ViewState& state, const MainWindowPlacement& window,
                         int view);
// Returns "Views3.dat" with CurrentViewToggles at its slot.
QByteArray applySaveView3(const QByteArray& views3, ViewState& state, int view);
// The placement ResetWindowPlacement computes; mode 2 resets all ten records of `views`,
// any other mode the current one.
WindowGeometry applyResetWindowPlacement(QByteArray& views, ViewState& state, const MonitorTable& monitors,
                                         int view, int mode);
// LoadAutoCleanOptions over "AutoClean.dat"'s bytes; returns the bytes to write when the
// file has the wrong length.
std::optional<QByteArray> loadAutoCleanBytes(const QByteArray& file, ViewState& state);

// The same through the platform seam; files lie in `dataFolder`, writes are atomic.
platform::FileError LoadViews(platform::FileSystem& fs, const QString& dataFolder, ViewState& state,
                              const MonitorTable& monitors, const ViewLoadContext& context);
platform::FileError SaveView(platform::FileSystem& fs, const QString& dataFolder, ViewState& state,
                             const MainWindowPlacement& window, int view);
platform::FileError SaveView3(platform::FileSystem& fs, const QString& dataFolder, ViewState& state,
                              int view);
// Returns where to put the main window, or the error.
platform::FileResult<WindowGeometry> ResetWindowPlacement(platform::FileSystem& fs, const QString& dataFolder,
                                                          ViewState& state, const MonitorTable& monitors,
                                                          int view, int mode);
platform::FileError LoadAutoCleanOptions(platform::FileSystem& fs, const QString& dataFolder,
                                         ViewState& state);

}  // namespace ovanta::core
