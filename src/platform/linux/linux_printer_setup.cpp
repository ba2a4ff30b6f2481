#include "platform/linux/linux_printer_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace ovanta::platform {

// With no printer installed, QPrinter itself falls back to writing a PDF file.
LinuxPrinterSetup::LinuxPrinterSetup() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

LinuxPrinterSetup::~LinuxPrinterSetup() = default;

bool LinuxPrinterSetup::SetPrinterOrientation(QWidget* owner) {
    QPageSetupDialog dialog(printer_.get(), owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace ovanta::platform
