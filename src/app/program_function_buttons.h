#pragma once

#include <memory>
#include <optional>

#include "capture_paste/link_clips.h"
#include "core/ports/drop_down_menus_port.h"
#include "core/ports/function_buttons_port.h"
#include "main_window/edit_preview_host.h"
#include "main_window/floating_column.h"
#include "main_window/function_buttons.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class TextEditorPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class Shell;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class PasteRoad;
}

namespace ovanta::main_window {
class MainWindowView;
class Preview;
}  // namespace ovanta::main_window

namespace ovanta::app {

struct FunctionButtonParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& files;  // through the file layer
    platform::Shell& shell;
    core::TextEditorPort& editor;
    main_window::MainWindowView& windowView;
    main_window::Preview& preview;
    // The paste road, made once start-up has found the clip folders.
    std::unique_ptr<capture_paste::PasteRoad>& paste;
};

// What the main window's function buttons ask of the program: the launcher, the cleaned paste,
// the three option dialogs, the view files and the preview.
class ProgramFunctionButtons : public main_window::FunctionButtonProgram {
public:
    explicit ProgramFunctionButtons(FunctionButtonParts parts) : p_(std::move(parts)) {}

    capture_paste::LinkLauncher& Links() override;
    void PasteCleanedText(const QString& clipFile, const QString& thumbFile) override;
    void ShowTxtSettings(const QWidget* opener) override;
    void ShowFFOptionsForm(const QWidget* opener) override;
    void ShowPreviewTextOptions(const QWidget* opener) override;
    void SaveButtonSize() override;
    double PreviewTextWidth() override;
    void SetPreviewText(const QString& text) override;

private:
    core::MonitorInfo monitorOf(const QWidget* opener) const;

    FunctionButtonParts p_;
    std::optional<capture_paste::LinkLauncher> links_;
};

// What the preview asks of the main window's companions: the drop-down menus, the function
// buttons and the floating column.
class PreviewCompanionsOfProgram : public main_window::PreviewCompanions {
public:
    PreviewCompanionsOfProgram(core::DropDownMenusPort& menus, core::FunctionButtonsPort& buttons,
                               main_window::FloatingColumn& column)
        : menus_(menus), buttons_(buttons), column_(column) {}
    // OpenMenu > 0: the preview neither shows nor moves under an open drop-down.
    bool MenuOpen() override { return menus_.OpenMenu() > 0; }
    void HideCellButtons() override { buttons_.HideCellButtons(); }
    std::optional<core::TwipsBox> ListWindowBox() override { return column_.windowBox(); }
    double ListChromeHeight() override { return column_.chromeHeight(); }
    bool PointerOverList(QPoint pointer) override { return column_.pointerOver(pointer); }

private:
    core::DropDownMenusPort& menus_;
    core::FunctionButtonsPort& buttons_;
    main_window::FloatingColumn& column_;
};

}  // namespace ovanta::app
