// The printing module: Qt's printer and page set-up, loaded by the program at its first print.
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "platform/printer_setup.h"

namespace ovanta::platform {

namespace {

// A document on the printer of the run.
class PrinterJob final : public PrintJob {
public:
    explicit PrinterJob(QPrinter& printer) : printer_(printer) {}
    QPagedPaintDevice& device() override { return printer_; }
    bool finish() override { return printer_.printerState() != QPrinter::Error; }

private:
    QPrinter& printer_;
};

// PDF files are written by the program itself (pdfFileJob); this is the printer they take their
// page set-up from.
class QtPrinterSetup final : public PrinterSetup {
public:
    bool SetPrinterOrientation(QWidget* owner) override {
        QPageSetupDialog dialog(&printer_, owner);
        return dialog.exec() == QDialog::Accepted;
    }
    void setPageOrientation(QPageLayout::Orientation orientation) override {
        printer_.setPageOrientation(orientation);
    }
    bool printsToPdf() override {
        return printer_.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinters().isEmpty();
    }
    QPageLayout pageLayout() override { return printer_.pageLayout(); }
    std::unique_ptr<PrintJob> printerJob() override {
        if (QPrinterInfo::availablePrinters().isEmpty()) return nullptr;
        // Qt's print engine keeps a failed write's state and writes nothing more after it; a new
        // engine, which takes over every choice made so far, starts each document clean.
        const QString name = printer_.printerName();
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFormat(QPrinter::NativeFormat);
        if (printer_.printerName() != name) printer_.setPrinterName(name);
        return std::make_unique<PrinterJob>(printer_);
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

}  // namespace ovanta::platform

extern "C" Q_DECL_EXPORT ovanta::platform::PrinterSetup* ovanta_make_printer_setup() {
    return new ovanta::platform::QtPrinterSetup;
}
