#include "core/session/program_files.h"

#include <QDir>
#include <QFileInfo>

namespace ovanta::core {

namespace {

// The one file every start reads: the pressed picture of check boxes and option buttons.
bool holdsProgramFiles(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("Green.jpg")).isFile();
}

QString withFinalSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

QString programFilesFolder(const QString& programFolder) {
    const QString beside = withFinalSlash(programFolder);
    if (holdsProgramFiles(beside)) return beside;
    const QString installed = withFinalSlash(QDir::cleanPath(beside + QLatin1String(kInstalledFilesFolder)));
    if (holdsProgramFiles(installed)) return installed;
    return beside;
}

}  // namespace ovanta::core
