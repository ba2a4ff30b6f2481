#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <memory>

#include "main_window/function_button_actions.h"
#include "main_window/function_button_placement.h"
#include "main_window/function_buttons.h"

class QTimer;
class QWidget;

namespace ovanta::core {
struct AppState;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::main_window {

class CellPaste;
class ClickRoad;
class EditWindowPort;
struct ShownClip;

// The floating column's tip of a button from the main window's: the size hint without its
// trailing blank.
QString columnButtonTip(const QString& mainTip);

// Where the column's buttons go, in twips: the cell inside the column's Background, and the
// column's cell area.
struct ColumnButtonGeometry {
    core::TwipsBox cell;
    bool cellRightAligned = false;
    double backgroundTop = 0;  // negative while scrolled
    double innerHeight = 0;    // the cell area's height: no button reaches below it
    double innerWidth = 0;
    double cell0Width = 0;
    double scale = 1.0;
};

// The placement input of the column's buttons over one cell.
PlacementInput columnPlacementInput(const ClipFacts& clip, const core::ViewRecord& view, int mixedClipPaste,
                                    const ColumnButtonGeometry& geometry, const ButtonSizes& sizes,
                                    double previewTextWidth);

// What the column's buttons ask of the column.
class ColumnButtonsHost {
public:
    virtual ~ColumnButtonsHost() = default;
    // The cell's release handler as a left click without modifiers (List.LibFrame_MouseUp).
    virtual void ClickColumnCell(int cell) = 0;
    // The column's hover run again on the cell with its clip read anew.
    virtual void HoverColumnCellAgain(int cell) = 0;
    virtual void SetColumnBusyPointer(bool busy) = 0;
};

// The floating column's own set of function buttons, over its hovered cell: the main window's
// buttons' rules with the column's differences (its cells, its tips' hints, the custom buttons
// for every clip but an encrypted one). The size is the one the main window shows; a switch on
// either window switches both.
class ColumnButtons : private FunctionButtonHost, private FunctionButtonEvents, private PlacementQueries {
public:
    ColumnButtons(core::AppState& state, EditWindowPort& mainWindow, MainWindowButtons& mainButtons,
                  ClickRoad& road, CellPaste& paste, core::PreviewPort& preview, platform::Shell& shell,
                  platform::MessageBox& messages, FunctionButtonProgram& program, ColumnButtonsHost& host);
    ~ColumnButtons() override;

    // The buttons made on the column's Background as the window loads, their tips copied from
    // the main window's; gone with the window.
    void attach(QWidget* background);
    void HideCellButtons();
    void PlaceCellButtons(core::CellRef cell, const ShownClip& shown, bool textButtons,
                          const ColumnButtonGeometry& geometry);
    // A button's letter key: the button released as a left click.
    void ReleaseButton(FunctionButton b);
    // A custom button's first tip line, as the Paste menu assigns its action.
    void SetCustomTipLine(int index, const QString& line);

    FunctionButtonSet* buttons() const { return set_.data(); }
    bool largeShown() const { return large_; }

private:
    void applySize();
    ButtonSizes sizes(double scale) const;
    // The column's window, which the buttons' option dialogs open over.
    const QWidget* columnWindow() const;

    // FunctionButtonHost
    void SelectCell(core::CellRef) override {}
    void ClickCell(core::CellRef cell) override;
    void PasteInMode(int mode, core::CellRef cell, bool sourceBreaks,
                     std::optional<capture_paste::ImagePasteOption> imageOption) override;
    void PasteVariant(int mode, core::CellRef cell) override;
    void PasteCleanedText(core::CellRef cell) override;
    void UseClip(core::CellRef cell, std::optional<capture_paste::ImagePasteOption> imageOption) override;
    void SetWatcherEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void StopTips() override;
    void Minimize() override;
    bool IsMinimized() override;
    void HideViewer() override;
    void PlayPop() override;
    void HideAllButtons() override;
    void SwitchButtonSize() override;
    void ShowTxtSettings() override;
    void ShowFFOptionsForm() override;
    void ShowPreviewTextOptions() override;
    void HoverAgain(core::CellRef cell) override;
    void SetQuestionCaption(const QString& caption) override;
    capture_paste::LinkLauncher& Links() override;
    // FunctionButtonEvents
    void ButtonPressed(FunctionButton b, int button, int shift) override;
    void ButtonMoved(FunctionButton b) override;
    void ButtonReleased(FunctionButton b, int button, int shift, bool inside) override;
    // PlacementQueries
    double TextWidth(const QString& text) override;
    bool StartsProgram(const QString& firstLine) override;

    core::AppState& state_;
    EditWindowPort& mainWindow_;
    MainWindowButtons& mainButtons_;
    ClickRoad& road_;
    CellPaste& paste_;
    core::PreviewPort& preview_;
    FunctionButtonProgram& program_;
    ColumnButtonsHost& host_;
    FunctionButtonActions actions_;
    QPointer<FunctionButtonSet> set_;
    std::unique_ptr<QTimer> questionTimer_;
    bool large_ = true;
    enum class AtRelease { Nothing, Hide, SwitchSize };
    bool pressing_ = false;
    AtRelease atRelease_ = AtRelease::Nothing;
    std::array<QString, 3> customTipLines_{};
};

}  // namespace ovanta::main_window
