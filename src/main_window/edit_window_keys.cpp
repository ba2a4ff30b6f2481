// The main window's keys: the key preview, the keyboard marker, the cell jump's box and the
// macro abbreviation's text box.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QKeyEvent>
#include <QTimer>

#include "capture_paste/hot_key_tables.h"
#include "core/look/key_chords.h"
#include "core/look/layout_helpers.h"
#include "core/ports/function_buttons_port.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "main_window/edit_window.h"
#include "main_window/key_codes.h"

namespace ovanta::main_window {

namespace {

using core::CellGrid;
using core::CellRef;
using core::TwipsBox;

constexpr int kMarkerClearMs = 5000;
// The pointer stands this far into the marked cell, so the hover shows the cell and its buttons.
constexpr double kPointerInset = 200;
// MakroText stands this far above the label it edits.
constexpr double kMacroTextRaise = 25;
// The width of a macro abbreviation in "Macros.dat".
constexpr int kMacroLength = 20;
constexpr int kMacroTextTipSource = 1900;
constexpr auto kMacroTextTip =
    "Example of a good macro.. \r\n  Use sig,, for your signature block \r\n  sig is easy to remember \r\n"
    "  ,, prevents triggering the macro \r\n  by accident ";

}  // namespace

// The window's key preview: every key of the application passes here first.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(EditWindow& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
        // The preview reads each key with the modifiers of its key-down.
        core::KeysReadAtKeyDown::install();
    }
    ~KeyPreviewFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        return window_.previewKey(watched, static_cast<QKeyEvent*>(event));
    }

private:
    EditWindow& window_;
};

void EditWindow::buildKeyControls() {
    Marker = new QFrame(grid_);
    Marker->setObjectName(QStringLiteral("Marker"));
    // A plain box in the text colour, the inside not filled: a style sheet would cost every
    // start the making of its style.
    Marker->setFrameStyle(QFrame::Box | QFrame::Plain);
    Marker->setLineWidth(2);
    QPalette red = Marker->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    Marker->setPalette(red);
    Marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    Marker->hide();

    JumpFrame = new QLabel(grid_);
    JumpFrame->setObjectName(QStringLiteral("JumpFrame"));
    JumpFrame->setAutoFillBackground(true);
    QPalette palette = JumpFrame->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    palette.setColor(QPalette::WindowText, Qt::black);
    JumpFrame->setPalette(palette);
    JumpFrame->setFrameShape(QFrame::Box);
    JumpFrame->setAlignment(Qt::AlignCenter);
    JumpFrame->installEventFilter(this);
    JumpFrame->hide();

    connect(grid_, &GridView::hotKeyLabelClicked, this, &EditWindow::hotKeyLabelClicked);

    TimerMarkerClear = new QTimer(this);
    TimerMarkerClear->setSingleShot(true);
    TimerMarkerClear->setInterval(kMarkerClearMs);
    connect(TimerMarkerClear, &QTimer::timeout, this, [this] { Marker->hide(); });

    keys_ = std::make_unique<KeyDispatch>(c_.state, static_cast<KeyWindow&>(*this), c_.keyboard.Commands(),
                                          c_.keyboard.Letters());
    // The window previews every key before its controls.
    new KeyPreviewFilter(*this);
}

