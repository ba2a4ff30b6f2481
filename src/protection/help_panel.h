#pragma once

#include <QHash>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

#include "core/look/form_look_widgets.h"

namespace ovanta::protection {

// The help keys of a dialog's controls. A key shows when the pointer enters its control, unless
// Shift, Ctrl or Alt holds the panel still for a screen magnifier, and where the dialog wants it
// when its control takes the focus; a key shown already is not shown again.
class HelpKeys {
public:
    // The control's hover and focus events go to the dialog's event filter.
    void watch(QWidget* control, const QString& key, QObject* dialog);
    // The key of a control the pointer entered; none while a modifier holds the panel still.
    std::optional<QString> entered(QObject* control) const;
    // The control's key, whatever the modifiers: for the focus and for the dialog's own asks.
    std::optional<QString> keyOf(QObject* control) const;
    // The key becomes the shown one; false when it is shown already.
    bool show(const QString& key);
    const QString& shown() const { return shown_; }

private:
    QHash<QObject*, QString> keys_;
    QString shown_;
};

// The help panel: a framed box at its place with a word-wrapped label inset within it.
QLabel* addHelpPanel(core::FormLayout& form, QWidget* parent, core::TwipsBox place, QWidget** frame);

}  // namespace ovanta::protection
