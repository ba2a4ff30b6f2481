#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

inline constexpr auto kSlideIniName = "Slide.ini";
inline constexpr auto kBrowseFdrName = "Browse.fdr";

// "Slide.ini": the slide-show settings both browsers share, three Int16 values, 6 bytes.
struct SlideSettings {
    qint16 Delay = 5;       // seconds, 1 to 9
    qint16 FitMode = 1;     // 1 "Fit Window", 2 "Fill Window", 3 "Full Size"
    qint16 Background = 0;  // 0 white, 1 black

    friend bool operator==(const SlideSettings&, const SlideSettings&) = default;
};
inline constexpr qsizetype kSlideIniBytes = 6;

QByteArray slideIniBytes(const SlideSettings& settings);
// The fields as stored, for a file of exactly 6 bytes; false for any other length.
bool parseSlideIni(const QByteArray& bytes, SlideSettings& out);
// Each field outside its range replaced by its default (in memory only: the file keeps it).
SlideSettings heldToRange(SlideSettings settings);
// What a browser's load takes: the file read, replaced by the defaults when its length is
// wrong or it is missing, and held to range.
SlideSettings LoadSlideIni(platform::FileSystem& files, const QString& dataFolder);
void SaveSlideIni(platform::FileSystem& files, const QString& dataFolder, const SlideSettings& settings);
// "5 Secs"
QString delayCaption(const SlideSettings& settings);
// "Fit Window", "Fill Window" or "Full Size".
QString fitModeCaption(const SlideSettings& settings);

// "Browse.fdr": the folder chooser's six recent folders, place 0 the newest; "" is no folder.
inline constexpr int kRecentFolderCount = 6;
inline constexpr int kRecentFolderChars = 400;
inline constexpr qsizetype kBrowseFdrBytes = 4800;     // UTF-16LE entries
inline constexpr qsizetype kOldBrowseFdrBytes = 2412;  // Windows-1252 entries and six Int16
using RecentFolders = std::array<QString, kRecentFolderCount>;

enum class RecentFoldersForm { Current, Old, Unknown };
struct RecentFoldersRead {
    RecentFolders entries;
    RecentFoldersForm form = RecentFoldersForm::Unknown;
};
// Told apart by length alone; any other length gives an empty list. Trailing blanks go.
RecentFoldersRead readRecentFolders(const QByteArray& bytes);
// Always the current form, each entry padded with blanks to 400 characters. An entry that
// does not fit is written empty: a cut path would name another folder.
QByteArray recentFoldersBytes(const RecentFolders& entries);
RecentFoldersRead LoadBrowseFdr(platform::FileSystem& files, const QString& dataFolder);
void SaveBrowseFdr(platform::FileSystem& files, const QString& dataFolder, const RecentFolders& entries);

// Whether the folder may go into the list: a path longer than an entry is used for one
// opening only.
bool fitsRecentEntry(const QString& folder);
// The chosen folder to the top: an equal entry (the last one when several are) is taken out
// and the entries above it move down; without one the sixth drops off.
void putOnTop(RecentFolders& entries, const QString& folder);
// " DEL": entry i goes, the ones below move up, the last becomes empty.
void removeEntry(RecentFolders& entries, int index);
void swapEntries(RecentFolders& entries, int a, int b);

}  // namespace ovanta::picture_browser
