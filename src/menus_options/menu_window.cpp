/*
 * Gives the drop-down menus their common window: it paints the model's rows and turns mouse and
 * key events into highlight moves and calls of Clicked. layOut sets the row height and columns
 * that painting, hit testing and the rename box all use, so it must run before them, as
 * showUnderLabel does. One timer polls for presses outside the window, the other blinks ticks. A
 * menu ends through unload, which tells the owner; hideForCommand only hides it, so a menu that
 * runs a command must still unload afterwards.
 */
#include "menus_options/menu_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "main_window/key_codes.h"
#include "main_window/menu_strip.h"
#include "platform/clock.h"
#include "platform/global_keys.h"
#include "platform/virtual_keys.h"
#include "platform/window_system.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kTimer1Ms = 200;
constexpr int kFlashMs = 500;
constexpr int kTickColumn = 22;
constexpr int kGap = 12;
constexpr core::ColorRef kHighlightColor = 0xFEECDD;
constexpr core::ColorRef kGreyedText = 0xA6A6A6;
constexpr int kRenameLength = 20;
constexpr int kMinWrappedHelpWidth = 300;

// Widths are measured without the "&", which is not drawn as a character: "View &1:" is measured
// as "View 1:".
QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}
}  // namespace

MenuWindow::MenuWindow(int label, std::vector<MenuItem> items, MenuWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      label_(label),
      model_(std::move(items)),
      s_(services) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // One flag per item, sized once. The index checks elsewhere compare with the model's count, so
    // these lists must stay as long as the model.
    tickHidden_.assign(std::size_t(model_.count()), false);
    flashing_.assign(std::size_t(model_.count()), false);
    rename_ = new QLineEdit(this);
    rename_->setObjectName(QStringLiteral("Rename"));
    rename_->setMaxLength(kRenameLength);
    rename_->setFrame(false);
    rename_->hide();
    // The box has the focus while it is shown, so the filter is how Enter and Esc reach the menu.
    rename_->installEventFilter(this);
    // textEdited is sent for the user's edits but not for setText, so the correction below does
    // not call this handler again.
    connect(rename_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (renameAccepts(text)) return;
        // A character the name cannot be stored with is refused.
        QString kept;
        for (const QChar c : text)
            if (renameAccepts(kept + c)) kept += c;
        // The kept text is rebuilt character by character, each tested together with those kept
        // before it. setText leaves the cursor at the end.
        rename_->setText(kept);
    });
    timer1_ = s_.clock.makeTimer(platform::TimerMode::Repeating, [this] { Timer1_Timer(); });
    timerFlash_ = s_.clock.makeTimer(platform::TimerMode::Repeating, [this] { flashTick(); });
    timer1_->start(kTimer1Ms);
}

// Defined here because the header only declares Timer, and unique_ptr needs the full type to
// delete it.
MenuWindow::~MenuWindow() = default;

