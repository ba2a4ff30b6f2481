#pragma once

#include <QLabel>
#include <QPushButton>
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

// The button shows its whole caption in its own font, inside the room its style leaves for the
// caption within the frame.
inline bool buttonShowsItsCaption(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    int width = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (!button.icon().isNull()) width += button.iconSize().width() + 4;
    const int height = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).height();
    return width <= room.width() && height <= room.height();
}

// The texts of the window's shown labels and push buttons that are not shown whole.
inline QStringList cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty() && label->pixmap().isNull() &&
            !labelShowsItsText(*label))
            cut << label->text();
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisibleTo(&window) && !buttonShowsItsCaption(*button)) cut << button->text();
    return cut;
}

}  // namespace ovanta::testing
