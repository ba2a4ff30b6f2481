/*
 * Starts from a zero-filled buffer of fixed size and overlays values at absolute offsets, numbers
 * in little-endian order whatever the host. Calls chain and may come in any order; where ranges
 * overlap, the later write wins.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace ovanta::testing {

// Builds expected file bytes by offset, independently of the code's own record writers.
class ByteFixture {
public:
    explicit ByteFixture(qsizetype size) : bytes_(size, '\0') {}

    ByteFixture& byte(qsizetype offset, quint8 value) {
        bytes_[offset] = char(value);
        return *this;
    }
    // Writes two bytes; offset + 2 must stay within the size given to the constructor.
    ByteFixture& integer(qsizetype offset, qint16 value) {
        qToLittleEndian<qint16>(value, bytes_.data() + offset);
        return *this;
    }
    ByteFixture& longValue(qsizetype offset, qint32 value) {
        qToLittleEndian<qint32>(value, bytes_.data() + offset);
        return *this;
    }
    ByteFixture& single(qsizetype offset, float value) {
        quint32 raw;
        // Copies the bit pattern instead of converting the number: 1.0f becomes 0x3F800000, stored
        // as 00 00 80 3F.
        std::memcpy(&raw, &value, 4);
        qToLittleEndian<quint32>(raw, bytes_.data() + offset);
        return *this;
    }
    ByteFixture& doubleValue(qsizetype offset, double value) {
        quint64 raw;
        std::memcpy(&raw, &value, 8);
        qToLittleEndian<quint64>(raw, bytes_.data() + offset);
        return *this;
    }
    // Latin-1 text padded with blanks to `width` bytes.
    ByteFixture& text(qsizetype offset, qsizetype width, const char* value) {
        const qsizetype n = qsizetype(std::strlen(value));
        // No terminator is written, and a longer value is cut: width 3 turns "ab" into "ab " and
        // "abcd" into "abc".
        for (qsizetype i = 0; i < width; ++i) bytes_[offset + i] = i < n ? value[i] : ' ';
        return *this;
    }
    ByteFixture& raw(qsizetype offset, const QByteArray& value) {
        bytes_.replace(offset, value.size(), value);
        return *this;
    }

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace ovanta::testing
