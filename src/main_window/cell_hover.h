#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>

#include "core/ports/port_types.h"
#include "core/store/clip_moves.h"
#include "main_window/hover_rules.h"
#include "main_window/shown_clip.h"

namespace ovanta::core {
struct AppState;
class CloudSync;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::main_window {

class CellSelection;

// What the hover asks of the window whose cells it watches.
class HoverWindow {
public:
    virtual ~HoverWindow() = default;

    virtual QString CellCaption(core::CellRef cell) = 0;
    virtual void SetCellCaption(core::CellRef cell, const QString& caption) = 0;
    virtual QString FitCellCaption(const QString& caption) = 0;
    virtual core::ColorRef CellBackColor(core::CellRef cell) const = 0;
    virtual void SetCellBackColor(core::CellRef cell, core::ColorRef color) = 0;
    // The cell's green tip (the tip request with the cell's rectangle).
    virtual void RequestCellTip(core::CellRef cell, const QString& text) = 0;
    // The caption of the macro label beside a sheet cell in the macro view.
    virtual QString HotKeyCaption(int cell) = 0;
    // The key is down, whichever program has the focus (virtual-key number).
    virtual bool IsKeyHeld(int virtualKey) = 0;
    // The cell, or the background, begins a drag of clips or a selection sweep.
    virtual void BeginCellDrag(core::CellRef cell, bool selectionSweep) = 0;
    // The drag's own timer (autoscroll and the drop's end).
    virtual void SetDragTimerEnabled(bool enabled) = 0;
    // The scroll values when the drag starts: vertical, horizontal.
    virtual std::array<int, 2> DragScrollValues() = 0;
    // The function buttons: all hidden, or placed over the cell (text buttons only when asked).
    virtual void HideCellButtons() = 0;
    virtual void PlaceCellButtons(core::CellRef cell, bool textButtons) = 0;
    // "The file ImgProc.dll is missing from the program folder." when no JPEG reader exists.
    virtual void ShowImageLibraryMissing() = 0;
    virtual void Redraw() = 0;
    // The clip under the pointer as read, for the click that may follow (ClickRoad::showClip).
    virtual void ShowClip(const ShownClip& shown) = 0;
    // PickedClipFile: "1" while the graphics editor waits for a picked clip.
    virtual QString PickedClipFile() = 0;
    // The window comes to the foreground (the floating column after a search hit).
    virtual void BringForward() {}
    // The shortcut list of a Ctrl+click on an empty cell is showing: the sheet cells rest.
    virtual bool ShortcutListShown() = 0;
};

// What else the hover reads of the program.
struct HoverSettings {
    int sheet = 0;           // ViewRecord.Sheet
    int keyboardMethod = 0;  // ViewRecord.Keyboard
    int mixedClipPaste = 0;  // SettingsRecord.MixedClipPaste
    bool macroView = false;  // SettingsRecord.CurrentView 9
    int lastSlotIndex = -1;
    int historyIndex = -1;  // the rings' last written cells
    int deletedIndex = -1;
    bool cloudDataFolder = false;
    QString sheetFolder;  // ends in "/"
    QString clipsFolder;  // ends in "/"
};

// The mouse over the cells of the main window (LibFrame, ClipFrame and their forwarders): the
// cell's tip, the gesture it starts, and the preview of its clip, read once per cell.
class CellHover {
public:
    CellHover(core::AppState& state, platform::FileSystem& files, platform::Clock& clock,
              core::PreviewPort& preview, HoverWindow& window, CellSelection& selection,
              core::CloudSync& cloud);
    ~CellHover();

    void setSettings(const HoverSettings& settings) { settings_ = settings; }
    const HoverSettings& settings() const { return settings_; }

    // Edit.LibFrame_MouseMove and Edit.ClipFrame_MouseMove.
    void SheetCellMoved(int index, int button, int shift, QPointF point);
    void SlotMoved(int index, int button, int shift, QPointF point);
    // List.LibFrame_MouseMove: a cell of the floating column, whose window is `column` and whose
    // clips lie in `folder` (ends in "/").
    void ColumnCellMoved(HoverWindow& column, const QString& folder, int index, int button, int shift,
                         QPointF point);
    // Edit.Background_MouseMove: the left button alone starts a selection sweep.
    void BackgroundMoved(int button, int shift);

    // The press point of the last mouse-down inside its cell (DragLastX, DragLastY).
    void setPressPoint(QPointF point) { dragLast_ = point; }
    // The search leaves its text here before it moves the pointer onto a found cell.
    void setSearchText(const QString& inText, const QString& inSource);
    // The clip shown is forgotten, so that the next hover reads it again.
    void forgetShownClip();
    // The picture the preview shows for the clip (null when it shows text).
    const QImage& shownPicture() const { return picture_; }

    // The drag that a move started: what it carries and how.
    struct Drag {
        int DragButton = 0;
        bool SelectionSweep = false;
        QList<core::MoveEntry> DragList;
        std::array<int, 2> DragStartScroll{};
    };
    const Drag& drag() const { return drag_; }
    // A release ends the drag until drops are handled.
    void EndDrag();
    bool previewHeld() const { return PreviewHeld; }
    bool holdingSearchHit() const;
    // ShownClip's grid and index (CurrentClipKind, SelectedClip); -1 none.
    core::CellRef selectedClip() const { return {currentGrid_, selected_}; }
    // CurrentClipKind set by a command that works on one grid (the Edit menu's Select All).
    void setCurrentClipKind(core::CellGrid grid) { currentGrid_ = grid; }

    // The JPEG reader is there (checked once); without it pictures go the text path.
    static bool jpegReaderPresent();

private:
    void moved(core::CellRef cell, int button, int shift, QPointF point);
    // The window that shows the cell: the floating column's for its cells, else the main window.
    HoverWindow& windowOf(core::CellRef cell);
    void hideAllButtons();
    bool emptyCell(core::CellRef cell);
    void requestTip(core::CellRef cell, bool empty);
    void startDrag(core::CellRef cell, int button);
    void toggleMark(core::CellRef cell);
    void preview(core::CellRef cell, int shift);
    void loadClip(core::CellRef cell, int shift);
    bool cloudRecheck(core::CellRef cell, const QString& dataFile, const QString& thumbFile);
    bool showPicture(const QString& thumbFile);
    void textPath(core::CellRef cell, const QString& dataFile, const QString& thumbFile);
    void searchHit();
    void finish(core::CellRef cell, bool textButtons);
    void emptyPreview();
    void restoreMarkedCell();
    bool markedHere(core::CellRef cell);

    core::AppState& state_;
    platform::FileSystem& files_;
    core::PreviewPort& preview_;
    HoverWindow& window_;
    // The floating column's window and folder, as its last hover gave them.
    HoverWindow* column_ = nullptr;
    QString columnFolder_;
    CellSelection& selection_;
    core::CloudSync& cloud_;
    HoverSettings settings_;
    std::unique_ptr<platform::Timer> searchHold_;

    QPointF dragLast_;
    core::CellGrid currentGrid_ = core::CellGrid::Sheet;
    int selected_ = -1;
    bool PreviewHeld = false;
    bool UseCachedPathTest = false;
    QString CellSearchText;
    QString CellSearchText2;
    QImage picture_;
    ShownClip shown_;
    Drag drag_;
};

}  // namespace ovanta::main_window
