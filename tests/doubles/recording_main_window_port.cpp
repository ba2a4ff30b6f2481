#include "doubles/recording_main_window_port.h"

namespace ovanta::testing {

using core::CellRef;
using core::GridWindow;

RecordingMainWindowPort::Cell& RecordingMainWindowPort::cell(CellRef ref) {
    return cells[{ref.grid, ref.index}];
}

RecordingMainWindowPort::Window& RecordingMainWindowPort::window(GridWindow which) {
    return which == GridWindow::Main ? mainWindow : floatingColumn;
}

// Life and events.

void RecordingMainWindowPort::FormLoad(const QString& firstCaption) {
    log.add("FormLoad", firstCaption);
}

bool RecordingMainWindowPort::FormQueryUnload(core::CloseRequest request) {
    log.add("FormQueryUnload", request);
    return formQueryUnloadAnswers.next();
}

void RecordingMainWindowPort::TrayIconEvent(core::TrayMessage message) {
    log.add("TrayIconEvent", message);
}
void RecordingMainWindowPort::SizeButtons() {
    log.add("SizeButtons");
}
void RecordingMainWindowPort::ShowMarker() {
    log.add("ShowMarker");
}
void RecordingMainWindowPort::SetCaptureChecks() {
    log.add("SetCaptureChecks");
}

QString RecordingMainWindowPort::StripFormat15(const QByteArray& block) {
    log.add("StripFormat15", block);
    return stripFormat15Result;
}

void RecordingMainWindowPort::FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                             const QString& descriptionFile) {
    log.add("FixWordGraphic", dataFile, htmlText, descriptionFile);
}

void RecordingMainWindowPort::Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture,
                                         int blockCount, const QString& descriptionFile) {
    log.add("Wordformat", dataFile, htmlText, hasPicture, blockCount, descriptionFile);
}

void RecordingMainWindowPort::LoadMoves(int slot) {
    log.add("LoadMoves", slot);
}

// Timers.

void RecordingMainWindowPort::SetTimerEnabled(core::MainWindowTimer timer, bool enabled) {
    log.add("SetTimerEnabled", timer, enabled);
    if (enabled) {
        enabledTimers.insert(timer);
    } else {
        enabledTimers.erase(timer);
    }
}

bool RecordingMainWindowPort::IsTimerEnabled(core::MainWindowTimer timer) {
    return enabledTimers.contains(timer);
}

// Windows.

core::WindowState RecordingMainWindowPort::State(GridWindow which) {
    return window(which).state;
}

void RecordingMainWindowPort::SetState(GridWindow which, core::WindowState state) {
    log.add("SetState", which, state);
    window(which).state = state;
}

bool RecordingMainWindowPort::IsVisible(GridWindow which) {
    return window(which).visible;
}

void RecordingMainWindowPort::SetVisible(GridWindow which, bool visible) {
    log.add("SetVisible", which, visible);
    window(which).visible = visible;
}

void RecordingMainWindowPort::SetEnabled(GridWindow which, bool enabled) {
    log.add("SetEnabled", which, enabled);
    window(which).enabled = enabled;
}

QRect RecordingMainWindowPort::Geometry(GridWindow which) {
    return window(which).geometry;
}

void RecordingMainWindowPort::SetGeometry(GridWindow which, const QRect& geometry) {
    log.add("SetGeometry", which, geometry);
    window(which).geometry = geometry;
}

QSize RecordingMainWindowPort::InnerSize(GridWindow which) {
    return window(which).innerSize;
}

void RecordingMainWindowPort::SetBusyPointer(GridWindow which, bool busy) {
    log.add("SetBusyPointer", which, busy);
}

void RecordingMainWindowPort::SetRedrawFrozen(GridWindow which, bool frozen) {
    log.add("SetRedrawFrozen", which, frozen);
}

void RecordingMainWindowPort::SetTopMost(GridWindow which, bool topMost) {
    log.add("SetTopMost", which, topMost);
}

void RecordingMainWindowPort::Activate(GridWindow which) {
    log.add("Activate", which);
    mainWindow.active = which == GridWindow::Main;
    floatingColumn.active = which == GridWindow::FloatingColumn;
}

bool RecordingMainWindowPort::IsActive(GridWindow which) {
    return window(which).active;
}

void RecordingMainWindowPort::SetControlsEnabled(bool enabled) {
    log.add("SetControlsEnabled", enabled);
}

// Captions and labels.

void RecordingMainWindowPort::SetCaption(const QString& caption) {
    log.add("SetCaption", caption);
}
void RecordingMainWindowPort::SetCaptionBold(bool bold) {
    log.add("SetCaptionBold", bold);
}

void RecordingMainWindowPort::SetMenuBarLabelEnabled(int index, bool enabled) {
    log.add("SetMenuBarLabelEnabled", index, enabled);
}

void RecordingMainWindowPort::SetMinimiseBoxEnabled(bool enabled) {
    log.add("SetMinimiseBoxEnabled", enabled);
}

