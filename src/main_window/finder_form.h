#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>

#include <optional>

#include "core/look/dialog_steps.h"
#include "main_window/edit_commands.h"

namespace ovanta::core {
struct AppState;
class MainWindowFramePort;
}  // namespace ovanta::core

namespace ovanta::main_window {

// Where FinderForm opens: 180 twips right of and below the opener's top-left corner, or centred
// on the monitor when that point lies above or left of it.
QPointF finderPlace(const core::TwipsBox& dialog, QPointF openerTopLeft, const core::MonitorInfo& monitor);

// FinderForm "Find...": the main window's find dialog. Find (the button, or Enter or F3 going
// down) hands the box's text back and closes; an empty box sounds and keeps the dialog open.
// Cancel (the button or Esc) hands nothing back.
class FinderForm : public core::ChromedDialog {
    Q_OBJECT
public:
    FinderForm(core::LookEnvironment& env, const QString& findText, const core::MonitorInfo& opener,
               QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Findbtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void confirm() override;
    void cancel() override;
    // The text to find; nothing when cancelled.
    const std::optional<QString>& found() const { return found_; }
    // Esc closed it: the window underneath ignores the key.
    bool escaped() const { return escaped_; }

protected:
    bool formKey(QKeyEvent& event) override;

private:
    core::LookEnvironment& env_;
    std::optional<QString> found_;
    bool escaped_ = false;
};

// The main window's find dialog as the Edit commands and the text editor port ask for it:
// opened on the main window's monitor with FindText, which a Find replaces.
class MainFinder : public FindDialog {
public:
    MainFinder(core::LookEnvironment& env, core::AppState& state, core::MainWindowFramePort& mainWindow)
        : env_(env), state_(state), mainWindow_(mainWindow) {}

    std::optional<QString> ShowFinderForm() override;

private:
    core::LookEnvironment& env_;
    core::AppState& state_;
    core::MainWindowFramePort& mainWindow_;
};

}  // namespace ovanta::main_window