// The columns are tick, text, name and shortcut, from left to right. Without names, a text width
// of 100 and a shortcut width of 50 give nameLeft_ 122, shortcutLeft_ 146 and a width of 208.
void MenuWindow::layOut() {
    const QFontMetrics metrics(font());
    rowHeight_ = metrics.height() + 8;
    int textWidth = 0;
    int nameWidth = 0;
    int shortcutWidth = 0;
    bool names = false;
    for (int i = 0; i < model_.count(); ++i) {
        const MenuItem& item = model_.item(i);
        textWidth = std::max(textWidth, metrics.horizontalAdvance(withoutMnemonic(item.text)));
        if (!item.name.isEmpty() || i < model_.count()) nameWidth = std::max(nameWidth, metrics.horizontalAdvance(item.name));
        names = names || !item.name.isEmpty();
        shortcutWidth = std::max(shortcutWidth, metrics.horizontalAdvance(withoutMnemonic(item.shortcut)));
    }
    // One named item is enough to widen the column to twenty "n"s, which leaves space for a
    // rename.
    if (names) nameWidth = std::max(nameWidth, metrics.horizontalAdvance(QString(kRenameLength, QLatin1Char('n'))));
    nameLeft_ = kTickColumn + textWidth + (names ? kGap / 2 : 0);
    shortcutLeft_ = nameLeft_ + nameWidth + kGap * 2;
    int width = shortcutLeft_ + shortcutWidth + kGap;
    for (const auto& heading : headings_)
        width = std::max(width, kTickColumn + metrics.horizontalAdvance(heading.second) + kGap);
    // The 2 is the frame, one pixel at the top and one at the bottom.
    int height = rowHeight_ * (model_.count() + int(headings_.size())) + 2;
    helpHeight_ = 0;
    if (!help_.isEmpty() && helpWrapped_) {
        // The width must be final before the help is measured, since it decides where the lines
        // break. The 4000 is just a generous height for the wrapped text.
        width = std::max(width, kMinWrappedHelpWidth);
        const QRect text =
            metrics.boundingRect(QRect(0, 0, width - 2 * kGap - helpMargin_, 4000), Qt::TextWordWrap, help_);
        helpHeight_ = std::max(rowHeight_, text.height() + 8);
    } else if (!help_.isEmpty()) {
        width = std::max(width, metrics.horizontalAdvance(help_) + 2 * kGap);
        helpHeight_ = rowHeight_;
    }
    height += helpHeight_;
    resize(width, height);
}

QRect MenuWindow::helpRect() const {
    // With no help text the height is 0, which makes the rectangle empty.
    return QRect(1, 1 + (model_.count() + int(headings_.size())) * rowHeight_, width() - 2, helpHeight_);
}

// Headings at or above the item push it down. With headings on items 0 and 3 and rows of 20, item
// 2 starts at 61 and item 3 at 101; its heading takes the row between them.
QRect MenuWindow::rowRect(int index) const {
    int headings = 0;
    for (const auto& heading : headings_)
        if (heading.first <= index) ++headings;
    return QRect(1, 1 + (index + headings) * rowHeight_, width() - 2, rowHeight_);
}

// Gives -1 over headings, the help line and the top frame, so these neither highlight nor click.
int MenuWindow::rowAt(QPoint pos) const {
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < 1) return -1;
    for (int i = 0; i < model_.count(); ++i) {
        const QRect row = rowRect(i);
        if (pos.y() >= row.top() && pos.y() <= row.bottom()) return i;
    }
    return -1;
}

void MenuWindow::showUnderLabel() {
    // Comes first because the placement below uses the new size.
    layOut();
    const QRect label = s_.strip.labelScreenRect(label_);
    const QPoint under(label.x() + 1, label.y() + label.height() + 1);
    QRect monitor = s_.strip.monitorRect();
    // Without a monitor rectangle the menu's own place stands in, so nothing is moved.
    if (monitor.isEmpty()) monitor = QRect(under, size());
    setGeometry(placeMenuWindow(under, size(), monitor));
    // Changing a window flag hides the widget in Qt, so this must come before show().
    setWindowFlag(Qt::WindowStaysOnTopHint, s_.state.Views.CurrentView.OnTop == -1);
    show();
    raise();
    activateWindow();
    setFocus();
}

void MenuWindow::Highlight(int index) {
    if (overlayShown()) return;
    // Repaints only when the model reports a change, which spares work as the mouse moves within a
    // row.
    if (model_.Highlight(index)) update();
}

void MenuWindow::Disable(int index) {
    model_.Disable(index);
    update();
}

void MenuWindow::Enable(int index) {
    model_.Enable(index);
    update();
}

void MenuWindow::setTicked(int index, bool ticked) {
    model_.setTicked(index, ticked);
    // Ends a hidden phase of the blink, so a newly set tick shows at once.
    if (index >= 0 && index < model_.count()) tickHidden_[std::size_t(index)] = false;
    update();
}

bool MenuWindow::tickShown(int index) const {
    return index >= 0 && index < model_.count() && model_.item(index).ticked && !tickHidden_[std::size_t(index)];
}

