#include "core/store/sheet_names.h"

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_store_layout.h"

namespace ovanta::core {

namespace {

constexpr qsizetype kRecordSize = 2 * kSheetNameChars;
constexpr qsizetype kOldRecordSize = kSheetNameChars + 2;

QString storedName(const QString& field) {
    return trimTrailingBlanks(cutAtNul(field));
}

}  // namespace

QString defaultSheetName(int sheet) {
    return QStringLiteral("Sheet %1").arg(sheet + 1);
}

QStringList readSheetNames(QByteArrayView file) {
    RecordReader reader(file.toByteArray());
    const bool old = file.size() == kOldGroupsFileSize;
    QStringList names;
    for (int sheet = 0; sheet < kNamedSheetCount; ++sheet) {
        const qsizetype offset = sheet * (old ? kOldRecordSize : kRecordSize);
        if (!reader.canRead(offset + (old ? kOldRecordSize : kRecordSize))) {
            names.append(defaultSheetName(sheet));
            continue;
        }
        names.append(storedName(old ? reader.ansiAt(offset, kSheetNameChars)
                                    : reader.utf16At(offset, kSheetNameChars)));
    }
    return names;
}

QByteArray sheetNamesFile(const QStringList& names) {
    RecordWriter writer;
    for (int sheet = 0; sheet < kNamedSheetCount; ++sheet) {
        writer.writeUtf16(sheet < names.size() ? names[sheet] : defaultSheetName(sheet), kSheetNameChars);
    }
    return writer.data();
}

GroupsFile LoadGroupsFile(platform::FileSystem& files, const QString& clipDataFolder) {
    const QString path = joinPath(clipDataFolder, kGroupsFileName.toString());
    GroupsFile result;
    // The names lie in the first 800 bytes; a longer file is read no further.
    platform::FileResult<QByteArray> read = files.readAt(path, 0, kGroupsFileSize + 1);
    if (!read.ok() && read.error != platform::FileError::NotFound) {
        result.error = read.error;
        result.names = readSheetNames({});
        return result;
    }
    const QByteArray& bytes = read.value;
    result.names = readSheetNames(bytes);
    if (bytes.isEmpty() || bytes.size() == kOldGroupsFileSize) {
        result.error = files.writeFileAtomic(path, sheetNamesFile(result.names));
        result.rewritten = result.error == platform::FileError::None;
    }
    return result;
}

QString SheetName(int sheet, const QStringList& storedNames) {
    if (sheet >= 0 && sheet < kNamedSheetCount) {
        return sheet < storedNames.size() ? storedNames[sheet] : defaultSheetName(sheet);
    }
    switch (sheet) {
        case kHotKeySheet:
            return QStringLiteral("Hot Key Clips");
        case kMacroSheet:
            return QStringLiteral("Macro Clips");
        case kDeletedSheet:
            return QStringLiteral("Deleted Clips");
        case kHistorySheet:
            return QStringLiteral("Windows Clipboard History");
        default:
            return QString();
    }
}

}  // namespace ovanta::core
