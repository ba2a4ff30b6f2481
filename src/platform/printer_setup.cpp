#include "platform/printer_setup.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <optional>

#include "platform/file_dialogs.h"

namespace ovanta::platform {

namespace {

// A PDF writer of its own for each file: Qt's PDF engine keeps a failed write's state and writes
// nothing more after it, and does not tell its painter that a write failed. The file does.
class PdfFileJob final : public PrintJob {
public:
    PdfFileJob(const QString& path, const QPageLayout& layout) : file_(path) {
        // Never written in place: a file that cannot be staged beside it is not printed.
        file_.setDirectWriteFallback(false);
        if (file_.open(QIODevice::WriteOnly)) {
            writer_.emplace(&file_);
        } else {
            // A writer with nowhere to write, which refuses to begin.
            writer_.emplace(QString());
        }
        // The resolution stays the writer's 1200 dots an inch, a high-resolution printer's.
        writer_->setPageLayout(layout);
    }

    QPagedPaintDevice& device() override { return *writer_; }

    bool finish() override {
        if (!file_.isOpen()) return false;
        if (!file_.flush() || file_.error() != QFileDevice::NoError) {
            file_.cancelWriting();
            return false;
        }
        return file_.commit();
    }

private:
    QSaveFile file_;
    std::optional<QPdfWriter> writer_;  // destroyed before the file it writes into
};

}  // namespace

std::optional<QString> choosePdfFile(PrinterSetup& printer, FileDialogs& dialogs, QWidget* owner,
                                     const QString& proposedName) {
    if (!printer.printsToPdf()) return QString();
    SaveFileRequest request;
    request.owner = owner;
    request.title = QStringLiteral("Print to PDF");
    request.filterName = QStringLiteral("PDF");
    request.pattern = QStringLiteral("*.pdf");
    request.defaultExtension = QStringLiteral("pdf");
    request.proposedPath = proposedName;
    return dialogs.saveFile(request);
}

std::unique_ptr<PrintJob> pdfFileJob(const QString& path, const QPageLayout& layout) {
    return std::make_unique<PdfFileJob>(path, layout);
}

std::unique_ptr<PrintJob> startPrintJob(PrinterSetup& printer, const QString& pdfPath) {
    if (pdfPath.isEmpty()) return printer.printerJob();
    return pdfFileJob(pdfPath, printer.pageLayout());
}

}  // namespace ovanta::platform
