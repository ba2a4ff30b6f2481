#include "protection/backup_folder_choice.h"

#include <QDir>
#include <QStringDecoder>

#include "core/formats/ansi_codec.h"
#include "platform/file_system.h"
#include "protection/backup_markers.h"

namespace ovanta::protection {

namespace {

const QString kClipData = QStringLiteral("Clip_Data");
const QString kOldRootName = QStringLiteral("Tolvane_Data");

QString lastName(const QString& folder) {
    return folder.section(QLatin1Char('/'), -1);
}

QString parentOf(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

QString childOf(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString decodeEntry(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return core::fromAnsi(bytes);
}

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

}  // namespace

QString shownFolder(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return {};
    return QDir::cleanPath(path);
}

bool sameFolder(const QString& a, const QString& b) {
    const QString left = shownFolder(a);
    return !left.isEmpty() && left == shownFolder(b);
}

QString defaultShownFolder(const QString& dataFolder) {
    return childOf(shownFolder(dataFolder), kClipData);
}

bool CheckForOldBackup(platform::FileSystem& files, const QString& folder) {
    const QString shown = shownFolder(folder);
    if (shown.isEmpty() || lastName(shown).compare(kOldRootName, Qt::CaseInsensitive) != 0) return false;
    if (!files.isFolder(shown)) return false;
    const auto items = files.listItems(shown);
    if (!items.ok()) return false;
    for (const platform::FolderItem& item : items.value)
        if (item.name.compare(kClipData, Qt::CaseInsensitive) == 0) return false;
    return true;
}

QString browsedFolder(const QString& picked, bool oldBackup) {
    const QString shown = shownFolder(picked);
    if (shown.isEmpty()) return {};
    if (oldBackup || lastName(shown).compare(kClipData, Qt::CaseInsensitive) == 0) return shown;
    return childOf(shown, kClipData);
}

std::optional<TypedFolder> typedFolder(platform::FileSystem& files, const QString& text,
                                       const QString& home) {
    QString typed = text.trimmed();
    if (typed == QStringLiteral("~"))
        typed = home;
    else if (typed.startsWith(QStringLiteral("~/")))
        typed = childOf(home, typed.mid(2));
    const QString folder = shownFolder(typed);
    if (folder.isEmpty()) return std::nullopt;
    TypedFolder result;
    result.boxText = text;
    QString parent;
    if (lastName(folder).compare(kClipData, Qt::CaseInsensitive) == 0 && folder != QStringLiteral("/")) {
        result.shown = folder;
        parent = parentOf(folder);
    } else if (CheckForOldBackup(files, folder)) {
        result.shown = folder;
        result.oldBackup = true;
        parent = parentOf(folder);
    } else {
        result.shown = childOf(folder, kClipData);
        parent = folder;
    }
    if (!files.isFolder(parent)) return std::nullopt;
    return result;
}

ActionButtons actionButtons(const QString& shown, const QString& clipDataFolder, bool oldBackup) {
    if (oldBackup) return {false, false, false, true};
    if (shownFolder(shown).isEmpty() || sameFolder(shown, clipDataFolder))
        return {false, false, false, false};
    return {true, true, true, true};
}

ActionButtons defaultFolderButtons(const QString& dataFolder, const QString& clipDataFolder) {
    const bool rootInUse = sameFolder(dataFolder, clipDataFolder);
    return {!rootInUse, !rootInUse, !rootInUse, !rootInUse};
}

RecentFile readBackupFdr(const QByteArray& bytes) {
    RecentFile file;
    if (bytes.size() == kRecentCount * kFdrEntryBytes) {
        for (int i = 0; i < kRecentCount; ++i)
            file.entries[i] = withoutTrailingBlanks(
                decodeEntry(QByteArrayView(bytes).sliced(qsizetype(i) * kFdrEntryBytes, kFdrEntryBytes)));
        file.listed = true;
    } else if (!bytes.isEmpty() && bytes.size() < kFdrEntryBytes) {
        file.entries[0] = withoutTrailingBlanks(decodeEntry(bytes));
        file.listed = true;
    }
    return file;
}

QStringList recentBackupFolders(platform::FileSystem& files, const QString& dataFolder) {
    // Read no further than the file's one form with five entries.
    const auto bytes = files.readAt(normalFolder(dataFolder) + QLatin1String(kBackupFdrName), 0,
                                    qint64(kRecentCount) * kFdrEntryBytes + 1);
    QStringList folders;
    if (!bytes.ok()) return folders;
    for (const QString& entry : readBackupFdr(bytes.value).entries) {
        if (!entry.isEmpty()) folders.append(entry);
    }
    return folders;
}

QByteArray writeBackupFdr(const RecentFolders& entries) {
    QByteArray bytes;
    bytes.reserve(kRecentCount * kFdrEntryBytes);
    for (const QString& entry : entries) {
        QByteArray utf8 = entry.toUtf8();
        if (utf8.size() > kFdrEntryBytes) utf8.clear();  // it cannot be stored whole: not recorded
        bytes += utf8;
        bytes += QByteArray(kFdrEntryBytes - utf8.size(), ' ');
    }
    return bytes;
}

RecentFolders recordFolder(RecentFolders entries, const QString& shown, const QString& defaultFolder) {
    if (shown.isEmpty() || shown == defaultFolder || shown.toUtf8().size() > kFdrEntryBytes) return entries;
    for (const QString& entry : entries)
        if (entry == shown) return entries;
    for (int i = kRecentCount - 1; i > 0; --i) entries[i] = entries[i - 1];
    entries[0] = shown;
    return entries;
}

RecentFolders deleteRecent(RecentFolders entries, int index) {
    if (index < 0 || index >= kRecentCount) return entries;
    for (int i = index; i < kRecentCount - 1; ++i) entries[i] = entries[i + 1];
    entries[kRecentCount - 1].clear();
    return entries;
}

bool recentPickable(const QString& entry, const QString& current) {
    return !entry.isEmpty() && !sameFolder(entry, current);
}

QString backupHelpText(const QString& key) {
    const QString crlf = QStringLiteral("\r\n");
    if (key == QLatin1String("t")) return QStringLiteral("Type the folder name and press Enter.");
    if (key == QLatin1String("type")) return QStringLiteral("Type a folder manually.");
    if (key == QLatin1String("last"))
        return QStringLiteral("Select from the last five folders used for a backup or restore operation.");
    if (key == QLatin1String("help"))
        return QStringLiteral("Help Panel") + crlf +
               QStringLiteral(
                   "If you use a screen magnifier, you can freeze the help display while you move "
                   "the mouse here by holding down the Ctrl key.") +
               crlf + crlf + QStringLiteral("You can also click here to cancel.");
    if (key == QLatin1String("move"))
        return QStringLiteral(
            "Use this button to use the selected folder for data, moving your current data to it.");
    if (key == QLatin1String("change"))
        return QStringLiteral(
                   "Use this button to use the selected folder for data without moving your current "
                   "data to it. ") +
               crlf;
    if (key == QLatin1String("backup"))
        return QStringLiteral("Use this button to copy the current data to the selected folder. ") + crlf;
    if (key == QLatin1String("restore"))
        return QStringLiteral("Use this button to restore data from the selected folder.") + crlf;
    if (key == QLatin1String("chdirbtn"))
        return QStringLiteral(
                   "Click this button to select the folder you intend to backup to, restore from or "
                   "move to.") +
               crlf + crlf + QStringLiteral("After doing so, the other buttons will become active.") + crlf;
    if (key == QLatin1String("def"))
        return QStringLiteral(
                   "If you have previously moved your data and wish to move it back, this button "
                   "will reselect the default folder.") +
               crlf;
    if (key == QLatin1String("display"))
        return QStringLiteral(
                   "Before selecting a folder, this shows the folder in which your data files are "
                   "currently stored.") +
               crlf + crlf + QStringLiteral("After selecting a folder, this shows the selected folder.");
    return {};
}

QString backupLetterTarget(QChar letter) {
    switch (letter.toUpper().unicode()) {
        case u'B':
            return QStringLiteral("MoveBtn(2)");
        case u'E':
            return QStringLiteral("TypeBtn");
        case u'L':
            return QStringLiteral("LastBackupFolder");
        case u'M':
            return QStringLiteral("MoveBtn(0)");
        case u'O':
            return QStringLiteral("DefaultFolderBtn");
        case u'R':
            return QStringLiteral("MoveBtn(3)");
        case u'S':
            return QStringLiteral("DataFolderBtn");
        case u'U':
            return QStringLiteral("MoveBtn(1)");
        default:
            return {};
    }
}

}  // namespace ovanta::protection
