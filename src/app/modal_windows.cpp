#include "app/modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace ovanta::app {

int CloseModalWindows() {
    // Bounded: a window that will not go must not keep this loop turning.
    constexpr int kMostWindows = 64;
    int closed = 0;
    while (closed < kMostWindows) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) break;
        // done() rather than reject(): some boxes ignore a cancel, but none may hold the end.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
        if (modal->isVisible()) modal->hide();
        ++closed;
    }
    return closed;
}

}  // namespace ovanta::app
