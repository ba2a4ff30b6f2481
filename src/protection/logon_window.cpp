#include "protection/logon_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "platform/window_system.h"

namespace ovanta::protection {

namespace {

constexpr double kWidth = 4800;
constexpr double kHeight = 6450;
constexpr double kItemTop = 495;
constexpr double kItemStep = 240;
constexpr double kHelpMargin = 60;  // below HideHelpBtn when the help is hidden
constexpr int kWatchMs = 500;
constexpr int kSeeMs = 3000;
const QColor kCurrentItem(0xDD, 0xEC, 0xFE);
const char* const kHelpProperty = "logonHelp";

core::ChromeParts logonParts() {
    core::ChromeParts parts;
    parts.StayOnTop = true;
    return parts;
}

QPushButton* addButton(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                       core::TwipsBox place) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    form.add(button, name, place, 8.25);
    return button;
}

void setHelpKey(QWidget* widget, LogonHelpKey key, int word = 0) {
    widget->setProperty(kHelpProperty, int(key) + 100 * word);
}

void paintItem(QLabel* item, bool current) {
    QPalette palette = item->palette();
    palette.setColor(QPalette::Window, current ? kCurrentItem : QColor(Qt::white));
    item->setPalette(palette);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The characters the positions box takes.
const QString kPositionCharacters = QStringLiteral("0123456789lLpP()");

}  // namespace

NewLogon::NewLogon(LogonWindowContext context, const LogonSet& set, const QString& title,
                   std::optional<core::TwipsPoint> place, const core::MonitorInfo& monitor, QWidget* parent)
    : core::FramedDialog(context.env, QStringLiteral("NewLogon"), kWidth, kHeight, logonParts(), parent),
      c_(context),
      set_(set) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    chrome().setTitle(title);
    buildControls();
    navigation_.setItems(set_.ItemCaption);
    connect(&chrome(), &core::WindowChrome::laidOut, this, &NewLogon::fitHeight);
    if (place)
        chrome().loadAt(*place);
    else
        chrome().load(monitor);
    fitHeight();
    FocusHolder->setFocus();
    KeysCheck->setChecked(c_.state.Settings.Record.LogonSendByKeys == 1);
    showCurrent();
    moveWatch_.shownAt(placeTwips());
    watcher_ = new QTimer(this);
    watcher_->setInterval(kWatchMs);
    connect(watcher_, &QTimer::timeout, this, &NewLogon::watchMove);
    watcher_->start();
    SeeTimer = new QTimer(this);
    SeeTimer->setSingleShot(true);
    SeeTimer->setInterval(kSeeMs);
    connect(SeeTimer, &QTimer::timeout, this, [this] { restorePositions(seeWord_); });
}

NewLogon::~NewLogon() {
    // The values are secrets: no caption or word outlives the window in its controls.
    for (QLabel* item : Item) item->clear();
    for (QLineEdit* box : MemText) box->clear();
}

