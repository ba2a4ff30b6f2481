#pragma once

#include "core/ports/menus_options_port.h"
#include "menus_options/options_context.h"

namespace ovanta::menus_options {

// The operations of the menus port that are not built yet; the program's stand-in answers them.
class MenusStillToBuild {
public:
    virtual ~MenusStillToBuild() = default;
    virtual bool WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) = 0;
    virtual bool IsViewSettingsOpen() = 0;
};

// The loaded menu windows as the menus port unloads them.
class LoadedMenuWindows {
public:
    virtual ~LoadedMenuWindows() = default;
    virtual void UnloadMenuWindow(core::MenuWindow window) = 0;
};

// The menus and options as the rest of the program reaches them.
class MenusOptions : public core::MenusOptionsPort {
public:
    MenusOptions(core::LookEnvironment& look, core::AppState& state, LoadedMenuWindows& menuWindows,
                 MenusStillToBuild& notBuilt);

    bool WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) override;
    // FileTypeForm on the main window's monitor.
    std::optional<core::PictureFileType> ShowFileTypeForm(bool allowTransparentGif) override;
    void UnloadMenuWindow(core::MenuWindow window) override;
    bool IsViewSettingsOpen() override;

private:
    core::LookEnvironment& look_;
    core::AppState& state_;
    LoadedMenuWindows& menuWindows_;
    MenusStillToBuild& notBuilt_;
};

}  // namespace ovanta::menus_options
