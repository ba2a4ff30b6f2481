#pragma once

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printer_setup.h"

namespace ovanta::testing {

// A PDF printer whose set-up is confirmed without a dialog.
class PdfPrinter : public platform::PrinterSetup {
public:
    QPrinter printer_{QPrinter::HighResolution};
    int setUps = 0;
    bool SetPrinterOrientation(QWidget*) override {
        ++setUps;
        return true;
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
};

}  // namespace ovanta::testing
