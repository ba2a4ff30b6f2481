#include "core/store/floating_column_files.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kLists = QStringLiteral("/clips/Lists");
const QString kIni = QStringLiteral("/data/Lists");
const QString kColumn = QStringLiteral("/clips/Lists/3L7");
const QString kName = QStringLiteral("3L7.ini");

QByteArray layout(qint32 top, qint32 left, qint32 height, qint32 width, qint16 scroll) {
    QByteArray bytes(18, '\0');
    qToLittleEndian<qint32>(top, bytes.data());
    qToLittleEndian<qint32>(left, bytes.data() + 4);
    qToLittleEndian<qint32>(height, bytes.data() + 8);
    qToLittleEndian<qint32>(width, bytes.data() + 12);
    qToLittleEndian<qint16>(scroll, bytes.data() + 16);
    return bytes;
}

const FloatingColumnIni kFallback{.Top = 10, .Left = 20, .Height = 8025, .Width = 2970, .ScrollPos = 0};

struct ColumnFiles : ::testing::Test {
    FakeFileSystem files;
    FloatingColumnFiles column{files, kLists, kIni};

    void SetUp() override {
        files.addFolder(kColumn);
        files.addFolder(kIni);
    }
};

TEST_F(ColumnFiles, LoadReadsTheWindowFileAndCopiesItIntoTheColumnFolder) {
    const QByteArray stored = layout(1500, 3000, 6000, 2970, 12);
    files.addFile(kIni + "/" + kName, stored);
    const FloatingColumnIni read = column.LoadListIni(kColumn, kName, kFallback);
    EXPECT_EQ(read,
              (FloatingColumnIni{.Top = 1500, .Left = 3000, .Height = 6000, .Width = 2970, .ScrollPos = 12}));
    EXPECT_EQ(files.contents(kColumn + "/" + kName), stored);
    EXPECT_EQ(files.contents(kIni + "/" + kName), stored);
}

TEST_F(ColumnFiles, AMissingOrShortWindowFileGivesTheFallback) {
    for (const char* shape : {"missing", "empty", "short"}) {
        SCOPED_TRACE(shape);
        const QString path = kIni + "/" + kName;
        files.removeFile(path);
        if (QByteArray(shape) == "empty") files.addFile(path);
        if (QByteArray(shape) == "short") files.addFile(path, layout(1, 2, 3, 4, 5).left(10));
        EXPECT_EQ(column.LoadListIni(kColumn, kName, kFallback), kFallback);
        // The copy gets the record at once; the window file itself waits for the first save.
        EXPECT_EQ(files.contents(kColumn + "/" + kName), floatingColumnIniBytes(kFallback));
        ASSERT_TRUE(files.contents(path));
        if (QByteArray(shape) != "short") EXPECT_TRUE(files.contents(path)->isEmpty());
    }
}

TEST_F(ColumnFiles, SaveWritesBothCopiesWholeAndAtomically) {
    const FloatingColumnIni record{
        .Top = -450, .Left = 30000, .Height = 4200, .Width = 3100, .ScrollPos = 61};
    files.clearCalls();
    EXPECT_EQ(column.SaveListIni(kColumn, kName, record), FileError::None);
    const QByteArray bytes = layout(-450, 30000, 4200, 3100, 61);
    EXPECT_EQ(files.contents(kIni + "/" + kName), bytes);
    EXPECT_EQ(files.contents(kColumn + "/" + kName), bytes);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 2);
    EXPECT_EQ(files.callCount(FileOp::Remove, kIni + "/" + kName), 0);
    EXPECT_EQ(files.callCount(FileOp::Remove, kColumn + "/" + kName), 0);
}

TEST_F(ColumnFiles, AFailedSaveKeepsTheOldFileAndStillWritesTheCopy) {
    const QByteArray old = layout(1, 2, 3, 4, 5);
    files.addFile(kIni + "/" + kName, old);
    files.failNext(FileOp::WriteAtomic, kIni + "/" + kName, FileError::DiskFull);
    EXPECT_EQ(column.SaveListIni(kColumn, kName, kFallback), FileError::DiskFull);
    EXPECT_EQ(files.contents(kIni + "/" + kName), old);
    EXPECT_EQ(files.contents(kColumn + "/" + kName), floatingColumnIniBytes(kFallback));
}

TEST_F(ColumnFiles, CleanUpDeletesOnlyColumnWindowFilesWithoutAFolder) {
    files.addFolder(kLists + "/0L4");
    files.addFile(kLists + "/19L2", "a file, not a column folder");
    const struct {
        const char* name;
        bool kept;
    } cases[] = {
        {"3L7.ini", true},    // its folder exists
        {"0L4.ini", true},    // likewise
        {"5L9.ini", false},   // its folder is gone
        {"19L2.ini", false},  // a file of that name is no column folder
        {"3l7.ini", true},    // not a window-file name: never touched
        {"Notes.txt", true},  // likewise
        {"12L300.ini.bak", true},
    };
    for (const auto& c : cases) files.addFile(kIni + "/" + c.name, "x");
    column.CleanUpLocalInis();
    for (const auto& c : cases) EXPECT_EQ(files.contents(kIni + "/" + c.name).has_value(), c.kept) << c.name;
}

TEST_F(ColumnFiles, CleanUpDoesNothingWhileTheColumnFoldersCannotBeListed) {
    files.addFile(kIni + "/5L9.ini", "x");
    files.failNext(FileOp::List, kLists, FileError::Busy);
    column.CleanUpLocalInis();
    EXPECT_TRUE(files.contents(kIni + "/5L9.ini"));

    FakeFileSystem bare;
    bare.addFile(kIni + "/5L9.ini", "x");
    FloatingColumnFiles noLists(bare, kLists, kIni);
    noLists.CleanUpLocalInis();
    EXPECT_TRUE(bare.contents(kIni + "/5L9.ini"));
}

TEST_F(ColumnFiles, LoadAndSaveCleanUp) {
    files.addFile(kIni + "/5L9.ini", "x");
    column.LoadListIni(kColumn, kName, kFallback);
    EXPECT_FALSE(files.contents(kIni + "/5L9.ini"));
    files.addFile(kIni + "/6L9.ini", "x");
    column.SaveListIni(kColumn, kName, kFallback);
    EXPECT_FALSE(files.contents(kIni + "/6L9.ini"));
}

}  // namespace
