#pragma once

#include <QString>

#include <functional>

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/join_clips.h"
#include "core/formats/clip_seal.h"
#include "core/ports/port_types.h"
#include "core/store/clip_files.h"
#include "core/store/clip_saver.h"
#include "core/store/clip_store_paths.h"

class QWidget;

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class FloatingColumnPort;
class MainWindowFramePort;
class MenusOptionsPort;
class NumberedNames;
class Sounds;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clipboard;
class Clock;
class FileDialogs;
class FileSystem;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
struct CellMarks;
}

namespace ovanta::app {

// The dialogs that the cell commands' split, join, date stamp and save open.
class CellMenuDialogs {
public:
    virtual ~CellMenuDialogs() = default;
    // SplitOptions; true for OK, the choice then saved in SettingsRecord.SplitSeparator. A
    // clip of the floating column has it on the column's monitor.
    virtual bool ShowSplitOptions(bool forColumn) = 0;
    // JoinOptions for the marked cells of a grid (1 the slots, 2 the sheet); true for OK, the
    // options then saved.
    virtual bool ShowJoinOptions(int grid) = 0;
    // DateStamp, modal, for the clip of a sheet cell (a new clip when its files are missing).
    virtual void ShowDateStamp(const core::ClipFileSet& files, int cell) = 0;
    // The window the save dialogs belong to: the floating column for its clips.
    virtual QWidget* SaveDialogOwner(bool forColumn) = 0;
};

struct CellMenuWorkParts {
    core::AppState& app;
    platform::FileSystem& files;
    platform::Clipboard& clipboard;
    platform::Clock& clock;
    platform::FileDialogs& fileDialogs;
    platform::MessageBox& messages;
    core::Sounds& sounds;
    core::MainWindowFramePort& frame;
    core::CellCaptionsPort& cells;
    core::MenusOptionsPort& menus;
    core::NumberedNames& numberedNames;
    // The marks of the main window's grids, which a join reads.
    const capture_paste::CellMarks& marks;
    CellMenuDialogs& dialogs;
    // One tick of the clipboard watcher: what the clipboard holds becomes a slot clip.
    std::function<void()> captureNow;
    // The open floating column, whose folder holds its cells' clips.
    core::FloatingColumnPort& column;
};

// The cell commands' split, join, date stamp and Save As on the cells of the shown sheet, the
// clipboard slots and the open floating column.
class CellMenuWork {
public:
    explicit CellMenuWork(CellMenuWorkParts parts);

    // The clip cut at the chosen separator, each piece captured as a new slot clip; how many.
    int SplitClip(const QString& clipFile, const QString& thumbFile);
    // The marked clips of the grid joined onto the clipboard, for the watcher's next tick.
    capture_paste::JoinResult JoinClips(core::CellGrid grid);
    void ShowDateStamp(core::CellRef cell);

    // One clip saved as a file the user names; askType asks the picture file type.
    core::SaveOutcome SaveClipAsFile(core::CellRef cell, bool askType);
    // One clip of a bulk save; DialogResult 76 when the run stops here (cancelled or failed).
    core::SaveOutcome SaveClipAsDefaultType(core::CellRef cell, bool firstFile);
    // The numbered save-as name forgotten: the next save starts its numbering again.
    void RestartSaveAsNumbering();

private:
    core::ClipFileSet cellFiles(core::CellRef cell) const;
    core::ClipToSave clipToSave(core::CellRef cell) const;
    core::SaveAsSuggestion suggestion() const;
    // Whether a clip's file lies in the open floating column's folder.
    bool inColumn(const QString& clipFile) const;
    void setBusy(bool busy);
    void setWatcher(bool on);

    CellMenuWorkParts p_;
    core::LogOnClipCipher cipher_;
    capture_paste::ClipTextReader reader_;
    core::ClipFiles clipFiles_;
    // Kept for a bulk run, whose files after the first go into the first one's folder.
    core::ClipSaver saver_;
};

}  // namespace ovanta::app
