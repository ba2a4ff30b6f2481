#pragma once

#include <QWidget>

namespace ovanta::main_window {

// The main window: frameless, it draws its own chrome.
class EditWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditWindow(QWidget* parent = nullptr);
};

}  // namespace ovanta::main_window