void MenuWindow::Timer1_Timer() {
    const QRect window = geometry();
    // closesOnPress counts x + width as inside, so the rectangle is shrunk by one. A window at 100
    // with width 200 covers 100 to 299, and a press at 300 closes it.
    if (closesOnPress(s_.keys.isKeyHeld(vk::LeftButton), s_.keys.isKeyHeld(vk::RightButton),
                      s_.windows.cursorPosition(), window.adjusted(0, 0, -1, -1)))
        unload();
}

void MenuWindow::setTimer1Enabled(bool enabled) {
    if (enabled)
        timer1_->start(kTimer1Ms);
    else
        timer1_->stop();
}

bool MenuWindow::timer1Active() const {
    return timer1_->isActive();
}

void MenuWindow::setFlashing(int index, bool on) {
    if (index < 0 || index >= model_.count()) return;
    flashing_[std::size_t(index)] = on;
    // Blinking may stop while the tick is hidden; this brings it back.
    if (!on) tickHidden_[std::size_t(index)] = false;
    const bool any = std::find(flashing_.begin(), flashing_.end(), true) != flashing_.end();
    // A running timer is not restarted, so a second blinking item does not delay the first.
    if (any && !timerFlash_->isActive()) timerFlash_->start(kFlashMs);
    if (!any) timerFlash_->stop();
    update();
}

bool MenuWindow::flashTimerActive() const {
    return timerFlash_->isActive();
}

void MenuWindow::flashTick() {
    // Only the hidden flag flips. The model's tick is untouched, and an unticked item shows
    // nothing while it blinks.
    for (int i = 0; i < model_.count(); ++i)
        if (flashing_[std::size_t(i)]) tickHidden_[std::size_t(i)] = !tickHidden_[std::size_t(i)];
    update();
}

// Arrows act on the press, so holding one down keeps moving through the rows.
void MenuWindow::keyDown(int keyCode, int) {
    if (overlayShown()) return;
    if (keyCode == vk::Down) {
        model_.moveDown();
        update();
    } else if (keyCode == vk::Up) {
        model_.moveUp();
        update();
    }
}

// The order matters: Esc closes an open rename box first and the menu only when there is none.
// While the box is shown, every other key except Enter stops here, so typing a letter cannot run
// an item.
void MenuWindow::keyUp(int keyCode, int shift) {
    if (keyCode == vk::Escape) {
        if (renameShown())
            hideRename();
        else
            closeByEscape();
        return;
    }
    if ((keyCode == vk::Right || keyCode == vk::Left) && !renameShown()) {
        moveToNeighbour(keyCode == vk::Right);
        return;
    }
    if (renameShown()) {
        if (keyCode == vk::Enter) commitRename();
        return;
    }
    menuKey(keyCode, shift);
}

void MenuWindow::menuKey(int keyCode, int) {
    // Uses the key item, which may be greyed, and does not test it. Clicked has to check with
    // clickRuns, as the help menu does.
    if (keyCode == vk::Enter) Clicked(model_.keyItem(), 1);
}

void MenuWindow::closeByEscape() {
    s_.state.SwallowKeyPress = true;
    s_.strip.UnloadStripCopy();
    unload();
}

void MenuWindow::moveToNeighbour(bool right) {
    s_.strip.MoveToNeighbour(main_window::neighbourLabel(label_, right), right);
}

void MenuWindow::unload() {
    // The flag is never cleared, so the owner is told once even if a press outside and a command
    // both end the menu.
    if (unloading_) return;
    unloading_ = true;
    timer1_->stop();
    timerFlash_->stop();
    hide();
    s_.owner.UnloadMenu();
}

void MenuWindow::hideForCommand(bool unloadCopy) {
    hide();
    // With the timer running, a press elsewhere during the command would unload the menu while
    // Clicked is still at work. unloading_ stays false, so the later unload still reaches the
    // owner.
    timer1_->stop();
    if (unloadCopy) s_.strip.UnloadStripCopy();
}

bool MenuWindow::renameShown() const {
    // isHidden looks at the box's own state; isVisible would also be false whenever the menu
    // itself is hidden.
    return !rename_->isHidden();
}

