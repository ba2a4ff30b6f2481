#pragma once

#include <memory>

class QApplication;
class QWidget;

namespace ovanta::app {

// Sets the process environment that must be in place before the QApplication is
// made: the program's own per-monitor scale is the only scale, so Qt's is off.
void prepareQtEnvironment();

// The program from its QApplication to the end of its event loop.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds and shows the main window.
    void start();
    QWidget* mainWindow() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ovanta::app
