#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "core/formats/settings_record.h"
#include "platform/file_system.h"

namespace ovanta::core {

inline constexpr char kSettingsFileName[] = "ClipNimbal.def";
inline constexpr char kPictureCounterFileName[] = "Common.def";

// The user's own values of the settings a running script changes for its run only. While a
// run holds them, the record carries the run's values for every reader and each save writes
// these instead, so the settings file never holds a run's temporary values.
struct ScriptRunSettings {
    qint16 HistoryOff = 0;
    qint16 SoundOnCapture = 0;
    qint16 SoundOnPaste = 0;
    quint8 ImagePasteOption = 0;
    qint16 StoredLatestFirst = 0;
};

// The settings record and the values the program takes from it at load.
struct SettingsState {
    SettingsRecord Record;
    QString DrawFontName;    // the graphics editor's text font
    QString EditorFontName;  // the text clip editor's font
    QString ViewerFontName;  // the preview window's font
    QString AutoSaveFolder;  // folder for automatically saved pictures; empty = none chosen
    qint16 PasteDelay = 200;
    quint8 OneDriveMode = 0;
    qint16 PictureCounter = 0;  // running number of pictures pasted as HTML ("Common.def")
    std::optional<ScriptRunSettings> UserValuesDuringScript;  // set while a script runs
};

// The record read from "ClipNimbal.def"'s bytes: defaults when the file is empty, every field
// checked and repaired, SettingsExisted set (0 empty, -1 held data), and the values taken.
// `defaultsToWrite` holds the default record when the file was empty (first run) or damaged.
// A damaged record (isDamagedSettingsRecord) gives nothing of its own, least of all a switch
// that deletes or clears: the program goes on with the defaults, and it is no first run.
struct SettingsLoad {
    SettingsState state;
    std::optional<QByteArray> defaultsToWrite;
    bool damaged = false;
};
SettingsLoad loadSettingsBytes(const QByteArray& file);

// Puts the values held outside the record back into it (the three font names in the
// Unicode form, the auto-save folder) and returns the bytes of "ClipNimbal.def".
QByteArray settingsBytesForSave(SettingsState& state);

// "Common.def": one Integer.
QByteArray pictureCounterBytes(qint16 counter);

// Why a folder cannot be the auto-save folder (the field holds 255 ANSI characters);
// empty when it can. Such a folder is refused rather than stored with lost characters.
QString autoSaveFolderRefusal(const QString& folder);
// Sets the folder unless it is refused; then returns the refusal and changes nothing.
QString setAutoSaveFolder(SettingsState& state, const QString& folder);

// File access through the platform seam; paths are `folder` + "/" + the file name. Every
// write replaces the file atomically. A missing file reads as empty.

// A first run writes the default record. The caller reads state.Record.SettingsExisted == 0 as
// the first run (start-with-login entry, welcome window). A damaged record is replaced by the
// defaults on disk too, and `damaged`, when given, says so, for the caller to tell the user.
platform::FileError LoadSettings(platform::FileSystem& fs, const QString& dataFolder, SettingsState& state,
                                 bool* damaged = nullptr);

// What the user is told when the settings file held a damaged record.
QString damagedSettingsMessage(const QString& path, const QString& programTitle);

// Reads "Common.def" (creating it with 0), moves a counter still held in the settings record
// out of it once (and saves), keeps the counter within 0..100.
platform::FileError LoadPictureCounter(platform::FileSystem& fs, const QString& dataFolder,
                                       const QString& clipDataFolder, SettingsState& state);

// The whole record, then the picture counter.
platform::FileError SaveSettings(platform::FileSystem& fs, const QString& dataFolder,
                                 const QString& clipDataFolder, SettingsState& state);

// folder + "/" + name, without doubling a trailing "/".
QString dataFilePath(const QString& folder, const QString& name);

// The whole file; a missing file is empty.
platform::FileResult<QByteArray> readDataFile(platform::FileSystem& fs, const QString& path);
// At most the first maxBytes; a missing file is empty. A file of fixed size is read as its record
// and one byte more: enough to tell a longer file, never the whole of a huge one.
platform::FileResult<QByteArray> readDataFileStart(platform::FileSystem& fs, const QString& path,
                                                   qint64 maxBytes);

}  // namespace ovanta::core
