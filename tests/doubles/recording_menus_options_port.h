#pragma once

#include <optional>

#include "core/ports/menus_options_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// Menus and options dialogs without windows: logs what acts, answers as told.
class RecordingMenusOptionsPort : public core::MenusOptionsPort {
public:
    CallLog log;
    bool widenViewsFileResult = true;
    Answers<std::optional<core::PictureFileType>> fileTypeFormAnswers;
    bool viewSettingsOpen = false;

    bool WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) override;
    std::optional<core::PictureFileType> ShowFileTypeForm(bool allowTransparentGif) override;
    void UnloadMenuWindow(core::MenuWindow window) override;
    bool IsViewSettingsOpen() override;
};

}  // namespace ovanta::testing
