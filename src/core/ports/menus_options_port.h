#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ovanta::core {

// The buttons of the file-type chooser, numbered as the picture save modes number them.
enum class PictureFileType {
    Bitmap = 0,
    Gif = 1,
    TransparentGif = 2,
    JpegHighQuality = 3,
    Jpeg = 4,
    JpegHighCompression = 5,
};

// The drop-down menu windows, and the menu-bar copy DummyMenu.
enum class MenuWindow {
    DummyMenu,
    NewMenuView,
    NewMenuSheet,
    NewMenuEdit,
    NewMenuFont,
    NewMenuTools,
    NewMenuOptions,
    NewMenuCopy,
    NewMenuPaste,
    NewMenuHelpReg,
    NewMenuHelpSW,
};

// What the clip store, the shared services and the capture and paste engine use
// of the drop-down menus, the options dialogs and the view editors.
class MenusOptionsPort {
public:
    virtual ~MenusOptionsPort() = default;

    // Rewrites the views file so that each of its ten records grows from the old to
    // the new record size (both given as file lengths), the new bytes zero.
    virtual bool WidenViewsFile(const QString& path, qint64 oldLength, qint64 newLength) = 0;
    // The file-type chooser; nothing when it was closed without a choice.
    virtual std::optional<PictureFileType> ShowFileTypeForm(bool allowTransparentGif) = 0;
    // Unloads the menu window when it is loaded; it loads again on its next use.
    virtual void UnloadMenuWindow(MenuWindow window) = 0;
    // True while the view options dialog is open.
    virtual bool IsViewSettingsOpen() = 0;
};

}  // namespace ovanta::core
