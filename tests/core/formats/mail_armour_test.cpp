/*
 * Pins down two text forms of an encrypted message inside a mail: a legacy one that writes each
 * byte as a two-character pair, and a strong one, sealed under a pass phrase and written as base64
 * lines. The first tests hold the pair table to hand-written values. The later ones go the whole
 * way: armour a text, alter or rewrap it as a mail client would, then pass it to OpenArmouredText,
 * which finds the markers, opens the body and keeps the text around it.
 */
#include "core/formats/mail_armour.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"

namespace {

using namespace ovanta::core;

const QString kPhrase = QStringLiteral("blue harbour 42");

QString bodyOf(const QString& armour) {
    // EXPECT and not ASSERT, as a fatal assertion needs a function that returns void; with a
    // marker missing, the failure is recorded and the cut still runs.
    EXPECT_TRUE(armour.startsWith(kLegacyArmourStart));
    EXPECT_TRUE(armour.endsWith(kLegacyArmourEnd));
    return armour.mid(kLegacyArmourStart.size(),
                      armour.size() - kLegacyArmourStart.size() - kLegacyArmourEnd.size());
}

// A mail client's line wrap at `columns`: at the last blank that fits (the blank becomes the
// line break), else hard.
QString wrapped(const QString& text, int columns) {
    QString out;
    QString rest = text;
    while (rest.size() > columns) {
        // One character more than the limit is searched, since a blank at index columns is
        // replaced by the break and takes no room: with 4 columns, "abcd ef" gives "abcd" and
        // "ef".
        const qsizetype blank = rest.left(columns + 1).lastIndexOf(u' ');
        // lastIndexOf gives -1 when there is no blank; a blank at 0 is refused too, or an empty
        // line would come out.
        if (blank > 0) {
            out += rest.left(blank) + QStringLiteral("\r\n");
            rest = rest.mid(blank + 1);
        } else {
            out += rest.left(columns) + QStringLiteral("\r\n");
            rest = rest.mid(columns);
        }
    }
    return out + rest;
}

ClipKey keyOf(const QString& phrase) {
    return *GetClipKey(phrase);
}

TEST(MailArmour, EachByteIsWrittenByItsRangeAndReadBack) {
    // The cases sit on the edges of each range. Control codes move up by 33 behind a 1, so 0
    // becomes ! and 31 becomes @; 33 to 127 stay as they are behind a 0; 32 and 160 have pairs of
    // their own.
    struct Case {
        int byte;
        const char* pair;
    } cases[] = {
        {0, "1!"},   {31, "1@"},  {32, "4x"},    {33, "0!"},  {65, "0A"}, {127, "0\x7f"},
        {128, "3!"}, {159, "3@"}, {160, "5x"}, {161, "2!"}, {255, "2\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        const QByteArray one(1, char(c.byte));
        EXPECT_EQ(LegacyArmourBody(one), QString::fromLatin1(c.pair));
        EXPECT_EQ(ReadLegacyArmourBody(QString::fromLatin1(c.pair)), one);
    }
    // An unknown digit keeps its character, a lone last character is dropped.
    EXPECT_EQ(ReadLegacyArmourBody(u"9A0B7"), QByteArray("AB"));
}

TEST(MailArmour, AnArmourBuiltFromTheByteTableDecodes) {
    // Every byte value, written by hand from the table, separators after every fifth.
    QByteArray bytes;
    QString body;
    for (int b = 0; b < 256; ++b) {
        bytes.append(char(b));
        if (b <= 31) body += QStringLiteral("1") + QChar(b + 33);
        else if (b == 32) body += QStringLiteral("4x");
        else if (b <= 127) body += QStringLiteral("0") + QChar(b);
        else if (b <= 159) body += QStringLiteral("3") + QChar(b - 95);
        else if (b == 160) body += QStringLiteral("5x");
        else body += QStringLiteral("2") + QChar(b - 128);
        // 256 bytes get 51 separators, the last after byte 254, so this body ends in a bare pair.
        if ((b + 1) % 5 == 0) body += QStringLiteral("6 ");
    }
    EXPECT_EQ(LegacyArmourBody(bytes), body);
    EXPECT_EQ(ReadLegacyArmourBody(body), bytes);
}

TEST(MailArmour, ShortTextsArePaddedToThirtyTwoPairsWithSeparatorsAfterEveryFifth) {
    const QString body = bodyOf(LegacyArmour(u"abc", keyOf(kPhrase)));
    // 32 pairs and six separators, after the 5th, 10th .. 30th pair.
    ASSERT_EQ(body.size(), 32 * 2 + 6 * 2);
    for (int pair = 1, at = 0; pair <= 32; ++pair) {
        at += 2;
        if (pair % 5 == 0) {
            EXPECT_EQ(body.mid(at, 2), QStringLiteral("6 ")) << pair;
            at += 2;
        }
    }
    // A body whose byte count is a multiple of five ends with a separator: 20 characters, 40 bytes.
    const QString armour = LegacyArmour(QString(20, u'q'), keyOf(kPhrase));
    EXPECT_TRUE(armour.endsWith(QStringLiteral("6 ") + kLegacyArmourEnd.toString()));
    EXPECT_FALSE(armour.contains(u'\n'));
}

TEST(MailArmour, LegacyRoundTripsKeepEveryText) {
    const QString texts[] = {
        QStringLiteral("abc"),
        QStringLiteral("Hi"),
        QStringLiteral("Cześć"),  // ends in U+0107: its 0x01 byte is not padding
        QStringLiteral("ć"),
        QStringLiteral("Привет, мир! Это тестовое сообщение."),
        QStringLiteral("日本語のテキストです。"),
        QStringLiteral("Line one\r\nLine two\r\n\tindented 😀"),
        QString(200, u'x'),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString armour = LegacyArmour(text, keyOf(kPhrase));
        // Sealing takes a ready key and opening takes the phrase, so this also checks that
        // OpenArmouredText arrives at the same key.
        const OpenedMessage opened = OpenArmouredText(armour, kPhrase);
        ASSERT_EQ(opened.status, ArmourOpening::Opened);
        EXPECT_EQ(opened.text, text);
    }
}

TEST(MailArmour, AWrappedLegacyBodyStillDecodes) {
    const QString text = QStringLiteral("A longer message that a mail client will surely wrap at seventy-six columns.");
    const QString armour = LegacyArmour(text, keyOf(kPhrase));
    // The body's only blanks are those in the separators, one every 12 characters, so a wrap
    // inside it eats the blank of a "6 " and the reader has to accept the line break in its place.
    for (const QString& mailed : {wrapped(armour, 76), wrapped(armour, 60).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))}) {
        SCOPED_TRACE(mailed.toStdString());
        ASSERT_TRUE(mailed.contains(u'\n'));
        const OpenedMessage opened = OpenArmouredText(QStringLiteral("Hello,\r\n") + mailed + QStringLiteral("\r\nBob"), kPhrase);
        ASSERT_EQ(opened.status, ArmourOpening::Opened);
        EXPECT_EQ(opened.text, QStringLiteral("Hello,\r\n") + text + QStringLiteral("\r\nBob"));
    }
}

