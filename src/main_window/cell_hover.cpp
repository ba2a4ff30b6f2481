/*
 * Decides what a mouse move over a cell does and shows the clip under the pointer. The entry
 * points for the three grids check the index and meet in moved, which lets decideGesture choose
 * between a drag, a sweep, a mark and a preview. A preview runs through loadClip, which tries the
 * picture and then the text, to finish, which places the buttons and colours the cell. shown_
 * carries the loaded clip along this path, drag_ keeps hovering off during a drag, and
 * currentGrid_ with selected_ stops the cell on show from being loaded again.
 */
#include "main_window/cell_hover.h"

#include <QImageReader>

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/ports/preview_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "core/store/cloud_sync.h"
#include "core/store/thumbnails.h"
#include "main_window/cell_selection.h"
#include "main_window/click_road.h"
#include "main_window/function_button_placement.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;

namespace {

constexpr int kSearchHoldMs = 2000;
// A description file larger than this holds no thumbnail the preview would show.
constexpr qint64 kMaxThumbnailBytes = qint64(16) * 1024 * 1024;
constexpr int kDialogNoHover = 14;
constexpr int kDialogMarked = 1;
// loadClip treats clip text equal to this as no text at all.
const QString kCannotRead = QStringLiteral("Cannot Read This File");
const QString kMissingFile = QStringLiteral("Missing File");

// Ends the hover's use of the cached path test on every way out.
class CachedPathTest {
public:
    explicit CachedPathTest(bool& flag) : flag_(flag) { flag_ = true; }
    ~CachedPathTest() { flag_ = false; }
    CachedPathTest(const CachedPathTest&) = delete;
    CachedPathTest& operator=(const CachedPathTest&) = delete;

private:
    bool& flag_;
};

}  // namespace

CellHover::CellHover(core::AppState& state, platform::FileSystem& files, platform::Clock& clock,
                     core::PreviewPort& preview, HoverWindow& window, CellSelection& selection,
                     core::CloudSync& cloud)
    : state_(state),
      files_(files),
      preview_(preview),
      window_(window),
      selection_(selection),
      cloud_(cloud),
      searchHold_(clock.makeTimer(platform::TimerMode::SingleShot, [] {})) {}

CellHover::~CellHover() = default;

bool CellHover::jpegReaderPresent() {
    // The list of image formats is asked for once, and the answer is kept for the life of the
    // process.
    static const bool present = QImageReader::supportedImageFormats().contains("jpeg");
    return present;
}

// Both texts must come in lower case: searchHit lowers only the text it looks through and compares
// these as they are.
void CellHover::setSearchText(const QString& inText, const QString& inSource) {
    CellSearchText = inText;
    CellSearchText2 = inSource;
}

void CellHover::forgetShownClip() {
    // -1 matches no cell, so the next move loads its clip again even over the same cell.
    selected_ = -1;
}

bool CellHover::holdingSearchHit() const {
    // The timer's callback does nothing; whether it is running is all that counts.
    return searchHold_->isActive();
}

void CellHover::EndDrag() {
    // moved ignores the mouse while DragButton is set, so hovering resumes only once drag_ is
    // cleared.
    drag_ = {};
    window_.SetDragTimerEnabled(false);
}

void CellHover::SheetCellMoved(int index, int button, int shift, QPointF point) {
    if (window_.ShortcutListShown() || index < 0 || index >= core::kSheetCellCount) return;
    moved({CellGrid::Sheet, index}, button, shift, point);
}

void CellHover::SlotMoved(int index, int button, int shift, QPointF point) {
    if (index < 0 || index >= core::kSlotCount) return;
    moved({CellGrid::ClipboardSlots, index}, button, shift, point);
}

void CellHover::ColumnCellMoved(HoverWindow& column, const QString& folder, int index, int button, int shift,
                                QPointF point) {
    if (index < 0 || index >= core::kColumnCellCount) return;
    // Both must be set before moved, since windowOf and loadClip read them. The pointer is kept
    // after the call, and hideAllButtons uses it for hovers over the other grids too, so the
    // column has to outlive those.
    column_ = &column;
    columnFolder_ = folder;
    moved({CellGrid::FloatingColumn, index}, button, shift, point);
}