void RecordingMainWindowPort::SetHistoryOffLabelVisible(bool visible) {
    log.add("SetHistoryOffLabelVisible", visible);
}

int RecordingMainWindowPort::TextWidth(const QString& text) {
    return static_cast<int>(text.size()) * textWidthPerCharacter;
}

void RecordingMainWindowPort::CreatePasteLetterLabels(const QStringList& captions) {
    log.add("CreatePasteLetterLabels", captions);
}

void RecordingMainWindowPort::CreateSlotNumberLabels(const QStringList& captions, core::ColorRef color,
                                                     bool bold) {
    log.add("CreateSlotNumberLabels", captions, color, bold);
}

// Cells.

QString RecordingMainWindowPort::CellCaption(CellRef ref) {
    return cell(ref).caption;
}

void RecordingMainWindowPort::SetCellCaption(CellRef ref, const QString& caption) {
    log.add("SetCellCaption", ref, caption);
    cell(ref).caption = caption;
}

core::ColorRef RecordingMainWindowPort::CellBackColor(CellRef ref) {
    return cell(ref).backColor;
}

void RecordingMainWindowPort::SetCellBackColor(CellRef ref, core::ColorRef color) {
    log.add("SetCellBackColor", ref, color);
    cell(ref).backColor = color;
}

core::ColorRef RecordingMainWindowPort::CellForeColor(CellRef ref) {
    return cell(ref).foreColor;
}

void RecordingMainWindowPort::SetCellForeColor(CellRef ref, core::ColorRef color) {
    log.add("SetCellForeColor", ref, color);
    cell(ref).foreColor = color;
}

void RecordingMainWindowPort::SetCellEnabled(CellRef ref, bool enabled) {
    log.add("SetCellEnabled", ref, enabled);
    cell(ref).enabled = enabled;
}

int RecordingMainWindowPort::CellGridPosition(CellRef ref) {
    return cell(ref).gridPosition;
}
QRect RecordingMainWindowPort::CellRect(CellRef ref) {
    return cell(ref).rect;
}
QString RecordingMainWindowPort::HotKeyLabelCaption(int index) {
    return hotKeyLabels[index].caption;
}
int RecordingMainWindowPort::HotKeyLabelCell(int index) {
    return hotKeyLabels[index].cell;
}

void RecordingMainWindowPort::SetHotKeyLabel(int index, const QString& caption, int cellIndex) {
    log.add("SetHotKeyLabel", index, caption, cellIndex);
    hotKeyLabels[index] = {caption, cellIndex};
}

// Scrolling, marker and pointer.

core::GridScroll RecordingMainWindowPort::ScrollValues(GridWindow which) {
    return window(which).scroll;
}

bool RecordingMainWindowPort::SetScrollValues(GridWindow which, core::GridScroll scroll) {
    log.add("SetScrollValues", which, scroll.column, scroll.row);
    if (scrollValuesFit) window(which).scroll = scroll;
    return scrollValuesFit;
}

QPoint RecordingMainWindowPort::BackgroundOffset(GridWindow which) {
    return window(which).backgroundOffset;
}
QPoint RecordingMainWindowPort::MarkerPosition(GridWindow which) {
    return window(which).markerPosition;
}
void RecordingMainWindowPort::PlaceListMarker(int cellIndex) {
    log.add("PlaceListMarker", cellIndex);
}
QSize RecordingMainWindowPort::PointerSize() {
    return pointerSize;
}
void RecordingMainWindowPort::ShowPointerAt(const QPoint& topLeft) {
    log.add("ShowPointerAt", topLeft);
}
void RecordingMainWindowPort::HidePointer() {
    log.add("HidePointer");
}

// Function buttons and notices.

bool RecordingMainWindowPort::LargeButtonsShown() {
    return largeButtonsShown;
}

void RecordingMainWindowPort::SetDialButtonCaption(const QString& caption) {
    log.add("SetDialButtonCaption", caption);
}

void RecordingMainWindowPort::ShowScrolledNotice() {
    log.add("ShowScrolledNotice");
}

void RecordingMainWindowPort::ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) {
    log.add("ShowCloudRefreshNotice", text, topLeft);
}

void RecordingMainWindowPort::HideCloudRefreshNotice() {
    log.add("HideCloudRefreshNotice");
}

// Commands of the menus.

