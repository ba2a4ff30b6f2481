/*
 * Builds a dialog of block samples and returns the size of the one picked. kBlockSizes and kPlaces
 * are matched by index, and the same index finds the frame, its sample and the size in choose. The
 * event filter on the frames turns focus into the red highlight and lastFocused_, and a left click
 * into choose, which stores the size and accepts; ShowNewBlockForm then reads it through
 * NewBlockSize.
 */
#include "graphics_editor/new_block_form.h"

#include <QEvent>
#include <QMouseEvent>

#include "core/look/form_look_widgets.h"

namespace ovanta::graphics_editor {

namespace {

constexpr double kWidth = 12480;
constexpr double kHeight = 9660;
constexpr double kMargin = 60;

// Where each sample's frame stands (twips): the large square and its bars on the left, the
// smaller ones on the right.
constexpr std::array<QPointF, kBlockSizes.size()> kPlaces{{{240, 900},
                                                           {240, 7440},
                                                           {6840, 900},
                                                           {7320, 5580},
                                                           {7320, 8760},
                                                           {11940, 5580},
                                                           {7320, 900},
                                                           {11940, 900},
                                                           {240, 7740},
                                                           {240, 8400},
                                                           {7320, 8160}}};

void paintSample(QFrame* sample, bool focused) {
    sample->setStyleSheet(focused ? QStringLiteral("QFrame { background: #FF0000; }")
                                  : QStringLiteral("QFrame { background: #000000; }"));
}

}  // namespace

NewBlockForm::NewBlockForm(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::NewBlockForm, kWidth, kHeight, parent) {
    core::FormLayout& f = form();
    core::addLabel(
        f, this, QStringLiteral("Label1"),
        QStringLiteral("All blocks and lines can be sized after adding. Click on the nearest to the size "
                       "you want"),
        {240, 360, kWidth - 480, 450});
    for (std::size_t i = 0; i < kBlockSizes.size(); ++i) {
        const QSizeF size = kBlockSizes[i];
        auto* frame = new QFrame(this);
        frame->setFocusPolicy(Qt::StrongFocus);
        frame->setCursor(Qt::PointingHandCursor);
        // The filter is in place before BFrame[i] is set; an event arriving in between matches no
        // entry and goes on to the base class.
        frame->installEventFilter(this);
        f.add(frame, QStringLiteral("BFrame(%1)").arg(i),
              {kPlaces[i].x(), kPlaces[i].y(), size.width() + 2 * kMargin, size.height() + 2 * kMargin});
        auto* sample = new QFrame(frame);
        // Clicks pass through the sample to its frame, the widget the filter watches.
        sample->setAttribute(Qt::WA_TransparentForMouseEvents);
        f.add(sample, QStringLiteral("Bpic(%1)").arg(i), {kMargin, kMargin, size.width(), size.height()});
        paintSample(sample, false);
        BFrame[i] = frame;
        Bpic[i] = sample;
    }
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    // A push button in a dialog is auto-default unless told otherwise and could then answer Enter,
    // which belongs to confirm.
    CancelBtn->setAutoDefault(false);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {(kWidth - 1215) / 2, kHeight - 600, 1215, 375});
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    chrome().load(opener);
    BFrame[0]->setFocus();
}

void NewBlockForm::choose(int sample) {
    // An index out of range is ignored and leaves the dialog open.
    if (sample < 0 || sample >= int(kBlockSizes.size())) return;
    // Set before accept, so that the size is there once the dialog closes; cancelling leaves it
    // empty.
    size_ = kBlockSizes[std::size_t(sample)];
    accept();
}

bool NewBlockForm::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < BFrame.size(); ++i) {
        if (watched != BFrame[i]) continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                lastFocused_ = int(i);
                paintSample(Bpic[i], true);
                break;
            case QEvent::FocusOut:
                // lastFocused_ stays as it is, so Enter still finds the last sample after the
                // focus has moved to Cancel.
                paintSample(Bpic[i], false);
                break;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    choose(int(i));
                    // Ends the event here, since choose has already accepted the dialog; releases
                    // of other buttons go on to the base class.
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return ChromedDialog::eventFilter(watched, event);
}

std::optional<QSizeF> ShowNewBlockForm(core::LookEnvironment& env, const core::MonitorInfo& monitor,
                                       QWidget* owner) {
    return core::ShowDialog<NewBlockForm>(
        env, monitor,
        [&](const core::MonitorInfo& on) { return std::make_unique<NewBlockForm>(env, on, owner); },
        [](NewBlockForm& form) { return form.NewBlockSize(); },
        [&](const core::TwipsBox& dialog) {
            // Adding the monitor's own Left and Top keeps the dialog on that monitor: 12480 twips
            // wide on one 28800 wide, it starts (28800 - 12480) / 2 = 8160 from the monitor's left
            // edge.
            return core::TwipsPoint{monitor.Left + (monitor.Width - dialog.Width) / 2,
                                    monitor.Top + (monitor.Height - dialog.Height) / 2};
        });
}

}  // namespace ovanta::graphics_editor