HoverWindow& CellHover::windowOf(CellRef cell) {
    return cell.grid == CellGrid::FloatingColumn && column_ ? *column_ : window_;
}

// FileIO.HideCellButtons: the buttons of both windows.
void CellHover::hideAllButtons() {
    window_.HideCellButtons();
    if (column_) column_->HideCellButtons();
}

void CellHover::BackgroundMoved(int button, int) {
    if (button != mouse::Left || drag_.DragButton != 0) return;
    drag_ = {};
    drag_.DragButton = button;
    drag_.SelectionSweep = true;
    // Index -1 says that the sweep begins on the background, with no cell entered yet.
    window_.BeginCellDrag({CellGrid::Sheet, -1}, true);
}

bool CellHover::emptyCell(CellRef cell) {
    // Slots are judged by position, not caption: with lastSlotIndex 4, slots 0 to 4 count as
    // filled and slot 5 as empty.
    if (cell.grid == CellGrid::ClipboardSlots) return cell.index > settings_.lastSlotIndex;
    return windowOf(cell).CellCaption(cell).isEmpty();
}

void CellHover::moved(CellRef cell, int button, int shift, QPointF point) {
    // A drag under way has the mouse until its release.
    if (drag_.DragButton != 0) return;
    // This value swallows a single move: it is reset here, so the next one hovers as usual.
    if (state_.DialogResult == kDialogNoHover) {
        state_.DialogResult = 0;
        return;
    }
    // The found text stays selected for its time; other cells wait.
    if (holdingSearchHit()) return;
    const bool sheet = cell.grid == CellGrid::Sheet;
    const bool column = cell.grid == CellGrid::FloatingColumn;
    const bool empty = emptyCell(cell);
    // The column's cells have no tips.
    if (!column) requestTip(cell, empty);

    const CachedPathTest cached(UseCachedPathTest);

    GestureInput input;
    input.cell = cell;
    input.button = button;
    input.shift = shift;
    input.point = point;
    input.pressedAt = dragLast_;
    input.emptyCell = empty;
    input.sheet = settings_.sheet;
    input.lastSlotIndex = settings_.lastSlotIndex;
    input.keyboardMethod = settings_.keyboardMethod;
    // The key is asked for last, so that moves off the sheet, with a modifier held or under
    // another keyboard method don't query it.
    input.hKeyHeld = sheet && shift == 0 && settings_.keyboardMethod == 1 && window_.IsKeyHeld(kKeyH);
    input.pickingClip = !window_.PickedClipFile().isEmpty();
    const Gesture gesture = decideGesture(input);
    // The column's drags and sweeps start elsewhere; its hover only shows and marks.
    if (column && (gesture == Gesture::SelectionSweep || gesture == Gesture::DragStart)) return;
    switch (gesture) {
        case Gesture::SelectionSweep:
            drag_ = {};
            drag_.DragButton = button;
            drag_.SelectionSweep = true;
            window_.BeginCellDrag(cell, true);
            return;
        case Gesture::KeyboardPreview:
            preview_.ShowCellAsKeyboard(cell.index);
            return;
        case Gesture::Marking:
            // Small moves within one cell arrive here again and again; without the index test each
            // would flip the mark.
            if (empty || cell.index == state_.DragStartCell) return;
            toggleMark(cell);
            // Marking ends here for slots and the column. A sheet cell goes on to preview, which
            // checks the shift state itself.
            if (!sheet) return;
            state_.DialogResult = kDialogMarked;
            window_.SetDragTimerEnabled(true);
            break;
        case Gesture::DragStart:
            startDrag(cell, button);
            return;
        case Gesture::Preview:
            break;
    }
    preview(cell, shift);
}

