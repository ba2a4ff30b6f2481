#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>

#include "core/look/dialog_steps.h"

namespace ovanta::core {
class AppState;
class ColorChoosers;
}  // namespace ovanta::core

namespace ovanta::graphics_editor {

struct PatternChoice;

inline constexpr int kPatternCount = 8;

// What the pattern dialog shows and what it answers with. The dialog keeps it up to date, so that
// a dialog made again after a move to another monitor starts where the user left it.
struct PatternFormState {
    int selected = 2;   // the option checked
    qint32 colour = 0;  // ColorShow, a Windows colour
    bool ColorCopied = false;
    qint32 CopiedColor = 0;
};

// One sample Pats(i): a white box flood-filled from (1, 1) with the pattern in black.
class PatternSample : public QWidget {
public:
    PatternSample(int pattern, QWidget* parent);
    int pattern() const { return pattern_; }
    // The sample as drawn at `size` pixels.
    static QImage picture(int pattern, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pattern_;
};

// PaternForm ("Patterns"): the eight fill patterns, the line colour with "Select Color" and
// "Clipboard Clr.", OK and Cancel. Esc, Cancel and the close box answer nothing.
class PaternForm : public core::ChromedDialog {
    Q_OBJECT
public:
    PaternForm(core::LookEnvironment& env, core::AppState& app, core::ColorChoosers& colours,
               PatternFormState& state, const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QRadioButton*, kPatternCount> PatOption{};
    std::array<PatternSample*, kPatternCount> Pats{};
    QLabel* ColorShow = nullptr;
    QPushButton* SelectBtn = nullptr;
    QPushButton* ClipboardBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void choose(int pattern);
    // The answer: none until OK.
    const std::optional<int>& DialogResult() const { return result_; }
    qint32 colour() const { return state_.colour; }

protected:
    bool formKey(QKeyEvent& event) override;

private:
    void showColour();

    core::AppState& app_;
    core::ColorChoosers& colours_;
    PatternFormState& state_;
    std::optional<int> result_;
};

// Where the dialog opens (screen twips): centred across the editor's monitor, a sixth of its height
// below its top.
core::TwipsPoint patternFormPlace(const core::MonitorInfo& monitor, const core::TwipsBox& dialog);

// Shows PaternForm modally on `monitor` from the pattern and colour last chosen; none when
// cancelled.
std::optional<PatternChoice> ShowPaternForm(core::LookEnvironment& env, core::AppState& app,
                                            core::ColorChoosers& colours, const core::MonitorInfo& monitor,
                                            QWidget* owner, int patternMode, qint32 patternColour,
                                            bool colourCopied, qint32 copiedColour);

}  // namespace ovanta::graphics_editor
