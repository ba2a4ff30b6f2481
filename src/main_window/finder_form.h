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
core::TwipsPoint finderPlace(const core::TwipsBox& dialog, core::TwipsPoint openerTopLeft,
                             const core::MonitorInfo& monitor);
// Where the editor's find dialogs open: 180 twips below the editor's top and 180 twips in from
// its right edge (screen twips).
core::TwipsPoint editorFinderPlace(const core::TwipsBox& dialog, const core::TwipsBox& editor);

// Ctrl+T of the find boxes: a tab at the caret, in front of any selection, the caret after it.
void insertTab(QLineEdit& box);

// The three find dialogs: FinderForm of the main window, FinderForm2 of the text editor and
// FinderForm3 of the year planner.
enum class FinderKind { Main, Editor, Planner };

// "Find...": one find dialog of the three. Find (the button, or Enter or F3: going down, in the
// editor's coming up) hands the box's text back and closes; an empty box sounds and keeps the
// dialog open. Cancel (the button or Esc) hands nothing back. In the editor's and the planner's
// Ctrl+T puts a tab into the box, so tabs can be searched for.
class FinderForm : public core::ChromedDialog {
    Q_OBJECT
public:
    FinderForm(core::LookEnvironment& env, const QString& findText, const core::MonitorInfo& opener,
               QWidget* parent = nullptr);
    FinderForm(core::LookEnvironment& env, FinderKind kind, const QString& findText,
               const core::MonitorInfo& opener, QWidget* parent = nullptr);

    FinderKind kind() const { return kind_; }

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
    FinderKind kind_ = FinderKind::Main;
    std::optional<QString> found_;
    bool escaped_ = false;
};

// What a find dialog handed back: the text to find, nothing when cancelled, and whether Esc
// closed it.
struct FinderAnswer {
    std::optional<QString> found;
    bool escaped = false;
};

// One find dialog shown modally with `opening` in its box, placed by `place`; after a move to
// a monitor of another scale the main window's opens again with `opening`, the others with
// the text typed so far.
FinderAnswer showFinder(core::LookEnvironment& env, FinderKind kind, const QString& opening,
                        const core::MonitorInfo& monitor, const core::DialogPlacer& place, bool topMost);

// FinderForm3, the year planner's find: FindText at opening; Find sets FindText and FindStart 1,
// Cancel FindStart 0; the planner's window comes to the front when it closes.
class PlannerFinder {
public:
    PlannerFinder(core::LookEnvironment& env, core::AppState& state) : env_(env), state_(state) {}

    std::optional<QString> ShowFinderForm3(QWidget& planner);

private:
    core::LookEnvironment& env_;
    core::AppState& state_;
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
