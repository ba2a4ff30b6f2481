#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

#include <memory>

#include "core/look/tips_layout.h"
#include "core/ports/preview_port.h"
#include "main_window/preview_placement.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class ViewSaverPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::main_window {

class Viewer;

// What the preview asks of the main window beside which it stands.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    // The main window's place in screen twips, and its top border, title strip and menu bar
    // together; nullopt while it has no window.
    virtual std::optional<core::TwipsBox> MainWindowBox() = 0;
    virtual double MainChromeHeight() = 0;
    virtual int VisibleColumns() = 0;
    // The window under the pointer (screen pixels) belongs to the main window's grid.
    virtual bool PointerOverGrid(QPoint pointer) = 0;
    // A drop-down menu of the menu bar is open.
    virtual bool MenuOpen() = 0;

    virtual QString CellCaption(core::CellRef cell) = 0;
    // The highest used clipboard slot, -1 when none.
    virtual int LastSlotIndex() = 0;
    virtual void SetCellCaption(core::CellRef cell, const QString& caption) = 0;
    // The cell is painted in the preview colour, the cell painted before gets its colour back.
    virtual void PaintShownCell(core::CellRef cell) = 0;
    // The cell painted in the preview colour gets its own colour back.
    virtual void RestoreMarkedCell() = 0;
    virtual void HideCellButtons() = 0;
    // A tip asked through the main window's tip timer.
    virtual void RequestTip(const core::TipRequest& request) = 0;

    // The floating column's window in screen twips; nullopt while it is closed.
    virtual std::optional<core::TwipsBox> ListWindowBox() { return std::nullopt; }
    // Its title strip and top border together.
    virtual double ListChromeHeight() { return 0; }
    // The window under the pointer (screen pixels) is part of the column.
    virtual bool PointerOverList(QPoint) { return false; }
};

// Where the files of the clips lie, and the current sheet.
struct PreviewClipFolders {
    QString sheetFolder;
    QString clipsFolder;
};

// The clip preview: the Viewer window, loading a cell's clip into it (LibShow, ClipShow), the
// main window's placement timer with its four modes, the manual place kept in the view, the
// relayout on a monitor of another scale, its tips and its font. Answers the preview port.
class Preview : public core::PreviewPort {
public:
    Preview(core::AppState& state, core::LookEnvironment& env, platform::FileSystem& files,
            core::ViewSaverPort& viewSaver, PreviewHost& host, const QString& pickedClipFile,
            std::function<PreviewClipFolders()> folders);
    ~Preview() override;

    // PreviewPort.
    void LoadPreview() override;
    void UnloadPreview() override;
    void HidePreview() override;
    void SetHoverTimerEnabled(core::GridWindow window, bool enabled) override;
    QSize ThumbnailBoxSize() override;
    void ClearPreview() override;
    void SetClipNumberCaption(const QString& caption) override;
    void SetPreviewText(const QString& text) override;
    void SetPreviewSource(const QString& source) override;
    void SetPreviewPicture(const QImage& picture) override;
    bool PreviewShowsPicture() override;
    void SetPreviewHeld(bool held) override;
    void MovePreview() override;
    void ArmMonitorCheck() override { monitorCheckArmed_ = true; }
    void SelectPreviewText(core::PreviewTextBox box, int start, int length) override;
    // The keyboard preview shows the cell as LibShow does.
    void ShowCellAsKeyboard(int cell) override;

    // Viewer.Label1_Change2: the text's marker taken off (from `clipText` too) and its reading
    // direction set, once a text is in; returns ShownClipKind.
    QString Label1_Change2(QString& clipText);

    // Edit.LibShow and Edit.ClipShow: sheet cell or clipboard slot `index` in the preview.
    void LibShow(int index);
    void ClipShow(int index);

    // The watcher's duty: a preview placed by hand keeps its place in the view.
    void FollowPreviewPlacement();

    // The window while it is loaded; a load left pending is made now.
    Viewer* window();
    QTimer& TimerViewer() { return timerViewer_; }
    // TimerMonitor's tick: the manual place stored, the window laid out again on a monitor of
    // another scale.
    void monitorTick();
    // The placement tick (Edit.TimerViewer_Timer).
    void placementTick();
    // The floating column's placement tick (List.TimerViewer_Timer) and its timer.
    void listPlacementTick();
    QTimer& TimerListViewer() { return timerListViewer_; }
    // The text's marker kind as last shown. Which cell is shown is the hover's ShownClip; the
    // preview keeps only what LibShow and ClipShow need to skip a cell shown already.
    QString ShownClipKind() const { return shownClipKind_; }
    // The user's font choice taken into the settings and the window.
    void applyChosenFont(const QFont& font);

private:
    Viewer& viewer();
    void load(std::optional<QPoint> reshowAt);
    // FileIO.PlaceViewerOnListMonitor: the preview onto the column's monitor before its timer runs.
    void placeOnListMonitor();
    void setShown(bool shown);
    // A placement tick's outcome: the preview moved from where it was, then shown or hidden.
    void applyPlacement(Viewer& v, const PreviewPlacement& place, const core::TwipsBox& was);
    void showCell(core::CellRef cell);
    // The description file shown as a picture when it is a readable JPEG thumbnail.
    bool showPictureFile(const QString& descriptionFile);
    void showPicture(const QImage& picture);
    // What the hover feeds replaces the cell LibShow or ClipShow showed last.
    void forgetShownCell();
    void requestTip(QWidget* control, const QString& text, core::ColorRef color);
    void chooseFont();
    void saveSettings();

    core::AppState& state_;
    core::LookEnvironment& env_;
    platform::FileSystem& files_;
    core::ViewSaverPort& viewSaver_;
    PreviewHost& host_;
    const QString& pickedClipFile_;
    std::function<PreviewClipFolders()> folders_;
    std::unique_ptr<Viewer> viewer_;
    // LoadPreview's window is made when first needed; until then this holds its place.
    bool loadPending_ = false;
    std::optional<QPoint> pendingReshowAt_;
    QTimer timerViewer_;
    QTimer timerListViewer_;
    QTimer timerMonitor_;
    bool held_ = false;
    bool monitorCheckArmed_ = true;
    int currentClipKind_ = 0;
    int selectedClip_ = -1;
    QString shownClipKind_;
};

}  // namespace ovanta::main_window
