#include "platform/linux/linux_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace ovanta::platform {

namespace {

QString startFolder(const QString& proposedPath) {
    const QFileInfo proposed(proposedPath);
    if (proposed.isAbsolute() && proposed.dir().exists()) return proposed.absolutePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

std::optional<QString> LinuxFileDialogs::saveFile(const SaveFileRequest& request) {
    QFileDialog dialog(request.owner, request.title, startFolder(request.proposedPath));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({request.filterName + QStringLiteral(" (") + request.pattern + QLatin1Char(')'),
                           QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!request.proposedPath.isEmpty()) dialog.selectFile(QFileInfo(request.proposedPath).fileName());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

QString LinuxFileDialogs::browseForFolder(QWidget* owner, const QString& title) {
    QFileDialog dialog(owner, title, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return {};
    return QDir::cleanPath(chosen.first());
}

std::optional<QString> LinuxFileDialogs::openFile(const OpenFileRequest& request) {
    const QString folder = !request.folder.isEmpty() && QDir(request.folder).exists()
                               ? request.folder
                               : startFolder(QString());
    QFileDialog dialog(request.owner, request.title, folder);
    // Qt's own dialog, the same on every desktop, so the owner's modality holds.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

}  // namespace ovanta::platform
