#include "core/formats/clip_cipher.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/formats/utf16_codec.h"

namespace {

using ovanta::core::ClipKey;
using ovanta::core::ClipKeys;
using ovanta::core::ClipTextForm;
using ovanta::core::DecryptClipText;
using ovanta::core::EncryptClipText;
using ovanta::core::GetClipKey;
using ovanta::core::XorClipCipher;

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

ClipKey keyOf(QStringView password) {
    const std::optional<ClipKey> key = GetClipKey(password);
    EXPECT_TRUE(key.has_value());
    return key.value_or(ClipKey());
}

// Worked out by hand from the derivation: "ab" has codes 97, 98; the key text is "ab" followed
// by passes r = 0..14 of (97 + r + 1, 98 + r + 1); the 15th pass ends past 32 characters, and
// of its 34 characters the first 32 are kept: 97 98 98 99 99 100 ... 112 113. Each becomes 255
// minus its code.
const QByteArray kKeyAb =
    bytes({0x9E, 0x9D, 0x9D, 0x9C, 0x9C, 0x9B, 0x9B, 0x9A, 0x9A, 0x99, 0x99, 0x98, 0x98, 0x97, 0x97, 0x96,
           0x96, 0x95, 0x95, 0x94, 0x94, 0x93, 0x93, 0x92, 0x92, 0x91, 0x91, 0x90, 0x90, 0x8F, 0x8F, 0x8E});

TEST(ClipCipher, KeysWorkedOutByHand) {
    struct Case {
        const char16_t* password;
        QByteArray key;
    } cases[] = {
        {u"ab", kKeyAb},
        // "Key": 75 101 121, then passes 0..9 of the three codes plus r + 1; 33 characters, 32 kept.
        {u"Key", bytes({0xB4, 0x9A, 0x86, 0xB3, 0x99, 0x85, 0xB2, 0x98, 0x84, 0xB1, 0x97,
                        0x83, 0xB0, 0x96, 0x82, 0xAF, 0x95, 0x81, 0xAE, 0x94, 0x80, 0xAD,
                        0x93, 0x7F, 0xAC, 0x92, 0x7E, 0xAB, 0x91, 0x7D, 0xAA, 0x90})},
        // Codes above 230 are lowered by 30 for the passes only: the key text starts with 254 255
        // as typed, then 225 226, 226 227, ... 239 240.
        {u"\u00FE\u00FF", bytes({0x01, 0x00, 0x1E, 0x1D, 0x1D, 0x1C, 0x1C, 0x1B, 0x1B, 0x1A, 0x1A,
                                 0x19, 0x19, 0x18, 0x18, 0x17, 0x17, 0x16, 0x16, 0x15, 0x15, 0x14,
                                 0x14, 0x13, 0x13, 0x12, 0x12, 0x11, 0x11, 0x10, 0x10, 0x0F})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.password).toStdString());
        EXPECT_EQ(keyOf(QString::fromUtf16(c.password)).bytes(), c.key);
    }
}

TEST(ClipCipher, PasswordCharactersCountByTheirWindows1252Code) {
    // The euro sign is 0x80 there, so the key starts 255 - 128 = 0x7F; a character the code
    // page lacks counts as "?" (63 -> 0xC0).
    EXPECT_EQ(keyOf(u"\u20ACa").at(0), 0x7F);
    EXPECT_EQ(keyOf(u"\u4E2Da").at(0), 0xC0);
    EXPECT_EQ(keyOf(u"\u4E2Da").bytes(), keyOf(u"?a").bytes());
}

