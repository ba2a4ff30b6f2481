#include "core/store/clip_files.h"

#include <gtest/gtest.h>

#include "doubles/fake_clipboard.h"
#include "doubles/fake_file_system.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::testing::ByteFixture;
using ovanta::testing::bytes;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kData = QStringLiteral("/store/Group3/Group.7");
const QString kThumb = QStringLiteral("/store/Group3/Thumb.7");

QByteArray longDescription(const QString& head, const QString& source, const QString& name, qint32 colour) {
    return bytes()
        .utf16(head)
        .utf16(source, 200)
        .utf16(name, 48)
        .long32(colour)
        .ansi(QStringLiteral("$$Unicode$$"));
}

QByteArray ansiDescription(const QString& head, const QString& name, qint32 colour) {
    return bytes().ansi(head).ansi(name, 46).long32(colour);
}

QByteArray textData(const QByteArray& content) {
    return bytes().long32(-1).long32(-1).long32(content.size()).raw(content);
}

class ClipFilesTest : public ::testing::Test {
protected:
    FakeFileSystem fs;
    ClipFiles clipFiles{fs};
};

TEST_F(ClipFilesTest, ReadsNameColourAndSourceOfEachForm) {
    fs.addFile(kThumb, longDescription(QStringLiteral("Head"), QStringLiteral("Editor"),
                                       QStringLiteral("Long form"), 0x80FFFF));
    qint32 colour = 0;
    EXPECT_EQ(clipFiles.ReadClipDescription(kThumb, colour), QStringLiteral("Long form"));
    EXPECT_EQ(colour, 0x80FFFF);
    EXPECT_EQ(clipFiles.ReadClipNote(kThumb), QStringLiteral("Editor"));
    EXPECT_TRUE(clipFiles.IsUnicodeClipFile(kThumb));

    fs.addFile(kThumb, ansiDescription(QStringLiteral("Head"), QStringLiteral("Ansi form"), 0x123456));
    EXPECT_EQ(clipFiles.ReadClipDescription(kThumb, colour), QStringLiteral("Ansi form"));
    EXPECT_EQ(colour, 0x123456);
    EXPECT_EQ(clipFiles.ReadClipNote(kThumb), QString());
    EXPECT_FALSE(clipFiles.IsUnicodeClipFile(kThumb));
}

TEST_F(ClipFilesTest, AMissingOrUnreadableDescriptionGivesNoName) {
    qint32 colour = 42;
    EXPECT_EQ(clipFiles.ReadClipDescription(kThumb, colour), QString());
    fs.addFile(kThumb, longDescription({}, {}, QStringLiteral("Denied"), 1));
    fs.failAlways(FileOp::ReadAt, kThumb, FileError::AccessDenied);
    EXPECT_EQ(clipFiles.ReadClipDescription(kThumb, colour), QString());
    EXPECT_EQ(colour, 42);
    EXPECT_FALSE(clipFiles.IsUnicodeClipFile(kThumb));
}

TEST_F(ClipFilesTest, ReadsOneTailOfTheDescription) {
    fs.addFile(
        kThumb,
        bytes().repeat('j', 20000).raw(longDescription({}, QStringLiteral("S"), QStringLiteral("N"), 1)));
    fs.clearCalls();
    qint32 colour = 0;
    clipFiles.ReadClipDescription(kThumb, colour);
    EXPECT_EQ(fs.callCount(FileOp::ReadAt), 1);
    EXPECT_EQ(fs.callCount(FileOp::ReadFile), 0);
}

TEST_F(ClipFilesTest, WritersReplaceTheFileWithTheExactBytes) {
    fs.addFolder(QStringLiteral("/store/Group3"));
    ASSERT_EQ(clipFiles.WriteClipDescription(kThumb, u"Column", 0xC0FFFF, TrailerWrite::Append),
              FileError::None);
    EXPECT_EQ(fs.contents(kThumb), bytes()
                                       .utf16(QStringLiteral("Column"), 48)
                                       .long32(0xC0FFFF)
                                       .ansi(QStringLiteral("$$Unicode$$"))
                                       .bytes());

    fs.addFile(kThumb, ansiDescription(QStringLiteral("Head"), QStringLiteral("Old"), 1));
    ASSERT_EQ(clipFiles.WriteClipNote(kThumb, u"Text Editor", u"Renamed", 0xFFFFFF, TrailerWrite::InPlace),
              FileError::None);
    EXPECT_EQ(fs.contents(kThumb), bytes()
                                       .ansi(QStringLiteral("Head"))
                                       .utf16(QStringLiteral("Text Editor"), 200)
                                       .utf16(QStringLiteral("Renamed"), 48)
                                       .long32(0xFFFFFF)
                                       .ansi(QStringLiteral("$$Unicode$$"))
                                       .bytes());

    ASSERT_EQ(clipFiles.WriteClipColor(kThumb, 0x00FFFF), FileError::None);
    qint32 colour = 0;
    EXPECT_EQ(clipFiles.ReadClipDescription(kThumb, colour), QStringLiteral("Renamed"));
    EXPECT_EQ(colour, 0x00FFFF);
    EXPECT_GE(fs.callCount(FileOp::WriteAtomic), 3);
    EXPECT_EQ(fs.callCount(FileOp::WriteAt), 0);
}

