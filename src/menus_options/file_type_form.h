#pragma once

#include <QPushButton>

#include <array>
#include <optional>

#include "core/look/dialog_steps.h"
#include "core/ports/menus_options_port.h"
#include "core/store/app_state.h"

namespace ovanta::menus_options {

// FileTypeForm ("File Type"): the picture file type of a Save As. A button answers its index;
// the close box and Esc answer -1.
class FileTypeForm : public core::ChromedDialog {
    Q_OBJECT
public:
    static constexpr int kCancelled = -1;

    // `opener`: the monitor of the window that asks (centred on it); the caller's RequestCode 5
    // greys "Transparent GIF" and is cleared.
    FileTypeForm(core::LookEnvironment& look, core::AppState& state, const core::MonitorInfo& opener,
                 QWidget* parent = nullptr);

    std::array<QPushButton*, 6> TypBtn{};
    QWidget* Holdfocus = nullptr;

    // The button's index, or -1.
    int answer() const { return answer_; }
    void cancel() override;

protected:
    // Esc sets SwallowKeyPress.
    bool formKey(QKeyEvent& event) override;

private:
    core::AppState& state_;
    int answer_ = kCancelled;
};

// RequestCode 5: the clip Save As, which cannot save a transparent GIF.
inline constexpr int kFileTypeNoTransparentGif = 5;

// The answer as the port gives it: nothing for -1.
std::optional<core::PictureFileType> pictureFileTypeOf(int answer);

}  // namespace ovanta::menus_options
