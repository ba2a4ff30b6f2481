#include "menus_options/menus_options.h"

#include "menus_options/file_type_form.h"

namespace ovanta::menus_options {

MenusOptions::MenusOptions(core::LookEnvironment& look, core::AppState& state, LoadedMenuWindows& menuWindows,
                           MenusStillToBuild& notBuilt)
    : look_(look), state_(state), menuWindows_(menuWindows), notBuilt_(notBuilt) {}

bool MenusOptions::WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) {
    return notBuilt_.WidenViewsFile(path, oldLength, newLength);
}

std::optional<core::PictureFileType> MenusOptions::ShowFileTypeForm(bool allowTransparentGif) {
    return core::ShowDialog<FileTypeForm>(
        look_, look_.monitor(state_.Views.MainMonitorIndex),
        [&](const core::MonitorInfo& opener) {
            if (!allowTransparentGif) state_.RequestCode = kFileTypeNoTransparentGif;
            return std::make_unique<FileTypeForm>(look_, state_, opener);
        },
        [](FileTypeForm& form) { return pictureFileTypeOf(form.answer()); });
}

void MenusOptions::UnloadMenuWindow(core::MenuWindow window) {
    menuWindows_.UnloadMenuWindow(window);
}

bool MenusOptions::IsViewSettingsOpen() {
    return notBuilt_.IsViewSettingsOpen();
}

}  // namespace ovanta::menus_options
