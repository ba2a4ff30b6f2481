/*
 * Shows the small buttons over a hovered cell and turns mouse events on them into pastes, dialogs
 * and other actions. PlaceCellButtons collects the clip and the grid's geometry, lets
 * placeFunctionButtons decide, then puts the widgets in place and hands the clip to actions_. A
 * mouse event travels back from the event filter of FunctionButtonSet through FunctionButtonEvents
 * to actions_, which calls MainWindowButtons again as its host. The widgets belong to the grid
 * view and can vanish with it, so set_ is checked or rebuilt before use. Hiding or resizing asked
 * for during a press is held until the release.
 */
#include "main_window/function_buttons.h"

#include <QColor>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

#include "capture_paste/link_clips.h"
#include "capture_paste/paste_variants.h"
#include "core/look/look_types.h"
#include "core/look/tip_timer.h"
#include "core/store/app_state.h"
#include "main_window/cell_paste.h"
#include "main_window/edit_window_port.h"
#include "main_window/grid_windows.h"
#include "main_window/main_window_view.h"

namespace ovanta::main_window {

namespace {

using core::CellGrid;
using core::CellRef;

// The time between two caption changes of "?"; the timer is stopped and restarted around each
// change.
constexpr int kQuestionBlinkMs = 200;
// The buttons' own tip sources, told apart from the cells' and the other controls'.
constexpr qint32 kButtonTipSourceBase = 3000;
// "?" and each picture button keep one small width.
constexpr double kFixedWidth = 240;

// Indexed by the value of FunctionButton, so the order must follow the enum: entry 3 names Txt,
// entry 10 names Q. A new enum value needs its name at the same position and a higher
// kFunctionButtonCount.
const char* const kObjectNames[kFunctionButtonCount] = {
    "UcButton",      "LcButton",      "DosButton",    "StripButton",  "RunButton",    "OpenButton",
    "DialButton",    "EmailButton",   "WebButton",    "FFButton",     "QButton",      "CustomButton0",
    "CustomButton1", "CustomButton2", "PicPasteBtn0", "PicPasteBtn1", "PicPasteBtn2", "PicPasteBtn3",
};

// Buttons other than left, right and middle give 0; their press and release are still reported,
// with no bit set.
int buttonBits(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return mouse::Left;
        case Qt::RightButton:
            return mouse::Right;
        case Qt::MiddleButton:
            return mouse::Middle;
        default:
            return 0;
    }
}

// The bits are joined, so Shift and Ctrl held together give both; other modifiers are dropped.
int keyShiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= modifier::Shift;
    if (modifiers & Qt::ControlModifier) bits |= modifier::Ctrl;
    if (modifiers & Qt::AltModifier) bits |= modifier::Alt;
    return bits;
}

// Everything but Red and Green falls through to the blue, so callers test isCustomButton first.
QColor customColour(FunctionButton b) {
    return b == FunctionButton::Red     ? QColor(0xe0, 0x40, 0x40)
           : b == FunctionButton::Green ? QColor(0x40, 0xb0, 0x40)
                                        : QColor(0x40, 0x60, 0xe0);
}

// A button whose caption takes its whole face (the buttons are often no bigger than a line of a
// cell); the custom buttons are flat in their colour with a dark edge. Drawn by hand rather than
// through style sheets, which would build a style sheet style and parse its rules at every start.
class FunctionButtonWidget : public QPushButton {
public:
    // An invalid face colour, as QColor() gives, selects the style's own bevel in paintEvent.
    FunctionButtonWidget(QWidget* parent, QColor face) : QPushButton(parent), face_(face) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (face_.isValid()) {
            painter.fillRect(rect(), face_);
            painter.setPen(QColor(0x40, 0x40, 0x40));
            // A one-pixel outline reaches one pixel past the rectangle's width and height. For a
            // 20 by 10 button the outline is therefore drawn as 19 by 9, which covers exactly 20
            // by 10; otherwise the right and bottom edges would be cut off.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        } else {
            painter.drawControl(QStyle::CE_PushButtonBevel, option);
        }
        // The label is drawn last for both kinds of face, as the fill or the bevel would otherwise
        // cover it.
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }

private:
    QColor face_;
};

}  // namespace