void NewLogon::buildControls() {
    core::FormLayout& f = form();
    const core::SettingsRecord& record = c_.state.Settings.Record;
    FocusHolder = new QWidget(this);
    FocusHolder->setFocusPolicy(Qt::StrongFocus);
    f.add(FocusHolder, QStringLiteral("FocusHolder"), {0, 0, 15, 15});
    setHelpKey(FocusHolder, LogonHelpKey::Item);
    for (int i = 0; i < kLogonItemCount; ++i) {
        const int row = i % kLogonColumnLength;
        const double left = i < kLogonColumnLength ? 120 : 2460;
        Item[i] = core::addLabel(f, this, QStringLiteral("Item(%1)").arg(i), set_.ItemCaption[i],
                                 {left, kItemTop + row * kItemStep, 2220, 240});
        Item[i]->setAutoFillBackground(true);
        Item[i]->setMouseTracking(true);
        Item[i]->setTextFormat(Qt::PlainText);
        paintItem(Item[i], false);
        setHelpKey(Item[i], LogonHelpKey::Item);
    }
    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    f.add(line1, QStringLiteral("Line1"), {120, 2955, 4560, 30});
    static const char* const kMemCaptions[] = {"I", "II", "D", "See"};
    static const LogonHelpKey kMemHelp[] = {LogonHelpKey::One, LogonHelpKey::Separate, LogonHelpKey::DropDown,
                                            LogonHelpKey::See};
    for (int k = 0; k < 2; ++k) {
        const double top = 3060 + k * 420;
        const QString label =
            set_.WordLabel[k].isEmpty() ? QStringLiteral("Pin %1").arg(k + 1) : set_.WordLabel[k];
        MemLabel[k] =
            core::addLabel(f, this, QStringLiteral("MemLabel(%1)").arg(k), label, {120, top, 1080, 315});
        MemLabel[k]->setTextFormat(Qt::PlainText);
        MemText[k] = new QLineEdit(this);
        MemText[k]->setObjectName(QStringLiteral("MemText(%1)").arg(k));
        MemText[k]->setContextMenuPolicy(Qt::NoContextMenu);
        f.add(MemText[k], QStringLiteral("MemText(%1)").arg(k), {1230, top, 840, 315}, 8.25);
        setHelpKey(MemText[k], LogonHelpKey::Positions, k);
        for (int a = 0; a < 4; ++a) {
            const int b = k * 4 + a;
            MemBtn[b] = addButton(f, this, QStringLiteral("MemBtn(%1)").arg(b),
                                  QString::fromLatin1(kMemCaptions[a]), {2130.0 + a * 660, top, 600, 315});
            setHelpKey(MemBtn[b], kMemHelp[a], k);
            connect(MemBtn[b], &QPushButton::clicked, this, [this, b] { memorableWord(b); });
        }
    }
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    f.add(line2, QStringLiteral("Line2"), {120, 3900, 4560, 30});
    MBChangeBtn = addButton(f, this, QStringLiteral("MBChangeBtn"),
                            fillButtonCaption(record.LogonFillOnRight != 0), {120, 4005, 1200, 330});
    setHelpKey(MBChangeBtn, LogonHelpKey::FillButton);
    connect(MBChangeBtn, &QPushButton::clicked, this, &NewLogon::switchFillButton);
    KeysCheck = new QCheckBox(this);
    f.add(KeysCheck, QStringLiteral("KeysCheck"), {1440, 4050, 240, 240});
    setHelpKey(KeysCheck, LogonHelpKey::Keys);
    connect(KeysCheck, &QCheckBox::clicked, this, &NewLogon::storeSendByKeys);
    KeysLabel = core::addLabel(f, this, QStringLiteral("KeysLabel"),
                               QStringLiteral("Send items via the keyboard ."), {1710, 4035, 2970, 270});
    setHelpKey(KeysLabel, LogonHelpKey::Keys);
    HideHelpBtn = addButton(f, this, QStringLiteral("HideHelpBtn"),
                            helpButtonCaption(record.LogonHelpShown != 0), {120, 4440, 1200, 330});
    setHelpKey(HideHelpBtn, LogonHelpKey::None);
    connect(HideHelpBtn, &QPushButton::clicked, this, &NewLogon::switchHelp);
    CloseBtn =
        addButton(f, this, QStringLiteral("CloseBtn"), QStringLiteral("Close"), {3480, 4440, 1200, 330});
    setHelpKey(CloseBtn, LogonHelpKey::None);
    connect(CloseBtn, &QPushButton::clicked, this, &NewLogon::cancel);
    HelpFrame = new QFrame(this);
    HelpFrame->setFrameShape(QFrame::Box);
    f.add(HelpFrame, QStringLiteral("HelpFrame"), {120, 4890, 4560, 1500});
    setHelpKey(HelpFrame, LogonHelpKey::Help);
    HelpLabel = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel"), {}, {60, 45, 4440, 1410}, 8.25,
                               Qt::AlignLeft | Qt::AlignTop);
    HelpLabel->setWordWrap(true);
    HelpLabel->setTextFormat(Qt::PlainText);
    setHelpKey(HelpLabel, LogonHelpKey::Help);
    HelpFrame->setVisible(record.LogonHelpShown != 0);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

core::TwipsPoint NewLogon::placeTwips() {
    return chrome().windowTwips().topLeft();
}

void NewLogon::fitHeight() {
    const double scale = form().look().Scale;
    const int helpBottom = HelpFrame->geometry().bottom() + 1;
    const int buttonBottom = std::max(HideHelpBtn->geometry().bottom(), CloseBtn->geometry().bottom()) + 1;
    const int margin = core::twipsToPixel(kHelpMargin * scale);
    setFixedHeight(logonWindowHeight(!HelpFrame->isHidden(), helpBottom, buttonBottom, margin));
}

void NewLogon::showCurrent() {
    for (int i = 0; i < kLogonItemCount; ++i) paintItem(Item[i], i == navigation_.current());
}

void NewLogon::showHelp(LogonHelpKey key, int word) {
    if (shownHelp_ == std::pair(key, word)) return;
    shownHelp_ = std::pair(key, word);
    HelpLabel->setText(logonHelpText(key, c_.state.Settings.Record.LogonFillOnRight != 0, word));
}

void NewLogon::saveSettings() {
    core::SaveSettings(c_.dataFiles, c_.state.DataFolder, c_.state.ClipDataFolder, c_.state.Settings);
}

void NewLogon::switchFillButton() {
    qint16& fillOnRight = c_.state.Settings.Record.LogonFillOnRight;
    fillOnRight = fillOnRight == 0 ? -1 : 0;
    saveSettings();
    MBChangeBtn->setText(fillButtonCaption(fillOnRight != 0));
    shownHelp_.reset();
    showHelp(LogonHelpKey::FillButton);
}

