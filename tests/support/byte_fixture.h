#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace ovanta::testing {

// Builds file fixtures byte by byte from a layout table, independently of the program's own
// record writers, so a test compares the program against the table and not against itself.
class ByteFixture {
public:
    // Little-endian 32-bit.
    ByteFixture& long32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes_.append(static_cast<char>((bits >> shift) & 0xFF));
        return *this;
    }
    // Each UTF-16 code unit low byte first; padded with U+0020 to `units` when given.
    ByteFixture& utf16(const QString& text, int units = -1) {
        for (const QChar ch : text) {
            bytes_.append(static_cast<char>(ch.unicode() & 0xFF));
            bytes_.append(static_cast<char>(ch.unicode() >> 8));
        }
        for (qsizetype i = text.size(); i < units; ++i) bytes_.append(" \0", 2);
        return *this;
    }
    // One byte per character (Latin-1 covers the fixtures' characters); padded with blanks.
    ByteFixture& ansi(const QString& text, int bytes = -1) {
        bytes_.append(text.toLatin1());
        for (qsizetype i = text.size(); i < bytes; ++i) bytes_.append(' ');
        return *this;
    }
    ByteFixture& raw(const QByteArray& bytes) {
        bytes_.append(bytes);
        return *this;
    }
    ByteFixture& repeat(char byte, int count) {
        bytes_.append(QByteArray(count, byte));
        return *this;
    }

    operator QByteArray() const { return bytes_; }
    // Valid while the fixture lives: for passing a fixture built in the call's expression.
    operator QByteArrayView() const { return bytes_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

inline ByteFixture bytes() {
    return ByteFixture();
}

}  // namespace ovanta::testing