// The parent owns both this set and the button widgets, so nothing is deleted here. The set holds
// plain pointers to the widgets and must not be used once the parent is gone.
FunctionButtonSet::FunctionButtonSet(QWidget* parent, FunctionButtonEvents& events)
    : QObject(parent), events_(events) {
    for (int i = 0; i < kFunctionButtonCount; ++i) {
        const auto b = FunctionButton(i);
        auto* button = new FunctionButtonWidget(parent, isCustomButton(b) ? customColour(b) : QColor());
        button->setObjectName(QLatin1String(kObjectNames[i]));
        // The buttons never keep the focus (Holdfocus takes it on every press).
        button->setFocusPolicy(Qt::NoFocus);
        // Without tracking, move events would come only while a mouse button is held, and resting
        // the pointer on a button would ask for no tip.
        button->setMouseTracking(true);
        button->setContentsMargins(0, 0, 0, 0);
        // An explicit hide keeps the widget from appearing along with its parent; place shows it
        // later.
        button->hide();
        button->installEventFilter(this);
        buttons_[std::size_t(i)] = button;
    }
}

FunctionButtonSet::~FunctionButtonSet() = default;

void FunctionButtonSet::setCaption(FunctionButton b, const QString& caption) {
    button(b)->setText(caption);
}

QString FunctionButtonSet::caption(FunctionButton b) const {
    return button(b)->text();
}

// The button placed last lies on top where two overlap, because each one is raised as it is shown.
void FunctionButtonSet::place(FunctionButton b, const QRect& pixels) {
    QPushButton* widget = button(b);
    widget->setGeometry(pixels);
    widget->show();
    widget->raise();
}

void FunctionButtonSet::hideAll() {
    for (QPushButton* widget : buttons_) {
        // The filter keeps releases from QPushButton, which would normally lift itself, so a
        // button hidden in mid-press is lifted here and doesn't come back looking pressed.
        widget->setDown(false);
        widget->hide();
    }
}

// Tests the button's own hidden flag, so a placed button counts as shown even while its window is
// not visible.
bool FunctionButtonSet::isShown(FunctionButton b) const {
    return !button(b)->isHidden();
}

// Returning true stops the event before the widget sees it. Presses and moves go on to
// QPushButton, which draws itself down; releases don't, so its clicked signal is never sent by the
// mouse and the action runs from ButtonReleased alone.
bool FunctionButtonSet::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    if (found == buttons_.end()) return false;
    const auto b = FunctionButton(found - buttons_.begin());
    // The handler may destroy the widgets. The guarded pointer notices this, and the press is then
    // reported as handled so that Qt doesn't deliver it to a deleted button.
    QPointer<QPushButton> widget = *found;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            events_.ButtonPressed(b, buttonBits(e->button()), keyShiftBits(e->modifiers()));
            return widget.isNull();
        }
        case QEvent::MouseMove:
            events_.ButtonMoved(b);
            return false;
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Worked out before the handler runs, since the widget may not survive it.
            const bool inside = widget->rect().contains(e->position().toPoint());
            // The button is drawn up before its action, which may wait in a dialog.
            widget->setDown(false);
            events_.ButtonReleased(b, buttonBits(e->button()), keyShiftBits(e->modifiers()), inside);
            return true;
        }
        // The second press of a double click is swallowed, so ButtonPressed isn't called for it;
        // the release that follows still reaches ButtonReleased.
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

// actions_ receives this object as its host while it is still being built, and no widget exists
// yet; ensureSet makes them on first need.
MainWindowButtons::MainWindowButtons(core::AppState& state, EditWindowPort& window, CellPaste& paste,
                                     core::PreviewPort& preview, platform::Shell& shell,
                                     platform::MessageBox& messages, FunctionButtonProgram& program)
    : state_(state),
      window_(window),
      paste_(paste),
      preview_(preview),
      program_(program),
      actions_(state, *this, shell, messages),
      questionTimer_(std::make_unique<QTimer>()) {
    questionTimer_->setInterval(kQuestionBlinkMs);
    QObject::connect(questionTimer_.get(), &QTimer::timeout, [this] {
        // Stopped before the check, so that blinking ends by itself once the set has gone with its
        // grid. The restart below begins a full interval after the caption has changed.
        questionTimer_->stop();
        if (!set_) return;
        set_->setCaption(FunctionButton::Q, blinkQuestionCaption(set_->caption(FunctionButton::Q),
                                                                 state_.Settings.Record.MixedClipPaste));
        questionTimer_->start();
    });
}

MainWindowButtons::~MainWindowButtons() = default;

EditWindow* MainWindowButtons::window() const {
    return window_.window();
}

