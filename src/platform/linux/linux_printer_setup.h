#pragma once

#include <memory>

#include "platform/printer_setup.h"

namespace ovanta::platform {

// The one printer that the editors and browsers print with. Qt's printing, with the print
// system's libraries it brings, lives in a module of its own beside the program, loaded at the
// first call; without the module the program prints to PDF files only.
class LinuxPrinterSetup : public PrinterSetup {
public:
    LinuxPrinterSetup();
    ~LinuxPrinterSetup() override;

    bool SetPrinterOrientation(QWidget* owner) override { return printer().SetPrinterOrientation(owner); }
    void setPageOrientation(QPageLayout::Orientation orientation) override {
        printer().setPageOrientation(orientation);
    }
    bool printsToPdf() override { return printer().printsToPdf(); }
    QPageLayout pageLayout() override { return printer().pageLayout(); }
    std::unique_ptr<PrintJob> printerJob() override { return printer().printerJob(); }

private:
    PrinterSetup& printer();

    std::unique_ptr<PrinterSetup> printer_;
};

}  // namespace ovanta::platform
