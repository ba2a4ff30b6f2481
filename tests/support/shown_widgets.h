#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include "support/x11_receiver_process.h"  // waitUntil

namespace ovanta::testing {

// This program's top-level widget with the object name once it is shown (a tip, a
// preview), waited for up to `timeoutMs`; null when none showed.
inline QWidget* waitForShownTopLevel(const QString& objectName, int timeoutMs) {
    QWidget* shown = nullptr;
    waitUntil(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == objectName && top->isVisible()) shown = top;
            }
            return shown != nullptr;
        },
        timeoutMs);
    return shown;
}

}  // namespace ovanta::testing
