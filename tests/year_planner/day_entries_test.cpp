#include "year_planner/day_entries.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "doubles/stopping_file_system.h"
#include "year_planner/entry_patch.h"
#include "year_planner/planner_entry.h"
#include "year_planner/planner_fixture.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::FakePlatform;
using ovanta::testing::StoppingFileSystem;

const QString kGroup = QStringLiteral("/data/Clip_Data/Group97/");

// The older form as the older program wrote it: ANSI text, a 46-byte caption, the colour.
QByteArray olderEntry(const QByteArray& text, const QByteArray& caption, qint32 color) {
    QByteArray bytes = text + caption.leftJustified(46, ' ', true);
    bytes.append(4, '\0');
    qToLittleEndian<qint32>(color, bytes.data() + bytes.size() - 4);
    return bytes;
}

class DayEntriesTest : public ::testing::Test {
protected:
    DayEntriesTest() { fake.files.addFolder(kGroup); }

    void add(const QString& name, const QByteArray& bytes) { fake.files.addFile(kGroup + name, bytes); }
    std::optional<QByteArray> file(const QString& name) const { return fake.files.contents(kGroup + name); }
    PlannerEntry read(const QString& name) const {
        return readPlannerEntry(file(name).value_or(QByteArray()));
    }

    FakePlatform fake;
    core::AppState state;
    core::FileLayer files{fake.platform(), state};
    DayEntries entries{files, kGroup};
};

TEST_F(DayEntriesTest, ALeftDropMovesAndARightDropCopiesKeepingTheEntrysKind) {
    add(QStringLiteral("5_3_2024"), plannerEntryBytes(u"Teeth", u"Dentist", 0xC0FFC0));
    add(QStringLiteral("9_3"), plannerEntryBytes(u"Every year", u"Birthday", 0xC0C0FF));
    add(QStringLiteral("7_3_2024"), plannerEntryBytes(u"", u"Stale this-year file of the target", 0xFFFFFF));

    EXPECT_TRUE(entries.dropEntry(QStringLiteral("5_3_2024"), QStringLiteral("7_3_2024"), true));
    EXPECT_FALSE(file(QStringLiteral("5_3_2024")));
    EXPECT_EQ(read(QStringLiteral("7_3_2024")).Caption, QStringLiteral("Dentist"));
    EXPECT_EQ(read(QStringLiteral("7_3_2024")).Text, QStringLiteral("Teeth"));

    // An every-year entry stays one: 9_3 becomes 11_3.
    EXPECT_TRUE(entries.dropEntry(QStringLiteral("9_3_2024"), QStringLiteral("11_3_2024"), true));
    EXPECT_FALSE(file(QStringLiteral("9_3")));
    EXPECT_EQ(read(QStringLiteral("11_3")).Caption, QStringLiteral("Birthday"));
    EXPECT_FALSE(file(QStringLiteral("11_3_2024")));

    // The right button copies.
    EXPECT_TRUE(entries.dropEntry(QStringLiteral("11_3_2024"), QStringLiteral("12_3_2024"), false));
    EXPECT_EQ(read(QStringLiteral("11_3")).Caption, QStringLiteral("Birthday"));
    EXPECT_EQ(read(QStringLiteral("12_3")).Caption, QStringLiteral("Birthday"));
}

// Find, drop and "Rename / Highlight" read an entry of any length by the reading rules, and a
// patch of one rewrites nothing but its caption and colour.
TEST_F(DayEntriesTest, AnEntryOfTenMegabytesIsFoundMovedAndPatchedWhole) {
    const QString text = ovanta::testing::longEntryText(5 * 1024 * 1024) + QStringLiteral("Zebra at the end");
    add(QStringLiteral("5_3_2024"), plannerEntryBytes(text, u"Long one", 0xC0FFC0));

    const PlannerEntry found = entries.entry(QStringLiteral("5_3_2024"));
    EXPECT_EQ(found.Form, EntryForm::Current);
    EXPECT_EQ(found.Caption, QStringLiteral("Long one"));
    EXPECT_EQ(found.Color, 0xC0FFC0);
    EXPECT_TRUE(found.Text == text) << "the text was not read whole";

    const std::optional<PlannerEntry> patched =
        entries.patchDay(QStringLiteral("5_3_2024"), EntryPatch{QStringLiteral("Renamed"), 0xC0C0FF});
    ASSERT_TRUE(patched);
    EXPECT_EQ(patched->Caption, QStringLiteral("Renamed"));
    EXPECT_TRUE(file(QStringLiteral("5_3_2024")) == plannerEntryBytes(text, u"Renamed", 0xC0C0FF));

    EXPECT_TRUE(entries.dropEntry(QStringLiteral("5_3_2024"), QStringLiteral("9_3_2024"), true));
    const PlannerEntry shown = entries.entry(QStringLiteral("9_3_2024"));
    EXPECT_EQ(shown.Caption, QStringLiteral("Renamed"));
    EXPECT_EQ(shown.Color, 0xC0C0FF);
}

TEST_F(DayEntriesTest, DeletePreRemovesOnlyOldThisYearTagsFromTheFolder) {
    for (const char* name : {"31_12_2022", "1_1_2023", "5_3", "5_3_2021 (2)", "notes1999", "32_1_2020"})
        add(QLatin1String(name), "x");
    EXPECT_EQ(entries.deleteOldEntries(2024), QStringList{QStringLiteral("31_12_2022")});
    EXPECT_FALSE(file(QStringLiteral("31_12_2022")));
    for (const char* name : {"1_1_2023", "5_3", "5_3_2021 (2)", "notes1999", "32_1_2020"})
        EXPECT_TRUE(file(QLatin1String(name))) << name;
}