void CellHover::requestTip(CellRef cell, bool empty) {
    CellTipInput tip;
    tip.cell = cell;
    tip.emptyCell = empty;
    tip.sheet = settings_.sheet;
    tip.keyboardMethodOne = settings_.keyboardMethod == 1;
    tip.lastSlotIndex = settings_.lastSlotIndex;
    if (cell.grid == CellGrid::Sheet &&
        (settings_.sheet == kDeletedClipsSheet || settings_.sheet == kHistorySheet)) {
        tip.ringPosition = settings_.sheet == kHistorySheet ? settings_.historyIndex : settings_.deletedIndex;
        const int oldest = tip.ringPosition + 2;
        // The range is tested before the caption is asked for. At ring position 531 the oldest
        // cell would be 533, past the last of the 533 cells, 0 to 532.
        tip.oldestCellHoldsClip = oldest >= 0 && oldest < core::kSheetCellCount &&
                                  !window_.CellCaption({CellGrid::Sheet, oldest}).isEmpty();
    }
    window_.RequestCellTip(cell, cellTipText(tip));
}

void CellHover::startDrag(CellRef cell, int button) {
    drag_ = {};
    drag_.DragButton = button;
    QList<DragCell> cells;
    const capture_paste::CellMarks& marks = selection_.marks();
    const bool withHotKeys = cell.grid == CellGrid::Sheet && settings_.macroView;
    // When marks exist, the drag takes the marked cells of this grid in index order, and the
    // search stops as soon as all are found. Otherwise it takes the cell under the pointer.
    if (selection_.MarkedCount() != 0) {
        const int count = cell.grid == CellGrid::Sheet ? core::kSheetCellCount : core::kSlotCount;
        for (int i = 0; i < count && cells.size() < selection_.MarkedCount(); ++i) {
            const CellRef ref{cell.grid, i};
            if (!selection_.IsMarked(ref)) continue;
            // A marked cell's own colour is the one saved with its mark, not the one now on the
            // screen.
            cells.append({ref, marks.Mark[std::size_t(i)].SavedBackColor, window_.CellCaption(ref),
                          withHotKeys ? window_.HotKeyCaption(i) : QString()});
        }
    } else {
        core::ColorRef back = window_.CellBackColor(cell);
        // The cell may be wearing the preview colour that finish gave it; its own colour is then
        // in LastShownCell.
        if (back == kPreviewColor) back = marks.LastShownCell.SavedBackColor;
        cells.append({cell, back, window_.CellCaption(cell),
                      withHotKeys ? window_.HotKeyCaption(cell.index) : QString()});
    }
    // The list is built from marks and saved colours, so it has to be complete before the
    // restoring calls below can change them.
    drag_.DragList = dragList(cells, settings_.sheet);
    selection_.RestoreHighlightedCells();
    selection_.RestoreMarkedCell();
    drag_.SelectionSweep = false;
    window_.SetDragTimerEnabled(true);
    drag_.DragStartScroll = window_.DragScrollValues();
    window_.BeginCellDrag(cell, false);
}

void CellHover::toggleMark(CellRef cell) {
    selection_.ToggleMark(cell);
    state_.DragStartCell = cell.index;
}

void CellHover::emptyPreview() {
    picture_ = {};
    preview_.ClearPreview();
}

void CellHover::restoreMarkedCell() {
    selection_.RestoreMarkedCell();
}

bool CellHover::markedHere(CellRef cell) {
    return selection_.IsMarked(cell);
}

void CellHover::preview(CellRef cell, int shift) {
    // The column's clips have no cell identifier in the preview.
    if (cell.grid == CellGrid::FloatingColumn)
        preview_.SetClipNumberCaption(QString());
    else if (shift == 0)
        preview_.SetClipNumberCaption(clipNumberCaption(cell, settings_.sheet));
    // Ctrl must be the only modifier. The preview is told only when the state changes, not on each
    // move.
    const bool held = shift == modifier::Ctrl;
    if (held != PreviewHeld) preview_.SetPreviewHeld(held);
    PreviewHeld = held;
    const bool sheet = cell.grid != CellGrid::ClipboardSlots;
    const bool shown = currentGrid_ == cell.grid && selected_ == cell.index;
    // Sheet and column cells load with shift 0 or 1, slots only with 0. The cell already on show
    // is not loaded again.
    if (shown || shift >= (sheet ? 2 : 1)) return;
    loadClip(cell, shift);
}

