#include "main_window/column_buttons.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <utility>

#include "capture_paste/link_clips.h"
#include "core/look/look_types.h"
#include "core/look/tip_timer.h"
#include "core/store/app_state.h"
#include "main_window/cell_paste.h"
#include "main_window/click_road.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/grid_windows.h"
#include "main_window/shown_clip.h"

namespace ovanta::main_window {

namespace {

using core::CellGrid;
using core::CellRef;

constexpr int kQuestionBlinkMs = 200;
// The column's buttons' tip sources, apart from the main window's.
constexpr qint32 kColumnButtonTipSourceBase = 3100;
constexpr double kFixedWidth = 240;

}  // namespace

QString columnButtonTip(const QString& mainTip) {
    for (const bool large : {true, false}) {
        const QString hint = sizeHint(large);
        if (mainTip.endsWith(hint)) return mainTip.chopped(1);
    }
    return mainTip;
}

PlacementInput columnPlacementInput(const ClipFacts& clip, const core::ViewRecord& view, int mixedClipPaste,
                                    const ColumnButtonGeometry& geometry, const ButtonSizes& sizes,
                                    double previewTextWidth) {
    PlacementInput in;
    in.clip = clip;
    in.clip.grid = CellGrid::FloatingColumn;
    in.view = view;
    in.MixedClipPaste = mixedClipPaste;
    // The column offers the custom buttons in every view: the view number does not matter.
    in.CurrentView = 0;
    PlacementGeometry& g = in.geometry;
    g.cell = geometry.cell;
    g.cellRightAligned = geometry.cellRightAligned;
    g.backgroundLeft = 0;
    g.backgroundTop = geometry.backgroundTop;
    // A button never reaches below the column's cell area: it ends at the cell's bottom instead.
    g.hScrollFrameTop = geometry.innerHeight;
    g.scaleWidth = geometry.innerWidth;
    g.sheetCell0Width = geometry.cell0Width;
    // Stepped in by the stack less the column's cell 0, with no cell numbers.
    g.markerWidth = geometry.cell0Width;
    g.slotNumberWidth = 0;
    g.previewTextWidth = previewTextWidth;
    in.sizes = sizes;
    return in;
}

ColumnButtons::ColumnButtons(core::AppState& state, EditWindowPort& mainWindow,
                             MainWindowButtons& mainButtons, ClickRoad& road, CellPaste& paste,
                             core::PreviewPort& preview, platform::Shell& shell,
                             platform::MessageBox& messages, FunctionButtonProgram& program,
                             ColumnButtonsHost& host)
    : state_(state),
      mainWindow_(mainWindow),
      mainButtons_(mainButtons),
      road_(road),
      paste_(paste),
      preview_(preview),
      program_(program),
      host_(host),
      actions_(state, *this, shell, messages),
      questionTimer_(std::make_unique<QTimer>()) {
    questionTimer_->setInterval(kQuestionBlinkMs);
    QObject::connect(questionTimer_.get(), &QTimer::timeout, [this] {
        questionTimer_->stop();
        if (!set_) return;
        set_->setCaption(FunctionButton::Q, blinkQuestionCaption(set_->caption(FunctionButton::Q),
                                                                 state_.Settings.Record.MixedClipPaste));
        questionTimer_->start();
    });
}

ColumnButtons::~ColumnButtons() = default;

void ColumnButtons::attach(QWidget* background) {
    questionTimer_->stop();
    set_ = new FunctionButtonSet(background, *this);
    large_ = mainButtons_.LargeButtonsShown();
    applySize();
}

void ColumnButtons::applySize() {
    if (!set_) return;
    const int keyboard = state_.Views.CurrentView.Keyboard;
    const bool numbers = state_.Views.ShowSlotNumbers;
    const FunctionButtonSet* main = mainButtons_.buttons();
    // The main window's tips are copied while its size is the column's.
    const bool copyMain = main && mainButtons_.LargeButtonsShown() == large_;
    for (int i = 0; i < kFunctionButtonCount; ++i) {
        const auto b = FunctionButton(i);
        if (b != FunctionButton::Q) set_->setCaption(b, buttonCaption(b, large_, keyboard, numbers));
        QString tip;
        if (isCustomButton(b) && !customTipLines_[std::size_t(buttonIndex(b))].isEmpty())
            tip = buttonTip(b, large_, customTipLines_[std::size_t(buttonIndex(b))]);
        else if (copyMain)
            tip = main->tip(b);
        else
            tip = buttonTip(b, large_,
                            isCustomButton(b) ? mainButtons_.customTipLine(buttonIndex(b)) : QString());
        set_->setTip(b, columnButtonTip(tip));
    }
    const QString question = questionCaption(state_.Settings.Record.MixedClipPaste);
    if (!question.isEmpty() && !questionTimer_->isActive()) set_->setCaption(FunctionButton::Q, question);
}

void ColumnButtons::ReleaseButton(FunctionButton b) {
    actions_.Released(b, 1, 0, true);
}

void ColumnButtons::SetCustomTipLine(int index, const QString& line) {
    if (index < 0 || index > 2) return;
    customTipLines_[std::size_t(index)] = line;
    applySize();
}

void ColumnButtons::HideCellButtons() {
    questionTimer_->stop();
    ButtonsClip clip = actions_.clip();
    clip.shown = false;
    actions_.setClip(clip);
    if (set_) set_->hideAll();
}

ButtonSizes ColumnButtons::sizes(double scale) const {
    ButtonSizes s;
    s.width = buttonWidth(FunctionButton::Net, large_, scale);
    s.runWidth = buttonWidth(FunctionButton::Run, large_, scale);
    s.openWidth = buttonWidth(FunctionButton::Open, large_, scale);
    s.questionWidth = std::round(kFixedWidth * scale);
    s.pictureButtonWidth = std::round(kFixedWidth * scale);
    return s;
}

void ColumnButtons::PlaceCellButtons(CellRef cell, const ShownClip& shown, bool textButtons,
                                     const ColumnButtonGeometry& geometry) {
    if (!set_) return;
    // The main window switched the size meanwhile: the column follows.
    if (large_ != mainButtons_.LargeButtonsShown()) {
        large_ = mainButtons_.LargeButtonsShown();
        applySize();
    }
    ButtonSizes s = sizes(geometry.scale);
    s.height = geometry.cell.Height;
    s.pictureHeight = geometry.cell.Height;
    const PlacementInput in =
        columnPlacementInput(clipFacts(shown, textButtons), state_.Views.CurrentView,
                             state_.Settings.Record.MixedClipPaste, geometry, s, program_.PreviewTextWidth());
    const ButtonPlacement placed = placeFunctionButtons(in, *this);
    for (const PlacedButton& p : placed.buttons) {
        double width = s.width;
        if (p.button == FunctionButton::Run) width = s.runWidth;
        if (p.button == FunctionButton::Open) width = s.openWidth;
        if (p.button == FunctionButton::Q) width = s.questionWidth;
        if (isPictureButton(p.button)) width = s.pictureButtonWidth;
        set_->place(p.button, core::twipsToPixels({p.Left, p.Top, width, s.height}));
    }
    if (placed.questionTimerOn) questionTimer_->start();
    if (placed.spacedPreviewText) program_.SetPreviewText(*placed.spacedPreviewText);

    ButtonsClip clip = actions_.clip();
    clip.cell = cell;
    clip.shown = !placed.buttons.isEmpty();
    clip.ClipText = shown.ClipText;
    if (placed.links) {
        clip.FoundPhoneNumber = placed.links->FoundPhoneNumber;
        clip.FoundEmailAddress = placed.links->FoundEmailAddress;
    }
    if (placed.WebButtonAddress) clip.WebButtonAddress = *placed.WebButtonAddress;
    actions_.setClip(clip);
}

void ColumnButtons::ClickCell(CellRef cell) {
    if (cell.grid == CellGrid::FloatingColumn) host_.ClickColumnCell(cell.index);
}

void ColumnButtons::PasteInMode(int mode, CellRef cell, bool sourceBreaks,
                                std::optional<capture_paste::ImagePasteOption> imageOption) {
    road_.PasteInMode(mode, cell, sourceBreaks, imageOption);
}

void ColumnButtons::PasteVariant(int mode, CellRef cell) {
    paste_.PasteVariant(mode, road_.clipFile(cell), road_.thumbFile(cell));
}

void ColumnButtons::PasteCleanedText(CellRef cell) {
    program_.PasteCleanedText(road_.clipFile(cell), road_.thumbFile(cell));
}

void ColumnButtons::UseClip(CellRef cell, std::optional<capture_paste::ImagePasteOption> imageOption) {
    paste_.UseClip(road_.clipFile(cell), road_.thumbFile(cell), imageOption);
}

void ColumnButtons::SetWatcherEnabled(bool enabled) {
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, enabled);
}

