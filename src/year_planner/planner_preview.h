#pragma once

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

#include "core/formats/twips.h"
#include "year_planner/planner_entry.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class Viewer;
}

namespace ovanta::year_planner {

// What one placement of the hover preview reads of the planner window; screen twips.
struct PlannerPreviewFrame {
    core::TwipsBox Planner;
    // ScaleWidth, and a day cell's width at the window's scale.
    double InnerWidth = 0;
    double DayCellWidth = 0;
    // The top border, title strip and menu strip together; the side border.
    double TopChrome = 0;
    double SideFrame = 0;
    // The window under the pointer belongs to the planner.
    bool PointerOverPlanner = false;
    // Ctrl held at the last move over a day.
    bool DragCopies = false;
};

// The planner as its preview sees it.
class PlannerPreviewHost {
public:
    virtual ~PlannerPreviewHost() = default;
    // None while the planner is closed or hidden.
    virtual std::optional<PlannerPreviewFrame> previewFrame(QPoint pointer) = 0;
};

// What the preview shows of a day.
struct DayText {
    QString Text;
    bool RightToLeft = false;
    bool operator==(const DayText&) const = default;
};

// A line longer than this is broken for the preview: a text box lays out one long line in a time
// that grows with its square, and lines of this length in a text of 20,000 characters still show
// at once.
inline constexpr qsizetype kLongestPreviewLine = 1000;

// The text with every line longer than `longest` characters broken (CR LF) after its last blank
// within that length, or at that length when no blank lies in its second half, never inside a
// surrogate pair.
QString breakLongLines(const QString& text, qsizetype longest = kLongestPreviewLine);

// The preview's text of a day: its every-year entry, else its this-year entry, else nothing;
// a long text is cut as the main window's preview cuts it, and no more of it is read, and its long
// lines are broken. A file is
// read once and kept while its path, size and modification time stay, so moving the
// pointer within one day reads no file.
class DayPreviewText {
public:
    explicit DayPreviewText(platform::FileSystem& files);

    // The day's text; none where the text shown before stays (a file too short for its form,
    // or one that cannot be read).
    std::optional<DayText> textFor(const DayFiles& day);

private:
    struct Key {
        QString Path;
        qint64 Size = 0;
        qint64 ModifiedMs = 0;
        bool operator==(const Key&) const = default;
    };

    platform::FileSystem& files_;
    std::optional<Key> key_;
    std::optional<DayText> read_;
};

struct PlannerPreviewParts {
    core::AppState& state;
    core::LookEnvironment& look;
    platform::FileSystem& files;
    platform::Clock& clock;
    // Not empty while the graphics editor waits for a clip to be picked.
    const QString& pickedClipFile;
    PlannerPreviewHost& planner;
};

// ViewerYP, the planner's hover preview: the main window's preview window laid out for a day's
// text, placed every 300 ms (TimerViewer) by the view's preview mode beside the planner or on
// its monitor, hidden once the pointer leaves the planner. F1 to F12 unload it; only the
// navigation keys and Ctrl+C reach the text, which cannot change.
class PlannerPreview {
public:
    static constexpr int kTimerViewerMs = 300;
    static constexpr int kTimerMonitorMs = 500;

    explicit PlannerPreview(PlannerPreviewParts parts);
    ~PlannerPreview();
    PlannerPreview(const PlannerPreview&) = delete;
    PlannerPreview& operator=(const PlannerPreview&) = delete;

    // A move over a day: TimerViewer runs and the preview stands where its mode places it.
    void DayHovered();
    // The day's entry text in the preview.
    void ShowDay(const DayFiles& day);
    void SetViewerTimerEnabled(bool enabled);
    void HidePreview();
    void UnloadPreview();

    // TimerViewer's and TimerMonitor's ticks.
    void placementTick();
    void monitorTick();

    // The window while it is loaded.
    main_window::Viewer* window() const { return viewer_.get(); }

private:
    main_window::Viewer& viewer();
    void load();
    void layOut(int monitorIndex);
    void setShown(bool shown);

    PlannerPreviewParts p_;
    DayPreviewText text_;
    std::unique_ptr<main_window::Viewer> viewer_;
    std::unique_ptr<platform::Timer> timerViewer_;
    std::unique_ptr<platform::Timer> timerMonitor_;
};

}  // namespace ovanta::year_planner
