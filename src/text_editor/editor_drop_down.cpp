#include "text_editor/editor_drop_down.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

#include "core/look/form_look_widgets.h"
#include "core/look/look_types.h"

namespace ovanta::text_editor {

namespace {

constexpr DropDownItem kFileItems[] = {
    {"Save", "Ctrl+S", "S"},          {"Save &As", "", "A"},
    {"Print... (Portrait)", "", "P"}, {"Print... (&Landscape)", "", "L"},
    {"P&rinter Setup", "", "R"},      {"Exit", "", "EX"},
};
// Cut keeps no letter: its underlined u is Undo's.
constexpr DropDownItem kEditItems[] = {
    {"Capture Mouse Position", "Ctrl+M", "C"},
    {"Undo", "Ctrl+Z", "U"},
    {"Redo", "", "R"},
    {"C&ut", "Ctrl+X", ""},
    {"C&opy", "Ctrl+C", "O"},
    {"Paste", "Ctrl+V", "P"},
    {"Find", "Ctrl+F", "F"},
    {"Find &Next", "F3", "N"},
    {"R&eplace", "Ctrl+H", "E"},
    {"Select All", "Ctrl+A", "S"},
};
constexpr DropDownItem kTabKeyItems[] = {
    {"Editor Tab Key Options", "", "E"},
    {"Jump to Clip Name", "F4", "J"},
    {"Jump to &Colors", "F5", "C"},
};
constexpr DropDownItem kFormatItems[] = {
    {"Create or modify self splitting clip", "", "C"},
    {"Font...", "", "F"},
    {"Sort  A to  Z", "", "S"},
};

constexpr DropDownItem kEncEmailItems[] = {
    {"Encrypt", "", "E"},
    {"Decrypt", "", "D"},
    {"Correspondents", "", "C"},
    {"Options", "", "O"},
};

constexpr core::ColorRef kWhite = 0xFFFFFF;
constexpr core::ColorRef kHighlight = 0xFEECDD;
constexpr core::ColorRef kDisabledText = 0xA6A6A6;

void paintBack(QWidget* widget, core::ColorRef back) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(back));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paintText(QWidget* widget, core::ColorRef text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, core::colorFromRef(text));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, core::colorFromRef(text));
    widget->setPalette(palette);
}

}  // namespace

std::span<const DropDownItem> dropDownItems(int entry) {
    switch (entry) {
        case kFileMenu:
            return kFileItems;
        case kEditMenu:
            return kEditItems;
        case kTabKeyMenu:
            return kTabKeyItems;
        case kFormatMenu:
            return kFormatItems;
        case kEncEmailMenu:
            return kEncEmailItems;
        default:
            return {};
    }
}

QString dropDownName(int entry) {
    switch (entry) {
        case kFileMenu:
            return QStringLiteral("EdMenuFile");
        case kEditMenu:
            return QStringLiteral("EdMenuEdit");
        case kTabKeyMenu:
            return QStringLiteral("EdMenuTabKey");
        case kFormatMenu:
            return QStringLiteral("EdMenuFormat");
        case kEncEmailMenu:
            return QStringLiteral("EdMenuEncEmail");
        default:
            return {};
    }
}

std::array<bool, kEditMenuItemCount> EditMenuEnabled(const EditMenuFacts& facts) {
    std::array<bool, kEditMenuItemCount> on;
    on.fill(true);
    on[EditPaste] = facts.clipboardHasText;
    on[EditCut] = facts.hasSelection;
    on[EditCopy] = facts.hasSelection;
    on[EditUndo] = facts.snapshotCount > 1 ? facts.undoPosition > 0 : facts.textDiffersFromFirstSnapshot;
    on[EditRedo] = facts.undoPosition < facts.snapshotCount - 1;
    on[EditFindNext] = facts.findNextAvailable;
    return on;
}

DropDownModel::DropDownModel(int entry) : entry_(entry), enabled_(dropDownItems(entry).size(), true) {}

bool DropDownModel::enabled(int index) const {
    return index >= 0 && index < count() && enabled_[std::size_t(index)];
}

void DropDownModel::setEnabled(int index, bool enabled) {
    if (index >= 0 && index < count()) enabled_[std::size_t(index)] = enabled;
}