TEST_F(ClipFilesTest, AFailedWriteLeavesTheOldFile) {
    const QByteArray old = ansiDescription(QStringLiteral("Head"), QStringLiteral("Old"), 1);
    fs.addFile(kThumb, old);
    fs.failNext(FileOp::WriteAtomic, kThumb, FileError::DiskFull);
    EXPECT_EQ(clipFiles.WriteClipColor(kThumb, 5), FileError::DiskFull);
    EXPECT_EQ(fs.contents(kThumb), old);
}

TEST_F(ClipFilesTest, ReadClipFileTextFollowsTheDescription) {
    const QByteArray utf16 = bytes().utf16(QStringLiteral("\u00c5ngstr\u00f6m"));
    fs.addFile(kData, textData(utf16));
    fs.addFile(kThumb, longDescription({}, {}, QStringLiteral("n"), 0));
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QStringLiteral("\u00c5ngstr\u00f6m"));

    fs.addFile(kThumb, ansiDescription(QStringLiteral("x"), QStringLiteral("n"), 0));
    fs.addFile(kData, textData(QByteArray("Caf\xE9")));
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QStringLiteral("Caf\u00e9"));
    // Text that ANSI cannot hold (NUL bytes) is UTF-16 whatever the description lost.
    fs.addFile(kData, textData(utf16));
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QStringLiteral("\u00c5ngstr\u00f6m"));
    fs.addFile(kThumb, QByteArray());
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QString());
}

TEST_F(ClipFilesTest, ReadClipFileTextRoads) {
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QString());  // no data file

    fs.addFile(kData, textData("abc"));
    fs.addFile(kThumb, QByteArray("0123456789"));
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QString());  // description of 10 bytes

    fs.addFile(kThumb, longDescription({}, {}, QStringLiteral("n"), 0));
    fs.addFile(kData, bytes().long32(-1).long32(1).long32(1).long32(0).long32(1000000));
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb), QStringLiteral("Cannot Read This File"));

    fs.failAlways(FileOp::ReadFile, kData, FileError::Busy);
    EXPECT_EQ(clipFiles.ReadClipFileText(kData, kThumb),
              QStringLiteral("Insufficient Memory to show this clip."));
}

TEST_F(ClipFilesTest, ClipContainsTextSkipsPictureClips) {
    fs.addFile(kData, textData(bytes().utf16(QStringLiteral("Needle in text"))));
    fs.addFile(kThumb, longDescription(QStringLiteral("Needle"), {}, QStringLiteral("n"), 0));
    EXPECT_EQ(clipFiles.ClipContainsText(kData, kThumb, u"needle"), ClipSearchResult::Match);
    fs.addFile(
        kThumb,
        bytes().raw(QByteArray("\xFF\xD8\xFF\xE0", 4)).raw(longDescription({}, {}, QStringLiteral("n"), 0)));
    EXPECT_EQ(clipFiles.ClipContainsText(kData, kThumb, u"needle"), ClipSearchResult::NoMatch);

    fs.addFile(kThumb, longDescription(QStringLiteral("Needle"), {}, QStringLiteral("n"), 0));
    fs.failNext(FileOp::ReadFile, kData, FileError::AccessDenied);
    EXPECT_EQ(clipFiles.ClipContainsText(kData, kThumb, u"needle"), ClipSearchResult::ReadFailed);
    fs.addFile(kData, bytes().long32(-1).long32(2).long32(13).long32(0).long32(50));
    EXPECT_EQ(clipFiles.ClipContainsText(kData, kThumb, u"needle"), ClipSearchResult::CannotRead);
}

TEST(ClipboardText, CopyPutsUnicodeTextWithoutMarkerAndPasteReadsIt) {
    ovanta::testing::FakeClipboard clipboard;
    ASSERT_EQ(CopyUnicodeText(clipboard, QStringLiteral("Joined \u20ac")),
              ovanta::platform::ClipboardError::None);
    ASSERT_EQ(clipboard.contents().size(), 1);
    EXPECT_EQ(clipboard.contents()[0].format, 13u);
    EXPECT_EQ(clipboard.contents()[0].data,
              bytes().utf16(QStringLiteral("Joined \u20ac")).repeat('\0', 2).bytes());
    EXPECT_EQ(PasteUnicodeText(clipboard), QStringLiteral("Joined \u20ac"));

    const quint32 before = clipboard.sequenceNumber();
    CopyUnicodeText(clipboard, QString());
    EXPECT_EQ(clipboard.sequenceNumber(), before);

    clipboard.otherProgramSets({{1, QByteArray("Caf\xE9\0", 5)}});
    EXPECT_EQ(PasteUnicodeText(clipboard), QStringLiteral("Caf\u00e9"));
}

}  // namespace
