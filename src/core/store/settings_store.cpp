#include "core/store/settings_store.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

using platform::FileError;

namespace {

QString usableFontNameOr(QByteArrayView field, const QString& fallback) {
    const QString name = decodeFontName(field);
    return isUsableFontName(name) ? name : fallback;
}

// The folder field as a path: up to a NUL, without its padding blanks.
QString autoSaveFolderText(const SettingsRecord& record) {
    return trimTrailingBlanks(cutAtNul(fromAnsi(bytesOf(record.AutoSaveFolder))));
}

}  // namespace

SettingsLoad loadSettingsBytes(const QByteArray& file) {
    SettingsLoad load;
    SettingsState& state = load.state;
    load.damaged = isDamagedSettingsRecord(file);
    if (file.isEmpty() || load.damaged) {
        state.Record = defaultSettingsRecord();
        load.defaultsToWrite = writeSettingsRecord(state.Record);
    } else {
        state.Record = readSettingsRecord(file);
    }
    repairSettingsRecord(state.Record);
    state.Record.SettingsExisted = file.isEmpty() ? 0 : -1;

    const QString verdana = QStringLiteral("Verdana");
    state.DrawFontName = usableFontNameOr(bytesOf(state.Record.DrawFontName), verdana);
    state.EditorFontName = usableFontNameOr(bytesOf(state.Record.EditorFontName), verdana);
    state.ViewerFontName = usableFontNameOr(bytesOf(state.Record.ViewerFontName), verdana);
    state.AutoSaveFolder = autoSaveFolderText(state.Record);
    state.PasteDelay = state.Record.PasteDelayMs;
    state.OneDriveMode = state.Record.OneDriveRefreshMode;
    return load;
}

QByteArray settingsBytesForSave(SettingsState& state) {
    SettingsRecord& r = state.Record;
    // A folder that ANSI cannot hold is refused when chosen; should one get here anyway, the
    // stored field is kept rather than overwritten with a damaged path.
    if (autoSaveFolderRefusal(state.AutoSaveFolder).isEmpty()) {
        r.AutoSaveFolder = ansiField<SettingsRecord::kAutoSaveFolderSize>(state.AutoSaveFolder);
    }
    r.DrawFontName = unicodeFontNameField<SettingsRecord::kFontNameSize>(state.DrawFontName);
    r.EditorFontName = unicodeFontNameField<SettingsRecord::kFontNameSize>(state.EditorFontName);
    r.ViewerFontName = unicodeFontNameField<SettingsRecord::kFontNameSize>(state.ViewerFontName);
    if (const auto& user = state.UserValuesDuringScript) {
        SettingsRecord stored = r;
        stored.HistoryOff = user->HistoryOff;
        stored.SoundOnCapture = user->SoundOnCapture;
        stored.SoundOnPaste = user->SoundOnPaste;
        stored.ImagePasteOption = user->ImagePasteOption;
        stored.StoredLatestFirst = user->StoredLatestFirst;
        return writeSettingsRecord(stored);
    }
    return writeSettingsRecord(r);
}

QByteArray pictureCounterBytes(qint16 counter) {
    RecordWriter out;
    out.writeInteger(counter);
    return out.data();
}

QString autoSaveFolderRefusal(const QString& folder) {
    if (!isAnsiEncodable(folder) || folder.contains(QChar(u'\0'))) {
        return QStringLiteral(
                   "The folder \"%1\" cannot be used for automatically saved pictures: its name has "
                   "characters that the settings file cannot hold. Please choose a folder whose path uses "
                   "only Western European letters.")
            .arg(folder);
    }
    if (folder.size() > SettingsRecord::kAutoSaveFolderSize) {
        return QStringLiteral(
                   "The folder \"%1\" cannot be used for automatically saved pictures: its path is longer "
                   "than %2 characters. Please choose a folder with a shorter path.")
            .arg(folder)
            .arg(SettingsRecord::kAutoSaveFolderSize);
    }
    if (folder.endsWith(QLatin1Char(' '))) {
        return QStringLiteral(
                   "The folder \"%1\" cannot be used for automatically saved pictures: its path ends with "
                   "a blank. Please choose another folder.")
            .arg(folder);
    }
    return QString();
}