int DropDownModel::next() const {
    return count() == 0 ? 0 : (highlighted_ + 1) % count();
}

int DropDownModel::previous() const {
    return count() == 0 ? 0 : (highlighted_ + count() - 1) % count();
}

std::optional<int> DropDownModel::itemOfLetter(QChar key) const {
    if (key.isNull()) return std::nullopt;
    const std::span<const DropDownItem> items = dropDownItems(entry_);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (QString::fromLatin1(items[i].letters).contains(key.toUpper())) return int(i);
    }
    return std::nullopt;
}

bool DropDownModel::runs(int index, Qt::MouseButton button) const {
    if (button == Qt::RightButton || index < 0 || index >= count()) return false;
    return (entry_ != kEditMenu && entry_ != kEncEmailMenu) || enabled(index);
}

QRect placeDropDown(QPoint underLabel, QSize size, const QRect& monitor) {
    QRect place(underLabel, size);
    if (place.top() + size.height() > monitor.top() + monitor.height())
        place.moveTop(monitor.top() + monitor.height() - size.height());
    if (place.left() + size.width() > monitor.left() + monitor.width())
        place.moveLeft(monitor.left() + monitor.width() - size.width());
    return place;
}

EditorDropDown::EditorDropDown(core::LookEnvironment& env, int entry, EditorDropDownHost& host,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), env_(env), host_(host), model_(entry) {
    setObjectName(dropDownName(entry));
    setFocusPolicy(Qt::StrongFocus);
    paintBack(this, 0x808080);
    const std::span<const DropDownItem> items = dropDownItems(entry);
    const int rowHeight = fontMetrics().height() + 8;
    const int tick = fontMetrics().height();
    int captionWidth = 0;
    int shortcutWidth = 0;
    for (const DropDownItem& item : items) {
        captionWidth = std::max(
            captionWidth,
            fontMetrics().horizontalAdvance(QString::fromLatin1(item.caption).remove(QLatin1Char('&'))));
        shortcutWidth =
            std::max(shortcutWidth, fontMetrics().horizontalAdvance(QString::fromLatin1(item.shortcut)));
    }
    const int width = 1 + tick + 12 + captionWidth + 30 + shortcutWidth + 12 + 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* band = new QFrame(this);
        band->setGeometry(1, 1 + int(i) * rowHeight, width - 2, rowHeight);
        auto* check = new QLabel(band);
        check->setText(QStringLiteral("\u2713"));
        check->setGeometry(4, 0, tick, rowHeight);
        auto* name = new QLabel(core::mnemonicCaption(QString::fromLatin1(items[i].caption)), band);
        name->setTextFormat(Qt::RichText);
        name->setGeometry(tick + 12, 0, captionWidth + 20, rowHeight);
        auto* shortcut = new QLabel(QString::fromLatin1(items[i].shortcut), band);
        shortcut->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shortcut->setGeometry(width - 2 - 12 - shortcutWidth, 0, shortcutWidth, rowHeight);
        for (QWidget* control : std::initializer_list<QWidget*>{band, check, name, shortcut}) {
            control->setMouseTracking(true);
            control->installEventFilter(this);
        }
        check->hide();
        Band.push_back(band);
        ViewName.push_back(name);
        ShortCut.push_back(shortcut);
        Check.push_back(check);
        paintItem(int(i));
    }
    resize(width, 2 + int(items.size()) * rowHeight);
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &EditorDropDown::Timer1_Timer);
}

EditorDropDown::~EditorDropDown() = default;

void EditorDropDown::paintItem(int index) {
    const std::size_t i = std::size_t(index);
    const core::ColorRef back = index == model_.highlighted() ? kHighlight : kWhite;
    for (QWidget* part : std::initializer_list<QWidget*>{Band[i], ViewName[i], ShortCut[i]})
        paintBack(part, back);
    paintText(ViewName[i], model_.enabled(index) ? 0x000000 : kDisabledText);
    paintText(ShortCut[i], 0x000000);
}

void EditorDropDown::Highlight(int index) {
    if (index == model_.highlighted() || index < 0 || index >= model_.count()) return;
    setUpdatesEnabled(false);
    const int before = model_.highlighted();
    model_.setHighlighted(index);
    paintItem(before);
    paintItem(index);
    setUpdatesEnabled(true);
}

