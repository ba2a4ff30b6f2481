#include "main_window/edit_window.h"

#include <QCloseEvent>

namespace ovanta::main_window {

EditWindow::EditWindow(QWidget* parent) : QWidget(parent) {
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Ovanta"));
    setAttribute(Qt::WA_QuitOnClose);
    resize(640, 420);
}

void EditWindow::closeBoxClicked() {
    if (closeHandler_) {
        closeHandler_(CloseSource::CloseBox);
    } else {
        close();
    }
}

void EditWindow::unload() {
    unloading_ = true;
    close();
}

void EditWindow::closeEvent(QCloseEvent* event) {
    if (unloading_ || !closeHandler_) {
        QWidget::closeEvent(event);
        return;
    }
    // The handler decides; it unloads the window when the close goes on. The window system's
    // close arrives as a spontaneous event; any other close comes from the program.
    event->ignore();
    closeHandler_(event->spontaneous() ? CloseSource::CloseBox : CloseSource::Program);
}

}  // namespace ovanta::main_window
