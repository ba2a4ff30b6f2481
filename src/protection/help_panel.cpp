#include "protection/help_panel.h"

#include <QFrame>
#include <QGuiApplication>

namespace ovanta::protection {

void HelpKeys::watch(QWidget* control, const QString& key, QObject* dialog) {
    keys_.insert(control, key);
    control->setAttribute(Qt::WA_Hover);
    control->installEventFilter(dialog);
}

std::optional<QString> HelpKeys::entered(QObject* control) const {
    const bool frozen = QGuiApplication::queryKeyboardModifiers() &
                        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (frozen) return std::nullopt;
    return keyOf(control);
}

std::optional<QString> HelpKeys::keyOf(QObject* control) const {
    const auto key = keys_.constFind(control);
    if (key == keys_.constEnd()) return std::nullopt;
    return *key;
}

bool HelpKeys::show(const QString& key) {
    if (key == shown_) return false;
    shown_ = key;
    return true;
}

QLabel* addHelpPanel(core::FormLayout& form, QWidget* parent, core::TwipsBox place, QWidget** frame) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    *frame = panel;
    form.add(panel, QStringLiteral("HelpFrame"), place);
    QLabel* label = core::addLabel(form, panel, QStringLiteral("HelpLabel"), QString(),
                                   {120, 60, place.Width - 240, place.Height - 120}, 8.25,
                                   Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace ovanta::protection