bool EditWindow::previewKey(QObject* watched, QKeyEvent* event) {
    // A key goes first to the window's focus widget, or to the window when none has the focus,
    // and then up its parents: take it at the first.
    QWidget* focus = focusWidget();
    QWidget* first = focus ? focus : this;
    if (unloading_ || watched != first) return false;
    const bool pressed = event->type() == QEvent::KeyPress;
    // X11 repeats a held key as release and press pairs; only the presses count, as repeats.
    if (!pressed && event->isAutoRepeat()) return true;
    const int virtualKey = virtualKeyOf(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
    const int shift = keyShiftOf(virtualKey, event->modifiers(), pressed);
    if (!pressed) {
        int keyCode = virtualKey;
        if (keyCode != 0) keys_->Form_KeyUp(keyCode, shift);
        return virtualKey != 0 && keyCode == 0;
    }
    int keyCode = virtualKey;
    if (keyCode != 0) {
        keys_->Form_KeyDown(keyCode, shift);
        if (keyCode == 0) return true;
    }
    const QString text = event->text();
    if (text.size() != 1) return false;
    int keyAscii = text[0].unicode();
    keys_->Form_KeyPress(keyAscii, shift);
    if (keyAscii == 0) return true;
    if (keyAscii != text[0].unicode() && watched == MakroText) {
        MakroText->insert(QString(QChar(keyAscii)));
        return true;
    }
    return false;
}

void EditWindow::PlaceMarker() {
    PlaceMarker(false);
}

void EditWindow::PlaceMarker(bool moveMouse) {
    if (!placeMarkerWidget() || !moveMouse) return;
    const QRect box = Marker->geometry();
    const QPoint inGrid(box.left() + core::twipsToPixel(kPointerInset), box.top() + box.height() / 2);
    c_.keyboard.MoveMouse(grid_->mapToGlobal(inGrid));
}

bool EditWindow::placeMarkerWidget() {
    if (!Marker || !layout_.laidOut()) return false;
    const int position = c_.state.Views.CurrentView.MarkerCell;
    const std::optional<CellRef> cell = layout_.cellAt(position);
    if (!cell) return false;
    TwipsBox box = layout_.place(*cell);
    if (layout_.slotNumbersShown()) {
        const double right = box.Left + box.Width;
        box.Left = layout_.slotNumberPlace(position).Left;
        box.Width = right - box.Left;
    }
    const QPointF offset = grid_->offset();
    Marker->setGeometry(core::twipsToPixels({box.Left + offset.x(), box.Top + offset.y(), box.Width, box.Height}));
    return true;
}

void EditWindow::SetMarkerVisible(bool visible) {
    if (visible) {
        PlaceMarker(false);
        Marker->show();
        Marker->raise();
    } else {
        Marker->hide();
    }
}

bool EditWindow::markerVisible() const {
    return !Marker->isHidden();
}

QRect EditWindow::markerRect() const {
    return Marker->geometry();
}

void EditWindow::ShowSearchMarker(int position) {
    c_.state.Views.CurrentView.MarkerCell = qint16(position);
    SetMarkerVisible(true);
    // The marker of the arrow keys stays; any other goes again after a while.
    if (c_.state.Views.CurrentView.Keyboard != keyboard_method::Marker) TimerMarkerClear->start();
}

QLineEdit* EditWindow::makroText() {
    // Made when first needed: a text box's first layout costs every start otherwise.
    if (MakroText) return MakroText;
    MakroText = new QLineEdit(grid_);
    MakroText->setObjectName(QStringLiteral("MakroText"));
    MakroText->setMaxLength(kMacroLength);
    MakroText->hide();
    connect(MakroText, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Every change shows at once on the label the box edits.
        if (makroTextTag_ < 0 || makroTextTag_ >= int(layout_.hotKeyLabels().size())) return;
        GridLabel& label = layout_.hotKeyLabels()[std::size_t(makroTextTag_)];
        label.caption = text;
        grid_->update();
    });
    return MakroText;
}

void EditWindow::HideMacroText() {
    if (MakroText) MakroText->hide();
    makroTextTag_ = -1;
}

void EditWindow::hotKeyLabelClicked(int label, bool bothButtons) {
    if (bothButtons && PickedClipFile() != QLatin1String(kPickingClip)) return;
    HotKeyFrame_Click(label);
}

void EditWindow::HotKeyFrame_Click(int label) {
    if (c_.state.Settings.Record.CurrentView != capture_paste::kMacroView) return;
    if (label < 0 || label >= int(layout_.hotKeyLabels().size())) return;
    const GridLabel& target = layout_.hotKeyLabels()[std::size_t(label)];
    const QPointF offset = grid_->offset();
    makroTextTag_ = -1;
    makroText()->setFont(grid_->cellFont());
    MakroText->setGeometry(core::twipsToPixels({target.place.Left + offset.x(),
                                                target.place.Top - kMacroTextRaise + offset.y(),
                                                target.place.Width, target.place.Height + kMacroTextRaise}));
    MakroText->setText(target.caption.left(kMacroLength));
    makroTextTag_ = label;
    MakroText->selectAll();
    MakroText->show();
    MakroText->raise();
    MakroText->setFocus();
    StopTips();
    core::TipAsk ask;
    ask.TabIndex = kMacroTextTipSource;
    ask.Top = qint32(target.place.Top);
    ask.Text = QString::fromLatin1(kMacroTextTip);
    ask.Rect = core::pixelsToTwips(QRect(MakroText->mapToGlobal(QPoint(0, 0)), MakroText->size()));
    RequestControlTip(ask);
}