// Needs the columns from layOut. The box ends kGap short of the shortcut column, and the name
// given is cut to 20 characters but not passed to renameAccepts.
void MenuWindow::showRename(int index, const QString& name) {
    const QRect row = rowRect(index);
    rename_->setGeometry(row.x() + nameLeft_, row.y() + 1, shortcutLeft_ - nameLeft_ - kGap, row.height() - 2);
    rename_->setText(name.left(kRenameLength));
    rename_->selectAll();
    rename_->show();
    rename_->setFocus();
}

void MenuWindow::hideRename() {
    rename_->hide();
    // Gives the keyboard back to the menu, so that arrows and letters work again.
    setFocus();
}

QString MenuWindow::renameText() const {
    return rename_->text();
}

void MenuWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), core::colorFromRef(0xFFFFFF));
    painter.setPen(core::colorFromRef(kGreyedText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < model_.count(); ++i) {
        const MenuItem& item = model_.item(i);
        const QRect row = rowRect(i);
        if (const auto heading = headings_.find(i); heading != headings_.end()) {
            const QRect title = row.translated(0, -rowHeight_);
            painter.fillRect(title, core::colorFromRef(0xF0F0F0));
            painter.setPen(core::colorFromRef(0x000000));
            painter.drawText(title, Qt::AlignCenter, heading->second);
        }
        // A greyed item can hold the highlight, for instance the last one in a new model, but is
        // not painted so. The fill comes before the separator, tick and texts, which it would
        // otherwise cover.
        if (i == model_.highlightItem() && item.enabled) painter.fillRect(row, core::colorFromRef(kHighlightColor));
        if (separators_.count(i)) {
            painter.setPen(core::colorFromRef(kGreyedText));
            painter.drawLine(row.left() + 4, row.top(), row.right() - 4, row.top());
        }
        // Set again for each item, because headings and separators change the pen.
        painter.setPen(core::colorFromRef(item.enabled ? 0x000000 : kGreyedText));
        if (tickShown(i))
            painter.drawText(QRect(row.x(), row.y(), kTickColumn, row.height()), Qt::AlignCenter, QStringLiteral("\u2713"));
        painter.drawText(row.adjusted(kTickColumn, 0, 0, 0), Qt::AlignVCenter | Qt::TextShowMnemonic, item.text);
        if (!item.name.isEmpty())
            painter.drawText(row.adjusted(nameLeft_, 0, 0, 0), Qt::AlignVCenter, item.name);
        if (!item.shortcut.isEmpty())
            painter.drawText(row.adjusted(shortcutLeft_, 0, 0, 0), Qt::AlignVCenter | Qt::TextShowMnemonic,
                             item.shortcut);
    }
    if (!help_.isEmpty()) {
        const QRect line = helpRect();
        painter.fillRect(line, core::colorFromRef(0xF0F0F0));
        painter.setPen(core::colorFromRef(0x000000));
        if (helpWrapped_)
            painter.drawText(line.adjusted(kGap, 0, -kGap - helpMargin_, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                             help_);
        else
            painter.drawText(line, Qt::AlignCenter, help_);
    }
}

void MenuWindow::mouseMoveEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    // Over a greyed row the highlight stays where it was.
    if (row >= 0 && model_.item(row).enabled) Highlight(row);
}

void MenuWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    // Other buttons become 0, which clickRuns refuses.
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
    if (row >= 0 && model_.clickRuns(row, button, rightClickRuns())) Clicked(row, button);
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    const int keyCode = main_window::virtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
    keyDown(keyCode, main_window::keyShiftOf(keyCode, event->modifiers(), true));
}

void MenuWindow::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key sends repeated releases; skipping them makes a held Enter or letter act once,
    // when it is let go.
    if (event->isAutoRepeat()) return;
    const int keyCode = main_window::virtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
    keyUp(keyCode, main_window::keyShiftOf(keyCode, event->modifiers(), false));
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rename_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enterOrEscape = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->key() == Qt::Key_Escape;
        // Other keys go on to the box as normal typing.
        if (!enterOrEscape) return false;
        // Enter and Esc act on release, as in the menu itself. Their presses are swallowed too, so
        // the box never handles them.
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) keyReleaseEvent(key);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ovanta::menus_options