void CellHover::loadClip(CellRef cell, int) {
    // The column's cells are read as the sheet's, from the column's folder.
    const bool column = cell.grid == CellGrid::FloatingColumn;
    const bool sheet = cell.grid != CellGrid::ClipboardSlots;
    HoverWindow& window = windowOf(cell);
    const core::ClipFileSet clipFiles = column  ? core::cellFiles(columnFolder_, cell.index)
                                        : sheet ? core::cellFiles(settings_.sheetFolder, cell.index)
                                                : core::slotFiles(settings_.clipsFolder, cell.index);
    const QString dataFile = clipFiles.data;
    const QString thumbFile = clipFiles.description;
    // Starting afresh keeps the last clip's text, kind and flags from showing through when a path
    // below returns early.
    shown_ = {};
    shown_.loaded = true;
    shown_.cell = cell;
    // The two hover timers exclude each other: the other window's is stopped before this one's
    // starts. Slots use the main window's.
    preview_.SetHoverTimerEnabled(column ? core::GridWindow::Main : core::GridWindow::FloatingColumn, false);
    preview_.SetHoverTimerEnabled(column ? core::GridWindow::FloatingColumn : core::GridWindow::Main, true);

    // This must come before the test for an empty cell, because it renews the caption that test
    // reads. Marked cells are left out, since the recheck would paint over their mark colour.
    // Column cells are included.
    if (sheet && settings_.cloudDataFolder && !markedHere(cell)) {
        if (!cloudRecheck(cell, dataFile, thumbFile)) return;
    }
    currentGrid_ = cell.grid;
    // Set before the files are read; the early exits below for an empty cell or missing slot files
    // put it back to -1, so that the next move tries again.
    selected_ = cell.index;
    hideAllButtons();

    // An empty cell shows nothing; a content file left behind it stays where it is.
    if (emptyCell(cell)) {
        emptyPreview();
        restoreMarkedCell();
        selected_ = -1;
        window.ShowClip(shown_);
        return;
    }
    // Only slots are tested here. For sheet and column cells, textPath reports missing files.
    if (!sheet && (!files_.exists(dataFile) || !files_.exists(thumbFile))) {
        window.SetCellCaption(cell, kMissingFile);
        emptyPreview();
        restoreMarkedCell();
        selected_ = -1;
        return;
    }
    picture_ = {};
    preview_.SetPreviewPicture(picture_);
    shown_.ClipText = core::ClipFiles(files_).ReadClipFileText(dataFile, thumbFile);
    shown_.ShownClipHasText = !shown_.ClipText.isEmpty() && shown_.ClipText != kCannotRead;
    {
        // takeClipMarker removes the marker from the string it is given, so it works on a copy and
        // ClipText stays whole.
        QString stripped = shown_.ClipText;
        shown_.ShownClipKind = sheet ? takeClipMarker(stripped) : QString();
    }

    // A bare picture as the data file is a picture clip even when its thumbnail cannot be shown.
    const bool pictureData = core::ClipFiles(files_).IsPictureClipData(dataFile);
    // showPicture has to stand first: it also clears the preview's text and source, and with
    // pictureData in front a true value would skip it.
    if (showPicture(thumbFile) || pictureData) {
        shown_.ShownClipHasPicture = true;
        shown_.ShownClipIsSpecial = isSpecialClip(shown_.ClipText, shown_.ShownClipKind, cell.grid);
        window.ShowClip(shown_);
        // A clip with both picture and text goes on to textPath under settings 2 and 3, though its
        // picture is already set.
        const bool textOnly =
            shown_.ShownClipHasText && (settings_.mixedClipPaste == 2 || settings_.mixedClipPaste == 3);
        if (!textOnly) {
            // finish would replace the mark's colour with the preview colour, so a marked cell
            // stops here.
            if (markedHere(cell)) return;
            preview_.SetPreviewSource(core::ClipFiles(files_).ReadClipNote(thumbFile));
            finish(cell, false);
            return;
        }
    }
    textPath(cell, dataFile, thumbFile);
}