// False means there is no grid to put buttons on. A set is reused only if it sits on the present
// grid view; after the view is replaced, a new set is made and given its captions and tips at
// once.
bool MainWindowButtons::ensureSet() {
    EditWindow* w = window();
    if (!w || !w->gridView()) return false;
    if (set_ && set_->parent() == w->gridView()) return true;
    set_ = new FunctionButtonSet(w->gridView(), *this);
    applySize();
    return true;
}

void MainWindowButtons::SizeButtons() {
    // A stored LargeButtons of 0 means large. The size is kept even when there is no grid yet, and
    // ensureSet applies it when the set is made.
    large_ = state_.Views.CurrentView.LargeButtons == 0;
    if (ensureSet()) applySize();
}

void MainWindowButtons::applySize() {
    if (!set_) return;
    const int keyboard = state_.Views.CurrentView.Keyboard;
    const bool numbers = state_.Views.ShowSlotNumbers;
    for (int i = 0; i < kFunctionButtonCount; ++i) {
        const auto b = FunctionButton(i);
        // "?" is handled after the loop, because its caption depends on MixedClipPaste and not on
        // the size.
        if (b == FunctionButton::Q) continue;
        set_->setCaption(b, buttonCaption(b, large_, keyboard, numbers));
        set_->setTip(b, buttonTip(b, large_, isCustomButton(b) ? customTipLine(buttonIndex(b)) : QString()));
    }
    set_->setTip(FunctionButton::Q, buttonTip(FunctionButton::Q, large_));
    const QString question = questionCaption(state_.Settings.Record.MixedClipPaste);
    // While the timer runs, the caption belongs to the blinking and is left alone; an empty
    // caption also leaves the old one standing.
    if (!question.isEmpty() && !questionTimer_->isActive()) set_->setCaption(FunctionButton::Q, question);
}

// The index must be 0 to 2, as it isn't checked here. With no line set, index 1 gives a blank and
// the caption of the mode in GreenButtonPaste.
QString MainWindowButtons::customTipLine(int index) const {
    if (!customTipLines_[std::size_t(index)].isEmpty()) return customTipLines_[std::size_t(index)];
    const core::SettingsRecord& settings = state_.Settings.Record;
    const int modes[] = {settings.RedButtonPaste, settings.GreenButtonPaste, settings.BlueButtonPaste};
    return QLatin1Char(' ') + specialPasteCaption(modes[index]);
}

void MainWindowButtons::switchSize() {
    large_ = TurnButtonSize(state_.Views.CurrentView);
    applySize();
    // The copy must follow the turn and precede the save, so that both view records hold the new
    // value when SaveButtonSize runs. The hover is repeated last, because the new widths move the
    // buttons.
    state_.Views.CurrentViewToggles.LargeButtons = state_.Views.CurrentView.LargeButtons;
    program_.SaveButtonSize();
    if (actions_.clip().shown) HoverAgain(actions_.clip().cell);
}

// Lasts until the next applySize, which writes the caption from buttonCaption again.
void MainWindowButtons::SetDialButtonCaption(const QString& caption) {
    if (ensureSet()) set_->setCaption(FunctionButton::Dial, caption);
}

// An index outside 0 to 2 is ignored. An empty line brings back the text of the stored mode.
void MainWindowButtons::SetCustomTipLine(int index, const QString& line) {
    if (index < 0 || index > 2) return;
    customTipLines_[std::size_t(index)] = line;
    applySize();
}

void MainWindowButtons::HideCellButtons() {
    questionTimer_->stop();
    // Only the shown flag changes; the cell, text and links of the last clip stay in actions_.
    ButtonsClip clip = actions_.clip();
    clip.shown = false;
    actions_.setClip(clip);
    if (set_) set_->hideAll();
}

// Leaves both heights at 0 for PlaceCellButtons to fill from the cell. At a scale of 1.5, the
// fixed 240 twips become 360; without a window the scale is 1.
ButtonSizes MainWindowButtons::sizes() const {
    const double scale = window() ? window()->EditScale() : 1.0;
    ButtonSizes s;
    s.width = buttonWidth(FunctionButton::Net, large_, scale);
    s.runWidth = buttonWidth(FunctionButton::Run, large_, scale);
    s.openWidth = buttonWidth(FunctionButton::Open, large_, scale);
    s.questionWidth = std::round(kFixedWidth * scale);
    s.pictureButtonWidth = std::round(kFixedWidth * scale);
    return s;
}

