/*
 * Builds the grid of clip art cells with Cancel as its last cell, and turns keys, mouse and focus
 * changes into one chosen number or none. Cells are laid out in twips, turned into pixels when the
 * chrome loads, and only then filled with pictures. eventFilter() follows the focus into focused_,
 * which the arrow keys and confirm() work from. Both a click and a confirmation end in choose(),
 * which stores the number before it closes the dialog, so that ShowArtForm() can read it
 * afterwards.
 */
#include "graphics_editor/art_form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>

#include "core/look/form_look_widgets.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "graphics_editor/editor_model.h"

namespace ovanta::graphics_editor {

namespace {

constexpr double kCellWidth = 1440;
constexpr double kCellHeight = 1200;
constexpr double kGap = 120;
constexpr double kTop = 480;
constexpr double kGrowth = 120;  // a focused cell's growth each way
constexpr int kRows = 4;
constexpr double kWidth = kGap + kClipArtColumns * (kCellWidth + kGap);
// 480 + 4 * (1200 + 120) + 120 = 5880 twips.
constexpr double kHeight = kTop + kRows * (kCellHeight + kGap) + kGap;

// Counts cells row by row from the top left. Cell kClipArtColumns is the first of the second row:
// Left 120, Top 480 + 1320 = 1800.
core::TwipsBox cellBox(int n) {
    return {kGap + (n % kClipArtColumns) * (kCellWidth + kGap), kTop + (n / kClipArtColumns) * (kCellHeight + kGap),
            kCellWidth, kCellHeight};
}

}  // namespace

ArtForm::ArtForm(core::LookEnvironment& env, core::AppState& app, const core::MonitorInfo& opener,
                 const std::array<QImage, kClipArtCount>& pictures, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::ArtForm, kWidth, kHeight, parent), app_(app) {
    setWindowTitle(env.ProgramTitle);
    core::FormLayout& f = form();
    for (int n = 0; n < kClipArtCount; ++n) {
        auto* cell = new QLabel(this);
        cell->setAlignment(Qt::AlignCenter);
        // A QLabel takes no focus by default; this lets both Tab and a click give it.
        cell->setFocusPolicy(Qt::StrongFocus);
        // Without this the white background set on focus would not be painted.
        cell->setAutoFillBackground(true);
        cell->installEventFilter(this);
        f.add(cell, QStringLiteral("Picture1(%1)").arg(n), cellBox(n));
        Picture1[std::size_t(n)] = cell;
    }
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    // Keeps QDialog from making Cancel the default button, which Enter would press while a picture
    // has the focus.
    CancelBtn->setAutoDefault(false);
    CancelBtn->installEventFilter(this);
    const core::TwipsBox cancelCell = cellBox(kClipArtCancel);
    f.add(CancelBtn, QStringLiteral("CancelBtn"),
          {cancelCell.Left, cancelCell.Top + (kCellHeight - 375) / 2, kCellWidth, 375});
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    chrome().load(opener);
    // Measured before any cell has the focus, as a focused cell is already enlarged. The twips are
    // scaled by the cell's real pixel size, so the growth follows the form's scale.
    growth_ = QSize(int(std::lround(kGrowth * Picture1[0]->width() / kCellWidth)),
                    int(std::lround(kGrowth * Picture1[0]->height() / kCellHeight)));
    // Each picture fitted into its cell once the cells have their pixel sizes.
    for (int n = 0; n < kClipArtCount; ++n) {
        const QImage& picture = pictures[std::size_t(n)];
        // The cell of an unreadable picture stays blank but keeps its place, so the numbers of the
        // others do not shift.
        if (picture.isNull()) continue;
        QLabel* cell = Picture1[std::size_t(n)];
        const QSizeF fitted = shrunkToFit(QSizeF(picture.size()), QSizeF(cell->size() - QSize(4, 4)));
        // The fitted size is final, hence no second aspect ratio step. A very thin picture can
        // round to a side of 0, which would scale to a null image, so each side is at least 1
        // pixel.
        cell->setPixmap(QPixmap::fromImage(picture.scaled(fitted.toSize().expandedTo(QSize(1, 1)),
                                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    Picture1[0]->setFocus();
}

// A number outside the pictures is ignored and the dialog stays open.
void ArtForm::choose(int n) {
    if (n < 0 || n >= kClipArtCount) return;
    chosen_ = n;
    accept();
}

void ArtForm::confirm() {
    if (focusedCell() == kClipArtCancel) {
        reject();
        return;
    }
    choose(focusedCell());
}

// The last cell that got the focus; a FocusOut does not clear it, so it still holds while another
// window is active.
int ArtForm::focusedCell() const {
    return focused_;
}

void ArtForm::focusCell(int n) {
    if (n == kClipArtCancel) {
        CancelBtn->setFocus();
    } else if (n >= 0 && n < kClipArtCount) {
        Picture1[std::size_t(n)]->setFocus();
    }
    // Set here as well as in eventFilter(), because setFocus() sends no FocusIn while the window
    // is inactive.
    focused_ = n;
}

bool ArtForm::formKey(QKeyEvent& event) {
    const auto key = Qt::Key(event.key());
    // Tested before the swallow below, so that Esc works even while another key's release is
    // awaited.
    if (key == Qt::Key_Escape) {
        // Its key must not reach the editor that gets the focus back.
        if (event.type() == QEvent::KeyPress && !event.isAutoRepeat()) app_.SwallowKeyPress = true;
        return ChromedDialog::formKey(event);
    }
    // A key whose press was meant for another window: its presses are dropped and its release
    // only ends the swallow.
    if (app_.SwallowKeyPress) {
        // The release that ends the swallow is dropped too: an arrow pressed before the form
        // opened moves nothing when it comes up.
        if (event.type() == QEvent::KeyRelease) app_.SwallowKeyPress = false;
        return true;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        // The arrows act when they come up.
        if (event.type() == QEvent::KeyRelease) focusCell(clipArtFocusAfterKey(focused_, key));
        // The press is reported as handled as well, so that one stroke moves the focus once.
        return true;
    }
    return ChromedDialog::formKey(event);
}

bool ArtForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CancelBtn) {
        // Pointing at Cancel is enough to focus it; the cell that had the focus shrinks through
        // its own FocusOut.
        if (event->type() == QEvent::Enter) CancelBtn->setFocus();
        if (event->type() == QEvent::FocusIn) focused_ = kClipArtCancel;
        return ChromedDialog::eventFilter(watched, event);
    }
    for (int n = 0; n < kClipArtCount; ++n) {
        QLabel* cell = Picture1[std::size_t(n)];
        if (watched != cell) continue;
        const QSize growth = growth_;
        switch (event->type()) {
            case QEvent::FocusIn: {
                focused_ = n;
                // Half the growth goes to each side, so the cell stays centred: with 9 pixels it
                // moves 4 up and left and gets 9 larger. In twips that is 60 a side, within the
                // gap of 120.
                cell->setGeometry(QRect(cell->pos() - QPoint(growth.width() / 2, growth.height() / 2),
                                        cell->size() + growth));
                cell->raise();
                QPalette palette = cell->palette();
                palette.setColor(QPalette::Window, Qt::white);
                cell->setPalette(palette);
                break;
            }
            case QEvent::FocusOut:
                // The exact reverse of FocusIn, with the same halves rounded the same way; any
                // difference would make the cell creep with each change of focus.
                cell->setGeometry(QRect(cell->pos() + QPoint(growth.width() / 2, growth.height() / 2),
                                        cell->size() - growth));
                // The form's own palette, which takes the white away again.
                cell->setPalette(palette());
                break;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    choose(n);
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return ChromedDialog::eventFilter(watched, event);
}

std::optional<int> ShowArtForm(core::LookEnvironment& env, core::AppState& app,
                               const core::MonitorInfo& monitor,
                               const std::array<QImage, kClipArtCount>& pictures, QWidget* owner) {
    return core::ShowDialog<ArtForm>(
        env, monitor,
        [&](const core::MonitorInfo& on) { return std::make_unique<ArtForm>(env, app, on, pictures, owner); },
        [](ArtForm& form) { return form.chosen(); },
        [&](const core::TwipsBox& dialog) {
            // The monitor's origin is added because a second monitor need not start at 0: Left
            // 28800, Width 28800 and a dialog of 10800 give 28800 + 9000 = 37800.
            return core::TwipsPoint{monitor.Left + (monitor.Width - dialog.Width) / 2,
                                    monitor.Top + (monitor.Height - dialog.Height) / 2};
        });
}

}  // namespace ovanta::graphics_editor
