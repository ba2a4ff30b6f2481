#include "app/application.h"

#include <QApplication>

#include "main_window/edit_window.h"
#include "platform/session_end.h"

namespace ovanta::app {

void prepareQtEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

struct Application::State {
    std::unique_ptr<main_window::EditWindow> edit;
    std::unique_ptr<platform::SessionEndWatcher> sessionEnd;
};

Application::Application() : state_(std::make_unique<State>()) {}

Application::~Application() = default;

void Application::start() {
    state_->edit = std::make_unique<main_window::EditWindow>();
    state_->sessionEnd = std::make_unique<platform::SessionEndWatcher>();
    // The end of the session takes the same road as the close box.
    QObject::connect(state_->sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding,
                     state_->edit.get(), [edit = state_->edit.get()] { edit->close(); });
    state_->edit->show();
}

QWidget* Application::mainWindow() const {
    return state_->edit.get();
}

}  // namespace ovanta::app
