/*
 * Tests how .desktop entries are written and removed, for startup and for the desktop. The quoting
 * of a single Exec argument comes first, then the text of a whole entry, then Shortcuts at work on
 * files. The cases on FakeFileSystem read the entry back from memory and can make a rename fail,
 * while one case writes through LinuxFileSystem below a temporary folder and has
 * desktop-file-validate judge the result. Shortcuts is handed its two folders here, so the user's
 * own autostart and desktop folders are not written to.
 */
#include "core/store/shortcuts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

// What desktop-file-validate says of an entry; nullopt when the tool is missing.
std::optional<std::pair<int, QString>> validate(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // findExecutable gives an empty string when the tool is not on the PATH. Returning nullopt
    // lets the caller tell a missing tool from an entry that was judged bad.
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, {path});
    process.waitForFinished(30000);
    return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() +
                                                                process.readAllStandardError()));
}

TEST(Shortcuts, ExecArgumentIsQuotedAndEscaped) {
    // Inside the double quotes a double quote, backtick, dollar sign or backslash gets one
    // backslash in front. A percent sign is doubled instead, because it begins a field code in an
    // Exec line: /opt/100% becomes /opt/100%%.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/usr/bin/ovanta"), QStringLiteral("\"/usr/bin/ovanta\"")},
        {QStringLiteral("/opt/My Apps/ovanta"), QStringLiteral("\"/opt/My Apps/ovanta\"")},
        {QStringLiteral("/a\"b`c$d\\e"), QStringLiteral("\"/a\\\"b\\`c\\$d\\\\e\"")},
        {QStringLiteral("/opt/100%/ovanta"), QStringLiteral("\"/opt/100%%/ovanta\"")},
    };
    for (const auto& [program, argument] : cases) {
        SCOPED_TRACE(program.toStdString());
        EXPECT_EQ(execArgument(program), argument);
    }
}

TEST(Shortcuts, EntryTextEscapesBackslashesOnceMore) {
    const QByteArray entry = desktopEntry(QStringLiteral("Ovanta"), QStringLiteral("/opt/a\\b/ovanta"),
                                          QStringLiteral("/opt/a\\b"))
                                 .value();
    // The single backslash of the path stands four times in Exec: quoting the argument makes two,
    // and escaping the entry's text doubles both. Path is not quoted, so there it stands twice.
    // The C++ literal doubles each of them once more.
    EXPECT_EQ(entry, QByteArray("[Desktop Entry]\nType=Application\nName=Ovanta\n"
                                "Exec=\"/opt/a\\\\\\\\b/ovanta\"\nPath=/opt/a\\\\b\nTerminal=false\n"));
    EXPECT_FALSE(desktopEntry(QStringLiteral("Ovanta"), QStringLiteral("/opt/a\nb"), QString()));
    EXPECT_FALSE(desktopEntry(QStringLiteral("Ovanta"), QString(), QString()));
}

TEST(Shortcuts, StartupShortcutInTheAutostartFolder) {
    FakeFileSystem files;
    Shortcuts shortcuts(files,
                        {QStringLiteral("/home/u/.config/autostart/"), QStringLiteral("/home/u/Desktop/")});
    EXPECT_FALSE(shortcuts.StartupShortcutExists(QStringLiteral("Ovanta")));
    // The autostart folder has not been added to the fake, yet the call must succeed. The desktop
    // folder is treated differently: without it MakeDesktopShortcut fails.
    ASSERT_TRUE(
        shortcuts.MakeStartupShortcut(QStringLiteral("/opt/ovanta/bin/ovanta"), QStringLiteral("Ovanta")));
    const QString path = QStringLiteral("/home/u/.config/autostart/Ovanta.desktop");
    EXPECT_TRUE(shortcuts.StartupShortcutExists(QStringLiteral("Ovanta")));
    const QByteArray entry = files.contents(path).value();
    EXPECT_TRUE(entry.contains("Exec=\"/opt/ovanta/bin/ovanta\"\n"));
    EXPECT_TRUE(entry.contains("Path=/opt/ovanta/bin\n"));
    EXPECT_TRUE(shortcuts.RemoveStartupShortcut(QStringLiteral("Ovanta")));
    EXPECT_FALSE(files.contents(path));
    EXPECT_TRUE(shortcuts.RemoveStartupShortcut(QStringLiteral("Ovanta")));  // nothing left to remove
}

