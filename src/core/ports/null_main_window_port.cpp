/*
 * Stands in for the main window with methods that do nothing: commands return at once, and queries
 * answer with a fixed value that mostly reads as "closed", "off", "empty" or "no". No method keeps
 * what it is given, so a setter never changes what the matching getter returns, and the calls may
 * come in any order. FitCellCaption is the one method whose result depends on its argument. The
 * other answers matter to callers that branch or calculate on them, so a changed return value
 * changes the path those callers take.
 */
#include "core/ports/null_main_window_port.h"

namespace ovanta::core {

void NullMainWindowPort::FormLoad(const QString&) {}
// False means the window did not close. The answer is the same for CloseRequest::Forced, so a
// caller that waits for true never gets it here.
bool NullMainWindowPort::FormQueryUnload(CloseRequest) {
    return false;
}
void NullMainWindowPort::TrayIconEvent(TrayMessage) {}
void NullMainWindowPort::SizeButtons() {}
void NullMainWindowPort::ShowMarker() {}
void NullMainWindowPort::SetCaptureChecks() {}
// A null QString, which is also empty: no paths, whatever the block holds.
QString NullMainWindowPort::StripFormat15(const QByteArray&) {
    return {};
}
void NullMainWindowPort::FixWordGraphic(const QString&, const QString&, const QString&) {}
void NullMainWindowPort::Wordformat(const QString&, const QString&, bool, int, const QString&) {}
void NullMainWindowPort::LoadMoves(int) {}
void NullMainWindowPort::SetTimerEnabled(MainWindowTimer, bool) {}
// Stays false even straight after SetTimerEnabled(Timer1, true), because that call stores nothing.
bool NullMainWindowPort::IsTimerEnabled(MainWindowTimer) {
    return false;
}
// Value-initialising the enum gives 0, which is WindowState::Normal, so neither window ever
// reports itself minimised or maximised.
WindowState NullMainWindowPort::State(GridWindow) {
    return {};
}
void NullMainWindowPort::SetState(GridWindow, WindowState) {}
bool NullMainWindowPort::IsVisible(GridWindow) {
    return false;
}
void NullMainWindowPort::SetVisible(GridWindow, bool) {}
void NullMainWindowPort::SetEnabled(GridWindow, bool) {}
QRect NullMainWindowPort::Geometry(GridWindow) {
    return {};
}
void NullMainWindowPort::SetGeometry(GridWindow, const QRect&) {}
// A default QSize is -1 by -1 (invalid), while the default QRect from Geometry is 0 by 0. Border
// arithmetic therefore gives 0 - (-1) = 1, not 0; test isValid() or isEmpty() before calculating
// with this size.
QSize NullMainWindowPort::InnerSize(GridWindow) {
    return {};
}
void NullMainWindowPort::SetBusyPointer(GridWindow, bool) {}
void NullMainWindowPort::SetRedrawFrozen(GridWindow, bool) {}
void NullMainWindowPort::SetTopMost(GridWindow, bool) {}
void NullMainWindowPort::Activate(GridWindow) {}
bool NullMainWindowPort::IsActive(GridWindow) {
    return false;
}
void NullMainWindowPort::SetControlsEnabled(bool) {}
void NullMainWindowPort::SetCaption(const QString&) {}
void NullMainWindowPort::SetCaptionBold(bool) {}
void NullMainWindowPort::SetMenuBarLabelEnabled(int, bool) {}
void NullMainWindowPort::SetMinimiseBoxEnabled(bool) {}
void NullMainWindowPort::SetHistoryOffLabelVisible(bool) {}
// Zero for every text, so any text passes a test against a positive width limit.
int NullMainWindowPort::TextWidth(const QString&) {
    return 0;
}
void NullMainWindowPort::CreatePasteLetterLabels(const QStringList&) {}
void NullMainWindowPort::CreateSlotNumberLabels(const QStringList&, ColorRef, bool) {}
QString NullMainWindowPort::CellCaption(CellRef) {
    return {};
}
void NullMainWindowPort::SetCellCaption(CellRef, const QString&) {}
ColorRef NullMainWindowPort::CellBackColor(CellRef) {
    return 0;
}
void NullMainWindowPort::SetCellBackColor(CellRef, ColorRef) {}
ColorRef NullMainWindowPort::CellForeColor(CellRef) {
    return 0;
}
void NullMainWindowPort::SetCellForeColor(CellRef, ColorRef) {}
void NullMainWindowPort::SetCellEnabled(CellRef, bool) {}
// Zero lies outside the valid positions 1..558, so it can't be mistaken for a real place in the
// grid.
int NullMainWindowPort::CellGridPosition(CellRef) {
    return 0;
}
QRect NullMainWindowPort::CellRect(CellRef) {
    return {};
}
QString NullMainWindowPort::HotKeyLabelCaption(int) {
    return {};
}
// -1 is the port's value for "no cell". Returning 0 would tie all the labels to cell 0.
int NullMainWindowPort::HotKeyLabelCell(int) {
    return -1;
}
void NullMainWindowPort::SetHotKeyLabel(int, const QString&, int) {}
GridScroll NullMainWindowPort::ScrollValues(GridWindow) {
    return {};
}
// Reports that the values did not fit; ScrollValues goes on giving column 0, row 0.
bool NullMainWindowPort::SetScrollValues(GridWindow, GridScroll) {
    return false;
}
QPoint NullMainWindowPort::BackgroundOffset(GridWindow) {
    return {};
}
QPoint NullMainWindowPort::MarkerPosition(GridWindow) {
    return {};
}
void NullMainWindowPort::PlaceListMarker(int) {}
QSize NullMainWindowPort::PointerSize() {
    return {};
}
void NullMainWindowPort::ShowPointerAt(const QPoint&) {}
void NullMainWindowPort::HidePointer() {}
bool NullMainWindowPort::LargeButtonsShown() {
    return false;
}
void NullMainWindowPort::SetDialButtonCaption(const QString&) {}
void NullMainWindowPort::ShowScrolledNotice() {}
void NullMainWindowPort::ShowCloudRefreshNotice(const QString&, const QPoint&) {}
void NullMainWindowPort::HideCloudRefreshNotice() {}
void NullMainWindowPort::MenuCopyCopyWhat(int) {}
void NullMainWindowPort::MenuCopyExcludeDups() {}
void NullMainWindowPort::MenuViewChangeView(int) {}
void NullMainWindowPort::MenuOptionsOptionsGeneral() {}
void NullMainWindowPort::MenuOptionsThisView() {}
void NullMainWindowPort::MenuToolsClearHist() {}
void NullMainWindowPort::MenuToolsClearDel() {}
void NullMainWindowPort::MenuEditFind() {}
void NullMainWindowPort::MenuEditFindNext() {}
void NullMainWindowPort::MenuEditBulk1() {}
void NullMainWindowPort::MenuEditBulk2() {}
void NullMainWindowPort::MenuCopyCopyInto(int) {}
void NullMainWindowPort::ClearCopyInto() {}
void NullMainWindowPort::MenuCopyCopyIntoSetup() {}
void NullMainWindowPort::MenuCopyMultiCells() {}
void NullMainWindowPort::MnuShowClick(int) {}
void NullMainWindowPort::DeleteSlotsQuietly(int) {}
// Hands the caption back whole. An empty result would lose the text for a caller that shows or
// stores what it gets back.
QString NullMainWindowPort::FitCellCaption(const QString& caption) {
    return caption;
}
void NullMainWindowPort::HidePasteLetters() {}
bool NullMainWindowPort::RedrawPasteLettersVertically() {
    return false;
}
bool NullMainWindowPort::RedrawPasteLettersHorizontally() {
    return false;
}
void NullMainWindowPort::PlaceMarker(bool) {}
void NullMainWindowPort::LayoutClipboardVertical() {}
void NullMainWindowPort::LayoutClipboardBlock() {}
void NullMainWindowPort::LayoutHotKeyMacroViews() {}
void NullMainWindowPort::ShowSlotNumberLabels() {}
void NullMainWindowPort::RebuildWindows() {}
void NullMainWindowPort::OpenFloatingColumn(const QString&, const QString&, const QString&) {}
void NullMainWindowPort::CloseFloatingColumn() {}
// Remains false after OpenFloatingColumn, which opens nothing.
bool NullMainWindowPort::IsFloatingColumnOpen() {
    return false;
}
void NullMainWindowPort::ReloadList() {}
void NullMainWindowPort::MaskMoveList() {}
void NullMainWindowPort::LoadPreview(PreviewMonitor) {}
void NullMainWindowPort::UnloadPreview() {}
void NullMainWindowPort::HidePreview() {}
QRect NullMainWindowPort::PreviewGeometry() {
    return {};
}
void NullMainWindowPort::MovePreview(const QPoint&) {}
void NullMainWindowPort::SetPreviewText(const QString&) {}
void NullMainWindowPort::SetPreviewPicture(const QImage&) {}
// Invalid size, -1 by -1, so it is no usable bound for scaling a picture.
QSize NullMainWindowPort::ThumbnailBoxSize() {
    return {};
}
bool NullMainWindowPort::ShowSaveChanges() {
    return false;
}
// False is any answer but "Delete", so nothing is confirmed without a user to ask. ShowSaveChanges
// likewise answers "don't save".
bool NullMainWindowPort::ShowConfDelForm(const QString&, const QPoint&) {
    return false;
}
QSize NullMainWindowPort::EdgeFormSize(bool) {
    return {};
}
void NullMainWindowPort::ShowEdgeForm(const QPoint&, EdgeSide, bool, bool) {}
// An empty rectangle, which contains no point: a pointer test against it always says "outside",
// even after ShowEdgeForm.
QRect NullMainWindowPort::EdgeFormRect() {
    return {};
}
void NullMainWindowPort::UnloadEdgeForm() {}
void NullMainWindowPort::UnloadMarkerForm() {}

}  // namespace ovanta::core
