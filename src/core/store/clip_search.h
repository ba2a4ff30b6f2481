#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "core/ports/port_types.h"
#include "core/store/clip_transfer.h"
#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::core {

inline constexpr QStringView kSearchComplete = u"      Search complete !      ";
inline constexpr QStringView kSearchCancelled = u"Search cancelled";

// Where a search goes on (memory only). Find fills it with startFind; Find Next keeps it.
struct FindState {
    bool Active = false;  // cleared by Cancel in the find dialog and by Esc during a search
    int NextCell = 0;     // next sheet cell to examine; 533: the sheet's cells are done
    int Sheet = 0;        // the sheet to examine next
    int ColumnCell = 0;   // next cell 0..61 of the floating column being searched
    int ColumnIndex = 1;  // which floating column of the sheet (1 = first listed) is next
    int StartSheet = 0;   // the sheet on which the search began
    int VScrollPos = 0;   // the grid's scroll values when it began, given back at its end
    int HScrollPos = 0;
    bool Resume = false;  // the last hit was in a floating column: go on in the columns of Sheet
};

// Find: a new search from cell 0 of the shown sheet.
void startFind(FindState& state, int shownSheet, int vScrollPos, int hScrollPos);

// The sheets a search visits depend on the view.
enum class SearchView { Normal, HotKeyClips, MacroClips };

// What matched in a hit: the preview selects the found text in the clip's source (Source) or
// in its text (Text).
enum class SearchMatch { Caption, Source, Text };

enum class SearchEventKind {
    ShowSheet,    // show `sheet` (freeze redrawing, load it, redraw the paste letters)
    Examine,      // paint `cell` in the highlight colours and let events run (Esc may cancel)
    OpenColumn,   // open the floating column window on `columnFolder` (close it first when it
                  // shows another folder), titled `columnTitle`, window file `columnIniName`
    CloseColumn,  // the column is searched through: close its window
    Hit,          // `cell` of `sheet` (or of the open column) matched: show it; FindState says
                  // where Find Next goes on
    Complete,     // "      Search complete !      ": show `sheet` (the start sheet) again with
                  // the scroll values of FindState
    Cancelled,    // "Search cancelled": the same; close the column window when it is open
};

struct SearchEvent {
    SearchEventKind kind = SearchEventKind::Complete;
    int sheet = -1;
    CellRef cell;  // Examine and Hit: a sheet cell or a floating-column cell
    SearchMatch match = SearchMatch::Caption;
    QString columnFolder;
    QString columnIniName;
    QString columnTitle;
    int columnIndex = 0;

    // The message to show (style 48) for Complete and Cancelled.
    QString message() const;
};

// The search of the sheets and their floating columns as an iterator that the main window
// drives: each next() is one step. The window acts on the event (paints the cell being
// examined, shows a sheet, opens a column, shows the hit or the closing message) and calls
// next() again until a Hit, Complete or Cancelled ends this Find or Find Next.
//
// A cell matches when the lower-cased text occurs in its caption (the description's name),
// its source text, or the text of a text clip. Sheets run from FindState.Sheet to 19, then
// 98 and 99, and wrap to 0 up to the sheet before the start sheet; the hot-key and macro
// views search their own sheet only. After each sheet's cells come its floating columns.
class SearchClips {
public:
    SearchClips(platform::FileSystem& files, StoreFolders folders);

    StoreFolders& folders() { return folders_; }

    // Starts a Find or Find Next from `state`; false (and nothing to do) when the text is
    // blank. `state` must outlive the search; the caller may clear its Active at any time.
    bool begin(const QString& findText, FindState& state, SearchView view, int shownSheet);
    // After a Hit, Complete or Cancelled (or before begin) it answers Complete with sheet -1
    // and changes nothing.
    SearchEvent next();

private:
    // Lists the folder whose cells are searched next, and opens it for reading them.
    void listFolder(const QString& folder);
    // Tests one cell of the listed folder.
    std::optional<SearchMatch> testCell(int cell, const QString& textLower);

    enum class Phase { Idle, EnterSheet, SheetCells, ListColumns, OpenColumn, ColumnCells };

    SearchEvent finish(SearchEventKind kind);
    int lastSheet() const;
    bool sheetSkipped(int sheet);

    platform::FileSystem& files_;
    StoreFolders folders_;
    FindState* state_ = nullptr;
    SearchView view_ = SearchView::Normal;
    QString text_;
    int shownSheet_ = 0;
    int last_ = 0;
    int sheet_ = 0;
    Phase phase_ = Phase::Idle;
    bool examining_ = false;  // an Examine was given for cell_: test it on the next step
    int cell_ = 0;
    FolderListing listing_;
    std::unique_ptr<platform::FolderReader> reader_;
    QList<QString> columns_;  // the sheet's floating columns' folder names
};

}  // namespace ovanta::core
