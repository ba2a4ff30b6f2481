// The backup window's folder choice and its list of recent folders, without a display.
#include "protection/backup_folder_choice.h"

#include <gtest/gtest.h>

#include "core/formats/ansi_codec.h"
#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::protection;
using ovanta::testing::FakeFileSystem;

const QString kHome = QStringLiteral("/home/ann");
// Both folder constants end in a slash, so kClips.chopped(1) further down is the clip folder in
// the form the window shows, without the slash.
const QString kRoot = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data/");
const QString kClips = kRoot + QStringLiteral("Clip_Data/");

// Fills an entry with spaces up to the fixed kFdrEntryBytes, so that entries can be joined into a
// file image by plain concatenation. The entry must not be longer than that, since nothing here
// cuts it.
QByteArray padded(const QByteArray& entry) {
    return entry + QByteArray(kFdrEntryBytes - entry.size(), ' ');
}

TEST(BackupFolderChoice, BrowseAppendsClipDataUnlessTheFolderIsOneOrAnOldBackup) {
    struct Case {
        const char* picked;
        bool oldBackup;
        const char* shown;
    };
    // Backup with and without the end slash must give the same result, and CLIP_DATA keeps its
    // case instead of getting a second Clip_Data below it. With oldBackup set, the picked folder
    // comes back untouched. For "/" the slash must not double, and a relative path gives an empty
    // string.
    const Case cases[] = {
        {"/media/stick/Backup", false, "/media/stick/Backup/Clip_Data"},
        {"/media/stick/Backup/", false, "/media/stick/Backup/Clip_Data"},
        {"/media/stick/Backup/Clip_Data", false, "/media/stick/Backup/Clip_Data"},
        {"/media/stick/Backup/CLIP_DATA", false, "/media/stick/Backup/CLIP_DATA"},
        {"/media/stick/Old/Tolvane_Data", true, "/media/stick/Old/Tolvane_Data"},
        {"/", false, "/Clip_Data"},
        {"relative/folder", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        EXPECT_EQ(browsedFolder(QString::fromUtf8(c.picked), c.oldBackup), QString::fromUtf8(c.shown));
    }
}

TEST(BackupFolderChoice, AnOldBackupIsATolvaneDataFolderWithoutClipData) {
    FakeFileSystem files;
    // Just the inner folder is added. The first two checks rely on the fake treating its parents
    // as folders too.
    files.addFolder(QStringLiteral("/media/a/Tolvane_Data/Group1"));
    files.addFolder(QStringLiteral("/media/b/TOLVANE_DATA/clip_data"));
    files.addFile(QStringLiteral("/media/c/tolvane_data/CLIP_DATA"));
    files.addFolder(QStringLiteral("/media/d/Other_Data"));
    files.addFile(QStringLiteral("/media/e/Tolvane_Data"));
    EXPECT_TRUE(CheckForOldBackup(files, QStringLiteral("/media/a/Tolvane_Data")));
    EXPECT_TRUE(CheckForOldBackup(files, QStringLiteral("/media/a/Tolvane_Data/")));
    EXPECT_FALSE(CheckForOldBackup(files, QStringLiteral("/media/b/TOLVANE_DATA")));  // a folder inside
    EXPECT_FALSE(CheckForOldBackup(files, QStringLiteral("/media/c/tolvane_data")));  // a file inside
    EXPECT_FALSE(CheckForOldBackup(files, QStringLiteral("/media/d/Other_Data")));
    EXPECT_FALSE(CheckForOldBackup(files, QStringLiteral("/media/e/Tolvane_Data")));  // not a folder
    EXPECT_FALSE(CheckForOldBackup(files, QStringLiteral("/media/x/Tolvane_Data")));  // missing
}

TEST(BackupFolderChoice, EnterFolderTakesAbsolutePathsAndTheHomeFolderWithAnExistingParent) {
    FakeFileSystem files;
    files.addFolder(QStringLiteral("/media/stick/Backup"));
    files.addFolder(kHome + QStringLiteral("/Saved"));
    files.addFolder(QStringLiteral("/media/old/Tolvane_Data/Group1"));
    struct Case {
        const char* typed;
        const char* shown;  // "": refused
        bool oldBackup;
    };
    // The parent is checked after Clip_Data has been appended: /media/stick/Missing would become
    // /media/stick/Missing/Clip_Data, whose parent does not exist, so it is refused.
    // Backup/clip_data passes although it is absent itself, because Backup exists. "~" passes
    // because adding Saved also made /home/ann.
    const Case cases[] = {
        {"/media/stick/Backup", "/media/stick/Backup/Clip_Data", false},
        {"/media/stick/Backup/", "/media/stick/Backup/Clip_Data", false},
        {"/media/stick/Backup/clip_data", "/media/stick/Backup/clip_data", false},
        {"~/Saved", "/home/ann/Saved/Clip_Data", false},
        {"~", "/home/ann/Clip_Data", false},
        {"/media/old/Tolvane_Data", "/media/old/Tolvane_Data", true},
        {"/media/stick/Missing", "", false},            // the parent is not there
        {"/media/stick/Missing/Clip_Data", "", false},  // nor here
        {"Backup", "", false},                          // not absolute
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto typed = typedFolder(files, QString::fromUtf8(c.typed), kHome);
        // An empty expected string stands for a refusal. The continue skips the checks below,
        // which would otherwise read an empty optional.
        if (*c.shown == 0) {
            EXPECT_FALSE(typed.has_value());
            continue;
        }
        ASSERT_TRUE(typed.has_value());
        EXPECT_EQ(typed->shown, QString::fromUtf8(c.shown));
        EXPECT_EQ(typed->oldBackup, c.oldBackup);
        // The box keeps the text as typed: "~/Saved" stays unexpanded there, while shown holds the
        // full path.
        EXPECT_EQ(typed->boxText, QString::fromUtf8(c.typed));
    }
}

TEST(BackupFolderChoice, TheActionsFollowTheShownFolder) {
    // The flags follow the order of the four action buttons. The last one is restore, the one
    // action left for an old backup.
    const ActionButtons none{false, false, false, false};
    const ActionButtons all{true, true, true, true};
    const ActionButtons restoreOnly{false, false, false, true};
    EXPECT_EQ(actionButtons(QStringLiteral("/media/stick/Clip_Data"), kClips, false), all);
    // kClips ends in a slash and the shown folder does not, so the comparison has to ignore that
    // difference. Otherwise the current clip folder could be chosen as its own backup target.
    EXPECT_EQ(actionButtons(kClips.chopped(1), kClips, false), none);  // the current folder
    EXPECT_EQ(actionButtons(kClips + QStringLiteral("x/.."), kClips, false),
              none);  // the same, spelt otherwise
    EXPECT_EQ(actionButtons(QStringLiteral("/media/old/Tolvane_Data"), kClips, true), restoreOnly);
    EXPECT_EQ(actionButtons(QString(), kClips, false), none);
    // "Original Folder": all four unless the clip data lie in the root data folder itself.
    EXPECT_EQ(defaultFolderButtons(kRoot, QStringLiteral("/media/stick/Clip_Data/")), all);
    EXPECT_EQ(defaultFolderButtons(kRoot, kRoot), none);
    EXPECT_EQ(defaultShownFolder(kRoot), kClips.chopped(1));
}

TEST(BackupFdr, ReadsItsFiveEntriesTheOlderFormAndNothingElse) {
    QByteArray file;
    // The blank entry sits in the middle to tell a reader that keeps positions from one that
    // closes gaps: /media/d must come back at index 3, not 2.
    const QByteArray entries[] = {"/media/a/Clip_Data", "/media/b/Clip_Data", "", "/media/d/Clip_Data",
                                  "/media/e/Clip_Data"};
    for (const QByteArray& entry : entries) file += padded(entry);
    ASSERT_EQ(file.size(), 1280);
    const RecentFile five = readBackupFdr(file);
    EXPECT_TRUE(five.listed);
    for (int i = 0; i < kRecentCount; ++i) EXPECT_EQ(five.entries[i], QString::fromUtf8(entries[i]));

    const QByteArray older = "/media/stick/Backups/Clip_Data/Tolvane";
    // The older form holds a single path. Here 38 bytes of path and two spaces make 40 bytes; the
    // spaces are dropped on reading and the path lands in the first entry.
    const RecentFile legacy = readBackupFdr(older + "  ");
    ASSERT_EQ(older.size() + 2, 40);
    EXPECT_TRUE(legacy.listed);
    EXPECT_EQ(legacy.entries[0], QString::fromUtf8(older));
    EXPECT_TRUE(legacy.entries[1].isEmpty());

    // One entry alone, a list one byte short or one byte too long, and two whole lists are
    // refused. So neither a multiple of 256 bytes nor a valid length at the start is enough.
    for (const qsizetype size : {0, 256, 1279, 1281, 2560}) {
        SCOPED_TRACE(size);
        const RecentFile other = readBackupFdr(QByteArray(size, 'x'));
        EXPECT_FALSE(other.listed);
        for (const QString& entry : other.entries) EXPECT_TRUE(entry.isEmpty());
    }
}

TEST(BackupFdr, EntriesAreUtf8AndOlderWindows1252EntriesStillRead) {
    RecentFolders folders{QStringLiteral("/media/Sicherung Größe/Clip_Data"),
                          QStringLiteral("/media/日本/Clip_Data"), QString(), QString(), QString()};
    const QByteArray written = writeBackupFdr(folders);
    ASSERT_EQ(written.size(), 1280);
    EXPECT_EQ(written.left(kFdrEntryBytes), padded(folders[0].toUtf8()));
    EXPECT_EQ(readBackupFdr(written).entries, folders);

    const QString western = QStringLiteral("/media/Café/Clip_Data");
    // In Windows-1252 the é is the single byte E9, and the slash after it cannot continue a UTF-8
    // sequence. The entry is therefore not valid UTF-8 and has to be read the older way. Four
    // blank entries bring the file up to its full size.
    const RecentFile ansi =
        readBackupFdr(padded(ovanta::core::toAnsi(western)) + QByteArray(4 * kFdrEntryBytes, ' '));
    EXPECT_EQ(ansi.entries[0], western);

    // A folder that does not fit its 256 bytes is not recorded.
    const QString longFolder = QStringLiteral("/") + QString(300, QLatin1Char('a'));
    // The path takes 301 bytes. Its entry is left blank rather than cut, because a shortened path
    // would name a different folder.
    EXPECT_EQ(writeBackupFdr({longFolder, {}, {}, {}, {}}), QByteArray(1280, ' '));
    EXPECT_EQ(recordFolder({}, longFolder, kClips.chopped(1)), RecentFolders{});
}

TEST(BackupFdr, RecordingPushesTheOldestOutKeepsListedPlacesAndSkipsTheDefault) {
    const QString defaultFolder = kClips.chopped(1);
    RecentFolders list;
    // Six folders go into five places, the newest first, so f1 drops off the end.
    for (int i = 1; i <= 6; ++i)
        list = recordFolder(list, QStringLiteral("/media/f%1/Clip_Data").arg(i), defaultFolder);
    EXPECT_EQ(list, (RecentFolders{"/media/f6/Clip_Data", "/media/f5/Clip_Data", "/media/f4/Clip_Data",
                                   "/media/f3/Clip_Data", "/media/f2/Clip_Data"}));
    // f3 is already in third place and stays there; recording it again neither moves it to the
    // front nor lists it twice.
    EXPECT_EQ(recordFolder(list, QStringLiteral("/media/f3/Clip_Data"), defaultFolder), list);
    EXPECT_EQ(recordFolder(list, defaultFolder, defaultFolder), list);

    // Index 1 is f5. The entries after it move up by one and the last place becomes empty.
    const RecentFolders deleted = deleteRecent(list, 1);
    EXPECT_EQ(deleted, (RecentFolders{"/media/f6/Clip_Data", "/media/f4/Clip_Data", "/media/f3/Clip_Data",
                                      "/media/f2/Clip_Data", ""}));
    // The current folder is passed with an end slash and the list entries have none, so f4 must
    // still be recognised as the current one. An empty place cannot be picked either.
    EXPECT_TRUE(recentPickable(deleted[0], QStringLiteral("/media/f4/Clip_Data/")));
    EXPECT_FALSE(recentPickable(deleted[1], QStringLiteral("/media/f4/Clip_Data/")));
    EXPECT_FALSE(recentPickable(deleted[4], QStringLiteral("/media/f4/Clip_Data/")));
}

TEST(BackupFolderChoice, HelpTextsAndLetterKeys) {
    EXPECT_EQ(backupHelpText(QStringLiteral("t")), QStringLiteral("Type the folder name and press Enter."));
    EXPECT_TRUE(backupHelpText(QStringLiteral("def"))
                    .endsWith(QStringLiteral("will reselect the default folder.\r\n")));
    EXPECT_TRUE(backupHelpText(QStringLiteral("help")).contains(QStringLiteral("screen magnifier")));
    EXPECT_TRUE(backupHelpText(QStringLiteral("nothing")).isEmpty());
    // Letters map to the name of the control they move to. Upper and lower case are mixed because
    // both must work, and a letter without a control gives an empty name.
    const std::pair<char, const char*> letters[] = {
        {'b', "MoveBtn(2)"},    {'E', "TypeBtn"},          {'l', "LastBackupFolder"},
        {'m', "MoveBtn(0)"},    {'o', "DefaultFolderBtn"}, {'R', "MoveBtn(3)"},
        {'s', "DataFolderBtn"}, {'u', "MoveBtn(1)"},       {'x', ""}};
    for (const auto& [letter, target] : letters)
        EXPECT_EQ(backupLetterTarget(QChar(letter)), QString::fromUtf8(target)) << letter;
}

}  // namespace
