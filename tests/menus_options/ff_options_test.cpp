#include "menus_options/ff_options.h"

#include <gtest/gtest.h>

#include "core/store/settings_store.h"

namespace ovanta::menus_options {
namespace {

QString stored(const core::FixedBytes<4>& field) {
    return QString::fromLatin1(field.data(), qsizetype(field.size()));
}

TEST(FollowUpClipField, TakesALetterAndDigitsThatNameAClip) {
    struct Case {
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    const Case cases[] = {
        {"Z25", "Z25 "},   {"T533", "T533"},  {"", "    "},      {"a12", "A12 "},   {"a0012", "A12 "},
        {"W1", "W1  "},    {"v533", "V533"},  {"Z26", nullptr},  {"U5", nullptr},   {"A0", nullptr},
        {"A1X2", nullptr}, {"A534", nullptr}, {"A", nullptr},    {"A 12", nullptr}, {" A12", nullptr},
        {"A12 ", nullptr}, {"12", nullptr},   {"A12t", nullptr}, {"A-1", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<core::FixedBytes<4>> field = followUpClipField(QString::fromLatin1(c.typed));
        if (!c.stored) {
            EXPECT_FALSE(field) << c.typed;
        } else {
            ASSERT_TRUE(field) << c.typed;
            EXPECT_EQ(stored(*field), QLatin1String(c.stored)) << c.typed;
        }
    }
}

TEST(FFChoices, AreCommittedTogetherOnlyWithAnAcceptedIdentifier) {
    core::SettingsRecord record = core::loadSettingsBytes({}).state.Record;
    record.FFKeepText = 0;
    record.FFFollowUp = 1;
    record.FFFollowUpClip = {'B', '7', ' ', ' '};
    const core::SettingsRecord before = record;

    EXPECT_EQ(commitFFChoices({1, kFollowUpClip, QStringLiteral("A1X2")}, record),
              QStringLiteral("Bad clip identifier (A1X2)"));
    EXPECT_TRUE(record == before);

    EXPECT_EQ(commitFFChoices({1, kFollowUpClip, QStringLiteral("a12")}, record), std::nullopt);
    EXPECT_EQ(record.FFKeepText, 1);
    EXPECT_EQ(record.FFFollowUp, kFollowUpClip);
    EXPECT_EQ(stored(record.FFFollowUpClip), QLatin1String("A12 "));
}

TEST(FFChoices, AnotherClipWithAnEmptyBoxIsNothing) {
    core::SettingsRecord record = core::loadSettingsBytes({}).state.Record;
    EXPECT_EQ(commitFFChoices({0, kFollowUpClip, QString()}, record), std::nullopt);
    EXPECT_EQ(record.FFFollowUp, kFollowUpNothing);
    EXPECT_EQ(stored(record.FFFollowUpClip), QLatin1String("    "));
}

TEST(FFChoices, AreShownFromTheRecordWithoutTheIdentifiersBlanks) {
    core::SettingsRecord record = core::loadSettingsBytes({}).state.Record;
    record.FFKeepText = 1;
    record.FFFollowUp = 5;
    record.FFFollowUpClip = {'Z', '3', ' ', ' '};
    EXPECT_EQ(ffChoicesOf(record), (FFChoices{1, 5, QStringLiteral("Z3")}));
}

TEST(FFOptionsOpener, IsToldByDialogResultWhichIsThenCleared) {
    const struct {
        qint32 code;
        FFOptionsOpener opener;
        qint32 left;
    } cases[] = {{37, FFOptionsOpener::MainWindow, 0},
                 {47, FFOptionsOpener::FloatingColumn, 0},
                 {0, FFOptionsOpener::ViewOptions, 0},
                 {5, FFOptionsOpener::ViewOptions, 5}};
    for (const auto& c : cases) {
        qint32 code = c.code;
        EXPECT_EQ(takeFFOptionsOpener(code), c.opener) << c.code;
        EXPECT_EQ(code, c.left) << c.code;
    }
}

}  // namespace
}  // namespace ovanta::menus_options
