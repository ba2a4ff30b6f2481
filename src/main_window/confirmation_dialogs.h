#pragma once

#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <QSizeF>

#include <array>

#include "core/look/dialog_steps.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/save_changes_port.h"

namespace ovanta::core {
struct AppState;
class FloatingColumnPort;
class MainWindowFramePort;
}  // namespace ovanta::core

namespace ovanta::main_window {

// The answers; the numbers are the buttons' indexes, which DialogResult carries.
enum class OverwriteAnswer { Cancel = 0, Overwrite = 1, Insert = 2 };
enum class DeleteAnswer { Cancel = 0, Delete = 1 };
enum class EditorChoice { Graphic = 0, Text = 1, Cancel = 2 };
using core::SaveChangesAnswer;

// Where TextOrGraphic opens: 100 twips up and left of the pointer; above the pointer when it
// would pass the monitor's bottom, left of it when it would pass the monitor's right edge.
core::TwipsPoint textOrGraphicPlace(core::TwipsPoint pointer, const core::TwipsBox& dialog,
                                    const core::MonitorInfo& monitor);

// Where ConfDelForm stands: at its place when a monitor holds it, else centred on the first
// monitor of the table.
core::TwipsPoint confDelPlace(const core::TwipsBox& dialog, const core::MonitorTable& monitors);

// A question with a row of buttons, each answering with its index; the first in the tab order
// has the focus, so Enter or Space at once answers with it.
class QuestionDialog : public core::ChromedDialog {
    Q_OBJECT
public:
    // The buttons' captions by index, and their tab order as indexes.
    QuestionDialog(core::LookEnvironment& env, core::DialogForm which, double width, double height,
                   const QStringList& captions, const QList<int>& tabOrder, QWidget* parent = nullptr);

    QList<QPushButton*> Buttons;  // Command1, ConfDelBtn or Sbtn, by index
    QList<QLabel*> Lines;         // the question's lines

    // The index of the button that answered; -1 when none did.
    int answer() const { return answer_; }
    void cancel() override;

protected:
    void addLine(const QString& name, const QString& text, core::TwipsBox place);
    // Gives the focus to the first button of the tab order.
    void focusFirst();

private:
    int answer_ = -1;
    int cancelIndex_ = -1;
    QList<int> tabOrder_;
};

// OverwriteForm: a dragged clip dropped on a filled cell.
class OverwriteForm : public QuestionDialog {
    Q_OBJECT
public:
    OverwriteForm(core::LookEnvironment& env, bool onTop, const core::MonitorInfo& opener,
                  QWidget* parent = nullptr);
};

// ConfDelForm "Confirm Delete": the question handed over in ReshowPlacement.Message, at the
// place handed over there.
class ConfDelForm : public QuestionDialog {
    Q_OBJECT
public:
    ConfDelForm(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent = nullptr);
};

// SaveChanges: an edited clip is closed. Laid out for its owner's monitor and centred on it.
class SaveChangesForm : public QuestionDialog {
    Q_OBJECT
public:
    SaveChangesForm(core::LookEnvironment& env, const core::TwipsBox& owner, bool onTop,
                    QWidget* parent = nullptr);
};

// TextOrGraphic "Choose Editor": which part of a clip of text and picture is edited.
class TextOrGraphic : public QuestionDialog {
    Q_OBJECT
public:
    TextOrGraphic(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent = nullptr);
};

// The four questions as their callers ask them: placed, the exclamation sound where they have
// it, shown modally by the dialog steps, and the answer read. A button's answer (or Esc in
// ConfDelForm) sets SwallowKeyPress, except in SaveChanges.
class ConfirmationDialogs : public core::DeleteConfirmationPort, public core::SaveChangesPort {
public:
    ConfirmationDialogs(core::LookEnvironment& env, core::AppState& state,
                        core::MainWindowFramePort& mainWindow, core::FloatingColumnPort& column);

    // The monitor of the main window, where these dialogs open unless the floating column asks.
    core::MonitorInfo mainWindowMonitor();

    // At this top-left corner (screen twips).
    OverwriteAnswer ShowOverwriteForm(core::TwipsPoint topLeft, const core::MonitorInfo& opener);
    // Where `place` puts it for its size.
    OverwriteAnswer ShowOverwriteForm(const core::DialogPlacer& place, const core::MonitorInfo& opener);
    // The caller plays the exclamation sound first. True: "Delete".
    bool ShowConfDelForm(const QString& question, const core::TwipsPoint& topLeft) override;
    SaveChangesAnswer ShowSaveChanges(const core::TwipsBox& owner) override;
    // At the pointer.
    EditorChoice ShowTextOrGraphic(const core::MonitorInfo& opener);

private:
    bool onTop() const;

    core::LookEnvironment& env_;
    core::AppState& state_;
    core::MainWindowFramePort& mainWindow_;
    core::FloatingColumnPort& column_;
};

}  // namespace ovanta::main_window