bool CellHover::cloudRecheck(CellRef cell, const QString& dataFile, const QString& thumbFile) {
    HoverWindow& window = windowOf(cell);
    const bool data = files_.exists(dataFile);
    const bool thumb = files_.exists(thumbFile);
    if (data && thumb) {
        // The pause lasts to the end of this block, across the read of the description and the
        // update of the cell.
        const core::CloudSync::Pause pause(cloud_);
        qint32 colour = core::kSheetColor;
        const QString name = core::ClipFiles(files_).ReadClipDescription(thumbFile, colour);
        window.SetCellCaption(cell, window.FitCellCaption(name));
        if (colour == core::kSlotColor || !core::IsLightColor(colour)) colour = core::kWhite;
        window.SetCellBackColor(cell, colour);
        return true;
    }
    // One file without the other is a fault: the caption says so and the result is false, which
    // ends the load. With both gone the caption is cleared and the result is true, so loadClip
    // goes on and treats the cell as empty.
    window.SetCellCaption(cell, data || thumb ? kMissingFile : QString());
    window.SetCellBackColor(cell, core::kWhite);
    emptyPreview();
    restoreMarkedCell();
    if (data || thumb) {
        currentGrid_ = cell.grid;
        selected_ = -1;
        return false;
    }
    return true;
}

bool CellHover::showPicture(const QString& thumbFile) {
    // Cleared before any test, so the previous clip's text goes even when no picture can be shown.
    preview_.SetPreviewText(QString());
    preview_.SetPreviewSource(QString());
    if (!jpegReaderPresent()) {
        if (shown_.cell.grid != CellGrid::ClipboardSlots) windowOf(shown_.cell).ShowImageLibraryMissing();
        return false;
    }
    // The size is checked first, so that an oversized file is never read into memory. One of
    // exactly 16 MiB is still read.
    const platform::FileResult<qint64> size = files_.fileSize(thumbFile);
    if (!size.ok() || size.value > kMaxThumbnailBytes) return false;
    const platform::FileResult<QByteArray> bytes = files_.readFile(thumbFile);
    if (!bytes.ok()) return false;
    const QImage image = loadThumbnail(bytes.value);
    if (image.isNull()) return false;
    picture_ = image;
    preview_.SetPreviewPicture(picture_);
    return true;
}

void CellHover::textPath(CellRef cell, const QString& dataFile, const QString& thumbFile) {
    const bool sheet = cell.grid != CellGrid::ClipboardSlots;
    HoverWindow& window = windowOf(cell);
    const platform::FileResult<qint64> size = files_.fileSize(thumbFile);
    QByteArray tail;
    if (size.ok() && size.value > 10) {
        // The last 11 bytes are read: for a size of 100, those at 89 to 99. The test above keeps
        // the offset from going below 0; for a smaller file tail stays empty.
        const platform::FileResult<QByteArray> read = files_.readAt(thumbFile, size.value - 11, 11);
        if (read.ok()) tail = read.value;
    }
    QString text = shown_.ClipText;
    if (!size.ok() || !isSoundDescription(size.value, tail)) {
        // A damaged description ends the matter for sheet and column cells. A slot goes on with
        // the fault message as its preview text and still reaches the steps below.
        if (sheet) {
            preview_.SetPreviewText(QStringLiteral("The clip description file is missing or corrupt"));
            window.SetCellCaption(cell, QStringLiteral("Bad File"));
            window.ShowClip(shown_);
            return;
        }
        text = slotDescriptionFault(state_.ProgramTitle);
        preview_.SetPreviewText(text);
    } else {
        if (!files_.exists(dataFile)) {
            preview_.SetPreviewText(QStringLiteral("The clip file is missing!"));
            window.ShowClip(shown_);
            return;
        }
        // A marked sheet or column cell is reported to the window without changing the preview
        // text. A marked slot is stopped further down, after its text has been set.
        if (sheet && markedHere(cell)) {
            window.ShowClip(shown_);
            return;
        }
        preview_.SetPreviewSource(core::ClipFiles(files_).ReadClipNote(thumbFile));
        preview_.SetPreviewText(shown_.ClipText);
    }
    // This differs from ClipText only for a slot with a damaged description, where it holds the
    // fault message.
    shown_.PreviewText = text;
    shown_.ShownClipIsSpecial = isSpecialClip(shown_.ClipText, shown_.ShownClipKind, cell.grid);
    window.ShowClip(shown_);
    if (!sheet && markedHere(cell)) return;
    const bool picking = window.PickedClipFile() == QLatin1String(kPickingClip);
    if (!sheet && picking) {
        finish(cell, false);
        return;
    }
    if (shown_.ShownClipIsSpecial) {
        finish(cell, false);
        return;
    }
    if (sheet) searchHit();
    // Text buttons are left out for a sheet or column cell while a clip is being picked. A slot in
    // that state has already returned above.
    finish(cell, !(sheet && picking));
}

