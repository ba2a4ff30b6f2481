#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace ovanta::platform {

// One document on its way to the printer or into a PDF file, on a paint device of its own, so
// that nothing of a failed print is carried into the next one.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Where the document's pages are painted, with the page set-up chosen so far.
    virtual QPagedPaintDevice& device() = 0;
    // Once the painter has ended: whether the whole document was written or sent.
    virtual bool finish() = 0;
};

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
    // The page set-up chosen so far, which a PDF file takes too.
    virtual QPageLayout pageLayout() = 0;
    // A document for the printer with the choices made so far; none without a printer.
    virtual std::unique_ptr<PrintJob> printerJob() = 0;
};

class FileDialogs;

inline constexpr QStringView kNothingPrintedMessage =
    u"Nothing was printed: there is no printer and no PDF file was chosen.";
// A document that did not reach its printer or its PDF file whole.
inline constexpr QStringView kPageNotPrintedMessage = u"The page could not be printed.";

// Where the next print goes when `printer` prints to a PDF file: the file asked in the
// "Print to PDF" dialog over `owner` (proposing `proposedName`). "" when it goes to a printer;
// nullopt when the user cancelled and nothing is to be printed.
std::optional<QString> choosePdfFile(PrinterSetup& printer, FileDialogs& dialogs, QWidget* owner,
                                     const QString& proposedName);

// A document for the PDF file at `path` on pages of `layout`. It is written under a staged name
// in the file's folder and takes the file's name only when finish() finds it written whole;
// otherwise nothing of it is left, and a file that already had the name stays as it was.
std::unique_ptr<PrintJob> pdfFileJob(const QString& path, const QPageLayout& layout);

// The next document of `printer`: into the PDF file at `pdfPath`, as choosePdfFile answered,
// or to the printer when that is "". None when there is no printer to print on.
std::unique_ptr<PrintJob> startPrintJob(PrinterSetup& printer, const QString& pdfPath);

}  // namespace ovanta::platform