void EditorDropDown::Clicked(int index, Qt::MouseButton button) {
    if (!model_.runs(index, button)) return;
    hide();
    host_.DropDownCommand(entry(), index);
    Unload();
}

void EditorDropDown::setCaption(int index, const QString& caption) {
    if (index < 0 || index >= model_.count()) return;
    const std::size_t i = std::size_t(index);
    QLabel* name = ViewName[i];
    name->setText(core::mnemonicCaption(QString(caption).replace(u'&', QStringLiteral("&&"))));
    // A longer caption widens every row, the shortcuts keeping to the right edge.
    const int grow = fontMetrics().horizontalAdvance(caption) + 20 - name->width();
    if (grow <= 0) return;
    for (std::size_t row = 0; row < Band.size(); ++row) {
        Band[row]->resize(Band[row]->width() + grow, Band[row]->height());
        ViewName[row]->resize(ViewName[row]->width() + grow, ViewName[row]->height());
        ShortCut[row]->move(ShortCut[row]->x() + grow, ShortCut[row]->y());
    }
    resize(width() + grow, height());
}

void EditorDropDown::Enable(int index) {
    if (index < 0 || index >= model_.count()) return;
    model_.setEnabled(index, true);
    for (QWidget* part : parts(index)) part->setEnabled(true);
    paintItem(index);
}

void EditorDropDown::Disable(int index) {
    if (index < 0 || index >= model_.count()) return;
    model_.setEnabled(index, false);
    // A disabled item receives no mouse events.
    for (QWidget* part : parts(index)) part->setEnabled(false);
    paintItem(index);
}

void EditorDropDown::open(QPoint underLabel, const QRect& monitor, bool topMost) {
    setGeometry(placeDropDown(underLabel, size(), monitor));
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    show();
    raise();
    activateWindow();
    setFocus();
    Timer1->start();
}

void EditorDropDown::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->stop();
    hide();
    host_.DropDownUnloaded(entry());
    deleteLater();
}

void EditorDropDown::Timer1_Timer() {
    const bool left = env_.leftButtonDown ? env_.leftButtonDown() : false;
    const bool right = QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
    if (!left && !right) return;
    const QPoint pointer = env_.pointerPosition ? env_.pointerPosition() : QCursor::pos();
    if (!geometry().contains(pointer)) Unload();
}

std::array<QWidget*, 4> EditorDropDown::parts(int index) const {
    const std::size_t i = std::size_t(index);
    return {Band[i], ViewName[i], ShortCut[i], Check[i]};
}

int EditorDropDown::itemOf(QObject* control) const {
    for (std::size_t i = 0; i < Band.size(); ++i) {
        if (control == Band[i] || control == ViewName[i] || control == ShortCut[i] || control == Check[i])
            return int(i);
    }
    return -1;
}

bool EditorDropDown::eventFilter(QObject* watched, QEvent* event) {
    const int index = itemOf(watched);
    if (index >= 0) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) Highlight(index);
        if (event->type() == QEvent::MouseButtonRelease) {
            Clicked(index, static_cast<QMouseEvent*>(event)->button());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EditorDropDown::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Down:
            Highlight(model_.next());
            return;
        case Qt::Key_Up:
            Highlight(model_.previous());
            return;
        case Qt::Key_Escape:
            host_.SetSwallowKeyPress();
            Unload();
            return;
        default:
            event->accept();
    }
}

void EditorDropDown::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    switch (event->key()) {
        case Qt::Key_Right:
            host_.DropDownArrows(QStringLiteral("R"));
            return;
        case Qt::Key_Left:
            host_.DropDownArrows(QStringLiteral("L"));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Clicked(model_.highlighted(), Qt::LeftButton);
            return;
        default:
            break;
    }
    // The key code as a character: letters count whatever the Shift state.
    const int key = event->key();
    if (key < 0x20 || key > 0x7E) return;
    if (const auto item = model_.itemOfLetter(QChar(key))) {
        Highlight(*item);
        Clicked(*item, Qt::LeftButton);
    }
}

}  // namespace ovanta::text_editor
