/*
 * Keeps the user's view names in one file of fixed-length ANSI records and adds two built-in names
 * when they are read. Loading and writing both pass the bytes through completedRecords, so a short
 * file still yields a full set. A change to one name rewrites the whole file atomically, with the
 * other records carried over.
 */
#include "core/store/view_names.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/utf16_codec.h"
#include "platform/file_system.h"

namespace ovanta::core {

namespace {

// Eight records of 30 bytes; a longer file is read no further.
constexpr qint64 kViewNamesFileSize = qint64(kStoredViewNames) * kViewNameRecordSize;

// The two parts are joined as they stand; no separator is put between them.
QString viewNamesPath(const QString& dataFolder) {
    return dataFolder + QLatin1String(kViewNamesFileName);
}

// The file's records, those it lacks filled with their defaults.
QByteArray completedRecords(const QByteArray& file) {
    // Only whole records are kept: of a 100-byte file the first 90 bytes, three names, survive,
    // and the defaults fill the other five.
    const QByteArray defaults = defaultViewNamesFile();
    QByteArray records = file.left(defaults.size());
    const qsizetype whole = records.size() / kViewNameRecordSize * kViewNameRecordSize;
    records.truncate(whole);
    records.append(defaults.sliced(whole));
    return records;
}

}  // namespace

// `index` counts from 0, the name from 1.
QString defaultViewName(int index) {
    return QStringLiteral("View %1: Unnamed").arg(index + 1);
}

QByteArray defaultViewNamesFile() {
    RecordWriter writer;
    for (int i = 0; i < kStoredViewNames; ++i) writer.writeAnsi(defaultViewName(i), kViewNameRecordSize);
    return writer.data();
}

QStringList viewNamesFromFile(const QByteArray& file) {
    RecordReader reader(completedRecords(file));
    QStringList names;
    for (int i = 0; i < kStoredViewNames; ++i) {
        names << trimTrailingBlanks(reader.readAnsi(kViewNameRecordSize));
    }
    // These follow the stored names in the list and have no record in the file; WriteViewName
    // refuses their indexes.
    names << QStringLiteral("Hot Key Clips") << QStringLiteral("Macro Clips");
    return names;
}

QStringList LoadViewNames(platform::FileSystem& files, const QString& dataFolder,
                          platform::FileError* error) {
    const QString path = viewNamesPath(dataFolder);
    platform::FileResult<QByteArray> read = files.readAt(path, 0, kViewNamesFileSize);
    platform::FileError result = read.error;
    // A missing file is treated as an empty one, and both get the defaults written. After any
    // other read error nothing is written: the caller gets that error along with the default
    // names.
    if (read.error == platform::FileError::NotFound) read = {{}, platform::FileError::None};
    if (read.ok() && read.value.isEmpty()) {
        read.value = defaultViewNamesFile();
        result = files.writeFileAtomic(path, read.value);
    }
    if (error) *error = result;
    return viewNamesFromFile(read.ok() ? read.value : QByteArray());
}

platform::FileError WriteViewName(platform::FileSystem& files, const QString& dataFolder, int index,
                                  const QString& label) {
    if (index < 0 || index >= kStoredViewNames) return platform::FileError::Other;
    const QString path = viewNamesPath(dataFolder);
    platform::FileResult<QByteArray> read = files.readAt(path, 0, kViewNamesFileSize);
    // Going on after such an error would replace the other names with defaults.
    if (!read.ok() && read.error != platform::FileError::NotFound) return read.error;
    RecordWriter writer(completedRecords(read.value));
    // Index 2 starts at byte 60.
    writer.seek(qsizetype(index) * kViewNameRecordSize);
    writer.writeAnsi(label, kViewNameRecordSize);
    return files.writeFileAtomic(path, writer.data());
}

}  // namespace ovanta::core