// Shows the buttons for this cell but hides none, so those of an earlier cell must be cleared with
// HideCellButtons first. The hover must already have read the clip, since it is taken from the
// road's shown clip.
void MainWindowButtons::PlaceCellButtons(CellRef cell, bool textButtons) {
    if (!ensureSet()) return;
    EditWindow* w = window();
    const ShownClip& shown = w->road().shown();
    PlacementInput in;
    in.clip = clipFacts(shown, textButtons);
    in.view = state_.Views.CurrentView;
    in.MixedClipPaste = state_.Settings.Record.MixedClipPaste;
    in.CurrentView = state_.Settings.Record.CurrentView;
    const core::TwipsBox box = w->gridLayout().place(cell);
    const core::TwipsPoint background = w->BackgroundOffset();
    PlacementGeometry& g = in.geometry;
    g.cell = box;
    g.cellRightAligned = w->cellRightToLeft(cell);
    g.backgroundLeft = background.X;
    g.backgroundTop = background.Y;
    g.hScrollFrameTop = w->frame().HScrollFrameTop;
    g.scaleWidth = core::pixelToTwips(w->width());
    g.sheetCell0Width = w->gridLayout().place({CellGrid::Sheet, 0}).Width;
    g.markerWidth = 0;
    g.slotNumberWidth = 0;
    g.previewTextWidth = program_.PreviewTextWidth();
    in.sizes = sizes();
    in.sizes.height = box.Height;
    in.sizes.pictureHeight = box.Height;

    const ButtonPlacement placed = placeFunctionButtons(in, *this);
    // Placement works in the coordinates of the grid's picture box; the view's offset turns them
    // into places within the widget before the change to pixels.
    const QPointF offset = w->gridView()->offset();
    for (const PlacedButton& p : placed.buttons) {
        // Widths are chosen again here because a PlacedButton carries only its position; they must
        // match the widths the placement reckoned with, or gaps and overlaps appear.
        double width = in.sizes.width;
        if (p.button == FunctionButton::Run) width = in.sizes.runWidth;
        if (p.button == FunctionButton::Open) width = in.sizes.openWidth;
        if (p.button == FunctionButton::Q) width = in.sizes.questionWidth;
        if (isPictureButton(p.button)) width = in.sizes.pictureButtonWidth;
        set_->place(p.button,
                    core::twipsToPixels({p.Left + offset.x(), p.Top + offset.y(), width, box.Height}));
    }
    if (placed.questionTimerOn) questionTimer_->start();
    if (placed.spacedPreviewText) program_.SetPreviewText(*placed.spacedPreviewText);

    // Starts from the clip already held, so links and the web address keep their earlier values
    // when the placement returns none.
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

void MainWindowButtons::SelectCell(CellRef cell) {
    if (EditWindow* w = window()) w->selectCell(cell);
}

// Acts as a left release without modifier keys on the cell; a cell of any other grid does nothing.
void MainWindowButtons::ClickCell(CellRef cell) {
    EditWindow* w = window();
    if (!w) return;
    if (cell.grid == CellGrid::Sheet)
        w->road().sheetCellReleased(cell.index, mouse::Left, 0);
    else if (cell.grid == CellGrid::ClipboardSlots)
        w->road().slotReleased(cell.index, mouse::Left, 0);
}

void MainWindowButtons::PasteInMode(int mode, CellRef cell, bool sourceBreaks,
                                    std::optional<capture_paste::ImagePasteOption> imageOption) {
    if (EditWindow* w = window()) w->road().PasteInMode(mode, cell, sourceBreaks, imageOption);
}

// The files are looked up from the cell at the moment of pasting, not remembered from the hover.
void MainWindowButtons::PasteVariant(int mode, CellRef cell) {
    if (EditWindow* w = window())
        paste_.PasteVariant(mode, w->road().clipFile(cell), w->road().thumbFile(cell));
}

void MainWindowButtons::PasteCleanedText(CellRef cell) {
    if (EditWindow* w = window())
        program_.PasteCleanedText(w->road().clipFile(cell), w->road().thumbFile(cell));
}

void MainWindowButtons::UseClip(CellRef cell, std::optional<capture_paste::ImagePasteOption> imageOption) {
    if (EditWindow* w = window())
        paste_.UseClip(w->road().clipFile(cell), w->road().thumbFile(cell), imageOption);
}

void MainWindowButtons::SetWatcherEnabled(bool enabled) {
    window_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, enabled);
}

