/*
 * Plays the main window, its preview, floating column and edge tab in memory. An acting call is
 * first written to the log and then, where a later query needs it, stored in the public fields;
 * the matching query reads the same field back. Calls that ask the user something take their
 * result from answers prepared by the test. Many operations leave nothing but their log entry, so
 * a test checks those through the log. Because the main window and the floating column share the
 * notion of being active, activating one here deactivates the other.
 */
#include "doubles/recording_main_window_port.h"

namespace ovanta::testing {

using core::CellRef;

// The key is the grid together with the index, so index 3 in two grids means two separate cells.
// operator[] inserts a default Cell when the key is new, which means that even a query such as
// CellCaption adds an entry to `cells`. References into a std::map stay valid when other cells are
// inserted later.
RecordingMainWindowPort::Cell& RecordingMainWindowPort::cell(CellRef ref) {
    return cells[{ref.grid, ref.index}];
}

// The frame.

void RecordingMainWindowPort::FormLoad(const QString& firstCaption) {
    log.add("FormLoad", firstCaption);
}

bool RecordingMainWindowPort::FormQueryUnload(core::CloseRequest request) {
    log.add("FormQueryUnload", request);
    // The close request is logged before the answer is taken, so a refused close also appears in
    // the log.
    return formQueryUnloadAnswers.next();
}

void RecordingMainWindowPort::SetTimerEnabled(core::MainWindowTimer timer, bool enabled) {
    log.add("SetTimerEnabled", timer, enabled);
    // A set holds a timer once, so enabling it twice still needs one disable, and disabling a
    // timer that is not running changes nothing. The log keeps the repeated calls.
    if (enabled) {
        enabledTimers.insert(timer);
    } else {
        enabledTimers.erase(timer);
    }
}

core::WindowState RecordingMainWindowPort::State() {
    return mainWindow.state;
}

void RecordingMainWindowPort::SetState(core::WindowState state) {
    log.add("SetState", state);
    mainWindow.state = state;
}

bool RecordingMainWindowPort::IsVisible() {
    return mainWindow.visible;
}

void RecordingMainWindowPort::SetVisible(bool visible) {
    log.add("SetVisible", visible);
    // `exposed` is left alone: hiding the window already makes IsExposed false, and showing it
    // again brings back whatever the test had set.
    mainWindow.visible = visible;
}

void RecordingMainWindowPort::SetEnabled(bool enabled) {
    log.add("SetEnabled", enabled);
    mainWindow.enabled = enabled;
}

core::TwipsBox RecordingMainWindowPort::Geometry() {
    return mainWindow.geometry;
}

void RecordingMainWindowPort::SetGeometry(const core::TwipsBox& geometry) {
    log.add("SetGeometry", geometry);
    mainWindow.geometry = geometry;
}

void RecordingMainWindowPort::SetTopMost(bool topMost) {
    // No field holds the top-most flag, so the log entry is its one trace.
    log.add("SetTopMost", topMost);
}

void RecordingMainWindowPort::Activate() {
    log.add("Activate");
    // Both flags change together so that IsActive and IsFloatingColumnActive do not both answer
    // true after an activation. A test that fills the flags by hand has to keep to this itself.
    mainWindow.active = true;
    floatingColumn.active = false;
}

bool RecordingMainWindowPort::IsActive() {
    return mainWindow.active;
}

void RecordingMainWindowPort::SetControlsEnabled(bool enabled) {
    log.add("SetControlsEnabled", enabled);
}

void RecordingMainWindowPort::SetBusyPointer(bool busy) {
    log.add("SetBusyPointer", busy);
}

void RecordingMainWindowPort::SetRedrawFrozen(bool frozen) {
    log.add("SetRedrawFrozen", frozen);
}

void RecordingMainWindowPort::SetCaption(const QString& caption) {
    log.add("SetCaption", caption);
}

void RecordingMainWindowPort::SetCaptionBold(bool bold) {
    log.add("SetCaptionBold", bold);
}

void RecordingMainWindowPort::ShowScrolledNotice() {
    log.add("ShowScrolledNotice");
}

// The cells.

QString RecordingMainWindowPort::CellCaption(CellRef ref) {
    return cell(ref).caption;
}

void RecordingMainWindowPort::SetCellCaption(CellRef ref, const QString& caption) {
    log.add("SetCellCaption", ref, caption);
    cell(ref).caption = caption;
}

QString RecordingMainWindowPort::FitCellCaption(const QString& caption) {
    // Runs the test's own function and logs nothing. It must hold a callable, since calling an
    // empty std::function throws std::bad_function_call.
    return fitCellCaption(caption);
}

core::ColorRef RecordingMainWindowPort::CellBackColor(CellRef ref) {
    return cell(ref).backColor;
}

void RecordingMainWindowPort::SetCellBackColor(CellRef ref, core::ColorRef color) {
    log.add("SetCellBackColor", ref, color);
    cell(ref).backColor = color;
}

void RecordingMainWindowPort::SetCellForeColor(CellRef ref, core::ColorRef color) {
    log.add("SetCellForeColor", ref, color);
    // The port methods here offer no way to read the text colour back, so a test looks at
    // foreColor in `cells` or at the log.
    cell(ref).foreColor = color;
}

core::TwipsBox RecordingMainWindowPort::CellRect(CellRef ref) {
    return cell(ref).rect;
}

QString RecordingMainWindowPort::HotKeyLabelCaption(int index) {
    // Asking for a label that was never set inserts one with an empty caption and cell -1, so the
    // size of hotKeyLabels can grow through queries.
    return hotKeyLabels[index].caption;
}

int RecordingMainWindowPort::HotKeyLabelCell(int index) {
    return hotKeyLabels[index].cell;
}

void RecordingMainWindowPort::SetHotKeyLabel(int index, const QString& caption, int cellIndex) {
    log.add("SetHotKeyLabel", index, caption, cellIndex);
    // Caption and cell are replaced together; nothing of the earlier label at this index remains.
    hotKeyLabels[index] = {caption, cellIndex};
}

void RecordingMainWindowPort::CreateSlotNumberLabels(const QStringList& captions, core::ColorRef color,
                                                     bool bold) {
    log.add("CreateSlotNumberLabels", captions, color, bold);
}

// The preview window.

void RecordingMainWindowPort::LoadPreview() {
    log.add("LoadPreview");
}

void RecordingMainWindowPort::UnloadPreview() {
    log.add("UnloadPreview");
}

void RecordingMainWindowPort::HidePreview() {
    log.add("HidePreview");
}

void RecordingMainWindowPort::SetHoverTimerEnabled(core::GridWindow window, bool enabled) {
    // Hover timers are kept out of enabledTimers, so this call does not affect what TimerEnabled
    // answers.
    log.add("SetHoverTimerEnabled", window, enabled);
}

QSize RecordingMainWindowPort::ThumbnailBoxSize() {
    return thumbnailBoxSize;
}

void RecordingMainWindowPort::ClearPreview() {
    log.add("ClearPreview");
}

void RecordingMainWindowPort::SetClipNumberCaption(const QString& caption) {
    log.add("SetClipNumberCaption", caption);
}

void RecordingMainWindowPort::SetPreviewText(const QString& text) {
    log.add("SetPreviewText", text);
}

void RecordingMainWindowPort::SetPreviewSource(const QString& source) {
    log.add("SetPreviewSource", source);
}

void RecordingMainWindowPort::SetPreviewPicture(const QImage& picture) {
    // Only the dimensions are logged. Two different pictures of 200 by 100 pixels give the same
    // entry, and a null QImage gives a size of 0 by 0.
    log.add("SetPreviewPicture", picture.size());
}

bool RecordingMainWindowPort::PreviewShowsPicture() {
    // Stays false even after SetPreviewPicture, so code under test takes its no-picture branch
    // here.
    return false;
}

void RecordingMainWindowPort::SetPreviewHeld(bool held) {
    log.add("SetPreviewHeld", held);
}

void RecordingMainWindowPort::MovePreview() {
    log.add("MovePreview");
}

void RecordingMainWindowPort::SelectPreviewText(core::PreviewTextBox box, int start, int length) {
    // The text box is logged as its enum number, so an expected entry has to use the same int
    // conversion.
    log.add("SelectPreviewText", int(box), start, length);
}

void RecordingMainWindowPort::ShowCellAsKeyboard(int cell) {
    log.add("ShowCellAsKeyboard", cell);
}

// The floating column.

bool RecordingMainWindowPort::IsFloatingColumnOpen() {
    return floatingColumnOpen;
}

void RecordingMainWindowPort::OpenFloatingColumn(const QString& folder, const QString& iniName,
                                                 const QString& title) {
    log.add("OpenFloatingColumn", folder, iniName, title);
    floatingColumnOpen = true;
    // The folder is kept because FloatingColumnFolder() answers from it; the ini name and title
    // can be found in the log alone.
    floatingColumnFolder = folder;
}

void RecordingMainWindowPort::CloseFloatingColumn() {
    log.add("CloseFloatingColumn");
    // floatingColumnFolder keeps its old value, which does not show through the port because
    // FloatingColumnFolder() checks the open flag first.
    floatingColumnOpen = false;
}

core::WindowState RecordingMainWindowPort::FloatingColumnState() {
    return floatingColumn.state;
}

void RecordingMainWindowPort::SetFloatingColumnState(core::WindowState state) {
    log.add("SetFloatingColumnState", state);
    floatingColumn.state = state;
}

void RecordingMainWindowPort::SetFloatingColumnHeld(bool held) {
    log.add("SetFloatingColumnHeld", held);
    // Held is stored as its opposite: holding the column sets visible to false, and letting it go
    // sets it to true. The open flag is not involved, so a held column still counts as open.
    floatingColumn.visible = !held;
}

void RecordingMainWindowPort::ActivateFloatingColumn() {
    log.add("ActivateFloatingColumn");
    // Mirrors Activate() with the roles exchanged.
    floatingColumn.active = true;
    mainWindow.active = false;
}

bool RecordingMainWindowPort::IsFloatingColumnActive() {
    return floatingColumn.active;
}

void RecordingMainWindowPort::SetFloatingColumnRedrawFrozen(bool frozen) {
    log.add("SetFloatingColumnRedrawFrozen", frozen);
}

void RecordingMainWindowPort::MaskMoveList() {
    log.add("MaskMoveList");
}

void RecordingMainWindowPort::PlaceListMarker(int cell) {
    log.add("PlaceListMarker", cell);
}

// The screen-edge tab and the screen marker.

core::TwipsSize RecordingMainWindowPort::EdgeFormSize(bool picturesButton) {
    // This question is logged although it changes nothing, so expected logs must include it. The
    // answer is the same with and without the pictures button.
    log.add("EdgeFormSize", picturesButton);
    return edgeFormSize;
}

void RecordingMainWindowPort::ShowEdgeForm(const core::TwipsPoint& topLeft, core::EdgeSide side,
                                           bool picturesButton, bool optionButtons) {
    log.add("ShowEdgeForm", topLeft, side, picturesButton, optionButtons);
    // The position comes from the caller and the size from edgeFormSize at this moment. With the
    // default size, a top left of (100, 200) gives the box 100, 200, 1200, 400; changing
    // edgeFormSize afterwards does not alter a box already stored.
    edgeFormRect = {topLeft.X, topLeft.Y, edgeFormSize.Width, edgeFormSize.Height};
}

core::TwipsBox RecordingMainWindowPort::EdgeFormRect() {
    return edgeFormRect;
}

void RecordingMainWindowPort::UnloadEdgeForm() {
    // edgeFormRect is not reset, so EdgeFormRect() goes on answering the last placement.
    log.add("UnloadEdgeForm");
}

void RecordingMainWindowPort::UnloadMarkerForm() {
    log.add("UnloadMarkerForm");
}

// The menu commands.

void RecordingMainWindowPort::MenuCopyCopyWhat(int mode) {
    log.add("MenuCopyCopyWhat", mode);
}

void RecordingMainWindowPort::MenuViewChangeView(int view) {
    log.add("MenuViewChangeView", view);
}

void RecordingMainWindowPort::MenuOptionsOptionsGeneral() {
    log.add("MenuOptionsOptionsGeneral");
}

void RecordingMainWindowPort::MenuOptionsThisView() {
    log.add("MenuOptionsThisView");
}

void RecordingMainWindowPort::MnuShowClick(int index) {
    log.add("MnuShowClick", index);
}

// The rest of the main window's work.

void RecordingMainWindowPort::SizeButtons() {
    log.add("SizeButtons");
}

void RecordingMainWindowPort::CreatePasteLetterLabels(const QStringList& captions) {
    log.add("CreatePasteLetterLabels", captions);
}

void RecordingMainWindowPort::HidePasteLetters() {
    log.add("HidePasteLetters");
}

void RecordingMainWindowPort::RedrawPasteLettersVertically() {
    log.add("RedrawPasteLettersVertically");
}

void RecordingMainWindowPort::RedrawPasteLettersHorizontally() {
    log.add("RedrawPasteLettersHorizontally");
}

void RecordingMainWindowPort::ShowMarker() {
    log.add("ShowMarker");
}

bool RecordingMainWindowPort::ShowConfDelForm(const QString& question, const core::TwipsPoint& topLeft) {
    log.add("ShowConfDelForm", question, topLeft);
    // The question and its position are logged before the answer is taken, so a declined deletion
    // can be checked as well.
    return confDelFormAnswers.next();
}

void RecordingMainWindowPort::RebuildWindows() {
    log.add("RebuildWindows");
}

bool RecordingMainWindowPort::FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                             const QString& descriptionFile) {
    log.add("FixWordGraphic", dataFile, htmlText, descriptionFile);
    // No file is read or written here; the answer is the field's value, whatever paths and text
    // are passed.
    return linkedPictureMade;
}

void RecordingMainWindowPort::Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture,
                                         int blockCount, const QString& descriptionFile) {
    log.add("Wordformat", dataFile, htmlText, hasPicture, blockCount, descriptionFile);
}

void RecordingMainWindowPort::LoadMoves(int slot) {
    log.add("LoadMoves", slot);
}

void RecordingMainWindowPort::DeleteSlotsQuietly(int slot) {
    // The entries in `cells` stay as they were, so a test that expects emptied captions must
    // change them itself.
    log.add("DeleteSlotsQuietly", slot);
}

void RecordingMainWindowPort::HideCellButtons() {
    log.add("HideCellButtons");
}

void RecordingMainWindowPort::PlaceCellButtons(core::CellRef cell, bool textButtons) {
    log.add("PlaceCellButtons", cell, textButtons);
}

}  // namespace ovanta::testing
