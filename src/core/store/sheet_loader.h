#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include "core/ports/port_types.h"
#include "core/store/clip_store_layout.h"
#include "platform/file_system.h"

namespace ovanta::core {

// The caption of a cell whose clip has only one of its two files, or an empty description.
inline constexpr QStringView kMissingFile = u"Missing File";

// The colour of the cell after a ring's newest entry on the deleted-clips and history sheets.
inline constexpr ColorRef kRingGapColor = 0x000000;

// Menu-bar labels 0..8 of the main window: "View", "Sheet", "Edit", "Font", "Tools",
// "Options", "Copy", "Paste", "Help".
inline constexpr int kMenuBarLabelCount = 9;

// The rings' positions as last found, with their folders' stamps. A later load whose ring
// folder still has the same settled stamp takes the position from here instead of testing the
// ring's cells one by one; any change to the folder makes it look again.
class RingPositionMemory {
public:
    std::optional<int> recall(const QString& folder, const platform::FolderStamp& stamp) const;
    void remember(const QString& folder, const platform::FolderStamp& stamp, int position);

private:
    struct Known {
        QString folder;
        platform::FolderStamp stamp;
        int position = -1;
    };
    std::vector<Known> known_;
};

// What the caller knows of the program's state when it loads a sheet.
struct SheetLoadRequest {
    int sheet = 0;  // ViewRecord.Sheet; a number the grid cannot show loads sheet 0
    StoreRoots roots;
    // DialogResult was dialog_result::kCloudReload: a reload after the cloud client replaced
    // files. The grid keeps its paste letters and marks, and the caller reads again what the
    // cloud client may have replaced.
    bool cloudReload = false;
    bool pickingClipForEditor = false;  // PickedClipFile is "1": the graphics editor waits for a clip
    bool historyOff = false;            // SettingsRecord.HistoryOff is not 0
    bool captureOff = false;            // SettingsRecord.CaptureMode is 0
    // Where the rings' positions are remembered between loads; none: found afresh each time.
    // A cloud reload always finds them afresh.
    RingPositionMemory* ringMemory = nullptr;
    // FitCellCaption: cuts a caption to the cell width once, here. None: kept whole.
    std::function<QString(QString)> fitCaption;
};

struct CellView {
    QString caption;
    ColorRef backColor = 0;

    friend bool operator==(const CellView&, const CellView&) = default;
};

// What the main window shows for a sheet; it draws this as it stands. Every sheet cell is
// enabled.
struct SheetModel {
    int sheet = 0;
    SheetFolders folders;
    QString SheetName;
    int LastSlotIndex = -1;  // the highest used clipboard slot, -1 when none
    int DeletedIndex = -1;   // the rings' last written cells
    int HistoryIndex = -1;
    std::array<CellView, kSlotCount> slotCells{};
    std::vector<CellView> cells;  // kSheetCellCount of them
    // The cells whose captions are their clips' names, read from their descriptions.
    std::bitset<kSlotCount> namedSlots;
    std::bitset<kSheetCellCount> namedCells;

    // Labels and the minimise box that change; an empty value leaves the control as it is.
    std::array<std::optional<bool>, kMenuBarLabelCount> menuBarLabelEnabled{};
    std::optional<bool> minimiseBoxEnabled;  // with the taskbar window
    bool historyOffLabelVisible = false;     // "    Off     Click for On" over the cells
    // The view's width is raised to at least this many widths of a sheet cell (0: unchanged).
    int minimumViewWidthInCells = 0;
    bool cloudReload = false;  // as asked: the caller re-reads the column, hot keys and so on

    // The first folder or file that failed; loading went on without it.
    platform::FileError error{};
    QString errorPath;
};

// Makes the sheet's folders, finds the rings' positions, reads "Groups.dat" and the
// descriptions of the slots and the sheet's cells. Each description is opened once, its end
// only; content files are never opened (their presence is looked up by name in the open folder,
// ignoring case through one listing when a name is not there exactly).
SheetModel LoadSheet(platform::FileSystem& files, const SheetLoadRequest& request);

// Cuts each clip's name among the model's captions with `fit`, once.
void fitCaptions(SheetModel& model, const std::function<QString(QString)>& fit);

}  // namespace ovanta::core
