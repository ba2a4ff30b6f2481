/*
 * Holds the two ways of reading an entry file to the same results and probes their edges. The
 * bounded read runs over a fake file system, with readPlannerEntry on the same bytes as its
 * reference, so a change to that parser moves both sides. The other read goes through a FileLayer
 * on a fake platform and is checked around its size limit and on a missing name.
 */
#include "year_planner/entry_reading.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "year_planner/planner_entry.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::FakeFileSystem;

const QString kPath = QStringLiteral("/data/Clip_Data/Group97/5_3_2024");

// Every file read with a text limit gives what the whole-file reader gives, the text cut to the
// limit (never inside a surrogate pair), whether the file fits one read or not.
TEST(EntryReading, ABoundedReadAgreesWithTheWholeFileReaderAtEveryLength) {
    const QString pair = QStringLiteral("\U0001F600");
    // The 5000-byte file ends in a 46-byte caption and 4 colour bytes, 50 in all, so the 49-byte
    // file is one byte too short to hold such a tail.
    const QByteArray files[] = {
        QByteArray(),
        QByteArray(10, 'a'),
        QByteArray(60, 'a') + "$$Unicode$$",
        plannerEntryBytes(u"", u"Empty", 0xC0FFC0),
        plannerEntryBytes(QString(40, QLatin1Char('t')), u"Short", 0xC0FFC0),
        plannerEntryBytes(pair.repeated(3000), u"Pairs", 0xC0C0FF),
        QByteArray(5000, 'o') + QByteArray("Older").leftJustified(46, ' ') +
            QByteArray("\xC0\xC0\xFF\x00", 4),
        QByteArray(49, 'o'),
    };
    for (const QByteArray& file : files) {
        const PlannerEntry whole = readPlannerEntry(file);
        for (const qint64 limit :
             {qint64(0), qint64(1), qint64(7), qint64(80), qint64(4096), qint64(1) << 20}) {
            FakeFileSystem fs;
            fs.addFile(kPath, file);
            const EntryRead read = readEntryFile(fs, kPath, limit);
            const std::string name = std::to_string(file.size()) + " bytes, limit " + std::to_string(limit);
            ASSERT_EQ(read.Error, platform::FileError::None) << name;
            EXPECT_EQ(read.Entry.Form, whole.Form) << name;
            EXPECT_EQ(read.Entry.Caption, whole.Caption) << name;
            EXPECT_EQ(read.Entry.Color, whole.Color) << name;
            EXPECT_TRUE(whole.Text.startsWith(read.Entry.Text)) << name;
            EXPECT_EQ(read.TextCut, read.Entry.Text.size() < whole.Text.size()) << name;
            // The limit counts bytes while Text counts UTF-16 units: a unit takes two bytes in the
            // current form and one otherwise.
            const qsizetype unit = whole.Form == EntryForm::Current ? 2 : 1;
            EXPECT_LE(read.Entry.Text.size() * unit, limit) << name;
            // Up to 3 bytes may go unused. With limit 7 and the emoji text, 3 units would fit, but
            // the third is half a pair, so 2 units or 4 bytes remain: 7 - 3.
            EXPECT_GE(read.Entry.Text.size() * unit, qMin<qint64>(whole.Text.size() * unit, limit) - 3)
                << name;
        }
    }
    FakeFileSystem fs;
    EXPECT_EQ(readEntryFile(fs, kPath, 100).Error, platform::FileError::NotFound);
}

TEST(EntryReading, TheWholeFileUpToItsLimitAndNoFurther) {
    ovanta::testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer files{fake.platform(), state};
    const QByteArray entry = plannerEntryBytes(u"text", u"Caption", 0xC0FFC0);
    fake.files.addFile(kPath, entry);
    const WholeEntryFile read = readWholeEntryFile(files, kPath);
    EXPECT_EQ(read.Error, platform::FileError::None);
    EXPECT_FALSE(read.TooLarge);
    EXPECT_EQ(read.Bytes, entry);

    // One byte over the limit replaces the earlier file. The read must then give no bytes at all,
    // not the first part of the file.
    fake.files.addFile(kPath, QByteArray(kEntryWholeLimit + 1, 'a'));
    const WholeEntryFile tooLarge = readWholeEntryFile(files, kPath);
    EXPECT_TRUE(tooLarge.TooLarge);
    EXPECT_TRUE(tooLarge.Bytes.isEmpty());
    EXPECT_EQ(readWholeEntryFile(files, kPath + QStringLiteral("x")).Error, platform::FileError::NotFound);
}

}  // namespace
