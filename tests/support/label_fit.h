#pragma once

#include <QLabel>

namespace ovanta::testing {

// The label shows all of its text in its own font: on one line within its width, or, when it
// wraps, every line within its height. Rich text is measured as it is laid out.
inline bool labelShowsItsText(const QLabel& label) {
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width();
}

}  // namespace ovanta::testing
