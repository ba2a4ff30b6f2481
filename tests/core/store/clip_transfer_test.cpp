#include "core/store/clip_transfer.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

TEST(ClipTransfer, NumberAfterReadsOneToNineDigits) {
    const struct {
        const char16_t* name;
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

}  // namespace
