#pragma once

#include <QPainter>
#include <QString>

#include "graphics_editor/print_layout.h"

class QPagedPaintDevice;
class QWidget;

namespace ovanta::platform {
class FileDialogs;
class MessageBox;
class PrinterSetup;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {

// A printer or PDF writer as the print routines' surface: its page layout read in points and
// turned into twips, the pictures drawn through one painter.
class PagedPrintSurface : public PrintSurface {
public:
    explicit PagedPrintSurface(QPagedPaintDevice& device) : device_(device) {}

    QRectF paperTwips() override;
    QRectF printableTwips() override;
    bool begin() override;
    void drawImage(const QRectF& place, const QImage& picture) override;
    bool end() override;

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
};

// "Print Now" and "Printer Setup" of a print panel, on the printer of the program's run.
class PrintRoad {
public:
    PrintRoad(platform::PrinterSetup& printer, platform::FileDialogs& dialogs, platform::MessageBox& messages)
        : printer_(printer), dialogs_(dialogs), messages_(messages) {}

    // Prints the layout portrait without asking; with no printer, or the PDF printer chosen,
    // into a PDF file asked for first. Nothing to print starts nothing. A page that did not
    // reach the printer or its file whole is said, and leaves no PDF file behind.
    PrintResult printNow(PrintLayout& layout, QWidget* owner);
    // The page set-up of the printer of the run, owned by `owner`.
    void printerSetup(QWidget* owner);

    platform::PrinterSetup& printer() { return printer_; }

private:
    platform::PrinterSetup& printer_;
    platform::FileDialogs& dialogs_;
    platform::MessageBox& messages_;
};

}  // namespace ovanta::graphics_editor
