/*
 * Opens the options dialogs for the rest of the program and passes smaller requests on to the
 * objects it was given. It keeps references only, so everything passed to the constructor must
 * outlive it. Both dialogs go through core::ShowDialog with the monitor named in the shared state
 * and are built only when that calls back with the opener. Widening a views file works on the file
 * system alone and shows nothing.
 */
#include "menus_options/menus_options.h"

#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "menus_options/file_type_form.h"
#include "menus_options/view_settings_form.h"

namespace ovanta::menus_options {

MenusOptions::MenusOptions(OptionsContext context, LoadedMenuWindows& menuWindows, ViewSettings& viewSettings,
                           ViewSettingsHost& viewHost)
    : look_(context.look),
      state_(context.state),
      files_(context.files),
      menuWindows_(menuWindows),
      viewSettings_(viewSettings),
      viewHost_(viewHost) {}

bool MenusOptions::WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) {
    // Only ten records of a size an older version wrote are widened, and only to today's size;
    // the file is replaced whole, so a stop half-way leaves the old one.
    if (newLength != core::kViewsFileSize) return false;
    // Asking for one byte more than the old size lets the size check below tell a longer file from
    // one of exactly that size.
    const platform::FileResult<QByteArray> read = core::readDataFileStart(files_, path, oldLength + 1);
    if (!read.ok() || read.value.size() != oldLength) return false;
    const std::optional<QByteArray> widened = core::widenViewsFile(read.value);
    if (!widened) return false;
    return files_.writeFileAtomic(path, *widened) == platform::FileError::None;
}

bool MenusOptions::ViewOptionsRequested() const {
    return viewSettings_.viewToEditRequest() != 0;
}

void MenusOptions::ShowViewSettingsForm() {
    OptionsContext context{look_, state_, files_};
    core::ShowDialog<ViewSettingsForm>(
        look_, look_.monitor(state_.Views.MainMonitorIndex),
        [&](const core::MonitorInfo& opener) {
            return std::make_unique<ViewSettingsForm>(context, viewSettings_, viewHost_, opener);
        },
        [](ViewSettingsForm&) { return 0; });
}

std::optional<core::PictureFileType> MenusOptions::ShowFileTypeForm(bool allowTransparentGif) {
    return core::ShowDialog<FileTypeForm>(
        look_, look_.monitor(state_.Views.MainMonitorIndex),
        [&](const core::MonitorInfo& opener) {
            // The form has no parameter for this choice, so the code goes into the shared state
            // before the form is built.
            if (!allowTransparentGif) state_.RequestCode = kFileTypeNoTransparentGif;
            return std::make_unique<FileTypeForm>(look_, state_, opener);
        },
        [](FileTypeForm& form) { return pictureFileTypeOf(form.answer()); });
}

void MenusOptions::UnloadMenuWindow(core::MenuWindow window) {
    menuWindows_.UnloadMenuWindow(window);
}

bool MenusOptions::IsViewSettingsOpen() {
    return viewSettings_.isOpen();
}

}  // namespace ovanta::menus_options