struct PatchCase {
    const char* name;
    std::optional<QByteArray> before;
    EntryPatch patch;
    EntryForm form;
    QString caption;
    core::ColorRef color;
    QString text;
};

TEST(PatchEntryBytes, WritesTheCaptionAndColourByTheFormsRules) {
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    const PatchCase cases[] = {
        {"an emptied caption changes only the colour",
         plannerEntryBytes(u"Body", u"Old", 0xC0FFC0),
         {QString(), 0xC0C0FF},
         EntryForm::Current,
         QStringLiteral("Old"),
         0xC0C0FF,
         QStringLiteral("Body")},
        {"no colour changes only the caption",
         plannerEntryBytes(u"Body", u"Old", 0xC0FFC0),
         {QStringLiteral("New"), 0},
         EntryForm::Current,
         QStringLiteral("New"),
         0xC0FFC0,
         QStringLiteral("Body")},
        {"older form patched in place",
         olderEntry("Flowers", "Valentine", 0xFF8080),
         {QStringLiteral("Roses"), 0xC0FFFF},
         EntryForm::Older,
         QStringLiteral("Roses"),
         0xC0FFFF,
         QStringLiteral("Flowers")},
        {"older form given a Hebrew caption is rewritten whole",
         olderEntry("Flowers", "Valentine", 0xFF8080),
         {hebrew, 0},
         EntryForm::Current,
         hebrew,
         0xFF8080,
         QStringLiteral("Flowers")},
        {"a missing file becomes a current-form file",
         std::nullopt,
         {QStringLiteral("New day"), 0},
         EntryForm::Current,
         QStringLiteral("New day"),
         0xFFFFFF,
         QString()},
        {"a missing file given only a colour",
         std::nullopt,
         {QString(), 0xC0FFC0},
         EntryForm::Current,
         QString(),
         0xC0FFC0,
         QString()},
        {"a short file is padded first",
         QByteArray("abc"),
         {QStringLiteral("Cap"), 0xC0FFC0},
         EntryForm::Older,
         QStringLiteral("Cap"),
         0xC0FFC0,
         QString()},
        {"a short current-form file is padded to its trailer",
         QByteArray(30, 'z') + "$$Unicode$$",
         {QStringLiteral("Cap"), 0},
         EntryForm::Current,
         QStringLiteral("Cap"),
         0xFFFFFF,
         QString()},
        {"a long caption is cut to the field",
         plannerEntryBytes(u"", u"x", 0xC0FFC0),
         {QString(60, QLatin1Char('c')), 0},
         EntryForm::Current,
         QString(48, QLatin1Char('c')),
         0xC0FFC0,
         QString()},
    };
    for (const PatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> after = patchEntryBytes(c.before, c.patch);
        ASSERT_TRUE(after);
        const PlannerEntry entry = readPlannerEntry(*after);
        EXPECT_EQ(entry.Form, c.form);
        EXPECT_EQ(entry.Caption, c.caption);
        EXPECT_EQ(entry.Color, c.color);
        EXPECT_EQ(entry.Text, c.text);
    }
    EXPECT_FALSE(patchEntryBytes(plannerEntryBytes(u"", u"x", 1), {}));
}

TEST_F(DayEntriesTest, RenameOnAnEmptyDayCreatesAFileTheReaderReadsBack) {
    const std::optional<PlannerEntry> written =
        entries.patchDay(QStringLiteral("6_3_2024"), {QStringLiteral("Lunch"), 0xC0FFC0});
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, read(QStringLiteral("6_3_2024")));
    EXPECT_EQ(written->Form, EntryForm::Current);
    EXPECT_EQ(written->Caption, QStringLiteral("Lunch"));
    // The every-year file is patched when the day has one.
    add(QStringLiteral("9_3"), olderEntry("", "Birthday", 0xC0C0FF));
    ASSERT_TRUE(entries.patchDay(QStringLiteral("9_3_2024"), {QStringLiteral("Party"), 0}));
    EXPECT_EQ(read(QStringLiteral("9_3")).Caption, QStringLiteral("Party"));
    EXPECT_FALSE(file(QStringLiteral("9_3_2024")));
}

TEST(DayEntriesStopped, APatchStoppedAnywhereLeavesTheOldFileWhole) {
    const QByteArray old = olderEntry("Flowers", "Valentine", 0xFF8080);
    for (int stop = 0; stop < 4; ++stop)
        for (const auto how : {StoppingFileSystem::Stop::Throw, StoppingFileSystem::Stop::FailFromThere}) {
            FakePlatform fake;
            fake.files.addFile(kGroup + QStringLiteral("14_2"), old);
            StoppingFileSystem stopping(fake.files, stop, how);
            platform::Platform platform = fake.platformWith({.files = &stopping});
            core::AppState state;
            core::FileLayer files{platform, state};
            DayEntries entries{files, kGroup};
            try {
                entries.patchDay(QStringLiteral("14_2_2024"),
                                 {QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), 0xC0FFC0});
            } catch (const StoppingFileSystem::Stopped&) {
            }
            const QByteArray now =
                fake.files.contents(kGroup + QStringLiteral("14_2")).value_or(QByteArray());
            const PlannerEntry entry = readPlannerEntry(now);
            SCOPED_TRACE(stop);
            EXPECT_TRUE(now == old || entry.Caption == QStringLiteral("\u05E9\u05DC\u05D5\u05DD"));
            EXPECT_NE(entry.Form, EntryForm::None);
        }
}

}  // namespace
