/*
 * Exercises the two settings files of the picture browser, Slide.ini and Browse.fdr, together with
 * the in-memory list of six recent folders. Files live in a FakeFileSystem, so a test puts raw
 * bytes in, calls the loader, and then compares both the returned value and the bytes left behind,
 * which need not agree. The Browse.fdr tests carry a list from the old layout through a save into
 * the current one and read it back. The list tests start from a fixed set of six folders and check
 * the whole order after each change.
 */
#include <gtest/gtest.h>

#include "core/formats/ansi_codec.h"
#include "core/formats/utf16_codec.h"
#include "doubles/fake_file_system.h"
#include "picture_browser/browser_files.h"

namespace ovanta::picture_browser {
namespace {

const QString kData = QStringLiteral("/data/");
const QString kSlide = kData + QStringLiteral("Slide.ini");
const QString kFdr = kData + QStringLiteral("Browse.fdr");

// Writes each value low byte first: 12 becomes 0C 00 and -1 becomes FF FF. Three values therefore
// give the six bytes that a Slide.ini of the right length holds.
QByteArray int16s(std::initializer_list<qint16> values) {
    QByteArray bytes;
    for (qint16 v : values) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    }
    return bytes;
}

TEST(SlideIni, WrongLengthOrMissingIsReplacedByTheDefaultsOnDisk) {
    struct Case {
        const char* name;
        std::optional<QByteArray> stored;
    };
    // Five and seven bytes sit on either side of the accepted length of six.
    const Case cases[] = {
        {"5 bytes", QByteArray(5, '\x02')},
        {"7 bytes", QByteArray(7, '\x02')},
        {"empty", QByteArray()},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeFileSystem files;
        files.addFolder(kData);
        // An empty QByteArray still counts as stored and makes a file of zero bytes; only nullopt
        // leaves the file out. The folder exists in both cases, so the defaults have a place to be
        // written.
        if (c.stored) files.addFile(kSlide, *c.stored);
        EXPECT_EQ(LoadSlideIni(files, kData), (SlideSettings{5, 1, 0}));
        EXPECT_EQ(files.contents(kSlide), int16s({5, 1, 0}));
    }
}

TEST(SlideIni, FieldsOutOfRangeTakeTheirDefaultsInMemoryOnly) {
    struct Case {
        QByteArray stored;
        SlideSettings shown;
    };
    // Each field falls back on its own. {12, 2, 1} loses only its delay, while {1, 0, -1} keeps
    // the delay of 1 and resets the other two. The rows accept delays 1 and 9, fit modes 1 to 3,
    // and 0 or 1 as the last field.
    const Case cases[] = {
        {int16s({12, 2, 1}), {5, 2, 1}},
        {int16s({9, 3, 0}), {9, 3, 0}},
        {int16s({0, 4, 2}), {5, 1, 0}},
        {int16s({1, 0, -1}), {1, 1, 0}},
    };
    for (const Case& c : cases) {
        testing::FakeFileSystem files;
        files.addFile(kSlide, c.stored);
        const SlideSettings shown = LoadSlideIni(files, kData);
        EXPECT_EQ(shown, c.shown) << c.stored.toHex().constData();
        EXPECT_EQ(files.contents(kSlide), c.stored) << "the file keeps what it holds";
    }
    testing::FakeFileSystem files;
    // The caption has to come from the repaired value, so a stored 12 reads as 5 seconds.
    files.addFile(kSlide, int16s({12, 1, 0}));
    EXPECT_EQ(delayCaption(LoadSlideIni(files, kData)), QStringLiteral("5 Secs"));
}

TEST(SlideIni, CaptionsOfTheFitModes) {
    EXPECT_EQ(fitModeCaption({5, 1, 0}), QStringLiteral("Fit Window"));
    EXPECT_EQ(fitModeCaption({5, 2, 0}), QStringLiteral("Fill Window"));
    EXPECT_EQ(fitModeCaption({5, 3, 0}), QStringLiteral("Full Size"));
}

// Six texts of 400 characters and six 16-bit numbers make 6 * 400 + 12 = 2412 bytes, with one byte
// to a character. QStringList::value gives an empty string past the end, so a shorter list is
// filled up with blank entries.
QByteArray oldForm(const QStringList& folders) {
    QByteArray bytes;
    for (int i = 0; i < 6; ++i) bytes += core::toAnsi(core::fitText(folders.value(i), 400));
    bytes += int16s({1, 0, 1, 0, 0, 1});
    return bytes;
}

TEST(BrowseFdr, TheOldFormIsReadAndWrittenBackInTheCurrentForm) {
    // The accented letter shows that the old form is decoded as ANSI text and survives the change
    // to UTF-16.
    const QStringList six = {QStringLiteral("/home/a/Fotos"), QStringLiteral("/home/a/Café"),
                             QStringLiteral("/mnt/x"),        QStringLiteral("/srv/pictures"),
                             QStringLiteral("/tmp/p q"),      QStringLiteral("/media/cam")};
    testing::FakeFileSystem files;
    files.addFile(kFdr, oldForm(six));
    const RecentFoldersRead read = LoadBrowseFdr(files, kData);
    EXPECT_EQ(read.form, RecentFoldersForm::Old);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(read.entries[std::size_t(i)], six[i]);

    SaveBrowseFdr(files, kData, read.entries);
    const QByteArray written = *files.contents(kFdr);
    // 6 entries * 400 characters * 2 bytes; the six numbers that end the old form have no place
    // here.
    ASSERT_EQ(written.size(), 4800);
    EXPECT_EQ(core::fromUtf16Le(written.left(800)), core::fitText(six[0], 400));
    EXPECT_EQ(core::fromUtf16Le(written.mid(800, 800)), core::fitText(six[1], 400));
    const RecentFoldersRead again = readRecentFolders(written);
    EXPECT_EQ(again.form, RecentFoldersForm::Current);
    EXPECT_EQ(again.entries, read.entries);
}

TEST(BrowseFdr, AnyOtherLengthGivesAnEmptyList) {
    // The form is told by length alone: 4799 and 4801 miss the current form by one byte, and 2411
    // misses the old one. The filler 'A' would show up as text if an entry were decoded all the
    // same.
    for (const qsizetype size :
         {qsizetype(0), qsizetype(1000), qsizetype(4799), qsizetype(4801), qsizetype(2411)}) {
        const RecentFoldersRead read = readRecentFolders(QByteArray(size, 'A'));
        EXPECT_EQ(read.form, RecentFoldersForm::Unknown) << size;
        for (const QString& entry : read.entries) EXPECT_TRUE(entry.isEmpty()) << size;
    }
    testing::FakeFileSystem files;
    EXPECT_EQ(LoadBrowseFdr(files, kData).form, RecentFoldersForm::Unknown);
}

RecentFolders numbered() {
    return {QStringLiteral("/f0"), QStringLiteral("/f1"), QStringLiteral("/f2"),
            QStringLiteral("/f3"), QStringLiteral("/f4"), QStringLiteral("/f5")};
}

TEST(RecentFolderList, ChoosingMovesAFolderToTheTop) {
    struct Case {
        const char* chosen;
        RecentFolders after;
    };
    // A folder already listed moves up and only those above it shift down, so /f4 and /f5 stay put
    // when /f3 is chosen. A new folder shifts all of them and pushes /f5 off the end.
    const Case cases[] = {
        {"/f3", {"/f3", "/f0", "/f1", "/f2", "/f4", "/f5"}},
        {"/new", {"/new", "/f0", "/f1", "/f2", "/f3", "/f4"}},
        {"/f0", {"/f0", "/f1", "/f2", "/f3", "/f4", "/f5"}},
        {"/F3", {"/F3", "/f0", "/f1", "/f2", "/f3", "/f4"}},  // compared exactly, case and all
    };
    for (const Case& c : cases) {
        RecentFolders entries = numbered();
        putOnTop(entries, QString::fromUtf8(c.chosen));
        EXPECT_EQ(entries, c.after) << c.chosen;
    }
}

TEST(RecentFolderList, AFolderLongerThanAnEntryIsNeverStoredOrCut) {
    RecentFolders entries = numbered();
    // One character more than the 400 an entry can hold.
    const QString longFolder = u'/' + QString(400, u'x');
    ASSERT_EQ(longFolder.size(), 401);
    putOnTop(entries, longFolder);
    EXPECT_EQ(entries, numbered());
    // Direct assignment goes round the check in putOnTop. The writer must leave this entry blank
    // yet keep its full width, or /f3 would no longer be found in the fourth place.
    entries[2] = longFolder;  // never read from a file, but never written cut either
    const RecentFoldersRead read = readRecentFolders(recentFoldersBytes(entries));
    EXPECT_TRUE(read.entries[2].isEmpty());
    EXPECT_EQ(read.entries[3], QStringLiteral("/f3"));
}

TEST(RecentFolderList, DeleteMovesTheRestUpAndSwapExchangesTwo) {
    RecentFolders entries = numbered();
    // Indices count from 0, and the place freed at the end becomes an empty string, so the list
    // keeps its six entries.
    removeEntry(entries, 1);
    EXPECT_EQ(entries, (RecentFolders{"/f0", "/f2", "/f3", "/f4", "/f5", ""}));
    swapEntries(entries, 0, 3);
    EXPECT_EQ(entries, (RecentFolders{"/f4", "/f2", "/f3", "/f0", "/f5", ""}));
    // Index 7 is past the last entry, 5, and must leave the list as it is.
    removeEntry(entries, 7);
    EXPECT_EQ(entries[4], QStringLiteral("/f5"));
}

}  // namespace
}  // namespace ovanta::picture_browser