// KeyWindow

void EditWindow::CloseWindow() {
    closeBoxClicked();
}

GridScroll EditWindow::GridScrollValues() {
    return ScrollValues();
}

GridScroll EditWindow::GridScrollMaxima() {
    return {HScroll->maximum(), VScroll->maximum()};
}

void EditWindow::SetGridScroll(GridScroll scroll) {
    SetScrollValues(scroll);
}

int EditWindow::VisibleRows() {
    return layout_.metrics().VisibleRows;
}

int EditWindow::VisibleColumns() {
    return layout_.metrics().VisibleColumns;
}

void EditWindow::ClearRelayoutPending() {
    relayoutPending_ = false;
}

bool EditWindow::MacroTextActive() {
    return MakroText && MakroText->isVisible() && focusWidget() == MakroText;
}

std::optional<CellRef> EditWindow::CellAt(int position) {
    return layout_.cellAt(position);
}

core::ColorRef EditWindow::CellColor(CellRef cell) {
    return CellBackColor(cell);
}

void EditWindow::ReleaseCell(CellRef cell, int button, int shift) {
    // The release reads the clip as the press before it would have.
    const ShownClip& shown = road_.shown();
    if (!CellCaption(cell).isEmpty() && !(shown.loaded && shown.cell == cell))
        road_.showClip(readShownClip(c_.files, cell, road_.clipFile(cell), road_.thumbFile(cell)));
    cell.grid == CellGrid::Sheet ? road_.sheetCellReleased(cell.index, button, shift)
                                 : road_.slotReleased(cell.index, button, shift);
}

void EditWindow::ShowInPreview(CellRef cell) {
    if (!CellCaption(cell).isEmpty())
        road_.showClip(readShownClip(c_.files, cell, road_.clipFile(cell), road_.thumbFile(cell)));
}

void EditWindow::ToggleMark(CellRef cell) {
    selection_.ToggleMark(cell);
    grid_->update();
}

int EditWindow::MarkedGrid() {
    return c_.state.MarkedGrid;
}

void EditWindow::RestoreHighlightedCells() {
    selection_.RestoreHighlightedCells();
    grid_->update();
}

int EditWindow::LastSlotIndex() {
    return road_.lastSlotIndex();
}

bool EditWindow::PickingClip() {
    return !PickedClipFile().isEmpty();
}

void EditWindow::ShowJumpFrame(const QString& digits) {
    JumpFrame->setFont(grid_->cellFont());
    JumpFrame->setText(digits);
    const QRect cell = core::twipsToPixels({0, 0, layout_.metrics().CellWidth, layout_.metrics().CellHeight});
    JumpFrame->setGeometry(0, 0, std::max(cell.width() / 2, JumpFrame->sizeHint().width()), cell.height() + 4);
    JumpFrame->show();
    JumpFrame->raise();
}

void EditWindow::HideJumpFrame() {
    JumpFrame->hide();
}

bool EditWindow::ButtonShown(FunctionButton button) {
    return c_.keyboard.ButtonShown(button);
}

void EditWindow::ReleaseButton(FunctionButton button) {
    c_.keyboard.ReleaseButton(button);
}

void EditWindow::SizeButtons() {
    c_.buttons.SizeButtons();
}

void EditWindow::ShowSlotNumberOptions() {
    // Centred on the main window: a label of no size at its middle.
    const TwipsBox window = chrome().windowTwips();
    hooks_.ShowNumberFont({window.Left + window.Width / 2, window.Top + window.Height / 2, 0, 0}, window);
}

void EditWindow::SwitchToSheet() {
    setCursor(Qt::WaitCursor);
    grid_->setCursor(Qt::WaitCursor);
    HidePointer(Finger::LastUsed);
    setUpdatesEnabled(false);
    saveSettings();
    c_.keyboard.SaveView();
    LoadSheet();
    const int method = c_.state.Views.CurrentView.Keyboard;
    if (method == keyboard_method::Vertical) c_.keyboard.Letters().RedrawPasteLettersVertically();
    if (method == keyboard_method::Horizontal) c_.keyboard.Letters().RedrawPasteLettersHorizontally();
    setUpdatesEnabled(true);
    grid_->unsetCursor();
    unsetCursor();
}

}  // namespace ovanta::main_window
