#pragma once

class QPrinter;
class QWidget;

namespace ovanta::platform {

// The page set-up of the printer the program prints with (printer, paper, orientation,
// margins). Without any printer the program prints to a PDF file, so there is always one.
class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;

    // Shows the set-up owned by `owner`. Confirmed choices are kept for every later print
    // of this run; the desktop's own printer defaults are not changed. False when cancelled.
    virtual bool SetPrinterOrientation(QWidget* owner) = 0;
    // The printer with the choices made so far.
    virtual QPrinter& printer() = 0;
};

}  // namespace ovanta::platform
