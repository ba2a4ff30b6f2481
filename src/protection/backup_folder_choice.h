#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::protection {

// A folder as the backup window shows and compares it: absolute, "." and ".." resolved, no
// final "/" (the root stays "/"); empty for a path that is not absolute.
QString shownFolder(const QString& path);
// Two folders are the same when their shown forms are equal, exactly.
bool sameFolder(const QString& a, const QString& b);

// The default clip data folder of a root data folder, shown: "<DataFolder>/Clip_Data".
QString defaultShownFolder(const QString& dataFolder);

// A whole root data folder of the old layout: its name is "Tolvane_Data" (any case), it is a
// folder, and it holds no entry named "clip_data" (any case). Only a restore is offered for it.
bool CheckForOldBackup(platform::FileSystem& files, const QString& folder);

// The folder "Browse" shows for a picked folder: itself when it already ends in "Clip_Data"
// (any case) or is an old-layout backup, else its "Clip_Data" sub-folder.
QString browsedFolder(const QString& picked, bool oldBackup);

// "Enter Folder": what the typed text shows, or nothing when its parent is not a folder.
struct TypedFolder {
    QString shown;    // the folder the window shows
    QString boxText;  // what the text box then reads
    bool oldBackup = false;
};
// Accepts absolute paths and "~/" (the home folder); a final "/" is dropped from the parent.
std::optional<TypedFolder> typedFolder(platform::FileSystem& files, const QString& text, const QString& home);

// Which of the four actions (move, use, backup, restore) the shown folder allows.
using ActionButtons = std::array<bool, 4>;
ActionButtons actionButtons(const QString& shown, const QString& clipDataFolder, bool oldBackup);
// "Original Folder": the actions for the default folder (none when the clip data folder is the
// root data folder itself).
ActionButtons defaultFolderButtons(const QString& dataFolder, const QString& clipDataFolder);

// "Backup.fdr": five 256-byte entries, blank-padded, most recent first.
inline constexpr int kRecentCount = 5;
inline constexpr int kFdrEntryBytes = 256;
inline constexpr auto kBackupFdrName = "Backup.fdr";
using RecentFolders = std::array<QString, kRecentCount>;

struct RecentFile {
    RecentFolders entries;
    bool listed = false;  // the file had a known form with content: "Recent Folders" is offered
};
// A 1280-byte file gives its five entries, one of 1..255 bytes (the older form) entry 1, any
// other length nothing. An entry is read as UTF-8 when it is valid, else as Windows-1252.
RecentFile readBackupFdr(const QByteArray& bytes);
// The folders "Backup.fdr" of the root data folder lists, the empty entries left out: where a
// stopped backup or restore may have worked.
QStringList recentBackupFolders(platform::FileSystem& files, const QString& dataFolder);
// The five entries as UTF-8, blank-padded; an entry longer than 256 bytes is left blank.
QByteArray writeBackupFdr(const RecentFolders& entries);
// SaveBackupFolder: the shown folder becomes entry 1 unless it is listed already (then it keeps
// its place) or is the default folder (then nothing is recorded).
RecentFolders recordFolder(RecentFolders entries, const QString& shown, const QString& defaultFolder);
// "DEL" beside entry i: the later ones move up, entry 5 becomes empty.
RecentFolders deleteRecent(RecentFolders entries, int index);
// An entry can be picked: it is not empty and not the folder named by `current`.
bool recentPickable(const QString& entry, const QString& current);

// The help panel's text of a key; "" for an unknown key.
QString backupHelpText(const QString& key);

// The letter keys: which control a letter moves the focus to ("" for none). Controls by name:
// "MoveBtn(0)".."MoveBtn(3)", "DataFolderBtn", "TypeBtn", "LastBackupFolder", "DefaultFolderBtn".
QString backupLetterTarget(QChar letter);

}  // namespace ovanta::protection
