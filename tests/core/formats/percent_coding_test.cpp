/*
 * Checks percent coding in two variants that differ in how they treat a blank: %20 in a URL, + in
 * form data. Encoding works on the UTF-8 bytes of the text. Decoding returns an optional that is
 * empty for a malformed escape, and reads bytes that are not valid UTF-8 as Windows-1252.
 */
#include "core/formats/percent_coding.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

TEST(PercentCoding, EncodesAsciiAndUtf8) {
    struct Case {
        QString text;
        QString url;
        QString form;
    };
    // Letters, digits and - . _ ~ stay as they are; other bytes become % and two capital
    // hexadecimal digits, so é, the bytes C3 and A9, gives %C3%A9.
    const Case cases[] = {
        {QStringLiteral("A b~c/é"), QStringLiteral("A%20b~c%2F%C3%A9"), QStringLiteral("A+b~c%2F%C3%A9")},
        {QStringLiteral("09AZaz-._~"), QStringLiteral("09AZaz-._~"), QStringLiteral("09AZaz-._~")},
        {QStringLiteral("a\nb"), QStringLiteral("a%0Ab"), QStringLiteral("a%0Ab")},
        {QStringLiteral("50%+&=?"), QStringLiteral("50%25%2B%26%3D%3F"), QStringLiteral("50%25%2B%26%3D%3F")},
        {QStringLiteral("€"), QStringLiteral("%E2%82%AC"), QStringLiteral("%E2%82%AC")},
        {QStringLiteral("日本"), QStringLiteral("%E6%97%A5%E6%9C%AC"), QStringLiteral("%E6%97%A5%E6%9C%AC")},
        {QStringLiteral("😀"), QStringLiteral("%F0%9F%98%80"), QStringLiteral("%F0%9F%98%80")},
        // A quote hidden by the script language is encoded as the quote.
        {QStringLiteral("say ") + kHiddenQuote + QStringLiteral("hi") + kHiddenQuote,
         QStringLiteral("say%20%22hi%22"), QStringLiteral("say+%22hi%22")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(UrlEncodeText(c.text), c.url);
        EXPECT_EQ(FormEncodeText(c.text), c.form);
    }
}

TEST(PercentCoding, DecodingGivesTheTextBackWithQuotesHidden) {
    const QString texts[] = {QStringLiteral("A b~c/é"), QStringLiteral("€ 日本 😀"), QStringLiteral("a+b 50%"),
                             QStringLiteral("line\r\nnext")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(UrlDecodeText(UrlEncodeText(text)), text);
        // "a+b 50%" is the telling text: its + is written as %2B and its blank as +, so the form
        // decoder can't confuse the two.
        EXPECT_EQ(FormDecodeText(FormEncodeText(text)), text);
    }
    // %22 comes back as kHiddenQuote and not as a plain quote, so a text with plain quotes would
    // not survive a round trip unchanged.
    EXPECT_EQ(UrlDecodeText(QStringLiteral("%22quoted%22")),
              kHiddenQuote + QStringLiteral("quoted") + kHiddenQuote);
}

TEST(PercentCoding, Decodes) {
    struct Case {
        const char* name;
        QString text;
        // No value means that the whole text is refused, not just the bad escape.
        std::optional<QString> url;
        std::optional<QString> form;
    };
    // The fallback works byte by byte: in %C3%A9%80x the first two bytes still give é, and just
    // the lone 80 is read as the Windows-1252 €. A single digit counts at the very end of the
    // text, where %9 is a tab, but %4g is refused.
    const Case cases[] = {
        {"older Windows-1252 byte", QStringLiteral("A%20b~c%2F%E9"), QStringLiteral("A b~c/é"),
         QStringLiteral("A b~c/é")},
        {"plus", QStringLiteral("A+b"), QStringLiteral("A+b"), QStringLiteral("A b")},
        {"escaped plus stays", QStringLiteral("%2B"), QStringLiteral("+"), QStringLiteral("+")},
        {"lower-case digits", QStringLiteral("%c3%a9"), QStringLiteral("é"), QStringLiteral("é")},
        {"UTF-8 then a lone byte", QStringLiteral("%C3%A9%80x"), QStringLiteral("é€x"),
         QStringLiteral("é€x")},
        {"cut UTF-8 sequence", QStringLiteral("%E2%82"), QStringLiteral("â‚"), QStringLiteral("â‚")},
        {"overlong form", QStringLiteral("%C0%AF"), QStringLiteral("À¯"), QStringLiteral("À¯")},
        {"unescaped text stays", QStringLiteral("日本"), QStringLiteral("日本"), QStringLiteral("日本")},
        {"one digit at the end", QStringLiteral("a%9"), QStringLiteral("a\t"), QStringLiteral("a\t")},
        {"percent at the end", QStringLiteral("a%"), std::nullopt, std::nullopt},
        {"not hexadecimal", QStringLiteral("%zz"), std::nullopt, std::nullopt},
        {"one digit then other", QStringLiteral("%4g"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlDecodeText(c.text), c.url);
        EXPECT_EQ(FormDecodeText(c.text), c.form);
    }
}

}  // namespace