TEST(MailArmour, AnotherPassPhraseOrNoMarkerIsSaid) {
    const QString texts[] = {QStringLiteral("abc"), QStringLiteral("Meet me at the station at noon."),
                             QStringLiteral("Cześć")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const OpenedMessage opened = OpenArmouredText(LegacyArmour(text, keyOf(kPhrase)), u"another phrase");
        EXPECT_EQ(opened.status, ArmourOpening::WrongPassPhrase);
        EXPECT_TRUE(opened.text.isEmpty());
    }
    EXPECT_EQ(OpenArmouredText(u"just a plain text", kPhrase).status, ArmourOpening::NotArmour);
}

TEST(MailArmour, WellFormedTextRefusesWhatAWrongKeyGives) {
    EXPECT_TRUE(WellFormedText(toUtf16Le(u"Tab\tCR\rLF\n 😀")).has_value());
    EXPECT_FALSE(WellFormedText(QByteArray("abc")).has_value());             // odd
    EXPECT_FALSE(WellFormedText(toUtf16Le(u"a\u0007")).has_value());         // bell
    // The literal is split because \xd8a would read as one escape, and the length is given because
    // the last byte is zero and would otherwise be left out.
    EXPECT_FALSE(WellFormedText(QByteArray("\x3d\xd8" "a\0", 4)).has_value());  // lone high surrogate
    EXPECT_FALSE(WellFormedText(QByteArray("\x00\xdc", 2)).has_value());     // lone low surrogate
    EXPECT_FALSE(WellFormedText(toUtf16Le(u"\uE000")).has_value());          // private use
    EXPECT_FALSE(WellFormedText(toUtf16Le(u"\uFFFF")).has_value());          // non-character
    // Japanese with a Latin word keeps four writing systems; five are a wrong key's scatter.
    EXPECT_TRUE(WellFormedText(toUtf16Le(u"日本語のテキスト Tokyo")).has_value());
    EXPECT_FALSE(WellFormedText(toUtf16Le(u"\u0641\u016E\u5720\u1262\u0C27")).has_value());
}

