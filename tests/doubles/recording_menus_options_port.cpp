/*
 * Logs menu and options calls and replies with values the test has set, without opening a window
 * or touching a file.
 */
#include "doubles/recording_menus_options_port.h"

namespace ovanta::testing {

bool RecordingMenusOptionsPort::WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) {
    log.add("WidenViewsFile", path, oldLength, newLength);
    return widenViewsFileResult;
}

std::optional<core::PictureFileType> RecordingMenusOptionsPort::ShowFileTypeForm(bool allowTransparentGif) {
    log.add("ShowFileTypeForm", allowTransparentGif);
    return fileTypeFormAnswers.next();
}

void RecordingMenusOptionsPort::UnloadMenuWindow(core::MenuWindow window) {
    // viewSettingsOpen is not changed, so a test that expects the window gone clears the flag
    // itself.
    log.add("UnloadMenuWindow", window);
}

bool RecordingMenusOptionsPort::IsViewSettingsOpen() {
    return viewSettingsOpen;
}

}  // namespace ovanta::testing
