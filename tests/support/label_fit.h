#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace ovanta::testing {

// The label shows all of its text in its own font: on one line within its width, or, when it
// wraps, every line within its height. Rich text is measured as it is laid out.
inline bool labelShowsItsText(const QLabel& label) {
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width();
}

// The button shows its whole caption in its own font: the caption's width and height (the
// mnemonic's "&" not counted) within the part of the button that its style leaves for the
// caption (a push button's inside of its frame, a check box's or option's beside its mark).
inline bool buttonShowsItsText(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.rect = button.rect();
    QStyle::SubElement part = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) {
        part = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        part = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    }
    const QRect room = button.style()->subElementRect(part, &option, &button);
    const QSize caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return caption.width() + icon <= room.width() && caption.height() <= room.height();
}

// The same for a push button.
inline bool buttonShowsItsCaption(const QPushButton& button) {
    return buttonShowsItsText(button);
}

// The texts of the window's shown labels and buttons that are not shown whole.
inline QStringList cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty() && label->pixmap().isNull() &&
            !labelShowsItsText(*label))
            cut << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty() && !buttonShowsItsText(*button))
            cut << button->text();
    return cut;
}

}  // namespace ovanta::testing
