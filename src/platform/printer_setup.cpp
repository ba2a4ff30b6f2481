#include "platform/printer_setup.h"

#include "platform/file_dialogs.h"

namespace ovanta::platform {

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
    const std::optional<QString> path = dialogs.saveFile(request);
    if (path) printer.printToPdf(*path);
    return path;
}

}  // namespace ovanta::platform