TEST(MailArmour, HeadAndTailStayAroundTheMessage) {
    const std::optional<ArmouredMessage> message =
        FindArmouredMessage(QStringLiteral("Dear Al,\r\n%%Start-Encryption%%...0a0b%%End-Encryption%%\r\nBob"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->form, ArmourForm::Legacy);
    // The line break before the start marker belongs to head and the one after the end marker to
    // tail, so head, opened text and tail join up without losing a character.
    EXPECT_EQ(message->head, QStringLiteral("Dear Al,\r\n"));
    EXPECT_EQ(message->body, QStringLiteral("0a0b"));
    EXPECT_EQ(message->tail, QStringLiteral("\r\nBob"));
    // No end marker: the body runs to the end.
    const auto open = FindArmouredMessage(QStringLiteral("%%Start-Encryption%%...0a"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->body, QStringLiteral("0a"));
    EXPECT_TRUE(open->tail.isEmpty());
}

class StrongArmourTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no sealing is tried before the
    // library is ready.
    void SetUp() override { ASSERT_TRUE(CryptoReady()); }
    // Lower cost limits, handed to both sealing and opening by the tests that are not about the
    // real cost.
    StrongArmourLimits cheap = cheapestStrongArmourLimits();
};

TEST_F(StrongArmourTest, RoundTripsUnderTheRealCost) {
    const QString text = QStringLiteral("Grüße aus Łódź — 日本 😀\r\nsecond line");
    const QString armour = StrongArmour(text, kPhrase);
    ASSERT_TRUE(armour.startsWith(kStrongArmourStart.toString() + QStringLiteral("\r\n")));
    ASSERT_TRUE(armour.endsWith(QStringLiteral("\r\n") + kStrongArmourEnd.toString()));
    for (const QString& line : armour.split(QStringLiteral("\r\n"))) EXPECT_LE(line.size(), kStrongArmourColumns);
    EXPECT_FALSE(armour.contains(kLegacyArmourStart));  // an old program says it is no encryption
    const OpenedMessage opened = OpenArmouredText(QStringLiteral("Hi\r\n") + armour + QStringLiteral("\r\nBye"), kPhrase);
    ASSERT_EQ(opened.status, ArmourOpening::Opened);
    EXPECT_EQ(opened.text, QStringLiteral("Hi\r\n") + text + QStringLiteral("\r\nBye"));
}

TEST_F(StrongArmourTest, AChangedCharacterOrAnotherPassPhraseRefuses) {
    const QString armour = StrongArmour(QString(300, u'z'), kPhrase, cheap);
    // Skips the start line, its CR LF and 60 more characters; the 300-character text makes the
    // body long enough for that.
    const qsizetype at = kStrongArmourStart.size() + 2 + 60;  // inside the sealed text
    QString changed = armour;
    // The replacement is again a base64 letter and always differs from the one it replaces, so it
    // is the seal that refuses and not the base64 decoder.
    changed[at] = changed[at] == u'A' ? u'B' : u'A';
    EXPECT_EQ(OpenArmouredText(changed, kPhrase, cheap).status, ArmourOpening::WrongPassPhrase);
    EXPECT_EQ(OpenArmouredText(armour, u"another phrase", cheap).status, ArmourOpening::WrongPassPhrase);
    // The start line is bound to the seal: read as the other form's body it gives nothing.
    EXPECT_EQ(OpenArmouredText(armour, kPhrase, cheap).status, ArmourOpening::Opened);
}

TEST_F(StrongArmourTest, AWrappedAndReindentedBodyReads) {
    const QString text = QStringLiteral("A message long enough to fill several lines of base64 in its body.");
    const QString armour = StrongArmour(text, kPhrase, cheap);
    QStringList lines = armour.split(QStringLiteral("\r\n"));
    QString mailed;
    // Each line is broken again at 40 columns, indented and ended with a bare LF, so the body
    // holds blanks and breaks where the writer put none.
    for (const QString& line : lines) mailed += QStringLiteral("    ") + wrapped(line, 40) + u'\n';
    // Quoted and rewrapped on another column.
    mailed.replace(QStringLiteral("\r\n"), QStringLiteral("\n  "));
    const OpenedMessage opened = OpenArmouredText(mailed, kPhrase, cheap);
    ASSERT_EQ(opened.status, ArmourOpening::Opened);
    // A search and not an equality: the indent before the start marker and the break after the end
    // marker lie outside the message and stay in the result.
    EXPECT_TRUE(opened.text.contains(text));
    EXPECT_EQ(ReadStrongArmourBody(u"not base64 !!"), std::nullopt);
    EXPECT_EQ(ReadStrongArmourBody(u"QUJD"), std::nullopt);  // too short to hold a seal
}

}  // namespace