QString setAutoSaveFolder(SettingsState& state, const QString& folder) {
    QString refusal = autoSaveFolderRefusal(folder);
    if (refusal.isEmpty()) state.AutoSaveFolder = folder;
    return refusal;
}

QString dataFilePath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

platform::FileResult<QByteArray> readDataFile(platform::FileSystem& fs, const QString& path) {
    platform::FileResult<QByteArray> result = fs.readFile(path);
    if (result.error == FileError::NotFound) return {};
    return result;
}

QString damagedSettingsMessage(const QString& path, const QString& programTitle) {
    return QStringLiteral("The settings file \"") + path + QStringLiteral("\" is damaged !\r\n\r\n") +
           QStringLiteral("It holds values that ") + programTitle +
           QStringLiteral(" never writes: it has been cut short or overwritten.\r\n\r\n") + programTitle +
           QStringLiteral(" will now start, using the default settings.");
}

platform::FileResult<QByteArray> readDataFileStart(platform::FileSystem& fs, const QString& path,
                                                   qint64 maxBytes) {
    platform::FileResult<QByteArray> result = fs.readAt(path, 0, maxBytes);
    if (result.error == FileError::NotFound) return {};
    return result;
}

FileError LoadSettings(platform::FileSystem& fs, const QString& dataFolder, SettingsState& state,
                       bool* damaged) {
    const QString path = dataFilePath(dataFolder, QString::fromLatin1(kSettingsFileName));
    const platform::FileResult<QByteArray> file = readDataFileStart(fs, path, SettingsRecord::kSize + 1);
    if (!file.ok()) return file.error;
    const qint16 counter = state.PictureCounter;
    SettingsLoad load = loadSettingsBytes(file.value);
    state = std::move(load.state);
    state.PictureCounter = counter;
    if (damaged) *damaged = load.damaged;
    if (load.defaultsToWrite) return fs.writeFileAtomic(path, *load.defaultsToWrite);
    return FileError::None;
}

FileError LoadPictureCounter(platform::FileSystem& fs, const QString& dataFolder,
                             const QString& clipDataFolder, SettingsState& state) {
    const QString path = dataFilePath(clipDataFolder, QString::fromLatin1(kPictureCounterFileName));
    const platform::FileResult<QByteArray> file = readDataFileStart(fs, path, 2);
    if (!file.ok()) return file.error;
    if (file.value.isEmpty()) {
        state.PictureCounter = 0;
        if (const FileError error = fs.writeFileAtomic(path, pictureCounterBytes(0));
            error != FileError::None) {
            return error;
        }
    } else {
        // A one-byte file gives its byte as the low half.
        QByteArray bytes = file.value.left(2);
        bytes.append(2 - bytes.size(), '\0');
        state.PictureCounter = RecordReader(bytes).readInteger();
    }
    FileError error = FileError::None;
    if (state.Record.PictureCounterMoved != 101) {
        // Older records kept the counter inside; it moves out once.
        state.PictureCounter = state.Record.PictureCounterMoved;
        state.Record.PictureCounterMoved = 101;
        error = SaveSettings(fs, dataFolder, clipDataFolder, state);
    }
    if (state.PictureCounter < 0 || state.PictureCounter > 100) state.PictureCounter = 0;
    return error;
}

FileError SaveSettings(platform::FileSystem& fs, const QString& dataFolder, const QString& clipDataFolder,
                       SettingsState& state) {
    const QByteArray record = settingsBytesForSave(state);
    if (const FileError error =
            fs.writeFileAtomic(dataFilePath(dataFolder, QString::fromLatin1(kSettingsFileName)), record);
        error != FileError::None) {
        return error;
    }
    return fs.writeFileAtomic(dataFilePath(clipDataFolder, QString::fromLatin1(kPictureCounterFileName)),
                              pictureCounterBytes(state.PictureCounter));
}

}  // namespace ovanta::core
