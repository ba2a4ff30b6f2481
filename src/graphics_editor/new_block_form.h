#pragma once

#include <QFrame>
#include <QPushButton>
#include <QSizeF>

#include <array>
#include <optional>

#include "core/look/dialog_steps.h"
#include "graphics_editor/colour_blocks.h"

namespace ovanta::graphics_editor {

// NewBlockForm ("Blocks and lines"): the eleven block sizes as black samples; a click on one or
// Enter on the one focused last chooses it. Cancel and the close box choose nothing; Esc does
// nothing.
class NewBlockForm : public core::ChromedDialog {
    Q_OBJECT
public:
    NewBlockForm(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent = nullptr);

    std::array<QFrame*, kBlockSizes.size()> BFrame{};
    std::array<QFrame*, kBlockSizes.size()> Bpic{};
    QPushButton* CancelBtn = nullptr;

    void choose(int sample);
    // Enter: the sample that had the focus last.
    void confirm() override { choose(lastFocused_); }
    // The chosen block's size, twips at scale 1; none when cancelled.
    const std::optional<QSizeF>& NewBlockSize() const { return size_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lastFocused_ = 0;
    std::optional<QSizeF> size_;
};

// Shows NewBlockForm centred on `monitor`; the chosen size, none when cancelled.
std::optional<QSizeF> ShowNewBlockForm(core::LookEnvironment& env, const core::MonitorInfo& monitor,
                                       QWidget* owner);

}  // namespace ovanta::graphics_editor
