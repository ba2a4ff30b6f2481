/*
 * Lets the user type a folder, browse for one or take one from a list of recent folders, and turns
 * the way the dialog closes into an answer. The model keeps the text, the list and the keyboard
 * position without any widget; the dialog copies edits into it and shows what it gives back.
 * Events of the child widgets come through eventFilter, which passes keys to key(). Accepting and
 * rejecting both end in done(), which saves the list, so a chosen folder has to be put on top
 * before accept().
 */
#include "picture_browser/folder_chooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "core/formats/twips.h"
#include "core/look/form_look_widgets.h"
#include "picture_browser/thumbnail_pages.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

bool usableFolder(platform::FileSystem& files, const QString& text) {
    if (text.isEmpty() || !text.startsWith(u'/')) return false;
    // Cleaning catches spellings of the root such as "/home/..", which becomes "/". The folder
    // test below gets the text as it was typed.
    if (QDir::cleanPath(text) == u"/") return false;
    return files.isFolder(text);
}

FolderChooserModel::FolderChooserModel(RecentFolders recent, bool subFolders)
    : subFolders(subFolders), recent_(std::move(recent)) {}

// Positions 0 to 4 are the text box, Browse, the check box, OK and Cancel; from 5 on they are
// recent entries. Tab reaches only the first entry: 4 goes to 5, and 5 or anything above goes to
// 0. The arrow keys reach the others.
void FolderChooserModel::tab() {
    position = position + 1 > 5 ? 0 : position + 1;
}

// Not the mirror of tab(): from the text box it lands on position 10, and from there on Cancel at
// 4, passing over the other entries. From 6 to 9 it moves up by one.
void FolderChooserModel::backTab() {
    position = position == 0 ? 10 : position == 10 ? 4 : position - 1;
}

void FolderChooserModel::down() {
    // Stops at 10 without wrapping, and does nothing outside the entries; up() stops at 5 in the
    // same way.
    if (position >= 5 && position <= 9) ++position;
}

void FolderChooserModel::up() {
    if (position >= 6 && position <= 10) --position;
}

// True asks the caller to press OK. On an entry, Enter only takes it into the text and returns to
// position 0, so a second Enter confirms; position 7 takes entry 2.
bool FolderChooserModel::enterAsksOk() {
    if (position == 0) return true;
    if (position >= 5) {
        takeEntry(position - 5);
        position = 0;
    }
    return false;
}

void FolderChooserModel::takeEntry(int index) {
    // An index out of range leaves the text as it was, which matters for the number read from a
    // drop.
    if (index >= 0 && index < kRecentFolderCount) text = recent_[std::size_t(index)];
}

void FolderChooserModel::deleteEntry(int index) {
    removeEntry(recent_, index);
}

void FolderChooserModel::swap(int a, int b) {
    swapEntries(recent_, a, b);
}

// The recent list changes only when the folder is usable; an empty or refused text leaves it
// alone.
FolderChooserModel::Ok FolderChooserModel::ok(platform::FileSystem& files) {
    if (text.isEmpty()) return Ok::Empty;
    if (!usableFolder(files, text)) return Ok::Refused;
    putOnTop(recent_, text);
    return Ok::Chosen;
}

// Judges the text without recording it, unlike ok().
core::FolderChoice FolderChooserModel::closeAnswer(bool cancelled, platform::FileSystem& files) const {
    if (cancelled) return core::FolderChoice::Cancelled;
    return usableFolder(files, text) ? core::FolderChoice::Chosen : core::FolderChoice::Unusable;
}

namespace {

constexpr auto kRecentMime = "application/x-ovanta-recent-folder";

void paintEntry(QLabel* label, bool highlighted) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window,
                     highlighted ? QApplication::palette().color(QPalette::Highlight) : Qt::white);
    palette.setColor(QPalette::WindowText,
                     highlighted ? QApplication::palette().color(QPalette::HighlightedText) : Qt::black);
    // A label does not paint its Window colour unless it fills its own background.
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}

}  // namespace