void MainWindowButtons::SetBusyPointer(bool busy) {
    window_.SetBusyPointer(busy);
}

void MainWindowButtons::StopTips() {
    if (EditWindow* w = window()) w->UnloadTips();
}

void MainWindowButtons::Minimize() {
    window_.SetState(core::WindowState::Minimized);
}

bool MainWindowButtons::IsMinimized() {
    return window_.State() == core::WindowState::Minimized;
}

void MainWindowButtons::HideViewer() {
    // The qualified name is needed: a plain HideViewer would find this member first and not the
    // free function.
    main_window::HideViewer(preview_);
}

void MainWindowButtons::PlayPop() {
    paste_.PlayPop();
}

void MainWindowButtons::ShowTxtSettings() {
    program_.ShowTxtSettings(nullptr);
}

void MainWindowButtons::ShowFFOptionsForm() {
    program_.ShowFFOptionsForm(nullptr);
}

void MainWindowButtons::ShowPreviewTextOptions() {
    program_.ShowPreviewTextOptions(nullptr);
}

void MainWindowButtons::HoverAgain(CellRef cell) {
    EditWindow* w = window();
    if (!w) return;
    // Forgotten before the move is replayed, so that the hover doesn't take the cell for the one
    // it already shows.
    w->hover().forgetShownClip();
    if (cell.grid == CellGrid::Sheet)
        w->hover().SheetCellMoved(cell.index, 0, 0, {});
    else if (cell.grid == CellGrid::ClipboardSlots)
        w->hover().SlotMoved(cell.index, 0, 0, {});
}

void MainWindowButtons::SetQuestionCaption(const QString& caption) {
    if (set_) set_->setCaption(FunctionButton::Q, caption);
}

capture_paste::LinkLauncher& MainWindowButtons::Links() {
    return program_.Links();
}

// pressing_ is true only while the press is handled, and this is what makes HideAllButtons and
// SwitchButtonSize wait. Clearing atRelease_ first drops a request left by a press whose release
// never came; if one press asks for both, the later request wins.
void MainWindowButtons::ButtonPressed(FunctionButton b, int button, int shift) {
    pressing_ = true;
    atRelease_ = AtRelease::Nothing;
    actions_.Pressed(b, button, shift);
    pressing_ = false;
}

void MainWindowButtons::HideAllButtons() {
    if (pressing_)
        atRelease_ = AtRelease::Hide;
    else
        HideCellButtons();
}

void MainWindowButtons::SwitchButtonSize() {
    if (pressing_)
        atRelease_ = AtRelease::SwitchSize;
    else
        switchSize();
}

// Top is measured within the button's parent, while Rect is in screen coordinates; both are
// converted to twips.
core::TipAsk buttonTipAsk(const FunctionButtonSet& set, FunctionButton b, int source) {
    const QPushButton* widget = set.button(b);
    core::TipAsk ask;
    ask.TabIndex = source;
    ask.Top = qint32(core::pixelToTwips(widget->y()));
    ask.Text = set.tip(b);
    ask.Rect = core::pixelsToTwips(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    return ask;
}

void MainWindowButtons::ButtonMoved(FunctionButton b) {
    EditWindow* w = window();
    if (!w || !set_) return;
    // Each button gets its own source number, for example 3010 for Q, whose enum value is 10.
    w->RequestControlTip(buttonTipAsk(*set_, b, kButtonTipSourceBase + int(b)));
}

void MainWindowButtons::ButtonReleased(FunctionButton b, int button, int shift, bool inside) {
    // The request is taken and cleared in one step before it is carried out, so it can't run
    // twice. A waiting request replaces the normal release action and is carried out even if the
    // pointer has left the button.
    switch (std::exchange(atRelease_, AtRelease::Nothing)) {
        case AtRelease::Hide:
            StopTips();
            HideCellButtons();
            return;
        case AtRelease::SwitchSize:
            StopTips();
            switchSize();
            return;
        case AtRelease::Nothing:
            actions_.Released(b, button, shift, inside);
            return;
    }
}

// Measured in the window's font, so the placement compares like with like in twips; without a
// window the width is 0.
double MainWindowButtons::TextWidth(const QString& text) {
    EditWindow* w = window();
    if (!w) return 0;
    return core::pixelToTwips(QFontMetricsF(w->font()).horizontalAdvance(text));
}

bool MainWindowButtons::StartsProgram(const QString& firstLine) {
    return program_.Links().StartsProgram(firstLine);
}

}  // namespace ovanta::main_window
