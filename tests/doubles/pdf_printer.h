/*
 * Confirms printer set-up without asking and hands out print jobs that all paint on the one
 * QPrinter held here. An orientation set before a job therefore applies to it and shows in
 * pageLayout.
 */
#pragma once

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "platform/printer_setup.h"

namespace ovanta::testing {

// A PDF printer whose set-up is confirmed without a dialog.
class PdfPrinter : public platform::PrinterSetup {
public:
    QPrinter printer_{QPrinter::HighResolution};
    // Counts the confirmed set-ups.
    int setUps = 0;
    bool SetPrinterOrientation(QWidget*) override {
        ++setUps;
        return true;
    }
    void setPageOrientation(QPageLayout::Orientation orientation) override {
        printer_.setPageOrientation(orientation);
    }
    // Also true on a machine with no printers installed, whatever the output format.
    bool printsToPdf() override {
        return printer_.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinters().isEmpty();
    }
    QPageLayout pageLayout() override { return printer_.pageLayout(); }
    std::unique_ptr<platform::PrintJob> printerJob() override { return std::make_unique<Job>(printer_); }

private:
    class Job : public platform::PrintJob {
    public:
        explicit Job(QPrinter& printer) : printer_(printer) {}
        QPagedPaintDevice& device() override { return printer_; }
        bool finish() override { return printer_.printerState() != QPrinter::Error; }

    private:
        // Borrowed from the PdfPrinter, which must outlive its jobs.
        QPrinter& printer_;
    };
};

}  // namespace ovanta::testing
