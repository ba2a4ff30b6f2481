#include "app/program_editor_tools.h"

#include <QFontDialog>

#include "platform/linux/linux_printer_setup.h"

namespace ovanta::app {

ProgramEditorTools::ProgramEditorTools(platform::FileDialogs& dialogs, core::NumberedNames& names,
                                       core::MainWindowFramePort& mainWindow,
                                       script::ScriptWindowsPort& scriptWindows, core::Sounds& sounds)
    : dialogs_(dialogs),
      names_(names),
      mainWindow_(mainWindow),
      scriptWindows_(scriptWindows),
      sounds_(sounds) {}

ProgramEditorTools::~ProgramEditorTools() = default;

std::optional<QFont> ProgramEditorTools::chooseFont(const QFont& initial, QWidget* owner) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, owner, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return font;
}

platform::PrinterSetup& ProgramEditorTools::printerSetup() {
    if (!printer_) printer_ = std::make_unique<platform::LinuxPrinterSetup>();
    return *printer_;
}

text_editor::MouseCapture ProgramEditorTools::CaptureMousePosition() {
    const script::MouseAnswer answer = scriptWindows_.MouseForm();
    if (answer.Cancelled) return text_editor::MouseCapture::Cancelled;
    return answer.ClipboardLocked ? text_editor::MouseCapture::ClipboardLocked
                                  : text_editor::MouseCapture::Captured;
}

}  // namespace ovanta::app