// The folder path is moved into dataFolder_ before the list is loaded, so the load reads the
// member and not the emptied parameter. This relies on dataFolder_ being declared ahead of model_.
SlideshowDir::SlideshowDir(core::LookEnvironment& env, platform::FileSystem& files, FolderChooserHost& host,
                           QString dataFolder, bool subFolders, const core::MonitorInfo& monitor,
                           std::optional<core::TwipsPoint> mainWindowCorner, QWidget* parent)
    : FramedDialog(env, QStringLiteral("SlideshowDir"), 6300, 4080, core::ChromeParts{}, parent),
      files_(files),
      host_(host),
      dataFolder_(std::move(dataFolder)),
      model_(LoadBrowseFdr(files, dataFolder_).entries, subFolders) {
    chrome().setTitle(QStringLiteral("Picture Browser"));
    core::FormLayout& f = form();
    core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Enter a folder"),
                   {180, 480, 3000, 255});
    Text1 = new QLineEdit(this);
    f.add(Text1, QStringLiteral("Text1"), {180, 750, 4620, 330});
    BrowseBtn = new QPushButton(QStringLiteral("Browse"), this);
    f.add(BrowseBtn, QStringLiteral("BrowseBtn"), {4950, 735, 1170, 360});
    SubFolderCheck = new QCheckBox(this);
    SubFolderCheck->setChecked(subFolders);
    f.add(SubFolderCheck, QStringLiteral("SubFolderCheck"), {180, 1260, 255, 255});
    SubFolderLabel = core::addLabel(f, this, QStringLiteral("SubFolderLabel"),
                                    QStringLiteral("Include Sub Folders"), {465, 1245, 2400, 285});
    okButtons_[0] = new QPushButton(QStringLiteral("OK"), this);
    f.add(okButtons_[0], QStringLiteral("OKBtn0"), {3630, 1200, 1170, 375});
    okButtons_[1] = new QPushButton(QStringLiteral("Cancel"), this);
    f.add(okButtons_[1], QStringLiteral("OKBtn1"), {4950, 1200, 1170, 375});
    for (int i = 0; i < kRecentFolderCount; ++i) {
        // Rows stand 345 twips apart and are 300 high, leaving 45 between them: entry 2 starts at
        // 1830 + 690 = 2520.
        const double top = 1830 + i * 345;
        QLabel* last =
            core::addLabel(f, this, QStringLiteral("Lasts%1").arg(i), QString(), {180, top, 5160, 300});
        last->installEventFilter(this);
        last->setAcceptDrops(true);
        // Without tracking, moves arrive only while a button is held, and hovering would highlight
        // nothing.
        last->setMouseTracking(true);
        lasts_[std::size_t(i)] = last;
        QLabel* del = core::addLabel(f, this, QStringLiteral("DelRecent%1").arg(i), QStringLiteral(" DEL"),
                                     {5430, top, 690, 300});
        del->installEventFilter(this);
        del->setMouseTracking(true);
        dels_[std::size_t(i)] = del;
    }
    Text1->setAcceptDrops(true);  // a recent entry dropped here; the filter takes it
    setAcceptDrops(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Text1, BrowseBtn, SubFolderCheck, okButtons_[0], okButtons_[1]})
        control->installEventFilter(this);
    SubFolderLabel->installEventFilter(this);

    connect(BrowseBtn, &QPushButton::clicked, this, [this] {
        const QString chosen = host_.BrowseForFolder(this);
        // An empty answer from the host keeps the text already typed.
        if (!chosen.isEmpty()) Text1->setText(chosen);
        Text1->setFocus();
    });
    connect(SubFolderCheck, &QCheckBox::toggled, this, [this](bool on) { model_.subFolders = on; });
    connect(okButtons_[0], &QPushButton::clicked, this, [this] { okPressed(); });
    connect(okButtons_[1], &QPushButton::clicked, this, [this] { cancel(); });
    // Text set by code passes here too, so the model follows the box whichever way it changes.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { model_.text = text; });
    // The close box is no cancel: it opens the browser on a usable folder in the text box
    // without recording it, so it takes the place of the cancel the frame connects it to.
    disconnect(&chrome(), &core::WindowChrome::closeClicked, this, nullptr);
    // reject() without cancelled_ is how done() tells the close box from cancel().
    connect(&chrome(), &core::WindowChrome::closeClicked, this, [this] { reject(); });

    showEntries();
    if (mainWindowCorner)
        chrome().loadAt(*mainWindowCorner + core::TwipsPoint{60, 60});
    else
        chrome().load(monitor);
    Text1->setFocus();
}

