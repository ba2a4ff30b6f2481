#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>

#include <optional>

#include "core/look/colour_chooser_widgets.h"
#include "core/look/dialog_steps.h"
#include "main_window/rename_rules.h"

namespace ovanta::core {
class CellCaptionsPort;
class FloatingColumnPort;
class MainWindowFramePort;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::main_window {

// Rename ("Rename Clip"): the name and highlight colour of one clip, or the name of a new
// floating column. Enter runs OK from anywhere; Esc and the close box leave without a change.
class RenameDialog : public core::ChromedDialog {
    Q_OBJECT
public:
    RenameDialog(core::LookEnvironment& env, core::ColorChoosers& colours, RenameClipFiles& files,
                 RenameTarget target, bool onTop, const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QLabel* NameLabel = nullptr;  // NameLabel(2)
    QLineEdit* ClipName = nullptr;
    QLabel* ColorLabel = nullptr;  // ColorLabel(0)
    core::ColorOptionButtons* ColorOptions = nullptr;
    QPushButton* OKBtn = nullptr;

    // OK: the clip's description written; the outcome is kept for the caller.
    void confirm() override;
    // What OK wrote; none after a cancel or when the write failed.
    const std::optional<RenameOutcome>& outcome() const { return outcome_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RenameClipFiles& files_;
    RenameTarget target_;
    std::optional<RenameOutcome> outcome_;
};

// Recolor (" Highlight Clip"): one colour and, optionally, a name root for every marked clip.
// Its caller applies the answer. Esc and the close box answer nothing.
class RecolorDialog : public core::ChromedDialog {
    Q_OBJECT
public:
    RecolorDialog(core::LookEnvironment& env, core::ColorChoosers& colours, const core::MonitorInfo& opener,
                  QWidget* parent = nullptr);

    QLabel* RootLabel = nullptr;    // ColorLabel(1) "Clip Name Root"
    QLineEdit* ClipName = nullptr;  // the name root
    QLabel* NumberNote = nullptr;   // ColorLabel(2)
    QLabel* BlankNote = nullptr;    // ColorLabel(3)
    QLabel* ColorLabel = nullptr;   // ColorLabel(0)
    core::ColorOptionButtons* ColorOptions = nullptr;
    QPushButton* OKBtn = nullptr;

    // ChosenColor and ResultText; 0 and "" unless OK was pressed.
    const RecolorAnswer& answer() const { return answer_; }

private:
    void ok();
    RecolorAnswer answer_;
};

// The Rename and Recolor roads of the cells: the preview hidden while the dialog is up and its
// timer started again after it, the clipboard watcher paused while a slot is renamed, and a
// renamed cell of the main window shown with its new name and colour.
class ClipNaming {
public:
    ClipNaming(core::LookEnvironment& env, core::ColorChoosers& colours, platform::FileSystem& files,
               core::PreviewPort& preview, core::FloatingColumnPort& column,
               core::MainWindowFramePort& mainWindow, core::CellCaptionsPort& cells);

    // Rename where `place` puts it (screen twips), on the main window's monitor. The outcome
    // when OK wrote the clip.
    std::optional<RenameOutcome> ShowRename(const RenameTarget& target, const core::DialogPlacer& place,
                                            bool onTop);
    // The same on the monitor of another window that asks for it (`opener`).
    std::optional<RenameOutcome> ShowRename(const RenameTarget& target, const core::DialogPlacer& place,
                                            bool onTop, const core::MonitorInfo& opener);
    // Recolor where `place` puts it; `opener` the monitor of the window it is asked from.
    RecolorAnswer ShowRecolor(const core::DialogPlacer& place, const core::MonitorInfo& opener,
                              core::GridWindow from = core::GridWindow::Main);
    // The same at a fixed top-left corner (screen twips).
    std::optional<RenameOutcome> ShowRename(const RenameTarget& target, core::TwipsPoint topLeft, bool onTop);
    RecolorAnswer ShowRecolor(core::TwipsPoint topLeft, const core::MonitorInfo& opener,
                              core::GridWindow from = core::GridWindow::Main);

private:
    core::LookEnvironment& env_;
    core::ColorChoosers& colours_;
    RenameClipFiles files_;
    core::PreviewPort& preview_;
    core::FloatingColumnPort& column_;
    core::MainWindowFramePort& mainWindow_;
    core::CellCaptionsPort& cells_;
};

}  // namespace ovanta::main_window
