#include "protection/backup_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>

#include "capture_paste/dialog_parts.h"
#include "core/look/chrome_rules.h"
#include "core/look/folder_picker.h"
#include "core/store/app_state.h"
#include "platform/file_system.h"
#include "protection/backup_markers.h"

namespace ovanta::protection {

namespace {

constexpr int kWatchMs = 500;

core::ChromeParts backupParts() {
    core::ChromeParts parts;
    parts.Watcher = false;  // TimerMonitor watches with the window's own rule
    return parts;
}

using capture_paste::addButton;

QFrame* addFrame(core::FormLayout& form, QWidget* parent, const QString& name, core::TwipsBox place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    form.add(frame, name, place);
    return frame;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

const QString kEntryLook = QStringLiteral("QLabel{background:white;color:black}QLabel:disabled{color:gray}");
const QString kEntryHighlight =
    QStringLiteral("QLabel{background:palette(highlight);color:palette(highlighted-text)}");

}  // namespace

std::optional<core::BackupKind> BackupWindowRelay::AskKind(const QString& caption) {
    return window ? window->AskKind(caption) : std::nullopt;
}
bool BackupWindowRelay::AskOverwrite(const QString& line0, const QString& line1) {
    return window && window->AskOverwrite(line0, line1);
}
bool BackupWindowRelay::AskYesNo(const QString& text) {
    return window && window->AskYesNo(text);
}
void BackupWindowRelay::Tell(const QString& text) {
    if (window) window->Tell(text);
}
void BackupWindowRelay::ActionStarts() {
    if (window) window->ActionStarts();
}
void BackupWindowRelay::ShowProgress(const QString& message) {
    if (window) window->ShowProgress(message);
}
void BackupWindowRelay::RepaintProgress(qint64 count, qint64 total) {
    if (window) window->RepaintProgress(count, total);
}
void BackupWindowRelay::HideProgress() {
    if (window) window->HideProgress();
}
void BackupWindowRelay::ShowEndMessage(const QString& text) {
    if (window) window->ShowEndMessage(text);
}

BackupWindow::BackupWindow(BackupWindowContext context, BackupWindowRelay& relay, QWidget* parent)
    : core::FramedDialog(context.env, QStringLiteral("Backup"), 7200, 5400, backupParts(), parent),
      c_(std::move(context)),
      relay_(relay) {
    relay_.window = this;
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Backup and Restore"));

    TopLabel = core::addLabel(f, this, QStringLiteral("TopLabel"), QStringLiteral("Data Folder"),
                              {120, 480, 6960, 255}, 8.25);
    DataDisplay =
        core::addLabel(f, this, QStringLiteral("DataDisplay"), QString(), {120, 760, 6960, 330}, 9.75);
    f.find(QStringLiteral("DataDisplay"))->Kind = core::ControlKind::UnicodeText;
    DataDisplay->setFrameShape(QFrame::Box);
    DataDisplay->setStyleSheet(QStringLiteral("QLabel{background:white;color:black}"));

    DataFolderBtn =
        addButton(f, this, QStringLiteral("DataFolderBtn"), QStringLiteral("Browse"), {120, 1200, 1650, 380});
    TypeBtn = addButton(f, this, QStringLiteral("TypeBtn"), QStringLiteral("Enter Folder"),
                        {1890, 1200, 1650, 380});
    LastBackupFolder = addButton(f, this, QStringLiteral("LastBackupFolder"),
                                 QStringLiteral("Recent Folders"), {3660, 1200, 1650, 380});
    DefaultFolderBtn = addButton(f, this, QStringLiteral("DefaultFolderBtn"),
                                 QStringLiteral("Original Folder"), {5430, 1200, 1650, 380});
    const QStringList moveCaptions{
        QStringLiteral("Move data to this folder"), QStringLiteral("Use this folder for data"),
        QStringLiteral("Backup to this folder"), QStringLiteral("Restore from this folder")};
    for (int i = 0; i < 4; ++i) {
        MoveBtn[i] = addButton(f, this, QStringLiteral("MoveBtn(%1)").arg(i), moveCaptions[i],
                               {i % 2 == 0 ? 120.0 : 3660.0, i < 2 ? 1700.0 : 2140.0, 3420, 380});
        connect(MoveBtn[i], &QPushButton::clicked, this, [this, i] { MoveBtn_Click(i); });
    }
    connect(DataFolderBtn, &QPushButton::clicked, this, &BackupWindow::Browse);
    connect(TypeBtn, &QPushButton::clicked, this, &BackupWindow::EnterFolder);
    connect(LastBackupFolder, &QPushButton::clicked, this, &BackupWindow::ShowRecentFolders);
    connect(DefaultFolderBtn, &QPushButton::clicked, this, &BackupWindow::OriginalFolder);

    Helpframe = addFrame(f, this, QStringLiteral("Helpframe"), {120, 2640, 6960, 2520});
    HelpLabel = core::addLabel(f, Helpframe, QStringLiteral("HelpLabel"), QString(), {120, 120, 6720, 2280},
                               8.25, Qt::AlignLeft | Qt::AlignTop);
    HelpLabel->setWordWrap(true);

    Progress = addFrame(f, this, QStringLiteral("Progress"), {120, 2640, 6960, 1000});
    Message = core::addLabel(f, Progress, QStringLiteral("Message"), QString(), {120, 120, 6720, 300}, 8.25);
    ProgressBar = new QProgressBar(Progress);
    ProgressBar->setTextVisible(false);
    f.add(ProgressBar, QStringLiteral("ProgressBar"), {120, 520, 6720, 300});
    Progress->hide();

    EndMessageFrame = addFrame(f, this, QStringLiteral("EndMessageFrame"), {120, 2640, 6960, 2520});
    EndMessage = core::addLabel(f, EndMessageFrame, QStringLiteral("EndMessage"), QString(),
                                {120, 120, 6720, 1800}, 9.75, Qt::AlignCenter);
    EndMessage->setWordWrap(true);
    EndBtn = addButton(f, EndMessageFrame, QStringLiteral("EndBtn"), QStringLiteral("OK"),
                       {2880, 2020, 1200, 380});
    connect(EndBtn, &QPushButton::clicked, this, [this] {
        c_.env.DialogResult() = 0;
        closing_ = true;
        accept();
    });
    EndMessageFrame->hide();

    RecentFrame = addFrame(f, this, QStringLiteral("RecentFrame"), {120, 1640, 6960, 1720});
    for (int i = 0; i < kRecentCount; ++i) {
        Recent[i] = core::addLabel(f, RecentFrame, QStringLiteral("Recent(%1)").arg(i), QString(),
                                   {60, 60.0 + i * 320, 6120, 300}, 8.25);
        f.find(QStringLiteral("Recent(%1)").arg(i))->Kind = core::ControlKind::UnicodeText;
        DelRecent[i] =
            core::addLabel(f, RecentFrame, QStringLiteral("DelRecent(%1)").arg(i), QStringLiteral("DEL"),
                           {6240, 60.0 + i * 320, 600, 300}, 8.25, Qt::AlignCenter);
        for (QLabel* label : {Recent[i], DelRecent[i]}) {
            label->setAttribute(Qt::WA_Hover);
            label->installEventFilter(this);
        }
    }
    RecentFrame->hide();

    Text1frame = addFrame(f, this, QStringLiteral("Text1frame"), {0, 375, 7200, 640});
    Text1 = new QLineEdit(Text1frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    f.add(Text1, QStringLiteral("Text1"), {120, 140, 5640, 360}, 9.75, core::ControlKind::UnicodeText);
    TextOKBtn =
        addButton(f, Text1frame, QStringLiteral("TextOKBtn"), QStringLiteral("OK"), {5880, 130, 1200, 380});
    connect(TextOKBtn, &QPushButton::clicked, this, &BackupWindow::TypedOk);
    Text1frame->hide();
    Text1frame->setEnabled(false);

    Holdfocus = new QWidget(this);
    Holdfocus->setObjectName(QStringLiteral("Holdfocus"));
    Holdfocus->setFocusPolicy(Qt::StrongFocus);
    Holdfocus->setFixedSize(0, 0);

    watchControl(DataFolderBtn, QStringLiteral("chdirbtn"));
    watchControl(TypeBtn, QStringLiteral("type"));
    watchControl(LastBackupFolder, QStringLiteral("last"));
    watchControl(DefaultFolderBtn, QStringLiteral("def"));
    const QStringList moveKeys{QStringLiteral("move"), QStringLiteral("change"), QStringLiteral("backup"),
                               QStringLiteral("restore")};
    for (int i = 0; i < 4; ++i) watchControl(MoveBtn[i], moveKeys[i]);
    watchControl(Text1, QStringLiteral("t"));
    watchControl(DataDisplay, QStringLiteral("display"));
    watchControl(Helpframe, QStringLiteral("help"));
    watchControl(HelpLabel, QStringLiteral("help"));
    for (QWidget* other : {static_cast<QWidget*>(TextOKBtn), static_cast<QWidget*>(EndBtn), Holdfocus})
        other->installEventFilter(this);

    TimerMonitor = new QTimer(this);
    TimerMonitor->setInterval(kWatchMs);
    connect(TimerMonitor, &QTimer::timeout, this, &BackupWindow::watch);
}

BackupWindow::~BackupWindow() {
    if (relay_.window == this) relay_.window = nullptr;
    if (running_) QApplication::restoreOverrideCursor();
}

void BackupWindow::watchControl(QWidget* control, const QString& helpKey) {
    help_.watch(control, helpKey, this);
}

QString BackupWindow::defaultFolder() const {
    return defaultShownFolder(c_.state.DataFolder);
}

void BackupWindow::open(core::TwipsPoint topLeft) {
    DataDisplay->setText(shownFolder(c_.state.ClipDataFolder));
    OldBackupChosen = false;
    const auto bytes = c_.files.readFile(normalFolder(c_.state.DataFolder) + QLatin1String(kBackupFdrName));
    const RecentFile file = bytes.ok() ? readBackupFdr(bytes.value) : RecentFile{};
    recent_ = file.entries;
    for (int i = 0; i < kRecentCount; ++i) Recent[i]->setText(recent_[i]);
    LastBackupFolder->setEnabled(file.listed);
    setActions({false, false, false, false});
    DefaultFolderBtn->setEnabled(!isDefaultClipFolder(c_.state.DataFolder, c_.state.ClipDataFolder));
    chrome().loadAt(topLeft);
    Holdfocus->setFocus();
    TimerMonitor->start();
}

void BackupWindow::showFolder(const QString& folder, bool oldBackup) {
    DataDisplay->setText(folder);
    OldBackupChosen = oldBackup;
    setActionButtons();
}

void BackupWindow::setActionButtons() {
    setActions(actionButtons(DataDisplay->text(), c_.state.ClipDataFolder, OldBackupChosen));
}

void BackupWindow::setActions(const ActionButtons& enabled) {
    for (int i = 0; i < 4; ++i) MoveBtn[i]->setEnabled(enabled[i]);
}

void BackupWindow::setFolderButtons(bool enabled) {
    DataFolderBtn->setEnabled(enabled);
    TypeBtn->setEnabled(enabled);
    LastBackupFolder->setEnabled(
        enabled &&
        std::any_of(recent_.begin(), recent_.end(), [](const QString& entry) { return !entry.isEmpty(); }));
    DefaultFolderBtn->setEnabled(enabled &&
                                 !isDefaultClipFolder(c_.state.DataFolder, c_.state.ClipDataFolder) &&
                                 DataDisplay->text() != defaultFolder());
}

void BackupWindow::hidePanels() {
    RecentFrame->hide();
    Text1frame->hide();
    Text1frame->setEnabled(false);
}

void BackupWindow::Browse() {
    hidePanels();
    Holdfocus->setFocus();
    setActions({false, false, false, false});
    TimerMonitor->stop();
    const QString picked = core::BrowseForFolder(c_.dialogs, this);
    TimerMonitor->start();
    if (picked.isEmpty() || shownFolder(picked).isEmpty()) {
        setActionButtons();
        swallowKeyPress_ = true;
        return;
    }
    const bool old = CheckForOldBackup(c_.files, picked);
    showFolder(browsedFolder(picked, old), old);
}

void BackupWindow::EnterFolder() {
    RecentFrame->hide();
    setActions({false, false, false, false});
    Text1frame->setEnabled(true);
    Text1frame->show();
    Text1frame->raise();
    swallowKeyPress_ = true;
    Text1->setFocus();
}

void BackupWindow::TypedOk() {
    const std::optional<TypedFolder> typed = typedFolder(c_.files, Text1->text(), c_.state.UserProfileFolder);
    if (!typed) {
        c_.env.sound().playExclamation();
        Text1->selectAll();
        Text1->setFocus();
        return;
    }
    Text1->setText(typed->boxText);
    hidePanels();
    Holdfocus->setFocus();
    showFolder(typed->shown, typed->oldBackup);
}

void BackupWindow::paintRecent(int highlighted) {
    highlighted_ = highlighted;
    for (int i = 0; i < kRecentCount; ++i)
        Recent[i]->setStyleSheet(i == highlighted ? kEntryHighlight : kEntryLook);
}

void BackupWindow::ShowRecentFolders() {
    Text1frame->hide();
    Text1frame->setEnabled(false);
    for (int i = 0; i < kRecentCount; ++i) {
        Recent[i]->setText(recent_[i]);
        Recent[i]->setEnabled(recentPickable(recent_[i], DataDisplay->text()));
    }
    paintRecent(-1);
    RecentFrame->show();
    RecentFrame->raise();
}

void BackupWindow::PickRecent(int index) {
    if (index < 0 || index >= kRecentCount || !Recent[index]->isEnabled()) return;
    const QString folder = recent_[index];
    hidePanels();
    showFolder(folder, CheckForOldBackup(c_.files, folder));
}

void BackupWindow::DeleteRecent(int index) {
    recent_ = deleteRecent(recent_, index);
    for (int i = 0; i < kRecentCount; ++i) {
        Recent[i]->setText(recent_[i]);
        Recent[i]->setEnabled(recentPickable(recent_[i], c_.state.ClipDataFolder));
    }
    paintRecent(-1);
    writeRecent();
}

void BackupWindow::OriginalFolder() {
    hidePanels();
    DataDisplay->setText(defaultFolder());
    OldBackupChosen = false;
    setActions(defaultFolderButtons(c_.state.DataFolder, c_.state.ClipDataFolder));
    DefaultFolderBtn->setEnabled(false);
}

void BackupWindow::writeRecent() {
    c_.files.writeFileAtomic(normalFolder(c_.state.DataFolder) + QLatin1String(kBackupFdrName),
                             writeBackupFdr(recent_));
}

void BackupWindow::SaveBackupFolder() {
    recent_ = recordFolder(recent_, DataDisplay->text(), defaultFolder());
    for (int i = 0; i < kRecentCount; ++i) Recent[i]->setText(recent_[i]);
    writeRecent();
}

void BackupWindow::MoveBtn_Click(int index) {
    if (running_ || ended_ || index < 0 || index > 3 || !MoveBtn[index]->isEnabled()) return;
    TimerMonitor->stop();
    hidePanels();
    Holdfocus->setFocus();
    SaveBackupFolder();
    running_ = true;
    const BackupOutcome outcome = c_.engine.MoveBtn_Click(index, DataDisplay->text(), OldBackupChosen);
    const bool busy = running_;
    running_ = false;
    switch (outcome) {
        case BackupOutcome::Refused:
        case BackupOutcome::Failed:
            if (busy && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
            Progress->hide();
            Helpframe->show();
            setFolderButtons(true);
            setActionButtons();
            break;
        case BackupOutcome::Ended:
            break;
        case BackupOutcome::Closed:
            if (busy && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
            closing_ = true;
            accept();
            return;
    }
    TimerMonitor->start();
}

std::optional<core::BackupKind> BackupWindow::AskKind(const QString& caption) {
    return c_.asks.AskKind(caption, questionPlace());
}

bool BackupWindow::AskOverwrite(const QString& line0, const QString& line1) {
    return c_.asks.AskOverwrite(line0, line1, questionPlace());
}

bool BackupWindow::AskYesNo(const QString& text) {
    return c_.env.messages().show(text, platform::MessageStyle::YesNo) == platform::MessageAnswer::Yes;
}

void BackupWindow::Tell(const QString& text) {
    c_.env.messages().show(text, platform::MessageStyle::Ok);
}

BackupQuestionPlace BackupWindow::questionPlace() const {
    return {frameGeometry(), DataDisplay->mapToGlobal(QPoint(0, 0))};
}

void BackupWindow::ActionStarts() {
    setActions({false, false, false, false});
    setFolderButtons(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
}

void BackupWindow::ShowProgress(const QString& message) {
    Message->setText(message);
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    Helpframe->hide();
    Progress->show();
    Progress->raise();
    Progress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BackupWindow::RepaintProgress(qint64 count, qint64 total) {
    // The bar counts in thousandths, so that any number of files fits.
    constexpr int kSteps = 1000;
    ProgressBar->setRange(0, kSteps);
    ProgressBar->setValue(total > 0 ? int(std::min<qint64>(count, total) * kSteps / total) : 0);
    Progress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BackupWindow::HideProgress() {
    Progress->hide();
    Helpframe->show();
}

void BackupWindow::ShowEndMessage(const QString& text) {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    running_ = false;
    ended_ = true;
    Progress->hide();
    EndMessage->setText(text);
    EndMessageFrame->show();
    EndMessageFrame->raise();
    EndBtn->setFocus();
    c_.env.sound().playExclamation();
}

void BackupWindow::QHelp(const QString& key) {
    if (help_.show(key)) HelpLabel->setText(backupHelpText(key));
}

void BackupWindow::watch() {
    if (running_) return;
    if (isActiveWindow()) seenInFront_ = true;
    // Only a window that was in front can be left for another one.
    if (seenInFront_ && !isActiveWindow()) {
        // Another window came to the front: the window gives way.
        cancel();
        return;
    }
    core::MonitorWatchInput monitor;
    monitor.MonitorIndex = c_.env.MonitorIndexOfForm(chrome().windowTwips());
    monitor.LayoutMonitorIndex = chrome().LayoutMonitorIndex;
    monitor.Scale = c_.env.monitor(monitor.MonitorIndex).Scale;
    monitor.LayoutScale = c_.env.monitor(monitor.LayoutMonitorIndex).Scale;
    monitor.LeftButtonDown = c_.env.leftButtonDown && c_.env.leftButtonDown();
    monitor.PasswordOpen = c_.env.PasswordOpen;
    if (core::MonitorWatchTick(monitor)) chrome().layOutFor(monitor.MonitorIndex);
}

void BackupWindow::cancel() {
    // Nothing closes the window while an action runs.
    if (running_) return;
    closing_ = true;
    reject();
}

void BackupWindow::done(int result) {
    if (running_) return;
    TimerMonitor->stop();
    // The key that closed the window does nothing more in the main window.
    if (!c_.env.EmergencyExit) c_.state.SwallowKeyPress = true;
    if (relay_.window == this) relay_.window = nullptr;
    core::FramedDialog::done(result);
}

void BackupWindow::closeEvent(QCloseEvent* event) {
    // A close through the desktop is refused while "Browse" is off (during and after an action).
    if (running_ || (!closing_ && !DataFolderBtn->isEnabled() && !c_.env.EmergencyExit)) {
        event->ignore();
        return;
    }
    core::FramedDialog::closeEvent(event);
}

bool BackupWindow::handleKey(QKeyEvent& key, bool press) {
    if (press) {
        if (isEnter(key.key()) || key.key() == Qt::Key_Escape) return true;
        if (key.key() == Qt::Key_F1) {
            if (c_.showHelpPage) c_.showHelpPage();
            return true;
        }
        if (Text1->hasFocus() || running_ || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const QString text = key.text();
        if (text.size() != 1 || !text[0].isLetter()) return false;
        const QString target = backupLetterTarget(text[0]);
        if (target.isEmpty()) return false;
        if (auto* button = findChild<QPushButton*>(target);
            button && button->isEnabled() && button->isVisible())
            button->setFocus();
        return true;
    }
    if (key.isAutoRepeat()) return false;
    if (swallowKeyPress_) {
        swallowKeyPress_ = false;
        if (isEnter(key.key()) || key.key() == Qt::Key_Escape) return true;
    }
    if (isEnter(key.key())) {
        if (Text1->hasFocus()) TypedOk();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        if (DataFolderBtn->isEnabled() && !running_ && !ended_) {
            c_.state.SwallowKeyPress = true;
            cancel();
        }
        return true;
    }
    return false;
}

bool BackupWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (handleKey(*static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress)) return true;
            break;
        case QEvent::HoverEnter:
        case QEvent::Enter: {
            for (int i = 0; i < kRecentCount; ++i) {
                if (watched == Recent[i] && highlighted_ != i) paintRecent(Recent[i]->isEnabled() ? i : -1);
                if (watched == DelRecent[i])
                    paintRecent(Recent[i]->isEnabled() && !recent_[i].isEmpty() ? i : -1);
            }
            if (const auto key = help_.entered(watched)) QHelp(*key);
            break;
        }
        case QEvent::FocusIn:
            if (const auto key = help_.keyOf(watched)) QHelp(*key);
            break;
        case QEvent::MouseButtonRelease:
            for (int i = 0; i < kRecentCount; ++i) {
                if (watched == Recent[i]) PickRecent(i);
                if (watched == DelRecent[i]) DeleteRecent(i);
            }
            if (watched == DataDisplay) RecentFrame->hide();
            if (watched == HelpLabel || watched == Helpframe) {
                cancel();
                return true;
            }
            break;
        default:
            break;
    }
    return core::FramedDialog::eventFilter(watched, event);
}

void BackupWindow::keyPressEvent(QKeyEvent* event) {
    if (handleKey(*event, true)) return;
    core::FramedDialog::keyPressEvent(event);
}

void BackupWindow::keyReleaseEvent(QKeyEvent* event) {
    if (handleKey(*event, false)) return;
    QDialog::keyReleaseEvent(event);
}

}  // namespace ovanta::protection
