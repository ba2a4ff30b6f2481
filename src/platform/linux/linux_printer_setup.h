#pragma once

#include <memory>

#include "platform/printer_setup.h"

class QPrinter;

namespace ovanta::platform {

// Holds the one QPrinter that the editors and browsers print with.
class LinuxPrinterSetup : public PrinterSetup {
public:
    LinuxPrinterSetup();
    ~LinuxPrinterSetup() override;

    bool SetPrinterOrientation(QWidget* owner) override;

    QPrinter& printer() override { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace ovanta::platform