void ColumnButtons::SetBusyPointer(bool busy) {
    host_.SetColumnBusyPointer(busy);
}

void ColumnButtons::StopTips() {
    if (EditWindow* w = mainWindow_.window()) w->UnloadTips();
}

void ColumnButtons::Minimize() {
    // The column's buttons minimise the main window, not the column.
    mainWindow_.SetState(core::WindowState::Minimized);
}

bool ColumnButtons::IsMinimized() {
    return mainWindow_.State() == core::WindowState::Minimized;
}

void ColumnButtons::HideViewer() {
    HideListViewer(preview_);
}

void ColumnButtons::PlayPop() {
    paste_.PlayPop();
}

void ColumnButtons::HideAllButtons() {
    if (pressing_) {
        atRelease_ = AtRelease::Hide;
        return;
    }
    mainButtons_.HideCellButtons();
    HideCellButtons();
}

void ColumnButtons::SwitchButtonSize() {
    if (pressing_) {
        atRelease_ = AtRelease::SwitchSize;
        return;
    }
    // One switch for both windows: the main window turns and saves the view's size.
    mainButtons_.SwitchSizeOfBothWindows();
    large_ = mainButtons_.LargeButtonsShown();
    applySize();
    if (actions_.clip().shown) HoverAgain(actions_.clip().cell);
}

