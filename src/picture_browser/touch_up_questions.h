#pragma once

#include <optional>

#include "main_window/confirmation_dialogs.h"
#include "picture_browser/thumbnail_pages.h"
#include "picture_browser/touch_up.h"

namespace ovanta::core {
class LookEnvironment;
}  // namespace ovanta::core

// The questions the picture browsers ask before a touch-up changes a file or a clip.
namespace ovanta::picture_browser {

enum class GifWarnAnswer { Continue = 0, Cancel = 1 };
enum class SaveCropAnswer { Abandon = 0, Save = 1 };

// GifWarnForm: a transparent picture re-saved as JPEG loses its transparency.
class GifWarnForm : public main_window::QuestionDialog {
    Q_OBJECT
public:
    GifWarnForm(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent = nullptr);
};

// SaveCrop (folder browser) and SaveCrop2 (sheet browser), with the program's title on the strip.
class SaveCropForm : public main_window::QuestionDialog {
    Q_OBJECT
public:
    SaveCropForm(core::LookEnvironment& env, BrowserKind kind, const core::MonitorInfo& opener,
                 QWidget* parent = nullptr);
};

// Asked as the browsers ask them: the exclamation sound, placed, shown modally, answered.
// GifWarnForm stands centred over the browser; SaveCrop at the browser's top-left corner within
// its frame. A dialog closed without a button answers Cancel or Abandon.
GifWarnAnswer askGifWarn(core::LookEnvironment& env, QWidget* browser,
                         std::optional<StripWarnAnchor> strip = std::nullopt);
SaveCropAnswer askSaveCrop(core::LookEnvironment& env, QWidget* browser, BrowserKind kind);

}  // namespace ovanta::picture_browser
