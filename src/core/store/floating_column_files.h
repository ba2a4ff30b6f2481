#pragma once

#include <QString>

#include "core/formats/floating_column_ini.h"
#include "platform/file_system.h"

namespace ovanta::core {

// The floating columns' window files: "<s>L<c>.ini" in the window-file folder, which the
// window reads, and its copy in the column's own folder, which travels with the column when its
// cell is moved. Both are written whole and atomically.
class FloatingColumnFiles {
public:
    FloatingColumnFiles(platform::FileSystem& files, QString listsFolder, QString listIniFolder);

    // List.LoadListIni: the record of the window file (a missing file is made empty; an empty
    // or short one gives `fallback`), written at once into the column folder's copy; then the
    // clean-up.
    FloatingColumnIni LoadListIni(const QString& columnFolder, const QString& iniName,
                                  const FloatingColumnIni& fallback);
    // List.SaveListIni: the record into the window-file folder and the column folder; then the
    // clean-up. The first failure is reported; the other copy is still written.
    platform::FileError SaveListIni(const QString& columnFolder, const QString& iniName,
                                    const FloatingColumnIni& record);
    // List.CleanUpLocalInis: a window file lives as long as its column folder. Only names of the
    // form "<n>L<n>.ini" are ever deleted, and only when the column folders could be listed, so
    // a folder that is missing for the moment (a cloud folder still syncing) costs no window file.
    void CleanUpLocalInis();

    const QString& listIniFolder() const { return listIniFolder_; }

private:
    platform::FileSystem& files_;
    QString listsFolder_;
    QString listIniFolder_;
};

}  // namespace ovanta::core