TEST(ClipCipher, LongPasswordKeyIsItsFirst32CharactersInverted) {
    const QString password = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ");
    const QByteArray key = keyOf(password).bytes();
    ASSERT_EQ(key.size(), 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(static_cast<quint8>(key[i]), 255 - password[i].unicode()) << i;
}

TEST(ClipCipher, PasswordsShorterThanTwoCharactersMakeNoKey) {
    EXPECT_FALSE(GetClipKey(u"").has_value());
    EXPECT_FALSE(GetClipKey(u"x").has_value());
    ClipKeys keys;
    EXPECT_FALSE(keys.MakeClipKey(u"x"));
    EXPECT_FALSE(keys.loggedOn());
}

TEST(ClipCipher, EnciphersAShortTextWorkedOutByHand) {
    // "Hi" as UTF-16LE is 48 00 69 00; padded with 28 bytes 0x01; each XOR-ed with the key.
    const QByteArray plain = ovanta::core::toUtf16Le(u"Hi");
    const QByteArray expected = bytes({0xD6, 0x9D, 0xF4, 0x9C, 0x9D, 0x9A, 0x9A, 0x9B, 0x9B, 0x98, 0x98,
                                       0x99, 0x99, 0x96, 0x96, 0x97, 0x97, 0x94, 0x94, 0x95, 0x95, 0x92,
                                       0x92, 0x93, 0x93, 0x90, 0x90, 0x91, 0x91, 0x8E, 0x8E, 0x8F});
    const ClipKey key = keyOf(u"ab");
    EXPECT_EQ(EncryptClipText(plain, key), expected);
    EXPECT_EQ(DecryptClipText(expected, key), plain);
}

TEST(ClipCipher, LongTextsCycleOverTheKey) {
    const ClipKey key = keyOf(u"ab");
    const QByteArray plain(40, 'A');
    const QByteArray cipher = EncryptClipText(plain, key);
    ASSERT_EQ(cipher.size(), 40);
    // Byte 32 uses key byte 0 again, byte 39 key byte 7.
    EXPECT_EQ(static_cast<quint8>(cipher[0]), 0x41 ^ 0x9E);
    EXPECT_EQ(static_cast<quint8>(cipher[32]), 0x41 ^ 0x9E);
    EXPECT_EQ(static_cast<quint8>(cipher[39]), 0x41 ^ 0x9A);
}

TEST(ClipCipher, RoundTrips) {
    const ClipKey key = keyOf(u"Secret word");
    QByteArray all;
    for (int i = 0; i < 5000; ++i) all.append(static_cast<char>(i * 7 % 256));
    const QByteArray texts[] = {
        QByteArray("abc"),                             // short: padded to 32
        ovanta::core::toUtf16Le(u"Sixteen chars!!!"),  // exactly 32 bytes
        QByteArray(33, 'z'),
        all,  // long, with every byte value, 0x01 at the end included
    };
    for (const QByteArray& plain : texts) {
        SCOPED_TRACE(plain.size());
        const QByteArray cipher = EncryptClipText(plain, key);
        EXPECT_EQ(cipher.size(), qMax<qsizetype>(32, plain.size()));
        EXPECT_NE(cipher.left(plain.size()), plain);
        EXPECT_EQ(DecryptClipText(cipher, key), plain);
        if (plain.size() % 2 == 0) {
            EXPECT_EQ(DecryptClipText(cipher, key, ClipTextForm::Utf16Le), plain);
        }
    }
}

TEST(ClipCipher, TrailingPadBytesOfA32ByteResultAreRemoved) {
    const ClipKey key = keyOf(u"ab");
    // A short text ending in 0x01 loses it; so does one of exactly 32 bytes.
    EXPECT_EQ(DecryptClipText(EncryptClipText(QByteArray("ab\x01\x01"), key), key), QByteArray("ab"));
    QByteArray exact(30, 'x');
    exact.append("\x01\x01");
    EXPECT_EQ(DecryptClipText(EncryptClipText(exact, key), key), QByteArray(30, 'x'));
    // Longer results keep every byte.
    QByteArray longer(31, 'x');
    longer.append("\x01\x01");
    EXPECT_EQ(DecryptClipText(EncryptClipText(longer, key), key), longer);
}

TEST(ClipCipher, Utf16TextKeepsALastCharacterWhoseHighByteIsOne) {
    // 16 characters ending in U+0141: the last byte is 0x01 and belongs to the text.
    const QString text = QStringLiteral("Fifteen chars..") + QChar(0x0141);
    const QByteArray plain = ovanta::core::toUtf16Le(text);
    ASSERT_EQ(plain.size(), 32);
    const ClipKey key = keyOf(u"ab");
    const QByteArray cipher = EncryptClipText(plain, key);
    EXPECT_EQ(DecryptClipText(cipher, key, ClipTextForm::Bytes), plain.left(31));
    EXPECT_EQ(ovanta::core::fromUtf16Le(DecryptClipText(cipher, key, ClipTextForm::Utf16Le)), text);
    // A padded short text still loses its padding in whole units.
    const QByteArray shortPlain = ovanta::core::toUtf16Le(u"Hi");
    EXPECT_EQ(DecryptClipText(EncryptClipText(shortPlain, key), key, ClipTextForm::Utf16Le), shortPlain);
}

TEST(ClipCipher, InterfaceAndLogOn) {
    ClipKeys keys;
    ASSERT_TRUE(keys.MakeClipKey(u"ab"));
    EXPECT_TRUE(keys.loggedOn());
    EXPECT_EQ(keys.clipKey().bytes(), kKeyAb);
    keys.setCorrespondentKey(keyOf(u"Key"));

    const XorClipCipher cipher(keys.clipKey());
    const QByteArray plain = ovanta::core::toUtf16Le(u"Hello there, this is longer than the key");
    EXPECT_EQ(cipher.EncryptClipText(plain), EncryptClipText(plain, keys.clipKey()));
    EXPECT_EQ(cipher.DecryptClipText(cipher.EncryptClipText(plain), ClipTextForm::Utf16Le), plain);

    keys.forget();
    EXPECT_FALSE(keys.loggedOn());
    EXPECT_TRUE(keys.clipKey().isEmpty());
    EXPECT_TRUE(keys.correspondentKey().isEmpty());
    EXPECT_TRUE(keys.clipKey().bytes().isEmpty());
}

}  // namespace
