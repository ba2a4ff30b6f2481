#include "platform/printer_setup.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <optional>

#include "platform/file_dialogs.h"

namespace ovanta::platform {

namespace {

// Passes writes on to the file and remembers one that did not go through whole. Qt's file takes
// a write cut short by a full disk for a success, and Qt's PDF engine writes nothing more after
// it, so neither the file nor the painter ever sees the failure.
class WholeWrites final : public QIODevice {
public:
    explicit WholeWrites(QSaveFile& file) : file_(file) {}
    bool isSequential() const override { return true; }
    bool cutShort() const { return cutShort_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (!cutShort_ && file_.write(data, length) != length) cutShort_ = true;
        return cutShort_ ? -1 : length;
    }

private:
    QSaveFile& file_;
    bool cutShort_ = false;
};

// A PDF writer of its own for each file: Qt's PDF engine keeps a failed write's state and writes
// nothing more after it.
class PdfFileJob final : public PrintJob {
public:
    PdfFileJob(const QString& path, const QPageLayout& layout) : file_(path), writes_(file_) {
        // Never written in place: a file that cannot be staged beside it is not printed.
        file_.setDirectWriteFallback(false);
        if (file_.open(QIODevice::WriteOnly) && writes_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            writer_.emplace(&writes_);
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
        if (writes_.cutShort() || !file_.flush() || file_.error() != QFileDevice::NoError) {
            file_.cancelWriting();
            return false;
        }
        return file_.commit();
    }

private:
    QSaveFile file_;
    WholeWrites writes_;
    std::optional<QPdfWriter> writer_;  // destroyed before what it writes into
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