void RecordingMainWindowPort::MenuCopyCopyWhat(int mode) {
    log.add("MenuCopyCopyWhat", mode);
}
void RecordingMainWindowPort::MenuCopyExcludeDups() {
    log.add("MenuCopyExcludeDups");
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
void RecordingMainWindowPort::MenuToolsClearHist() {
    log.add("MenuToolsClearHist");
}
void RecordingMainWindowPort::MenuToolsClearDel() {
    log.add("MenuToolsClearDel");
}
void RecordingMainWindowPort::MenuEditFind() {
    log.add("MenuEditFind");
}
void RecordingMainWindowPort::MenuEditFindNext() {
    log.add("MenuEditFindNext");
}
void RecordingMainWindowPort::MenuEditBulk1() {
    log.add("MenuEditBulk1");
}
void RecordingMainWindowPort::MenuEditBulk2() {
    log.add("MenuEditBulk2");
}
void RecordingMainWindowPort::MenuCopyCopyInto(int index) {
    log.add("MenuCopyCopyInto", index);
}
void RecordingMainWindowPort::ClearCopyInto() {
    log.add("ClearCopyInto");
}
void RecordingMainWindowPort::MenuCopyCopyIntoSetup() {
    log.add("MenuCopyCopyIntoSetup");
}
void RecordingMainWindowPort::MenuCopyMultiCells() {
    log.add("MenuCopyMultiCells");
}
void RecordingMainWindowPort::MnuShowClick(int index) {
    log.add("MnuShowClick", index);
}

void RecordingMainWindowPort::DeleteSlotsQuietly(int slot) {
    log.add("DeleteSlotsQuietly", slot);
}

// Grid layout.

QString RecordingMainWindowPort::FitCellCaption(const QString& caption) {
    return fitCellCaption(caption);
}
void RecordingMainWindowPort::HidePasteLetters() {
    log.add("HidePasteLetters");
}

bool RecordingMainWindowPort::RedrawPasteLettersVertically() {
    log.add("RedrawPasteLettersVertically");
    return pasteLettersFit;
}

bool RecordingMainWindowPort::RedrawPasteLettersHorizontally() {
    log.add("RedrawPasteLettersHorizontally");
    return pasteLettersFit;
}

void RecordingMainWindowPort::PlaceMarker(bool moveMouse) {
    log.add("PlaceMarker", moveMouse);
}
void RecordingMainWindowPort::LayoutClipboardVertical() {
    log.add("LayoutClipboardVertical");
}
void RecordingMainWindowPort::LayoutClipboardBlock() {
    log.add("LayoutClipboardBlock");
}
void RecordingMainWindowPort::LayoutHotKeyMacroViews() {
    log.add("LayoutHotKeyMacroViews");
}
void RecordingMainWindowPort::ShowSlotNumberLabels() {
    log.add("ShowSlotNumberLabels");
}
void RecordingMainWindowPort::RebuildWindows() {
    log.add("RebuildWindows");
}

// The floating column.

void RecordingMainWindowPort::OpenFloatingColumn(const QString& folder, const QString& iniName,
                                                 const QString& title) {
    log.add("OpenFloatingColumn", folder, iniName, title);
    floatingColumnOpen = true;
}

void RecordingMainWindowPort::CloseFloatingColumn() {
    log.add("CloseFloatingColumn");
    floatingColumnOpen = false;
}

bool RecordingMainWindowPort::IsFloatingColumnOpen() {
    return floatingColumnOpen;
}
void RecordingMainWindowPort::ReloadList() {
    log.add("ReloadList");
}
void RecordingMainWindowPort::MaskMoveList() {
    log.add("MaskMoveList");
}

// The preview window.

void RecordingMainWindowPort::LoadPreview(core::PreviewMonitor monitor) {
    log.add("LoadPreview", monitor);
}
void RecordingMainWindowPort::UnloadPreview() {
    log.add("UnloadPreview");
}
void RecordingMainWindowPort::HidePreview() {
    log.add("HidePreview");
}
QRect RecordingMainWindowPort::PreviewGeometry() {
    return previewGeometry;
}

void RecordingMainWindowPort::MovePreview(const QPoint& topLeft) {
    log.add("MovePreview", topLeft);
    previewGeometry.moveTopLeft(topLeft);
}

void RecordingMainWindowPort::SetPreviewText(const QString& text) {
    log.add("SetPreviewText", text);
}
void RecordingMainWindowPort::SetPreviewPicture(const QImage& picture) {
    log.add("SetPreviewPicture", picture);
}
QSize RecordingMainWindowPort::ThumbnailBoxSize() {
    return thumbnailBoxSize;
}

// Small windows.

bool RecordingMainWindowPort::ShowSaveChanges() {
    log.add("ShowSaveChanges");
    return saveChangesAnswers.next();
}

bool RecordingMainWindowPort::ShowConfDelForm(const QString& question, const QPoint& topLeft) {
    log.add("ShowConfDelForm", question, topLeft);
    return confDelFormAnswers.next();
}

QSize RecordingMainWindowPort::EdgeFormSize(bool picturesButton) {
    log.add("EdgeFormSize", picturesButton);
    return edgeFormSize;
}

void RecordingMainWindowPort::ShowEdgeForm(const QPoint& topLeft, core::EdgeSide side, bool picturesButton,
                                           bool optionButtons) {
    log.add("ShowEdgeForm", topLeft, side, picturesButton, optionButtons);
    edgeFormRect = QRect(topLeft, edgeFormSize);
}

QRect RecordingMainWindowPort::EdgeFormRect() {
    return edgeFormRect;
}
void RecordingMainWindowPort::UnloadEdgeForm() {
    log.add("UnloadEdgeForm");
}
void RecordingMainWindowPort::UnloadMarkerForm() {
    log.add("UnloadMarkerForm");
}

}  // namespace ovanta::testing