void SlideshowDir::showEntries() {
    for (int i = 0; i < kRecentFolderCount; ++i) {
        const QString& entry = model_.recent()[std::size_t(i)];
        lasts_[std::size_t(i)]->setText(entry);
        // An empty slot is shown but disabled. Repainting each row also removes the highlight, so
        // callers that need one set it afterwards.
        lasts_[std::size_t(i)]->setEnabled(!entry.isEmpty());
        paintEntry(lasts_[std::size_t(i)], false);
    }
}

// An index that matches no row, such as -1, clears the highlight.
void SlideshowDir::highlight(int entry) {
    for (int i = 0; i < kRecentFolderCount; ++i) paintEntry(lasts_[std::size_t(i)], i == entry);
}

void SlideshowDir::ShowTabbing() {
    switch (model_.position) {
        case 1:
            BrowseBtn->setFocus();
            break;
        case 2:
            SubFolderCheck->setFocus();
            break;
        case 3:
            okButtons_[0]->setFocus();
            break;
        case 4:
            okButtons_[1]->setFocus();
            break;
        // The entries fall in here as well: the focus stays in the text box and only the highlight
        // moves, which is why key() handles Enter on an entry under Text1.
        default:
            Text1->setFocus();
            break;
    }
    highlight(model_.position >= 5 ? model_.position - 5 : -1);
}

void SlideshowDir::okPressed() {
    model_.text = Text1->text();
    switch (model_.ok(files_)) {
        case FolderChooserModel::Ok::Empty:
            host_.playExclamation();
            Text1->setFocus();
            return;
        case FolderChooserModel::Ok::Refused:
            // Never said in words: the sound and the text selected for typing over.
            host_.playExclamation();
            Text1->setFocus();
            // Selecting comes after the focus call, so typing replaces the refused folder.
            Text1->selectAll();
            return;
        case FolderChooserModel::Ok::Chosen:
            accept();
            return;
    }
}

void SlideshowDir::cancel() {
    // Set before reject(), because done() reads it during that call.
    cancelled_ = true;
    reject();
}

void SlideshowDir::done(int result) {
    // Every close writes the list whole, a shortened one included.
    SaveBrowseFdr(files_, dataFolder_, model_.recent());
    model_.text = Text1->text();
    // Any rejection counts as cancelled at first; the close box, rejected with cancelled_ still
    // false, gets its answer worked out again below.
    answer_ = model_.closeAnswer(cancelled_ || result == QDialog::Rejected, files_);
    // The close box gives no cancel: it opens the browser on a usable folder in the text box.
    if (result == QDialog::Rejected && !cancelled_) answer_ = model_.closeAnswer(false, files_);
    // Comes last, so answer_ is ready when the base class ends the dialog.
    FramedDialog::done(result);
}

void SlideshowDir::closeEvent(QCloseEvent* event) {
    // A close sent to the visible window counts as cancel, while the chrome's close box calls
    // reject() directly and does not come through here.
    if (isVisible()) cancelled_ = true;
    FramedDialog::closeEvent(event);
}

// True means the key goes no further. Tab and the arrows act on the press; Escape, Enter and the
// letters act on the release.
bool SlideshowDir::key(QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    const int k = event.key();
    if (press) pressSeen_ = true;
    // Swallows the release of a key that was pressed before the dialog had the keyboard, such as
    // the Enter that opened it.
    if (!press && !pressSeen_) return true;
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        if (press) {
            // Shift+Tab can arrive as Backtab or as Tab with Shift. Both press and release are
            // consumed, so Qt's own focus order does not move as well.
            if (k == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier))
                model_.backTab();
            else
                model_.tab();
            ShowTabbing();
        }
        return true;
    }
    if (k == Qt::Key_Down || k == Qt::Key_Up) {
        // Outside the entries the arrows are left to the focused widget.
        if (press && model_.position >= 5) {
            k == Qt::Key_Down ? model_.down() : model_.up();
            ShowTabbing();
            return true;
        }
        return false;
    }
    // The press is consumed too: QDialog would reject on it without cancelled_, and done() would
    // treat that as the close box.
    if (k == Qt::Key_Escape) {
        if (!press) cancel();
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if ((focusWidget() == Text1)) {
            if (!press) {
                if (model_.enterAsksOk()) {
                    okPressed();
                } else {
                    // The entry was taken into the model only, so the box is filled from it;
                    // ShowTabbing then clears the highlight, as the position is 0 again.
                    Text1->setText(model_.text);
                    ShowTabbing();
                }
            }
            return true;
        }
        if ((focusWidget() == SubFolderCheck)) {
            if (!press) SubFolderCheck->toggle();
            return true;
        }
        return false;
    }
    // The letters work only outside the text box, where they would otherwise be typed.
    if (!(focusWidget() == Text1) && !press && event.modifiers() == Qt::NoModifier) {
        switch (k) {
            case Qt::Key_I:
                SubFolderCheck->setFocus();
                return true;
            case Qt::Key_B:
                BrowseBtn->setFocus();
                return true;
            case Qt::Key_O:
                okButtons_[0]->setFocus();
                return true;
            case Qt::Key_C:
                okButtons_[1]->setFocus();
                return true;
            default:
                break;
        }
    }
    return false;
}

