#include "core/store/view_names.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kFolder = QStringLiteral("/data/");
const QString kPath = QStringLiteral("/data/ViewNames.dat");

QStringList defaultNames() {
    QStringList names;
    for (int i = 1; i <= 8; ++i) names << QStringLiteral("View %1: Unnamed").arg(i);
    return names << QStringLiteral("Hot Key Clips") << QStringLiteral("Macro Clips");
}

TEST(ViewNames, EmptyOrMissingFileIsFilledWithDefaults) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        FakeFileSystem files;
        files.addFolder(kFolder);
        if (!missing) files.addFile(kPath);
        FileError error = FileError::Other;
        EXPECT_EQ(LoadViewNames(files, kFolder, &error), defaultNames());
        EXPECT_EQ(error, FileError::None);
        const QByteArray stored = files.contents(kPath).value_or(QByteArray());
        ASSERT_EQ(stored.size(), 240);
        EXPECT_EQ(stored.left(30), QByteArray("View 1: Unnamed               "));
        EXPECT_EQ(stored.mid(210, 30), QByteArray("View 8: Unnamed               "));
    }
}

TEST(ViewNames, ReadsRecordsRightTrimmedInWindows1252) {
    QByteArray file = defaultViewNamesFile();
    file.replace(30, 30, QByteArray("View 2: Caf\xE9  Work").leftJustified(30, ' '));
    const QStringList names = viewNamesFromFile(file);
    ASSERT_EQ(names.size(), 10);
    EXPECT_EQ(names[1], QStringLiteral("View 2: Café  Work"));
    EXPECT_EQ(names[8], QStringLiteral("Hot Key Clips"));
    EXPECT_EQ(names[9], QStringLiteral("Macro Clips"));
}

TEST(ViewNames, ShortFileKeepsWholeRecordsAndDefaultsTheRest) {
    FakeFileSystem files;
    files.addFile(kPath, QByteArray("View 1: Home").leftJustified(30, ' ') + QByteArray("View 2: Wo"));
    const QStringList names = LoadViewNames(files, kFolder);
    EXPECT_EQ(names[0], QStringLiteral("View 1: Home"));
    EXPECT_EQ(names[1], QStringLiteral("View 2: Unnamed"));
    EXPECT_EQ(names[7], QStringLiteral("View 8: Unnamed"));
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);  // a file with content is not rewritten
}

TEST(ViewNames, UnreadableFileGivesDefaultsAndTheError) {
    FakeFileSystem files;
    files.addFile(kPath, defaultViewNamesFile());
    files.failAlways(FileOp::ReadAt, kPath, FileError::AccessDenied);
    FileError error = FileError::None;
    EXPECT_EQ(LoadViewNames(files, kFolder, &error), defaultNames());
    EXPECT_EQ(error, FileError::AccessDenied);
}

TEST(ViewNames, WriteViewNameReplacesOneRecord) {
    FakeFileSystem files;
    files.addFile(kPath, defaultViewNamesFile());
    EXPECT_EQ(WriteViewName(files, kFolder, 1, QStringLiteral("View 2: Work")), FileError::None);
    const QByteArray stored = files.contents(kPath).value();
    ASSERT_EQ(stored.size(), 240);
    EXPECT_EQ(stored.mid(30, 30), QByteArray("View 2: Work").leftJustified(30, ' '));
    EXPECT_EQ(stored.left(30), defaultViewNamesFile().left(30));
    EXPECT_EQ(LoadViewNames(files, kFolder)[1], QStringLiteral("View 2: Work"));
    EXPECT_EQ(WriteViewName(files, kFolder, 8, QStringLiteral("View 9: x")), FileError::Other);
}

}  // namespace
