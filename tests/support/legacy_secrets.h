#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/byte_fixture.h"

namespace ovanta::testing {

// The legacy secrets written out from their description, apart from the program's own code: the
// 32-byte key of a password, the verifier of "Keys.dat", enciphered clip records and the
// enciphered correspondents table.

// Windows-1252: 0x80..0x9F as the code page maps them (the five unassigned stand for themselves);
// every other byte is the Latin-1 character of its number.
inline constexpr char16_t kHighCodes[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline QChar legacyChar(int code) {
    return code >= 0x80 && code <= 0x9F ? QChar(kHighCodes[code - 0x80]) : QChar(code);
}

// The code of a character; "?" for one outside the code page.
inline int legacyCode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHighCodes[i] == u) return 0x80 + i;
    return '?';
}

// A password of more than 16 characters with one outside the code page counts its first 16.
inline QString legacyCut(const QString& password) {
    bool outside = false;
    for (const QChar c : password) outside = outside || (legacyCode(c) == '?' && c != u'?');
    return outside && password.size() > 16 ? password.left(16) : password;
}

// The key: the password's codes, then passes r = 0, 1, ... of every code (lowered by 30 above
// 230) plus r + 1, until the text is longer than 32; the first 32 kept, each turned to 255 - code.
inline QByteArray legacyKey(const QString& typed) {
    const QString password = legacyCut(typed);
    QList<int> text;
    for (const QChar c : password) text.append(legacyCode(c));
    for (int r = 0; text.size() <= 32; ++r) {
        for (const QChar c : password) {
            int code = legacyCode(c);
            if (code > 230) code -= 30;
            text.append(code + r + 1);
        }
    }
    QByteArray key;
    for (int i = 0; i < 32; ++i) key.append(char(255 - text[i]));
    return key;
}

// Padded with 0x01 to 32 bytes when shorter, then each byte XOR-ed with the key, which repeats.
inline QByteArray legacyXor(QByteArray bytes, const QByteArray& key, bool pad = true) {
    if (pad && bytes.size() < 32) bytes.append(QByteArray(32 - bytes.size(), '\x01'));
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ key[i % 32]);
    return bytes;
}

// The verifier: the password's codes (after the cut) enciphered under its own key.
inline QByteArray legacyVerifierBytes(const QString& typed) {
    QByteArray codes;
    for (const QChar c : legacyCut(typed)) codes.append(char(legacyCode(c)));
    return legacyXor(codes, legacyKey(typed));
}

// "Keys.dat" of 64 bytes: the 32 verifier characters as UTF-16LE.
inline QByteArray legacyKeysFileBytes(const QString& password) {
    QString verifier;
    for (const char b : legacyVerifierBytes(password)) verifier.append(legacyChar(quint8(b)));
    return bytes().utf16(verifier);
}

inline const QByteArray kMarker = QByteArrayLiteral(" $$Encrypted$$ ");

// A text record (Long -1, Long -1, Long n, n bytes) holding the marker and the UTF-16LE text
// enciphered under the password.
inline QByteArray legacyClipContent(const QString& text, const QString& password) {
    return kMarker + legacyXor(bytes().utf16(text), legacyKey(password));
}
inline QByteArray textRecord(const QByteArray& content) {
    return bytes().long32(-1).long32(-1).long32(int(content.size())).raw(content);
}

// A description: the head (the first 1000 bytes of the content), then the long trailer:
// source (200 UTF-16 characters), name (48), colour Long, "$$Unicode$$".
inline QByteArray clipDescription(const QByteArray& content, const QString& name) {
    return bytes()
        .raw(content.left(1000))
        .utf16(QStringLiteral("Test"), 200)
        .utf16(name, 48)
        .long32(0xFFFFFF)
        .raw("$$Unicode$$");
}

// A 1604-byte "Correspondents.dat": the selected row, then ten rows of address (96 bytes) and
// pass phrase (64 bytes), UTF-16LE filled with 0x20, the block enciphered under the password.
inline QByteArray legacyCorrespondentsBytes(int selected, const QStringList& addresses,
                                            const QStringList& phrases, const QString& password) {
    ByteFixture block;
    for (int row = 0; row < 10; ++row) {
        QByteArray address = bytes().utf16(addresses.value(row));
        address.append(QByteArray(96 - address.size(), ' '));
        QByteArray phrase = bytes().utf16(phrases.value(row));
        phrase.append(QByteArray(64 - phrase.size(), ' '));
        block.raw(address).raw(phrase);
    }
    return bytes().long32(selected).raw(legacyXor(block, legacyKey(password), false));
}

}  // namespace ovanta::testing
