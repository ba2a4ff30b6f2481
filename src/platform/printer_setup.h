#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringView>

#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace ovanta::platform {

// The printer the program prints with and its page set-up (printer, paper, orientation,
// margins). Without any printer the program prints to a PDF file, so there is always one.
// Only painting types cross this face, so that the printing library stays out of the program
// until something is printed.
class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;

    // Shows the set-up owned by `owner`. Confirmed choices are kept for every later print
    // of this run; the desktop's own printer defaults are not changed. False when cancelled.
    virtual bool SetPrinterOrientation(QWidget* owner) = 0;
    // The orientation of the pages printed next.
    virtual void setPageOrientation(QPageLayout::Orientation orientation) = 0;
    // Whether the next print goes to a PDF file: chosen so, or there is no printer.
    virtual bool printsToPdf() = 0;
    // What is printed next goes to the PDF file at `path`.
    virtual void printToPdf(const QString& path) = 0;
    // The printer with the choices made so far, to paint the pages on.
    virtual QPagedPaintDevice& device() = 0;
};

class FileDialogs;

inline constexpr QStringView kNothingPrintedMessage =
    u"Nothing was printed: there is no printer and no PDF file was chosen.";

// Where the next print goes when `printer` prints to a PDF file: the file asked in the
// "Print to PDF" dialog over `owner` (proposing `proposedName`), and the printer pointed at it.
// "" when it goes to a printer; nullopt when the user cancelled and nothing is to be printed.
std::optional<QString> choosePdfFile(PrinterSetup& printer, FileDialogs& dialogs, QWidget* owner,
                                     const QString& proposedName);

}  // namespace ovanta::platform
