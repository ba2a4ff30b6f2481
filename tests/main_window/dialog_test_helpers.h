#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace ovanta::testing {

// Acts on the dialog of type D once its modal loop runs; a dialog that is not found fails the
// test and every open dialog is closed, so the test never hangs.
template <class D>
void whenShown(std::function<void(D&)> act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<D*>(window);
            if (dialog && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        ADD_FAILURE() << "the dialog was not shown";
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QDialog*>(window); open && open->isVisible()) open->reject();
        }
    });
}

// A key pressed and released where the dialog's focus is.
inline void typeKey(QWidget& dialog, int key) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!dialog.isVisible()) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

}  // namespace ovanta::testing