bool SlideshowDir::eventFilter(QObject* watched, QEvent* event) {
    const auto entryOf = [&](const std::array<QLabel*, kRecentFolderCount>& labels) {
        for (int i = 0; i < kRecentFolderCount; ++i)
            if (labels[std::size_t(i)] == watched) return i;
        return -1;
    };
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (key(*static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::FocusIn:
            // Queued to run after the event that brought the focus, since a mouse press handled
            // later would undo the selection.
            if (watched == Text1)
                QMetaObject::invokeMethod(Text1, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched == SubFolderLabel) {
                SubFolderCheck->toggle();
                return true;
            }
            if (const int del = entryOf(dels_); del >= 0) {
                model_.deleteEntry(del);
                showEntries();
                return true;
            }
            if (const int entry = entryOf(lasts_); entry >= 0) {
                // The press only remembers the entry; a release on it takes it, and enough
                // movement turns it into a drag.
                pressedEntry_ = entry;
                pressPoint_ = mouse->globalPosition().toPoint();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->globalPosition().toPoint();
            if (const int del = entryOf(dels_); del >= 0) {
                highlight(model_.recent()[std::size_t(del)].isEmpty() ? -1 : del);
                // Forgetting the hovered entry makes the next move over an entry label highlight
                // it again.
                model_.hover = -1;
                break;
            }
            const int entry = entryOf(lasts_);
            if (entry < 0) break;
            const double scale = form().look().Scale > 0 ? form().look().Scale : 1.0;
            // The distance is measured in unscaled twips. At 15 twips to the pixel, 4 pixels make
            // 60 and start a drag at scale 1; at scale 2 they make 30, short of the 50 needed.
            const double movedTwips = core::pixelToTwips((at - pressPoint_).manhattanLength()) / scale;
            if (pressedEntry_ >= 0 && (mouse->buttons() != Qt::NoButton) && movedTwips >= 50) {
                const int from = pressedEntry_;
                // Cleared before exec() blocks, so events during or after the drag neither start
                // another nor count as a click.
                pressedEntry_ = -1;
                auto* drag = new QDrag(this);
                // The drag takes ownership of the data through setMimeData, so it is not deleted
                // here.
                auto* data = new QMimeData;
                data->setData(QString::fromLatin1(kRecentMime), QByteArray::number(from));
                drag->setMimeData(data);
                drag->setPixmap(QPixmap::fromImage(singleDragPicture()));
                drag->exec(Qt::MoveAction);
                return true;
            }
            // A move event at an unchanged point is ignored, so it does not take away a highlight
            // set by the keyboard.
            if (at != lastHoverPoint_ && entry != model_.hover) {
                model_.hover = entry;
                highlight(entry);
            }
            lastHoverPoint_ = at;
            break;
        }
        case QEvent::MouseButtonRelease:
            if (const int entry = entryOf(lasts_); entry >= 0 && entry == pressedEntry_) {
                model_.takeEntry(entry);
                Text1->setText(model_.text);
                Text1->setFocus();
            }
            pressedEntry_ = -1;
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasFormat(QString::fromLatin1(kRecentMime))) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasFormat(QString::fromLatin1(kRecentMime))) break;
            const int from = drop->mimeData()->data(QString::fromLatin1(kRecentMime)).toInt();
            // On the text box the entry is copied into the text; on another entry the two change
            // places. A drop elsewhere is accepted without effect. The new order reaches the file
            // when the dialog closes.
            if (watched == Text1) {
                model_.takeEntry(from);
                Text1->setText(model_.text);
            } else if (const int to = entryOf(lasts_); to >= 0 && to != from) {
                model_.swap(from, to);
                showEntries();
            }
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
    }
    return FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::picture_browser
