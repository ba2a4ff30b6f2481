#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <optional>

#include "core/look/dialog_steps.h"
#include "graphics_editor/clip_art.h"

namespace ovanta::core {
class AppState;
}  // namespace ovanta::core

namespace ovanta::graphics_editor {

// ArtForm: the 23 clip art pictures as cells of a grid; a click on a cell, or Enter on the
// focused one, chooses it. "Cancel" and Esc choose nothing. The focused cell grows on white;
// the arrow keys move the focus over the four rows, "Cancel" ending the last.
class ArtForm : public core::ChromedDialog {
    Q_OBJECT
public:
    // `pictures`: the clip art, a null image where a file could not be read.
    // `app`: SwallowKeyPress, which Esc sets and the next key release clears.
    ArtForm(core::LookEnvironment& env, core::AppState& app, const core::MonitorInfo& opener,
            const std::array<QImage, kClipArtCount>& pictures, QWidget* parent = nullptr);

    std::array<QLabel*, kClipArtCount> Picture1{};
    QPushButton* CancelBtn = nullptr;

    void choose(int n);
    void confirm() override;
    // The chosen picture's number; none when cancelled.
    const std::optional<int>& chosen() const { return chosen_; }
    // The cell with the focus, or kClipArtCancel.
    int focusedCell() const;

protected:
    bool formKey(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusCell(int n);
    core::AppState& app_;
    std::optional<int> chosen_;
    int focused_ = 0;
    QSize growth_;  // a focused cell's growth in pixels
};

// Shows ArtForm centred on `monitor`; the chosen picture, none when cancelled.
std::optional<int> ShowArtForm(core::LookEnvironment& env, core::AppState& app,
                               const core::MonitorInfo& monitor,
                               const std::array<QImage, kClipArtCount>& pictures, QWidget* owner);

}  // namespace ovanta::graphics_editor
