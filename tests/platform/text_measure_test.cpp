/*
 * Compares the line splitter with results written out by hand and with a regular expression, for
 * each text in a table.
 */
#include "platform/text_measure.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

TEST(SplitTextLines, SplitsAtCrLfLfAndCrAndKeepsEmptyLines) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
        {"one\n\rtwo", {"one", "", "two"}},
        {"one\r\r\ntwo", {"one", "", "two"}},
        {"one\r\n", {"one", ""}},
        {"\n", {"", ""}},
    };
    // The pair must come first, as alternatives are tried from the left: CR LF is then one break,
    // while LF CR is two with an empty line between them.
    const QRegularExpression lineBreak("\r\n|\n|\r");
    for (const auto& c : cases) {
        EXPECT_EQ(ovanta::platform::splitTextLines(c.text), c.lines) << c.text.toStdString();
        EXPECT_EQ(ovanta::platform::splitTextLines(c.text), c.text.split(lineBreak))
            << "as a regular expression splits";
    }
}

}  // namespace