TEST(Shortcuts, FailuresLeaveNoHalfMadeEntry) {
    FakeFileSystem files;
    files.addFolder(QStringLiteral("/home/u/.config/autostart"));
    Shortcuts shortcuts(files,
                        {QStringLiteral("/home/u/.config/autostart/"), QStringLiteral("/home/u/Desktop/")});
    // The two startup attempts fail at different stages: the first while the finished file is
    // renamed into place, the second because no entry text can be made from a program path with a
    // line break.
    files.failNext(FileOp::AtomicRename, {}, FileError::DiskFull);
    EXPECT_FALSE(shortcuts.MakeStartupShortcut(QStringLiteral("/opt/ovanta"), QStringLiteral("Ovanta")));
    EXPECT_FALSE(shortcuts.MakeStartupShortcut(QStringLiteral("/opt/line\nbreak"), QStringLiteral("Ovanta")));
    // The desktop folder is not made: without one there is no desktop to put the entry on.
    EXPECT_FALSE(
        shortcuts.MakeDesktopShortcut(QStringLiteral("/usr/bin/onedrive"), QStringLiteral("Onedrive")));
    EXPECT_EQ(files.paths(),
              QStringList({"/", "/home", "/home/u", "/home/u/.config", "/home/u/.config/autostart"}));
}

TEST(Shortcuts, DesktopShortcutStartsInTheTargetsFolder) {
    FakeFileSystem files;
    files.addFolder(QStringLiteral("/home/u/Desktop"));
    // The desktop folder is given without its closing slash here, and the entry must still land
    // inside it.
    Shortcuts shortcuts(files,
                        {QStringLiteral("/home/u/.config/autostart/"), QStringLiteral("/home/u/Desktop")});
    ASSERT_TRUE(
        shortcuts.MakeDesktopShortcut(QStringLiteral("/usr/bin/onedrive"), QStringLiteral("Onedrive")));
    const QByteArray entry = files.contents(QStringLiteral("/home/u/Desktop/Onedrive.desktop")).value();
    EXPECT_TRUE(entry.contains("Name=Onedrive\n"));
    EXPECT_TRUE(entry.contains("Exec=\"/usr/bin/onedrive\"\n"));
    EXPECT_TRUE(entry.contains("Path=/usr/bin\n"));
    // A name cannot lead the entry out of its folder.
    EXPECT_EQ(shortcuts.desktopShortcutPath(QStringLiteral("../x")),
              QStringLiteral("/home/u/Desktop/.._x.desktop"));
}

TEST(Shortcuts, RealStartupEntryValidatesAndIsRemovedAgain) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ovanta::platform::LinuxFileSystem files;
    const QString autostart = home.path() + QStringLiteral("/config/autostart/");
    Shortcuts shortcuts(files, {autostart, home.path() + QStringLiteral("/Desktop/")});
    // The path mixes a non-ASCII letter, spaces, double quotes and a dollar sign, so the escaping
    // meets the real validator. The program itself is not created, as an entry may name one that
    // does not exist.
    const QString program = home.path() + QStringLiteral("/Prögram \"files\"/$HOME/ovanta");
    ASSERT_TRUE(shortcuts.MakeStartupShortcut(program, QStringLiteral("Ovanta")));
    const QString path = autostart + QStringLiteral("Ovanta.desktop");
    ASSERT_TRUE(QFile::exists(path));
    const auto result = validate(path);
    // Skipping only at this point means the entry is still made and looked for on disk when the
    // tool is missing. QTemporaryDir then deletes it.
    if (!result) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(result->first, 0) << result->second.toStdString();
    EXPECT_FALSE(result->second.contains(QLatin1String("error"))) << result->second.toStdString();
    EXPECT_TRUE(shortcuts.RemoveStartupShortcut(QStringLiteral("Ovanta")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(autostart).isEmpty());
}

TEST(Shortcuts, FoldersFromTheEnvironment) {
    const ShortcutFolders folders = ShortcutFolders::fromEnvironment();
    // Only the endings are compared, since the rest depends on who runs the test.
    EXPECT_TRUE(folders.autostartFolder.endsWith(QLatin1String("/autostart/")));
    EXPECT_TRUE(folders.desktopFolder.endsWith(QLatin1Char('/')));
}

}  // namespace
