/*
 * Applies changes in the view options to the running program, passing each to the main window, the
 * keyboard parts, the preview, the floating column, the text editor or one of two supplied
 * functions. Calls that need the main window itself look it up each time and do nothing when there
 * is none.
 */
#include "app/program_view_options.h"

#include "capture_paste/keyboard_hook.h"
#include "core/look/look_environment.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/text_editor_port.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/function_buttons.h"
#include "main_window/keyboard_method.h"
#include "main_window/menu_bar.h"

namespace ovanta::app {

void ProgramViewOptions::CloseFloatingColumn() {
    if (p_.floatingColumn.IsFloatingColumnOpen()) p_.floatingColumn.CloseFloatingColumn();
}

void ProgramViewOptions::UnhookKeyboard() {
    p_.keyboardHook.UnhookKeyboard();
}

void ProgramViewOptions::RefreshKeyboardHook() {
    p_.keyboardHook.RefreshKeyboardHook();
}

void ProgramViewOptions::MovePasteLetters(int method) {
    p_.keyboardMethod.MovePasteLetters(method);
}

void ProgramViewOptions::HidePasteLetters() {
    p_.keyboardMethod.HidePasteLetters();
}

void ProgramViewOptions::ShowPasteLetters(int method) {
    // Method 2 draws the letters vertically and 3 horizontally; any other value leaves them as
    // they are.
    if (method == 2) p_.keyboardMethod.RedrawPasteLettersVertically();
    if (method == 3) p_.keyboardMethod.RedrawPasteLettersHorizontally();
}

void ProgramViewOptions::ShowSlotNumberLabels() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->ShowSlotNumberLabels();
}

void ProgramViewOptions::HideSlotNumberLabels() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->HideSlotNumberLabels();
}

void ProgramViewOptions::LayoutClipboard(bool vertical) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    // Painting is held back so that the cells are not seen moving one by one. The return above
    // comes first, so updates are never left switched off.
    window->setUpdatesEnabled(false);
    if (vertical)
        window->LayoutClipboardVertical();
    else
        window->LayoutClipboardBlock();
    window->setUpdatesEnabled(true);
}

void ProgramViewOptions::SetBusyPointer(bool busy) {
    p_.mainWindow.SetBusyPointer(busy);
}

void ProgramViewOptions::MovePreview() {
    p_.preview.MovePreview();
}

void ProgramViewOptions::ReverseClipboardSlots() {
    // The function's bool result is dropped. It must be set, as must saveSettings, because calling
    // an empty std::function throws.
    p_.reverseClipboardSlots();
}

void ProgramViewOptions::SaveSettings() {
    p_.saveSettings();
}

void ProgramViewOptions::SetViewCaptionFlashing(bool on) {
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->menuBar().setCaptionFlashing(main_window::kViewLabel, on);
}

QString ProgramViewOptions::CustomButtonCaption(int button) {
    // Leaves exactly one space at the end: "  Bold " becomes "Bold ", and an empty line becomes a
    // single space.
    return p_.buttons.customTipLine(button).trimmed() + QLatin1Char(' ');
}

QString ProgramViewOptions::ViewName(int view) {
    // value() gives an empty string for an index outside the list, so with three names view 3 has
    // none.
    return p_.viewNames.value(view);
}

void ProgramViewOptions::ShowTxtSettings() {
    p_.editor.ShowTxtSettings(p_.look.monitor(p_.look.MainMonitorIndex));
}

}  // namespace ovanta::app
