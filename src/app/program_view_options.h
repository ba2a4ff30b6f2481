#pragma once

#include <QStringList>

#include <functional>

#include "menus_options/view_settings.h"

namespace ovanta::core {
class FloatingColumnPort;
class LookEnvironment;
class PreviewPort;
class TextEditorPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class KeyboardHook;
}

namespace ovanta::main_window {
class EditWindowPort;
class KeyboardMethod;
class MainWindowButtons;
}  // namespace ovanta::main_window

namespace ovanta::app {

struct ViewOptionsParts {
    core::LookEnvironment& look;
    main_window::EditWindowPort& mainWindow;
    core::FloatingColumnPort& floatingColumn;
    capture_paste::KeyboardHook& keyboardHook;
    main_window::KeyboardMethod& keyboardMethod;
    main_window::MainWindowButtons& buttons;
    core::PreviewPort& preview;
    core::TextEditorPort& editor;
    QStringList& viewNames;
    // ClipboardSlots::RefreshTopRowCells over the shown slots, and Utils.SaveSettings.
    std::function<bool()> reverseClipboardSlots;
    std::function<void()> saveSettings;
};

// What the view options change in the program: the main window's layout, letters, numbers and
// strip, the preview, the keyboard hook, the floating column and the clipboard slots.
class ProgramViewOptions : public menus_options::ViewSettingsHost {
public:
    explicit ProgramViewOptions(ViewOptionsParts parts) : p_(parts) {}

    void CloseFloatingColumn() override;
    void UnhookKeyboard() override;
    void RefreshKeyboardHook() override;
    void MovePasteLetters(int method) override;
    void HidePasteLetters() override;
    void ShowPasteLetters(int method) override;
    void ShowSlotNumberLabels() override;
    void HideSlotNumberLabels() override;
    void LayoutClipboard(bool vertical) override;
    void SetBusyPointer(bool busy) override;
    void MovePreview() override;
    void ReverseClipboardSlots() override;
    void SaveSettings() override;
    void SetViewCaptionFlashing(bool on) override;
    QString CustomButtonCaption(int button) override;
    QString ViewName(int view) override;
    void ShowTxtSettings() override;

private:
    ViewOptionsParts p_;
};

}  // namespace ovanta::app
