#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "core/ports/main_window_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// A main window without widgets. Every operation that acts is logged; queries are
// not logged and answer from the state below, which the setters keep up to date
// and a test may fill beforehand.
class RecordingMainWindowPort : public core::MainWindowPort {
public:
    struct Cell {
        QString caption;
        core::ColorRef backColor = 0xFFFFFF;
        core::ColorRef foreColor = 0;
        bool enabled = true;
        int gridPosition = 0;
        QRect rect;
    };
    struct Window {
        core::WindowState state = core::WindowState::Normal;
        bool visible = true;
        bool enabled = true;
        bool active = false;
        QRect geometry;
        QSize innerSize;
        core::GridScroll scroll;
        QPoint backgroundOffset;
        QPoint markerPosition;
    };
    struct HotKeyLabel {
        QString caption;
        int cell = -1;
    };

    CallLog log;

    // Made on first use with the defaults above.
    Cell& cell(core::CellRef ref);
    Window& window(core::GridWindow which);

    std::map<std::pair<core::CellGrid, int>, Cell> cells;
    Window mainWindow;
    Window floatingColumn;
    std::map<int, HotKeyLabel> hotKeyLabels;
    std::set<core::MainWindowTimer> enabledTimers;
    bool floatingColumnOpen = false;
    bool largeButtonsShown = false;
    bool scrollValuesFit = true;
    bool pasteLettersFit = true;
    int textWidthPerCharacter = 100;
    QSize pointerSize{240, 240};
    QRect previewGeometry;
    QSize thumbnailBoxSize{3000, 3000};
    QSize edgeFormSize{1200, 400};
    QRect edgeFormRect;
    QString stripFormat15Result;
    std::function<QString(const QString&)> fitCellCaption = [](const QString& caption) { return caption; };
    Answers<bool> formQueryUnloadAnswers{true};
    Answers<bool> saveChangesAnswers{false};
    Answers<bool> confDelFormAnswers{false};

    void FormLoad(const QString& firstCaption) override;
    bool FormQueryUnload(core::CloseRequest request) override;
    void TrayIconEvent(core::TrayMessage message) override;
    void SizeButtons() override;
    void ShowMarker() override;
    void SetCaptureChecks() override;
    QString StripFormat15(const QByteArray& block) override;
    void FixWordGraphic(const QString& dataFile, const QString& htmlText,
                        const QString& descriptionFile) override;
    void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                    const QString& descriptionFile) override;
    void LoadMoves(int slot) override;

    void SetTimerEnabled(core::MainWindowTimer timer, bool enabled) override;
    bool IsTimerEnabled(core::MainWindowTimer timer) override;

    core::WindowState State(core::GridWindow which) override;
    void SetState(core::GridWindow which, core::WindowState state) override;
    bool IsVisible(core::GridWindow which) override;
    void SetVisible(core::GridWindow which, bool visible) override;
    void SetEnabled(core::GridWindow which, bool enabled) override;
    QRect Geometry(core::GridWindow which) override;
    void SetGeometry(core::GridWindow which, const QRect& geometry) override;
    QSize InnerSize(core::GridWindow which) override;
    void SetBusyPointer(core::GridWindow which, bool busy) override;
    void SetRedrawFrozen(core::GridWindow which, bool frozen) override;
    void SetTopMost(core::GridWindow which, bool topMost) override;
    void Activate(core::GridWindow which) override;
    bool IsActive(core::GridWindow which) override;
    void SetControlsEnabled(bool enabled) override;

    void SetCaption(const QString& caption) override;
    void SetCaptionBold(bool bold) override;
    void SetMenuBarLabelEnabled(int index, bool enabled) override;
    void SetMinimiseBoxEnabled(bool enabled) override;
    void SetHistoryOffLabelVisible(bool visible) override;
    int TextWidth(const QString& text) override;
    void CreatePasteLetterLabels(const QStringList& captions) override;
    void CreateSlotNumberLabels(const QStringList& captions, core::ColorRef color, bool bold) override;

    QString CellCaption(core::CellRef ref) override;
    void SetCellCaption(core::CellRef ref, const QString& caption) override;
    core::ColorRef CellBackColor(core::CellRef ref) override;
    void SetCellBackColor(core::CellRef ref, core::ColorRef color) override;
    core::ColorRef CellForeColor(core::CellRef ref) override;
    void SetCellForeColor(core::CellRef ref, core::ColorRef color) override;
    void SetCellEnabled(core::CellRef ref, bool enabled) override;
    int CellGridPosition(core::CellRef ref) override;
    QRect CellRect(core::CellRef ref) override;
    QString HotKeyLabelCaption(int index) override;
    int HotKeyLabelCell(int index) override;
    void SetHotKeyLabel(int index, const QString& caption, int cellIndex) override;

    core::GridScroll ScrollValues(core::GridWindow which) override;
    bool SetScrollValues(core::GridWindow which, core::GridScroll scroll) override;
    QPoint BackgroundOffset(core::GridWindow which) override;
    QPoint MarkerPosition(core::GridWindow which) override;
    void PlaceListMarker(int cellIndex) override;
    QSize PointerSize() override;
    void ShowPointerAt(const QPoint& topLeft) override;
    void HidePointer() override;

    bool LargeButtonsShown() override;
    void SetDialButtonCaption(const QString& caption) override;
    void ShowScrolledNotice() override;
    void ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) override;
    void HideCloudRefreshNotice() override;

    void MenuCopyCopyWhat(int mode) override;
    void MenuCopyExcludeDups() override;
    void MenuViewChangeView(int view) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MenuToolsClearHist() override;
    void MenuToolsClearDel() override;
    void MenuEditFind() override;
    void MenuEditFindNext() override;
    void MenuEditBulk1() override;
    void MenuEditBulk2() override;
    void MenuCopyCopyInto(int index) override;
    void ClearCopyInto() override;
    void MenuCopyCopyIntoSetup() override;
    void MenuCopyMultiCells() override;
    void MnuShowClick(int index) override;

    void DeleteSlotsQuietly(int slot) override;

    QString FitCellCaption(const QString& caption) override;
    void HidePasteLetters() override;
    bool RedrawPasteLettersVertically() override;
    bool RedrawPasteLettersHorizontally() override;
    void PlaceMarker(bool moveMouse) override;
    void LayoutClipboardVertical() override;
    void LayoutClipboardBlock() override;
    void LayoutHotKeyMacroViews() override;
    void ShowSlotNumberLabels() override;
    void RebuildWindows() override;

    void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) override;
    void CloseFloatingColumn() override;
    bool IsFloatingColumnOpen() override;
    void ReloadList() override;
    void MaskMoveList() override;

    void LoadPreview(core::PreviewMonitor monitor) override;
    void UnloadPreview() override;
    void HidePreview() override;
    QRect PreviewGeometry() override;
    void MovePreview(const QPoint& topLeft) override;
    void SetPreviewText(const QString& text) override;
    void SetPreviewPicture(const QImage& picture) override;
    QSize ThumbnailBoxSize() override;

    bool ShowSaveChanges() override;
    bool ShowConfDelForm(const QString& question, const QPoint& topLeft) override;
    QSize EdgeFormSize(bool picturesButton) override;
    void ShowEdgeForm(const QPoint& topLeft, core::EdgeSide side, bool picturesButton,
                      bool optionButtons) override;
    QRect EdgeFormRect() override;
    void UnloadEdgeForm() override;
    void UnloadMarkerForm() override;
};

}  // namespace ovanta::testing
