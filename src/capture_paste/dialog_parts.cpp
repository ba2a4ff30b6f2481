#include "capture_paste/dialog_parts.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

namespace ovanta::capture_paste {

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

core::ChromeParts dialogParts(bool closeBox, bool onTop) {
    core::ChromeParts parts;
    parts.CloseBox = closeBox;
    parts.StayOnTop = onTop;
    return parts;
}

QRadioButton* addOption(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                        core::TwipsBox place, core::ControlKind kind) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    form.add(option, name, place, 8.25, kind);
    return option;
}

QCheckBox* addCheck(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                    core::TwipsBox place) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(name);
    form.add(check, name, place, 8.25, core::ControlKind::CheckOrOption);
    return check;
}

QPushButton* addButton(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                       core::TwipsBox place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    form.add(button, name, place, 8.25);
    return button;
}

QGroupBox* addFrame(core::FormLayout& form, QWidget* parent, const QString& name, const QString& title,
                    core::TwipsBox place) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    form.add(frame, name, place, 8.25);
    return frame;
}

QLabel* addHelpArea(core::FormLayout& form, QWidget* parent, const QString& name, core::TwipsBox place,
                    QWidget** frameOut) {
    auto* frame = new QWidget(parent);
    frame->setObjectName(QStringLiteral("HelpFrame"));
    frame->setStyleSheet(QStringLiteral("#HelpFrame { background: #fffff0; border: 1px solid #b0b0b0; }"));
    form.add(frame, QStringLiteral("HelpFrame"), place);
    auto* label = new QLabel(frame);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form.add(label, name, {90, 90, place.Width - 180, place.Height - 180}, 8.25);
    if (frameOut) *frameOut = frame;
    return label;
}

void HelpTopics::add(QWidget* control, const QString& topic) {
    topics_[control] = topic;
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void HelpTopics::showTopic(const QString& topic) {
    if (topic == topic_) return;
    topic_ = topic;
    if (show_) show_(topic);
}

bool HelpTopics::eventFilter(QObject* watched, QEvent* event) {
    const auto found = topics_.find(watched);
    if (found == topics_.end()) return false;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (!(QApplication::queryKeyboardModifiers() &
                  (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
                showTopic(found->second);
            break;
        case QEvent::FocusIn:
            showTopic(found->second);
            break;
        default:
            break;
    }
    return false;
}

void onClick(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new ClickFilter(widget, std::move(action)));
}

}  // namespace ovanta::capture_paste
