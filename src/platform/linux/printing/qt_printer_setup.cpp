// The printing module: Qt's printer and page set-up, loaded by the program at its first print.
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printer_setup.h"

namespace ovanta::platform {

namespace {

// With no printer installed, QPrinter itself falls back to writing a PDF file.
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
    void printToPdf(const QString& path) override {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }
    QPagedPaintDevice& device() override { return printer_; }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

}  // namespace ovanta::platform

extern "C" Q_DECL_EXPORT ovanta::platform::PrinterSetup* ovanta_make_printer_setup() {
    return new ovanta::platform::QtPrinterSetup;
}