void NewLogon::switchHelp() {
    qint16& helpShown = c_.state.Settings.Record.LogonHelpShown;
    helpShown = helpShown == 0 ? -1 : 0;
    saveSettings();
    HideHelpBtn->setText(helpButtonCaption(helpShown != 0));
    HelpFrame->setVisible(helpShown != 0);
    fitHeight();
}

void NewLogon::storeSendByKeys() {
    c_.state.Settings.Record.LogonSendByKeys = KeysCheck->isChecked() ? 1 : 0;
    saveSettings();
}

void NewLogon::pasteItem(int item, LogonButton button) {
    if (navigation_.isBlank(item) || sending_) return;
    sending_ = true;
    c_.sending.PasteItem(set_.ItemValue[item], button);
    sending_ = false;
}

void NewLogon::restorePositions(int word) {
    if (word < 0 || word != seeWord_) return;
    SeeTimer->stop();
    MemText[word]->setText(seePositions_);
    MemText[word]->setReadOnly(false);
    seeWord_ = -1;
    seePositions_.clear();
}

void NewLogon::memorableWord(int button) {
    if (sending_ || button < 0 || button >= int(MemBtn.size())) return;
    const int k = button / 4;
    const auto action = WordAction(button % 4);
    const QString typed = seeWord_ == k ? seePositions_ : MemText[k]->text();
    // The keys it sends must not be taken for the window's own.
    for (QPushButton* b : MemBtn) b->setEnabled(false);
    sending_ = true;
    WordActionResult result = c_.sending.MemorableWord(set_, k, typed, action);
    sending_ = false;
    for (QPushButton* b : MemBtn) b->setEnabled(true);
    if (result.kind != WordActionResult::Kind::Shown) return;
    if (seeWord_ >= 0) restorePositions(seeWord_);
    seeWord_ = k;
    seePositions_ = typed;
    MemText[k]->setReadOnly(true);
    MemText[k]->setText(result.shown);
    result.shown.fill(u' ');
    SeeTimer->start();
}

void NewLogon::watchMove() {
    watcher_->stop();
    const bool leftDown = c_.env.leftButtonDown && c_.env.leftButtonDown();
    if (moveWatch_.tick(placeTwips(), leftDown) && c_.state.TargetWindow != 0)
        c_.windows.requestActivation(c_.state.TargetWindow);
    if (!closing_) watcher_->start();
}

void NewLogon::cancel() {
    if (closing_) return;
    closing_ = true;
    watcher_->stop();
    SeeTimer->stop();
    const core::TwipsPoint place = placeTwips();
    hide();
    emit closing(place);
}

int NewLogon::itemIndex(QObject* watched) const {
    for (int i = 0; i < kLogonItemCount; ++i)
        if (Item[i] == watched) return i;
    return -1;
}

