#include "platform/linux/linux_printer_setup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPdfWriter>
#include <QString>

namespace ovanta::platform {

namespace {

constexpr char kModuleFile[] = "libovanta_printing.so";
constexpr char kModuleFactory[] = "ovanta_make_printer_setup";

// PDF files alone, for a program whose printing module is missing.
class PdfFileSetup : public PrinterSetup {
public:
    bool SetPrinterOrientation(QWidget*) override { return false; }
    void setPageOrientation(QPageLayout::Orientation orientation) override {
        layout_.setOrientation(orientation);
    }
    bool printsToPdf() override { return true; }
    QPageLayout pageLayout() override { return layout_; }
    std::unique_ptr<PrintJob> printerJob() override { return nullptr; }

private:
    // The pages of a PDF writer as it comes.
    QPageLayout layout_ = QPdfWriter(QString()).pageLayout();
};

// The module lies beside the program, or in "lib/ovanta/" of its install; a test binary of the
// build finds it where it was built.
QStringList moduleFiles() {
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QStringList files{programFolder + QLatin1String(kModuleFile),
                      programFolder + QStringLiteral("../lib/ovanta/") + QLatin1String(kModuleFile)};
#ifdef OVANTA_PRINTING_MODULE
    files.append(QStringLiteral(OVANTA_PRINTING_MODULE));
#endif
    return files;
}

std::unique_ptr<PrinterSetup> loadPrinter() {
    using Factory = PrinterSetup* (*)();
    for (const QString& file : moduleFiles()) {
        if (!QFileInfo(file).isFile()) continue;
        // Never unloaded: the printer it makes lives until the program ends.
        QLibrary module(file);
        if (const auto make = reinterpret_cast<Factory>(module.resolve(kModuleFactory)))
            return std::unique_ptr<PrinterSetup>(make());
        qWarning("The printing module %s could not be loaded: %s", qPrintable(file),
                 qPrintable(module.errorString()));
    }
    return std::make_unique<PdfFileSetup>();
}

}  // namespace

LinuxPrinterSetup::LinuxPrinterSetup() = default;
LinuxPrinterSetup::~LinuxPrinterSetup() = default;

PrinterSetup& LinuxPrinterSetup::printer() {
    if (!printer_) printer_ = loadPrinter();
    return *printer_;
}

}  // namespace ovanta::platform
