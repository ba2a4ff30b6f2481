#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <functional>
#include <map>

#include "core/formats/text_helpers.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_types.h"
#include "core/look/window_chrome.h"

namespace ovanta::capture_paste {

// Small pieces the multi-clip dialogs are built from; every control is registered in the
// window's form layout at its designed place (twips, relative to its parent).

// The chrome of these dialogs: the close box where they have one, on top unless asked not to be.
core::ChromeParts dialogParts(bool closeBox, bool onTop = true);

using core::addLabel;
QRadioButton* addOption(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                        core::TwipsBox place, core::ControlKind kind = core::ControlKind::CheckOrOption);
QCheckBox* addCheck(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                    core::TwipsBox place);
QPushButton* addButton(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                       core::TwipsBox place);
QGroupBox* addFrame(core::FormLayout& form, QWidget* parent, const QString& name, const QString& title,
                    core::TwipsBox place);
// A help area: a framed box with a word-wrapped label.
QLabel* addHelpArea(core::FormLayout& form, QWidget* parent, const QString& name, core::TwipsBox place,
                    QWidget** frame = nullptr);

// The line ends of the dialogs' texts at the widget boundary.
using core::forDisplay;
using core::fromDisplay;

// Help by topic for the control under the mouse (while no Shift, Ctrl or Alt key is held, so
// that holding Ctrl freezes it) or with the focus; shown only when the topic changes.
class HelpTopics : public QObject {
public:
    HelpTopics(QObject* parent, std::function<void(const QString&)> show)
        : QObject(parent), show_(std::move(show)) {}

    void add(QWidget* control, const QString& topic);
    void showTopic(const QString& topic);
    const QString& topic() const { return topic_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> show_;
    std::map<QObject*, QString> topics_;
    QString topic_ = QStringLiteral("\x01");
};

// Runs an action when the widget is clicked (the left button released over it).
void onClick(QWidget* widget, std::function<void()> action);

}  // namespace ovanta::capture_paste
