/*
 * Finds a text in the stored clips, sheet by sheet, with each sheet's own cells before its
 * floating columns. The caller drives it: each next() runs the phases on until there is one event
 * to act on, such as a sheet to show, a cell about to be examined or a hit. The position is kept
 * in the caller's FindState, so a hit leaves the search idle and a further begin() with the same
 * state goes on behind it. startFind() sets that position to the start. A normal search goes from
 * the start sheet to the history sheet, then round from sheet 0 to the sheet before the start.
 */
#include "core/store/clip_search.h"

#include <optional>
#include <utility>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_text.h"
#include "core/store/clip_files.h"
#include "core/store/thumbnails.h"

namespace ovanta::core {

using platform::FileError;
using platform::FileResult;
using platform::FolderEntry;
using platform::ListFilter;

namespace {

inline constexpr QStringView kMissingFileCaption = u"Missing File";

QString cellName(QStringView stem, int cell) {
    return stem.toString() + QString::number(cell);
}

// A whole file of the folder, opened by its name in the open folder: one open, one fstat, one
// read. A file over the limit is read no further than one byte past it, and not kept.
FileResult<QByteArray> readListedFile(platform::FolderReader& folder, const QString& name) {
    // Asking for one byte more than the limit keeps the read bounded, while the reported file
    // size, not the number of bytes read, decides whether the file is too large.
    platform::FolderReader::Tail tail;
    if (const FileError error = folder.readTail(name, kMaxClipDataReadBytes + 1, tail);
        error != FileError::None)
        return {QByteArray(), error};
    if (tail.fileSize > kMaxClipDataReadBytes) return {QByteArray(), FileError::Other};
    return {std::move(tail.bytes), FileError::None};
}

}  // namespace

// Sets the position for a fresh search. ColumnIndex counts from 1, ColumnCell and NextCell from 0.
// Calling this between two hits would lose the place and start over.
void startFind(FindState& state, int shownSheet, int vScrollPos, int hScrollPos) {
    state.Active = true;
    state.ColumnIndex = 1;
    state.ColumnCell = 0;
    state.StartSheet = shownSheet;
    state.Sheet = shownSheet;
    state.VScrollPos = vScrollPos;
    state.HScrollPos = hScrollPos;
    state.NextCell = 0;
    state.Resume = false;
}

QString SearchEvent::message() const {
    if (kind == SearchEventKind::Complete) return kSearchComplete.toString();
    if (kind == SearchEventKind::Cancelled) return kSearchCancelled.toString();
    return QString();
}

SearchClips::SearchClips(platform::FileSystem& files, StoreFolders folders)
    : files_(files), folders_(std::move(folders)) {}

// Prepares the phases but keeps the position in the state, which makes it serve both a first
// search and a continued one. Only a pointer to the state is kept, so the state must outlive the
// search. Blank text returns false and leaves the state untouched.
bool SearchClips::begin(const QString& findText, FindState& state, SearchView view, int shownSheet) {
    phase_ = Phase::Idle;
    if (findText.trimmed().isEmpty()) return false;
    state_ = &state;
    state.Active = true;
    // Only the blank test trims; spaces around the text take part in the search. The text is
    // lowered once here because testCell() expects it so.
    text_ = findText.toLower();
    view_ = view;
    shownSheet_ = shownSheet;
    // lastSheet() reads view_ and state_, so both must be set before this line.
    last_ = lastSheet();
    sheet_ = state.Sheet;
    examining_ = false;
    phase_ = Phase::EnterSheet;
    return true;
}

int SearchClips::lastSheet() const {
    if (view_ == SearchView::HotKeyClips) return kHotKeySheet;
    if (view_ == SearchView::MacroClips) return kMacroSheet;
    // A sheet below the start means the search has already gone round. With start 5 and sheet 2
    // the last sheet is 4; with start 5 and sheet 7 it is the history sheet, and the way round is
    // still to come.
    return state_->Sheet < state_->StartSheet ? state_->StartSheet - 1 : kHistorySheet;
}

bool SearchClips::sheetSkipped(int sheet) {
    // A normal search leaves out the sheets from the hot-key sheet up to the one before the
    // deleted-clips sheet; the deleted clips and the history are searched. A sheet without a
    // folder is skipped in any view.
    if (view_ == SearchView::Normal && sheet >= kHotKeySheet && sheet < kDeletedSheet) return true;
    return !files_.isFolder(folders_.clips.sheetFolder(sheet));
}

// Ends the search for Complete and Cancelled alike. The position goes back to the start sheet, so
// another begin() with this state starts from the top, and the event names that sheet for the
// caller.
SearchEvent SearchClips::finish(SearchEventKind kind) {
    SearchEvent event;
    event.kind = kind;
    if (state_) {
        event.sheet = state_->StartSheet;
        state_->NextCell = 0;
        state_->Sheet = state_->StartSheet;
        state_->ColumnCell = 0;
        state_->ColumnIndex = 1;
        state_->Resume = false;
    }
    phase_ = Phase::Idle;
    examining_ = false;
    return event;
}

void SearchClips::listFolder(const QString& folder) {
    // listing_ and reader_ are replaced together because testCell() finds a name in the one and
    // opens it through the other. Opening a column therefore drops the sheet's listing.
    listing_ = FolderListing::read(files_, folder).value;
    // The cells' files are read through the open folder, so the kernel looks up one name each.
    reader_ = files_.openFolder(folder);
}

// Tests the cheap parts first: caption, then source, both from the description file, and the data
// file only when neither matched. A cell without a description file counts as empty; a file that
// cannot be read counts as no match.
std::optional<SearchMatch> SearchClips::testCell(int cell, const QString& textLower) {
    const QString thumb = listing_.find(cellName(u"Thumb.", cell));
    if (thumb.isEmpty()) return std::nullopt;
    const FileResult<QByteArray> description = readListedFile(*reader_, thumb);
    if (!description.ok()) return std::nullopt;  // gone meanwhile
    const ClipTrailer trailer = readClipTrailer(description.value);
    const QString data = listing_.find(cellName(u"Group.", cell));

    // The caption as the grid shows it.
    const QString caption =
        trailer.name.isEmpty() || data.isEmpty() ? kMissingFileCaption.toString() : trailer.name;
    if (caption.toLower().contains(textLower)) return SearchMatch::Caption;
    const QString source = trailer.source.toLower();
    if (source.contains(textLower)) return SearchMatch::Source;
    // These two sources mark clips without text to search. The test follows the source match, so a
    // search for "graphic" still hits such a clip by its source.
    if (source == QLatin1String("graphic clip") || source == QLatin1String("undisplayable clip"))
        return std::nullopt;
    if (data.isEmpty() ||
        hasPictureSignature(
            QByteArrayView(description.value).first(std::min<qsizetype>(8, description.value.size())))) {
        return std::nullopt;
    }
    const FileResult<QByteArray> content = readListedFile(*reader_, data);
    if (!content.ok()) return std::nullopt;
    const bool unicode = isUnicodeDescription(description.value, description.value.size());
    if (clipContainsText(parseClipDataFile(content.value), unicode, textLower) == ClipSearchResult::Match) {
        return SearchMatch::Text;
    }
    return std::nullopt;
}

// Phases that have nothing to report loop on; the others set the next phase before they return, so
// the following call picks up there. After a hit, a finish or a begin() that returned false, the
// phase is idle and an empty event comes back.
SearchEvent SearchClips::next() {
    if (!state_ || phase_ == Phase::Idle) return SearchEvent{};
    FindState& state = *state_;
    for (;;) {
        switch (phase_) {
            case Phase::Idle:
                return SearchEvent{};

            case Phase::EnterSheet: {
                if (sheet_ > last_) {
                    // Happens at most once in a normal search, because last_ then becomes the
                    // sheet before the start. With start 3 the order is 3 to the history sheet,
                    // then 0 to 2. With start 0 last_ is -1, and the next turn completes the
                    // search.
                    if (last_ == kHistorySheet && view_ == SearchView::Normal) {
                        // The history sheet is done: go round to sheet 0, up to the start.
                        sheet_ = 0;
                        state.Sheet = 0;
                        last_ = state.StartSheet - 1;
                        continue;
                    }
                    return finish(SearchEventKind::Complete);
                }
                state.Sheet = sheet_;
                // The last hit was in a floating column, so the sheet's own cells are already
                // done; going through them again would repeat earlier hits. ColumnIndex and
                // ColumnCell tell where to go on.
                if (state.Resume) {
                    state.Resume = false;
                    phase_ = Phase::ListColumns;
                    continue;
                }
                if (sheetSkipped(sheet_)) {
                    ++sheet_;
                    // NextCell belongs to the sheet just skipped; kept, it would make the next
                    // sheet start in the middle.
                    state.NextCell = 0;
                    continue;
                }
                listFolder(folders_.clips.sheetFolder(sheet_));
                cell_ = std::max(state.NextCell, 0);
                examining_ = false;
                phase_ = Phase::SheetCells;
                if (sheet_ != shownSheet_) {
                    shownSheet_ = sheet_;
                    SearchEvent event;
                    event.kind = SearchEventKind::ShowSheet;
                    event.sheet = sheet_;
                    return event;
                }
                continue;
            }

            case Phase::SheetCells: {
                // Each cell takes two calls: the first returns Examine, the second tests the cell.
                // In between the caller can show the progress and clear Active, which cancels the
                // search before the cell's files are read.
                if (examining_) {
                    examining_ = false;
                    if (!state.Active) return finish(SearchEventKind::Cancelled);
                    if (const std::optional<SearchMatch> match = testCell(cell_, text_)) {
                        // Moves past the hit so that a continued search does not find the same
                        // cell again. After the last cell the count check below goes straight on
                        // to the columns.
                        state.NextCell = cell_ + 1;  // past 532 the sheet's columns come next
                        state.Sheet = sheet_;
                        phase_ = Phase::Idle;
                        SearchEvent event;
                        event.kind = SearchEventKind::Hit;
                        event.sheet = sheet_;
                        event.cell = {CellGrid::Sheet, cell_};
                        event.match = *match;
                        return event;
                    }
                    ++cell_;
                }
                if (cell_ >= kSheetCellCount) {
                    phase_ = Phase::ListColumns;
                    continue;
                }
                examining_ = true;
                SearchEvent event;
                event.kind = SearchEventKind::Examine;
                event.sheet = sheet_;
                event.cell = {CellGrid::Sheet, cell_};
                return event;
            }

            case Phase::ListColumns: {
                columns_.clear();
                const FileResult<QList<FolderEntry>> entries = files_.listFolder(
                    folders_.listsFolder, QStringLiteral("%1L*").arg(sheet_), ListFilter::FilesAndFolders);
                const QString prefix = QStringLiteral("%1L").arg(sheet_);
                for (const FolderEntry& entry : entries.value) {
                    if (!entry.isFolder) continue;
                    bool ok = false;
                    const int cell = entry.name.sliced(prefix.size()).toInt(&ok);
                    // The name must also equal the one built from its number, so a folder that
                    // merely parses to a number but is spelled differently is not taken for a
                    // column.
                    if (ok && entry.name == columnFolderName(sheet_, cell)) columns_.append(entry.name);
                }
                phase_ = Phase::OpenColumn;
                continue;
            }

            case Phase::OpenColumn: {
                const int index = state.ColumnIndex;
                // Reached when the sheet has no columns or its last one is done, also when a hit
                // in the last cell of the last column moved the index on. The position is reset
                // here for the next sheet.
                if (index < 1 || index > columns_.size()) {
                    state.NextCell = 0;
                    state.ColumnCell = 0;
                    state.ColumnIndex = 1;
                    state.Resume = false;
                    ++sheet_;
                    phase_ = Phase::EnterSheet;
                    continue;
                }
                const QString name = columns_[index - 1];
                const QString folder = joinPath(folders_.listsFolder, name);
                listFolder(folder);
                // The number after the "L" is the cell of the sheet that the column belongs to.
                // Its description supplies the column's title, while the colour read along with it
                // is not used.
                const int carrier = name.sliced(name.indexOf(u'L') + 1).toInt();
                qint32 colour = 0;
                SearchEvent event;
                event.kind = SearchEventKind::OpenColumn;
                event.sheet = sheet_;
                event.columnFolder = folder;
                event.columnIniName = name + QStringLiteral(".ini");
                event.columnTitle = ClipFiles(files_).ReadClipDescription(
                    cellFiles(folders_.clips.sheetFolder(sheet_), carrier).description, colour);
                event.columnIndex = index;
                // Starts behind the last hit when a column is continued, otherwise at 0.
                cell_ = std::max(state.ColumnCell, 0);
                examining_ = false;
                phase_ = Phase::ColumnCells;
                return event;
            }

            case Phase::ColumnCells: {
                if (examining_) {
                    examining_ = false;
                    if (!state.Active) return finish(SearchEventKind::Cancelled);
                    if (const std::optional<SearchMatch> match = testCell(cell_, text_)) {
                        SearchEvent event;
                        event.kind = SearchEventKind::Hit;
                        event.sheet = sheet_;
                        event.cell = {CellGrid::FloatingColumn, cell_};
                        event.match = *match;
                        event.columnFolder = listing_.folder();
                        event.columnIndex = state.ColumnIndex;
                        state.Sheet = sheet_;
                        state.ColumnCell = cell_ + 1;
                        // A hit in the column's last cell moves on to the first cell of the next
                        // column, as there is nothing left to search in this one.
                        if (state.ColumnCell >= kColumnCellCount) {
                            state.ColumnCell = 0;
                            ++state.ColumnIndex;
                        }
                        // Makes the next begin() and next() return to the columns of this sheet
                        // instead of its cells.
                        state.Resume = true;
                        phase_ = Phase::Idle;
                        return event;
                    }
                    ++cell_;
                }
                if (cell_ >= kColumnCellCount) {
                    state.ColumnCell = 0;
                    ++state.ColumnIndex;
                    // The phase is set before CloseColumn is returned, so the caller can close
                    // this column before the next call opens another or leaves the sheet.
                    phase_ = Phase::OpenColumn;
                    SearchEvent event;
                    event.kind = SearchEventKind::CloseColumn;
                    event.sheet = sheet_;
                    return event;
                }
                examining_ = true;
                SearchEvent event;
                event.kind = SearchEventKind::Examine;
                event.sheet = sheet_;
                event.cell = {CellGrid::FloatingColumn, cell_};
                return event;
            }
        }
    }
}

}  // namespace ovanta::core
