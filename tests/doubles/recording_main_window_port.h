/*
 * Gives tests one object that can be passed wherever any of the twelve ports is wanted, so code
 * using several of them meets a single consistent window. The public fields serve two purposes: a
 * test fills them to set the scene, and the setters update them so that later queries agree with
 * earlier calls. Results that a user would supply come from the Answers members, and caption
 * fitting comes from a replaceable function. The fields are plain data without checks, so
 * combinations such as an active but closed column are the test's own responsibility.
 */
#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "core/ports/captured_clip_port.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/edge_tab_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/keyboard_pasting_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/window_rebuild_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// The main window and its companions without widgets, behind every port they serve, with one
// log, so that a test sees the order of calls across ports. Every operation that acts is
// logged; queries are not logged and answer from the state below, which the setters keep up
// to date and a test may fill beforehand.
class RecordingMainWindowPort : public core::MainWindowFramePort,
                                public core::CellCaptionsPort,
                                public core::PreviewPort,
                                public core::FloatingColumnPort,
                                public core::EdgeTabPort,
                                public core::ScreenMarkerPort,
                                public core::MenuCommandsPort,
                                public core::FunctionButtonsPort,
                                public core::KeyboardPastingPort,
                                public core::DeleteConfirmationPort,
                                public core::WindowRebuildPort,
                                public core::CapturedClipPort {
public:
    // One grid cell as the tests see it. The rect has no setter among the port methods, so a test
    // that needs a real position writes it through cell(ref).rect.
    struct Cell {
        QString caption;
        core::ColorRef backColor = 0xFFFFFF;
        core::ColorRef foreColor = 0;
        core::TwipsBox rect;
    };
    // Shared shape for the main window and the floating column, though not every field is used for
    // both: enabled, exposed and geometry are served by port methods for the main window alone.
    struct Window {
        core::WindowState state = core::WindowState::Normal;
        bool visible = true;
        bool exposed = true;  // as soon as it is visible
        bool enabled = true;
        bool active = false;
        core::TwipsBox geometry;
    };
    // The cell number -1 marks a label not tied to a cell; it is also what HotKeyLabelCell answers
    // for an index that was never set.
    struct HotKeyLabel {
        QString caption;
        int cell = -1;
    };

    // The single log for the twelve ports. Splitting it up would lose the order between, say, a
    // frame call and a preview call.
    CallLog log;

    // Made on first use with the defaults above.
    Cell& cell(core::CellRef ref);

    // Sparse: a cell has an entry once it has been read or written through cell(). A missing entry
    // therefore means untouched, and the number of entries says nothing about the size of the
    // grid.
    std::map<std::pair<core::CellGrid, int>, Cell> cells;
    // Starts visible, enabled and in the normal state but not active, so a test that needs the
    // window in front calls Activate() or sets the flag.
    Window mainWindow;
    // Exists whether or not the column is open; floatingColumnOpen alone decides that. Its visible
    // flag follows SetFloatingColumnHeld.
    Window floatingColumn;
    std::map<int, HotKeyLabel> hotKeyLabels;
    // Holds the timers that are running now. Nothing fires by itself; a test that wants a tick has
    // to cause it.
    std::set<core::MainWindowTimer> enabledTimers;
    bool floatingColumnOpen = false;
    QString floatingColumnFolder;  // the open column's, as OpenFloatingColumn was given it
    // Returned unchanged by ThumbnailBoxSize(); a test sets another value to try other
    // proportions.
    QSize thumbnailBoxSize{3000, 3000};
    // Read twice: as the answer of EdgeFormSize() and as width and height when ShowEdgeForm()
    // builds its box. Set it before the code under test asks, or the two may disagree.
    core::TwipsSize edgeFormSize{1200, 400};
    // Default-constructed until ShowEdgeForm() is called, unless the test fills it.
    core::TwipsBox edgeFormRect;
    // Returns the caption unchanged by default, so captions in the log equal the ones passed in. A
    // test of shortening puts its own rule here, for example one that keeps the first ten
    // characters.
    std::function<QString(const QString&)> fitCellCaption = [](const QString& caption) { return caption; };
    // Built with true, the answer that lets the window close.
    Answers<bool> formQueryUnloadAnswers{true};
    // Built with false, so a test that wants a deletion to go ahead has to prepare a true answer.
    Answers<bool> confDelFormAnswers{false};

    // The frame.
    void FormLoad(const QString& firstCaption) override;
    bool FormQueryUnload(core::CloseRequest request) override;
    void SetTimerEnabled(core::MainWindowTimer timer, bool enabled) override;
    // Answers from the set that SetTimerEnabled maintains, so a timer never enabled reads as off.
    bool TimerEnabled(core::MainWindowTimer timer) override { return enabledTimers.count(timer) != 0; }
    core::WindowState State() override;
    void SetState(core::WindowState state) override;
    bool IsVisible() override;
    // Needs both flags: a window that is visible but covered is modelled with visible true and
    // exposed false, and a hidden one is not exposed whatever the second flag says.
    bool IsExposed() override { return mainWindow.visible && mainWindow.exposed; }
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    core::TwipsBox Geometry() override;
    void SetGeometry(const core::TwipsBox& geometry) override;
    void SetTopMost(bool topMost) override;
    void Activate() override;
    bool IsActive() override;
    void SetControlsEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void SetRedrawFrozen(bool frozen) override;
    void SetCaption(const QString& caption) override;
    void SetCaptionBold(bool bold) override;
    void ShowScrolledNotice() override;

    // The cells.
    QString CellCaption(core::CellRef ref) override;
    void SetCellCaption(core::CellRef ref, const QString& caption) override;
    QString FitCellCaption(const QString& caption) override;
    core::ColorRef CellBackColor(core::CellRef ref) override;
    void SetCellBackColor(core::CellRef ref, core::ColorRef color) override;
    void SetCellForeColor(core::CellRef ref, core::ColorRef color) override;
    core::TwipsBox CellRect(core::CellRef ref) override;
    QString HotKeyLabelCaption(int index) override;
    int HotKeyLabelCell(int index) override;
    void SetHotKeyLabel(int index, const QString& caption, int cellIndex) override;
    void CreateSlotNumberLabels(const QStringList& captions, core::ColorRef color, bool bold) override;

    // The preview window.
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
    void ArmMonitorCheck() override { log.add("ArmMonitorCheck"); }
    void SelectPreviewText(core::PreviewTextBox box, int start, int length) override;
    void ShowCellAsKeyboard(int cell) override;

    // The floating column.
    bool IsFloatingColumnOpen() override;
    // Empty while the column is closed, even though the field may still hold the folder of the
    // last opening.
    QString FloatingColumnFolder() override { return floatingColumnOpen ? floatingColumnFolder : QString(); }
    // Logged without touching floatingColumnFolder or the open flag, so it can be called on a
    // closed column too.
    void ReloadList() override { log.add("ReloadList"); }
    void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) override;
    void CloseFloatingColumn() override;
    core::WindowState FloatingColumnState() override;
    void SetFloatingColumnState(core::WindowState state) override;
    void SetFloatingColumnHeld(bool held) override;
    void ActivateFloatingColumn() override;
    bool IsFloatingColumnActive() override;
    void SetFloatingColumnRedrawFrozen(bool frozen) override;
    void MaskMoveList() override;
    void PlaceListMarker(int cell) override;

    // The screen-edge tab and the screen marker.
    core::TwipsSize EdgeFormSize(bool picturesButton) override;
    void ShowEdgeForm(const core::TwipsPoint& topLeft, core::EdgeSide side, bool picturesButton,
                      bool optionButtons) override;
    core::TwipsBox EdgeFormRect() override;
    void UnloadEdgeForm() override;
    void UnloadMarkerForm() override;

    // The menu commands.
    void MenuCopyCopyWhat(int mode) override;
    void MenuViewChangeView(int view) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MnuShowClick(int index) override;

    // The rest of the main window's work.
    void SizeButtons() override;
    void HideCellButtons() override;
    void PlaceCellButtons(core::CellRef cell, bool textButtons) override;
    void CreatePasteLetterLabels(const QStringList& captions) override;
    void HidePasteLetters() override;
    void RedrawPasteLettersVertically() override;
    void RedrawPasteLettersHorizontally() override;
    void ShowMarker() override;
    bool ShowConfDelForm(const QString& question, const core::TwipsPoint& topLeft) override;
    void RebuildWindows() override;
    // What FixWordGraphic answers: whether the clip became the linked picture.
    bool linkedPictureMade = false;
    bool FixWordGraphic(const QString& dataFile, const QString& htmlText,
                        const QString& descriptionFile) override;
    void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                    const QString& descriptionFile) override;
    void LoadMoves(int slot) override;
    void DeleteSlotsQuietly(int slot) override;
};

}  // namespace ovanta::testing
