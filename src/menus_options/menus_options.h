#pragma once

#include "core/ports/menus_options_port.h"
#include "menus_options/options_context.h"
#include "menus_options/view_settings.h"

namespace ovanta::menus_options {

// The loaded menu windows as the menus port unloads them.
class LoadedMenuWindows {
public:
    virtual ~LoadedMenuWindows() = default;
    virtual void UnloadMenuWindow(core::MenuWindow window) = 0;
};

// The menus and options as the rest of the program reaches them.
class MenusOptions : public core::MenusOptionsPort {
public:
    // `viewSettings`: the view options' rules, which outlive each showing of their dialog.
    MenusOptions(OptionsContext context, LoadedMenuWindows& menuWindows, ViewSettings& viewSettings,
                 ViewSettingsHost& viewHost);

    // ViewSettingsForm on the main window's monitor, for the current view or the one asked
    // for by ViewSettings::setViewToEditRequest; F1..F8 leave 1..8 in DialogResult.
    void ShowViewSettingsForm();
    // A view asked for by number waits for the next ShowViewSettingsForm.
    bool ViewOptionsRequested() const;

    bool WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) override;
    // FileTypeForm on the main window's monitor.
    std::optional<core::PictureFileType> ShowFileTypeForm(bool allowTransparentGif) override;
    void UnloadMenuWindow(core::MenuWindow window) override;
    bool IsViewSettingsOpen() override;

private:
    core::LookEnvironment& look_;
    core::AppState& state_;
    platform::FileSystem& files_;
    LoadedMenuWindows& menuWindows_;
    ViewSettings& viewSettings_;
    ViewSettingsHost& viewHost_;
};

}  // namespace ovanta::menus_options
