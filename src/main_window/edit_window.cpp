#include "main_window/edit_window.h"

namespace ovanta::main_window {

EditWindow::EditWindow(QWidget* parent) : QWidget(parent) {
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Ovanta"));
    setAttribute(Qt::WA_QuitOnClose);
    resize(640, 420);
}

}  // namespace ovanta::main_window
