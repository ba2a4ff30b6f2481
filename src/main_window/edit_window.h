#pragma once

#include <QWidget>

#include <functional>

namespace ovanta::main_window {

// The main window: frameless, it draws its own chrome.
class EditWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditWindow(QWidget* parent = nullptr);

    // Where a close of the window comes from.
    enum class CloseSource {
        CloseBox,  // the caption button, or the window system's close (Alt+F4, the task list)
        Program,   // the program itself (the application quitting)
    };

    // Once set, a close of the window goes to the handler, which decides; the window stays
    // until unload().
    void setCloseHandler(std::function<void(CloseSource)> handler) { closeHandler_ = std::move(handler); }
    // The caption button's click.
    void closeBoxClicked();
    // Closes the window for good, asking nobody.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(CloseSource)> closeHandler_;
    bool unloading_ = false;
};

}  // namespace ovanta::main_window
