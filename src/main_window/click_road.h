#pragma once

#include <QPointF>
#include <QString>

#include <optional>

#include "capture_paste/image_paste_option.h"

#include "core/ports/port_types.h"
#include "main_window/shown_clip.h"

namespace ovanta::core {
struct SettingsState;
struct ViewRecord;
}  // namespace ovanta::core

namespace ovanta::main_window {

class CellPaste;

// Mouse buttons and modifiers as the cell handlers take them: bit sets.
namespace mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace mouse
namespace modifier {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace modifier

// PickedClipFile while the graphics editor waits for the user to pick a picture clip.
inline constexpr auto kPickingClip = "1";

// The program-wide values that a click reads and writes; they belong to the program's state
// and are shared with the paste engine, the menus and the keyboard.
struct ClickShared {
    qint32& DialogResult;
    int& MarkedGrid;
    int& PasteSpecialMode;  // 0 none, 1..17 the Paste menu's special pastes
    int& PastePlainMode;
    int& PasteIntoTarget;  // 1: send the paste keystroke after filling the clipboard
    bool& InvertMinimize;
    QString& ClipText;
    QString& ResultText;
    QString& PickedClipFile;
    QString& PickedClipThumb;
    // Set by a sheet cell's paste with Ctrl held, cleared by one without: the log-on clip
    // window then opens no web page.
    bool& CtrlClickInverted;
};

// The files of a clip and where a floating column's files go.
struct ClipPlaces {
    QString SheetFolder;
    QString ClipsFolder;
    QString ListsFolder;
    int Sheet = 0;  // ViewRecord.Sheet, which names the floating columns
};

// What the click road asks of the main window.
class ClickWindow {
public:
    virtual ~ClickWindow() = default;

    virtual QString CellCaption(core::CellRef cell) = 0;
    virtual int CellPosition(core::CellRef cell) = 0;
    virtual bool FileExists(const QString& path) = 0;
    virtual bool BothMouseButtonsDown() = 0;
    virtual void SelectCell(core::CellRef cell) = 0;
    virtual void HideMacroText() = 0;
    // TimerTips off and the tip window closed.
    virtual void StopTips() = 0;
    // The tip of a Ctrl+click on an empty cell: TipSourceTabIndex -2, the cell's rectangle.
    virtual void ShowCellTip(core::CellRef cell, const QString& text) = 0;
    // ViewRecord.MarkerCell is set; StartUp.PlaceMarker without moving the mouse.
    virtual void PlaceMarker() = 0;
    // The clip context menu; true when its command goes on with the click as the paste road.
    virtual bool ContextMenu(core::CellRef cell, int button, int shift) = 0;
    // Cell marks: ending the selection (RestoreHighlightedCells) and the count and state of the marks.
    virtual int MarkedCount() = 0;
    virtual bool IsMarked(core::CellRef cell) = 0;
    virtual void EndSelection() = 0;
    // Deletes the marked slots, or this one, without asking.
    virtual void DeleteSlotsQuietly(int slot) = 0;
    // The main window's clipboard timer (EditWindow::ClipboardTimer) on or off.
    virtual void SetWatcherEnabled(bool enabled) = 0;
    virtual void Minimize() = 0;
    virtual bool IsMinimized() = 0;
    // The preview hidden, and whether it shows a picture.
    virtual void HideViewer() = 0;
    virtual bool PreviewShowsPicture() = 0;
    // The floating column window.
    virtual bool IsFloatingColumnOpen() = 0;
    virtual QString OpenFloatingColumnFolder() = 0;
    virtual void EnsureFolder(const QString& path) = 0;
    virtual void CloseFloatingColumn() = 0;
    virtual void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) = 0;
    virtual void Redraw() = 0;
    // The hover's reading of a cell's clip.
    virtual ShownClip ReadShownClip(core::CellRef cell, const QString& clipFile,
                                    const QString& thumbFile) = 0;
};

// The tip of a Ctrl+click on an empty cell; with the arrow-key method the key list follows.
QString shortcutTipText(bool keyboardMethodOne);

// The paste road of a cell click: the press, the double click and the release of the sheet
// cells (LibFrame) and the clipboard slots (ClipFrame). The keyboard, the cell-number labels,
// the form-filling button and the bulk paste call the release handlers as if clicked.
class ClickRoad {
public:
    ClickRoad(ClickShared shared, ClickWindow& window, CellPaste& paste, const core::SettingsState& settings,
              core::ViewRecord& view);

    // The places of the clip files for the sheet shown now.
    void setPlaces(const ClipPlaces& places) { places_ = places; }
    const ClipPlaces& places() const { return places_; }
    // LastSlotIndex of the shown slots: a right click on the slots does nothing while none is used.
    void setLastSlotIndex(int index) { lastSlotIndex_ = index; }
    int lastSlotIndex() const { return lastSlotIndex_; }
    // The clip that the hover read for the cell under the mouse; its text becomes ClipText.
    void showClip(const ShownClip& shown);
    const ShownClip& shown() const { return shown_; }
    const QString& PickedClipFile() const { return s_.PickedClipFile; }
    bool bothButtonsPressed() const { return bothButtonsPressed_; }
    bool ctrlClickInverted() const { return s_.CtrlClickInverted; }
    QPointF dragStart() const { return dragStart_; }

    // The mouse on a sheet cell or a clipboard slot.
    void sheetCellPressed(int index, int button, int shift, QPointF point);
    void slotPressed(int index, int button, int shift, QPointF point);
    void sheetCellDoubleClicked(int index);
    void slotDoubleClicked(int index);
    void sheetCellReleased(int index, int button, int shift, QPointF point = {});
    void slotReleased(int index, int button, int shift, QPointF point = {});
    // The floating column's cells: the sheet cell's road in the column's folder (the places'
    // SheetFolder), without the tips and the marker, and never opening a column from a column.
    void columnCellPressed(int index, int button, int shift, QPointF point);
    void columnCellReleased(int index, int button, int shift);

    // The content and description files of a cell's clip.
    QString clipFile(core::CellRef cell) const;
    QString thumbFile(core::CellRef cell) const;

    // A Paste-menu mode run on a cell's clip as a click runs it (the function buttons' pastes);
    // sourceBreaks: mode 9 pastes the source with its two trailing line breaks; a picture is
    // pasted with `imageOption` when given.
    void PasteInMode(int mode, core::CellRef cell, bool sourceBreaks,
                     std::optional<capture_paste::ImagePasteOption> imageOption = std::nullopt);

private:
    void press(core::CellRef cell, int button, QPointF point);
    void doubleClick(core::CellRef cell);
    void release(core::CellRef cell, int button, int shift);
    enum class Paste { Done, Cancelled };
    Paste paste(core::CellRef cell, int shift);
    void pasteByMode(int mode, core::CellRef cell, const QString& clip, const QString& thumb,
                     bool sourceBreaks, std::optional<capture_paste::ImagePasteOption> imageOption);
    // False when the target never took the focus: nothing was typed, and the mode stops there.
    bool pasteText(const QString& text);
    QString pasteKeys() const;
    void finish(core::CellRef cell, int shift);

    ClickShared s_;
    ClickWindow& window_;
    CellPaste& paste_;
    const core::SettingsState& settings_;
    core::ViewRecord& view_;
    ClipPlaces places_;
    int lastSlotIndex_ = -1;
    ShownClip shown_;
    bool bothButtonsPressed_ = false;
    QPointF dragStart_;
    int savedSpecialMode_ = 0;
    int savedPlainMode_ = 0;
};

}  // namespace ovanta::main_window