const QWidget* ColumnButtons::columnWindow() const {
    const QWidget* background = set_ ? qobject_cast<const QWidget*>(set_->parent()) : nullptr;
    return background ? background->window() : nullptr;
}

void ColumnButtons::ShowTxtSettings() {
    program_.ShowTxtSettings(columnWindow());
}

void ColumnButtons::ShowFFOptionsForm() {
    program_.ShowFFOptionsForm(columnWindow());
}

void ColumnButtons::ShowPreviewTextOptions() {
    program_.ShowPreviewTextOptions(columnWindow());
}

void ColumnButtons::HoverAgain(CellRef cell) {
    if (cell.grid == CellGrid::FloatingColumn) host_.HoverColumnCellAgain(cell.index);
}

void ColumnButtons::SetQuestionCaption(const QString& caption) {
    if (set_) set_->setCaption(FunctionButton::Q, caption);
}

capture_paste::LinkLauncher& ColumnButtons::Links() {
    return program_.Links();
}

void ColumnButtons::ButtonPressed(FunctionButton b, int button, int shift) {
    pressing_ = true;
    atRelease_ = AtRelease::Nothing;
    actions_.Pressed(b, button, shift);
    pressing_ = false;
}

void ColumnButtons::ButtonMoved(FunctionButton b) {
    EditWindow* w = mainWindow_.window();
    if (!w || !set_) return;
    // The main window's tip timer serves both windows.
    w->RequestControlTip(buttonTipAsk(*set_, b, kColumnButtonTipSourceBase + int(b)));
}

void ColumnButtons::ButtonReleased(FunctionButton b, int button, int shift, bool inside) {
    switch (std::exchange(atRelease_, AtRelease::Nothing)) {
        case AtRelease::Hide:
            StopTips();
            HideAllButtons();
            return;
        case AtRelease::SwitchSize:
            StopTips();
            SwitchButtonSize();
            return;
        case AtRelease::Nothing:
            actions_.Released(b, button, shift, inside);
            return;
    }
}

double ColumnButtons::TextWidth(const QString& text) {
    if (!set_) return 0;
    const auto* parent = qobject_cast<QWidget*>(set_->parent());
    return parent ? core::pixelToTwips(QFontMetricsF(parent->font()).horizontalAdvance(text)) : 0;
}

bool ColumnButtons::StartsProgram(const QString& firstLine) {
    return program_.Links().StartsProgram(firstLine);
}

}  // namespace ovanta::main_window
