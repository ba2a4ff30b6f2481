/*
 * Checks how Groups.dat, the file of the twenty sheet names, is read, created and converted.
 * readSheetNames turns bytes into names and sheetNamesFile does the reverse, while LoadGroupsFile
 * works on the stored file and writes it only when it is missing, empty or in the older form. The
 * length decides the form: 440 bytes are the older one, 800 the current one, and other lengths are
 * read as far as whole records go and left alone.
 */
#include "core/store/sheet_names.h"

#include <gtest/gtest.h>

#include "core/formats/ansi_codec.h"
#include "core/formats/record_writer.h"
#include "core/formats/utf16_codec.h"
#include "doubles/fake_file_system.h"

namespace {

using ovanta::core::LoadGroupsFile;
using ovanta::core::readSheetNames;
using ovanta::core::sheetNamesFile;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kClipData = "/data/Clip_Data";
const QString kGroups = kClipData + "/Groups.dat";

// Spelt out here instead of calling the library, so a changed default name would make the
// comparisons fail. Index 0 is "Sheet 1".
QStringList defaults() {
    QStringList names;
    for (int i = 0; i < 20; ++i) names.append(QStringLiteral("Sheet %1").arg(i + 1));
    return names;
}

// The older form: 20 ANSI characters and an Integer per sheet.
QByteArray oldGroupsFile(const QStringList& names) {
    // Each record takes 20 + 2 = 22 bytes, so twenty sheets give the 440 bytes by which the form
    // is known. The number 7 is a filler that no test reads back.
    ovanta::core::RecordWriter writer;
    for (const QString& name : names) {
        writer.writeAnsi(name, 20);
        writer.writeInteger(qint16(7));
    }
    return writer.data();
}

TEST(SheetNames, OldFormIsRewrittenInTheCurrentLengthWithTheSameNames) {
    QStringList names = defaults();
    names[0] = QStringLiteral("Work");
    // The é and the € lie outside ASCII and must survive the step from ANSI bytes to UTF-16.
    names[5] = QStringLiteral("Café € notes");
    // Exactly 20 characters: the field is full, with no padding to mark its end.
    names[19] = QStringLiteral("Twenty characters!!!");
    const QByteArray old = oldGroupsFile(names);
    ASSERT_EQ(old.size(), 440);

    FakeFileSystem files;
    files.addFile(kGroups, old);
    const ovanta::core::GroupsFile loaded = LoadGroupsFile(files, kClipData);
    EXPECT_EQ(loaded.error, FileError::None);
    EXPECT_TRUE(loaded.rewritten);
    EXPECT_EQ(loaded.names, names);

    const QByteArray rewritten = files.contents(kGroups).value();
    ASSERT_EQ(rewritten.size(), 800);
    EXPECT_EQ(readSheetNames(rewritten), names);
    // Sheet 5 at byte 200: UTF-16LE, blank-padded to 20 characters.
    EXPECT_EQ(rewritten.mid(200, 40), ovanta::core::toUtf16Le(u"Café € notes        "));
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic, kGroups), 1);

    // Once converted it is read as it is.
    files.clearCalls();
    // The file now has 800 bytes, so a second load must not write again.
    EXPECT_FALSE(LoadGroupsFile(files, kClipData).rewritten);
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 0);
}

TEST(SheetNames, MissingOrEmptyFileGetsTheDefaults) {
    for (const bool exists : {false, true}) {
        FakeFileSystem files;
        files.addFolder(kClipData);
        if (exists) files.addFile(kGroups, {});
        const ovanta::core::GroupsFile loaded = LoadGroupsFile(files, kClipData);
        EXPECT_EQ(loaded.names, defaults());
        EXPECT_EQ(files.contents(kGroups).value(), sheetNamesFile(defaults()));
        // Seven characters and 13 blanks fill the 20 characters, or 40 bytes, of the first record.
        EXPECT_EQ(ovanta::core::fromUtf16Le(files.contents(kGroups)->left(40)), "Sheet 1             ");
    }
}

TEST(SheetNames, OtherLengthsReadTheWholeRecordsTheyHold) {
    QStringList names = defaults();
    names[0] = "First";
    names[1] = "Second";
    const QByteArray full = sheetNamesFile(names);
    // A record takes 40 bytes, so 79 bytes hold one whole name and 80 hold two. 799 bytes hold 19,
    // but only the first two differ from the defaults, hence namesRead is 2.
    struct Case {
        qsizetype length;
        int namesRead;
    } cases[] = {{40, 1}, {79, 1}, {80, 2}, {799, 2}, {1000, 2}};
    for (const Case& c : cases) {
        QByteArray file = full.left(c.length);
        // Adds bytes only for length 1000, where 200 follow the full 800; they must be ignored.
        file.append(QByteArray(qMax<qsizetype>(0, c.length - file.size()), 'x'));
        QStringList expected = defaults();
        for (int i = 0; i < c.namesRead; ++i) expected[i] = names[i];
        EXPECT_EQ(readSheetNames(file), expected) << c.length;

        FakeFileSystem files;
        files.addFile(kGroups, file);
        // An unexpected length is no reason to write: the file stays byte for byte as it was.
        EXPECT_FALSE(LoadGroupsFile(files, kClipData).rewritten) << c.length;
        EXPECT_EQ(files.contents(kGroups).value(), file);
    }
}

TEST(SheetNames, StoredNamesKeepTheirCharactersAndLoseTrailingBlanks) {
    QStringList names = defaults();
    names[2] = QStringLiteral("Ελληνικά");
    names[3] = QStringLiteral("  lead");
    QByteArray file = sheetNamesFile(names);
    // A NUL ends a name.
    file.replace(160, 4, QByteArray("A\0B\0", 4));
    // Record 4 starts at byte 4 * 40 = 160. After A and B its third character becomes NUL, so the
    // remains of "Sheet 5" behind it are not read.
    file.replace(164, 2, QByteArray(2, '\0'));
    const QStringList read = readSheetNames(file);
    EXPECT_EQ(read[2], QStringLiteral("Ελληνικά"));
    EXPECT_EQ(read[3], "  lead");
    EXPECT_EQ(read[4], "AB");
}

TEST(SheetNames, FixedNamesOfTheOtherSheets) {
    const QStringList names = defaults();
    EXPECT_EQ(ovanta::core::SheetName(0, names), "Sheet 1");
    EXPECT_EQ(ovanta::core::SheetName(20, names), "Hot Key Clips");
    EXPECT_EQ(ovanta::core::SheetName(21, names), "Macro Clips");
    EXPECT_EQ(ovanta::core::SheetName(98, names), "Deleted Clips");
    EXPECT_EQ(ovanta::core::SheetName(99, names), "Windows Clipboard History");
    // 97 has a folder but no name, so the result is empty.
    EXPECT_EQ(ovanta::core::SheetName(97, names), "");
}

TEST(SheetNames, AFailedConversionKeepsTheOldFile) {
    const QByteArray old = oldGroupsFile(defaults());
    FakeFileSystem files;
    files.addFile(kGroups, old);
    // The failure comes at the rename, the last step of an atomic write, so the old file is still
    // whole and its names can be returned along with the error.
    files.failNext(FileOp::AtomicRename, kGroups, FileError::DiskFull);
    const ovanta::core::GroupsFile loaded = LoadGroupsFile(files, kClipData);
    EXPECT_NE(loaded.error, FileError::None);
    EXPECT_FALSE(loaded.rewritten);
    EXPECT_EQ(loaded.names, defaults());
    EXPECT_EQ(files.contents(kGroups).value(), old);
}

}  // namespace
