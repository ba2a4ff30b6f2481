/*
 * Checks how cell numbers are read from file names, first the digits alone and then whole names,
 * given either as decoded text or as the raw bytes of a folder listing.
 */
#include "core/store/clip_transfer.h"

#include <QFile>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

TEST(ClipTransfer, NumberAfterReadsOneToNineDigits) {
    const struct {
        const char16_t* name;
        // Index of the character before the digits: 5 is the dot in "Group.12". With -1 there is
        // no such character, so "12" gives no number although it is all digits.
        qsizetype at;
        std::optional<int> number;
    } cases[] = {
        {u"Group.12", 5, 12},
        {u"L7", 0, 7},
        {u"Group.123456789", 5, 123456789},
        {u"Group.1234567890", 5, std::nullopt},  // ten digits
        {u"Group.", 5, std::nullopt},
        {u"Group.1a", 5, std::nullopt},
        {u"Group.-1", 5, std::nullopt},
        {u"12", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(numberAfter(QStringView(c.name), c.at), c.number);
    }
}

// A name as a listing gives it reads as the same name decoded.
TEST(ClipTransfer, ListedCellFileNamesReadAsTheirDecodedNames) {
    const QString names[] = {
        "Group.12", "THUMB.0",     "mixer.532",    "Group.007",   "Group.123456789", "Group.1234567890",
        "Group.",   "Group.1a",    "Group.-1",     "Groups.1",    "Thumb",           "Clip0.img",
        "Grou.12",  "Gr\u00fcp.1", "Mixer.\u0661", "\u212Aeys.1", "M\u0130xer.3",    "",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<CellFileName> expected = parseCellFileName(name);
        // The letters and the digit outside ASCII are where reading bytes could differ from
        // reading text. Only agreement is tested, so a name that both readers refuse passes as
        // well.
        const std::optional<CellFileName> listed = parseListedCellFileName(QFile::encodeName(name));
        ASSERT_EQ(listed.has_value(), expected.has_value());
        if (!expected) continue;
        EXPECT_EQ(listed->cell, expected->cell);
        EXPECT_EQ(listed->part, expected->part);
    }
}

}  // namespace