bool NewLogon::itemKey(QKeyEvent* key, QObject* target) {
    const bool press = key->type() == QEvent::KeyPress;
    if (sending_) return true;
    if (key->key() == Qt::Key_Escape) {
        if (!press && !key->isAutoRepeat()) {
            c_.state.SwallowKeyPress = true;
            cancel();
        }
        return true;
    }
    if (isEnter(key)) {
        if (!press && !key->isAutoRepeat() && target == KeysCheck) {
            KeysCheck->toggle();
            storeSendByKeys();
        }
        return true;
    }
    if (key->key() == Qt::Key_Space) {
        if (!press && !key->isAutoRepeat())
            pasteItem(navigation_.current(),
                      key->modifiers().testFlag(Qt::ShiftModifier) ? LogonButton::Right : LogonButton::Left);
        return true;
    }
    if (!press || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The positions box takes L for the last character: the item keys are the window's elsewhere.
    if (target == MemText[0] || target == MemText[1]) return false;
    switch (key->key()) {
        case Qt::Key_D:
            navigation_.down();
            break;
        case Qt::Key_U:
            navigation_.up();
            break;
        case Qt::Key_R:
            navigation_.right();
            break;
        case Qt::Key_L:
            navigation_.left();
            break;
        default:
            return false;
    }
    showCurrent();
    return true;
}

bool NewLogon::positionsKey(QLineEdit* box, QKeyEvent* key) {
    if (key->type() != QEvent::KeyPress || key->text().isEmpty()) return false;
    const QChar typed = key->text().at(0);
    if (key->key() == Qt::Key_Backspace || !typed.isPrint()) return false;
    if (!kPositionCharacters.contains(typed) || key->text().size() > 1) {
        c_.env.sound().playExclamation();
        return true;
    }
    if (typed == u'l' || typed == u'p') {
        box->insert(QString(typed.toUpper()));
        return true;
    }
    return false;
}

void NewLogon::keyPressEvent(QKeyEvent* event) {
    if (itemKey(event, this)) return;
    core::FramedDialog::keyPressEvent(event);
}

void NewLogon::keyReleaseEvent(QKeyEvent* event) {
    if (itemKey(event, this)) return;
    core::FramedDialog::keyReleaseEvent(event);
}

bool NewLogon::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (itemKey(key, watched)) return true;
            for (QLineEdit* box : MemText)
                if (watched == box && positionsKey(box, key)) return true;
            break;
        }
        case QEvent::Enter:
        case QEvent::MouseMove: {
            if (QGuiApplication::keyboardModifiers() &
                (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                break;
            const int item = itemIndex(watched);
            if (item >= 0) {
                if (navigation_.setCurrent(item)) {
                    showCurrent();
                    showHelp(LogonHelpKey::Item);
                }
                break;
            }
            const QVariant help = watched->property(kHelpProperty);
            if (help.isValid()) showHelp(LogonHelpKey(help.toInt() % 100), help.toInt() / 100);
            break;
        }
        case QEvent::FocusIn: {
            for (int k = 0; k < 2; ++k) {
                if (watched != MemText[k]) continue;
                showHelp(LogonHelpKey::Positions);
                QTimer::singleShot(0, MemText[k], &QLineEdit::selectAll);
            }
            if (watched == KeysCheck) showHelp(LogonHelpKey::Keys);
            if (watched == FocusHolder) showHelp(LogonHelpKey::Item);
            break;
        }
        case QEvent::MouseButtonPress: {
            const int item = itemIndex(watched);
            if (item >= 0) {
                lastButton_ = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton
                                  ? LogonButton::Right
                                  : LogonButton::Left;
                return true;
            }
            if (watched == KeysLabel) {
                KeysCheck->setFocus();
                KeysCheck->toggle();
                storeSendByKeys();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int item = itemIndex(watched);
            if (item >= 0) {
                if (Item[item]->rect().contains(mouse->position().toPoint())) pasteItem(item, lastButton_);
                return true;
            }
            if (watched == HelpFrame || watched == HelpLabel) {
                cancel();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick: {
            const int item = itemIndex(watched);
            if (item >= 0) {
                if (navigation_.isBlank(item)) cancel();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return core::FramedDialog::eventFilter(watched, event);
}

LogonWindows::LogonWindows(LogonWindowContext context) : c_(context) {}

LogonWindows::~LogonWindows() {
    // A closed window may still wait for the event loop to delete it; it must not outlive the
    // state it reads.
    for (const QPointer<NewLogon>& window : std::as_const(leaving_)) delete window.data();
    delete window_.data();
}

void LogonWindows::ShowLogon(const QString& clipText, const QString& title) {
    if (window_) UnloadLogon();
    const LogonClipParse parsed = parseLogonClip(clipText);
    if (parsed.error != LogonClipError::None) {
        c_.state.CtrlClickInverted = false;
        c_.env.messages().show(logonClipErrorMessage(parsed.error), platform::MessageStyle::Ok);
        return;
    }
    c_.sending.OpenLogonUrl(parsed.set.Url);
    LogonPlaceInput place;
    place.lastPlace = lastPlace_;
    place.lastMainMonitor = lastMainMonitor_;
    place.mainMonitor = c_.env.MainMonitorIndex;
    if (lastPlace_)
        place.lastRectOnMonitor = c_.env.monitorTable().RectOnMonitor(lastPlace_->Y, lastPlace_->X,
                                                                      lastSize_.height(), lastSize_.width());
    lastMainMonitor_ = c_.env.MainMonitorIndex;
    window_ =
        new NewLogon(c_, parsed.set, title, logonLastPlace(place), c_.env.monitor(c_.env.MainMonitorIndex));
    QObject::connect(window_, &NewLogon::closing, window_, [this](core::TwipsPoint at) { closed(at); });
    LogonOpen = true;
    window_->show();
}

void LogonWindows::closed(core::TwipsPoint place) {
    lastPlace_ = place;
    if (window_) {
        const core::TwipsBox box = window_->chrome().windowTwips();
        lastSize_ = QSizeF(box.Width, box.Height);
        leaving_.removeAll(nullptr);
        leaving_.append(window_);
        window_->deleteLater();
    }
    window_ = nullptr;
    LogonOpen = false;
}

void LogonWindows::UnloadLogon() {
    if (window_) window_->cancel();
}

bool LogonWindows::IsLogonActive() {
    return window_ && window_->isActiveWindow();
}

void LogonWindows::ActivateLogon() {
    if (!window_) return;
    window_->raise();
    window_->activateWindow();
}

}  // namespace ovanta::protection