void CellHover::searchHit() {
    const bool column = shown_.cell.grid == CellGrid::FloatingColumn;
    HoverWindow& window = windowOf(shown_.cell);
    // Noted now, because both texts are cleared below before the column is brought forward.
    const bool searched = !CellSearchText.isEmpty() || !CellSearchText2.isEmpty();
    if (!CellSearchText.isEmpty()) {
        window.Redraw();
        QString shownText = shown_.ClipText;
        takeClipMarker(shownText);
        const qsizetype at = shownText.toLower().indexOf(CellSearchText);
        if (at >= 0)
            preview_.SelectPreviewText(core::PreviewTextBox::ClipText, int(at), int(CellSearchText.size()));
        // Cleared whether or not the text was found, so a search marks only the first clip that
        // gets this far.
        CellSearchText.clear();
    }
    if (!CellSearchText2.isEmpty()) {
        const QString source = core::ClipFiles(files_).ReadClipNote(
            core::cellFiles(column ? columnFolder_ : settings_.sheetFolder, shown_.cell.index).description);
        const qsizetype at = source.toLower().indexOf(CellSearchText2);
        if (at >= 0) {
            preview_.SelectPreviewText(core::PreviewTextBox::Source, int(at), int(CellSearchText2.size()));
            // Only a hit in the source starts the hold, which makes moved ignore other cells for 2
            // seconds.
            if (!column) searchHold_->start(kSearchHoldMs);
        }
        CellSearchText2.clear();
    }
    // The column comes forward with the hit, without a pause and without the focus moving.
    if (column && searched) window.BringForward();
}

void CellHover::finish(CellRef cell, bool textButtons) {
    HoverWindow& window = windowOf(cell);
    if (!(cell.grid == CellGrid::Sheet && shown_.ShownClipKind == QLatin1String("L")))
        window.PlaceCellButtons(cell, textButtons);
    // An encrypted clip of the column keeps every button hidden.
    if (cell.grid == CellGrid::FloatingColumn && shown_.ShownClipKind == QLatin1String("E")) hideAllButtons();
    // A slot clip that ends in "<ACTION>" gets its buttons and keeps its own colour.
    if (textButtons && cell.grid == CellGrid::ClipboardSlots && endsInAction(shown_.PreviewText)) return;
    // The cell shown before gets its colour back first, while LastShownCell still describes it. If
    // this is the same cell, the colour read below is then its own and not kPreviewColor.
    selection_.RestoreMarkedCell();
    capture_paste::ShownCell& last = selection_.marks().LastShownCell;
    last.Grid = int(cell.grid);
    // The colour must be saved before the preview colour is set below, or there would be nothing
    // to restore.
    last.SavedBackColor = window.CellBackColor(cell);
    last.Cell = cell.index;
    window.SetCellBackColor(cell, kPreviewColor);
    window.Redraw();
}

}  // namespace ovanta::main_window
