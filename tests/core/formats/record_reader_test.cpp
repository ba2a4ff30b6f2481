/*
 * Checks a reader of little-endian records against byte strings whose decoded values are known. A
 * reader keeps a cursor, moved by the sequential reads, and an ok flag that a failed read takes
 * down for good; the reads by offset share the flag but not the cursor. The tests run from plain
 * decoding through buffers that are too short to positions and lengths whose arithmetic would
 * overflow. Where a stray read matters, the bytes lie in a heap block of their exact size.
 */
#include "core/formats/record_reader.h"

#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/formats/unicode_marker.h"

namespace {

using ovanta::core::RecordReader;

// A buffer of exactly `bytes` bytes with no terminating NUL behind it, so that the address
// sanitizer reports a read even one byte past the end.
class ExactBuffer {
public:
    explicit ExactBuffer(QByteArrayView bytes) : storage_(new char[bytes.size()]), size_(bytes.size()) {
        std::copy(bytes.begin(), bytes.end(), storage_.get());
    }
    // Wraps the heap block without copying it, because a copy would bring its own terminating NUL.
    // The ExactBuffer must therefore outlive the returned array and a reader made from it, which
    // is why the tests hold it in a named local declared before the reader.
    QByteArray data() const { return QByteArray::fromRawData(storage_.get(), size_); }

private:
    std::unique_ptr<char[]> storage_;
    qsizetype size_;
};

TEST(RecordReader, DecodesLittleEndianFields) {
    // The length is given as the sum of the field widths, 34, because the literal contains NUL
    // bytes and has a terminating one that must not count.
    const ExactBuffer buffer(
        QByteArrayView("\xFE"                              // Byte 254
                       "\xFE\xFF"                          // Integer -2
                       "\x00\x80"                          // Integer -32768
                       "\x78\x56\x34\x12"                  // Long 0x12345678
                       "\x00\x00\x00\x80"                  // Long -2147483648
                       "\x00\x00\xA0\x40"                  // Single 5.0
                       "\x00\x00\x00\x00\x00\x00\xF8\xBF"  // Double -1.5
                       "Caf\xE9\x80"                       // 5 ANSI bytes
                       "A\0\xA9\x03",                      // 2 UTF-16 characters
                       1 + 2 + 2 + 4 + 4 + 4 + 8 + 5 + 4));
    RecordReader reader(buffer.data());
    EXPECT_EQ(reader.readByte(), 254);
    EXPECT_EQ(reader.readInteger(), -2);
    EXPECT_EQ(reader.readInteger(), -32768);
    EXPECT_EQ(reader.readLong(), 0x12345678);
    EXPECT_EQ(reader.readLong(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(reader.readSingle(), 5.0f);
    EXPECT_EQ(reader.readDouble(), -1.5);
    // Byte 0x80 becomes the euro sign only under Windows-1252; Latin-1 would give a control
    // character. So this field tells the two code pages apart.
    EXPECT_EQ(reader.readAnsi(5), QStringLiteral("Café€"));
    // The count is in UTF-16 units, not bytes: 2 units take 4 bytes, and A9 03 is read low byte
    // first as U+03A9.
    EXPECT_EQ(reader.readUtf16(2), QStringLiteral("AΩ"));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.ok());

    // The cursor is already at the end here, so these reads depend on their offsets alone. The
    // offsets are running sums of the widths above: the first Long is at 1 + 2 + 2 = 5, the Single
    // at 5 + 4 + 4 = 13.
    EXPECT_EQ(reader.integerAt(1), -2);
    EXPECT_EQ(reader.longAt(5), 0x12345678);
    EXPECT_EQ(reader.singleAt(13), 5.0f);
    EXPECT_EQ(reader.doubleAt(17), -1.5);
    EXPECT_EQ(reader.ansiAt(25, 3), QStringLiteral("Caf"));
    EXPECT_EQ(reader.utf16At(30, 2), QStringLiteral("AΩ"));
    EXPECT_EQ(reader.bytesAt(0, 3), QByteArray("\xFE\xFE\xFF"));
    EXPECT_TRUE(reader.ok());
}

TEST(RecordReader, OffsetReadsLeaveTheCursorAlone) {
    RecordReader reader(QByteArray("\x01\x02\x03\x04\x05\x06", 6));
    EXPECT_EQ(reader.readByte(), 1);
    // Bytes 2 to 5 are 03 04 05 06, lowest first. The cursor stays at 1, so the next sequential
    // byte is 2 and not whatever follows the Long.
    EXPECT_EQ(reader.longAt(2), 0x06050403);
    EXPECT_EQ(reader.pos(), 1);
    EXPECT_EQ(reader.readByte(), 2);
}

TEST(RecordReader, ReadsMarkedTextFieldsOfEitherForm) {
    QByteArray field = ovanta::core::toMarkedUnicode(QStringLiteral("Ωmega"));
    const QByteArray ansi("Verdana   ");
    RecordReader reader(field + ansi);
    EXPECT_EQ(reader.readMarkedUnicodeOrAnsi(field.size()), QStringLiteral("Ωmega"));
    // The first field starts with the marker and this one does not, so the same call falls back to
    // ANSI here. The padding blanks are part of the result; the reader does not trim them.
    EXPECT_EQ(reader.readMarkedUnicodeOrAnsi(ansi.size()), QStringLiteral("Verdana   "));
    EXPECT_EQ(reader.markedUnicodeOrAnsiAt(0, field.size()), QStringLiteral("Ωmega"));
    EXPECT_TRUE(reader.ok());
}

// Every read, on every buffer one byte too short or shorter: damage, a zero value, no read
// past the end (the sanitizer watches the exact buffer), and the cursor at the end.
TEST(RecordReader, EveryReadOnATooShortBufferReportsDamage) {
    struct Case {
        const char* name;
        // The smallest buffer, in bytes, on which the read succeeds; the loop below tries each
        // smaller size and then exactly this one.
        qsizetype needed;
        std::function<bool(RecordReader&)> readGivesZero;
    };
    // The marked rows need 14 bytes, as long as the whole test pattern: 11 for the marker and 3 of
    // text. The skip row has no value to judge, so its lambda returns true and only the flag and
    // cursor count.
    const Case cases[] = {
        {"Byte", 1, [](RecordReader& r) { return r.readByte() == 0; }},
        {"Integer", 2, [](RecordReader& r) { return r.readInteger() == 0; }},
        {"Long", 4, [](RecordReader& r) { return r.readLong() == 0; }},
        {"Single", 4, [](RecordReader& r) { return r.readSingle() == 0.0f; }},
        {"Double", 8, [](RecordReader& r) { return r.readDouble() == 0.0; }},
        {"ANSI", 5, [](RecordReader& r) { return r.readAnsi(5).isEmpty(); }},
        {"UTF-16", 6, [](RecordReader& r) { return r.readUtf16(3).isEmpty(); }},
        {"marked", 14, [](RecordReader& r) { return r.readMarkedUnicodeOrAnsi(14).isEmpty(); }},
        {"bytes", 7, [](RecordReader& r) { return r.readBytes(7).isEmpty(); }},
        {"skip", 3, [](RecordReader& r) { return (r.skip(3), true); }},
        {"Byte at", 1, [](RecordReader& r) { return r.byteAt(0) == 0; }},
        {"Integer at", 2, [](RecordReader& r) { return r.integerAt(0) == 0; }},
        {"Long at", 4, [](RecordReader& r) { return r.longAt(0) == 0; }},
        {"Single at", 4, [](RecordReader& r) { return r.singleAt(0) == 0.0f; }},
        {"Double at", 8, [](RecordReader& r) { return r.doubleAt(0) == 0.0; }},
        {"ANSI at", 5, [](RecordReader& r) { return r.ansiAt(0, 5).isEmpty(); }},
        {"UTF-16 at", 6, [](RecordReader& r) { return r.utf16At(0, 3).isEmpty(); }},
        {"marked at", 14, [](RecordReader& r) { return r.markedUnicodeOrAnsiAt(0, 14).isEmpty(); }},
        {"bytes at", 7, [](RecordReader& r) { return r.bytesAt(0, 7).isEmpty(); }},
    };
    for (const Case& c : cases) {
        for (qsizetype size = 0; size < c.needed; ++size) {
            SCOPED_TRACE(testing::Message() << c.name << " on " << size << " bytes");
            // No byte of the pattern is zero, so a zero result can't come from the data itself. A
            // row that needs more than these 14 bytes would require a longer pattern.
            const ExactBuffer buffer(QByteArray("$$Unicode$$\xAB\xAB\xAB").left(size));
            RecordReader reader(buffer.data());
            EXPECT_TRUE(c.readGivesZero(reader));
            EXPECT_FALSE(reader.ok());
            // The suffix " at" in a row's name marks a read by offset, so new rows must follow
            // that naming. A failed sequential read moves the cursor to the end, which is size; a
            // failed read by offset leaves it at 0.
            const bool sequential = !QByteArrayView(c.name).endsWith(" at");
            EXPECT_EQ(reader.pos(), sequential ? size : 0);
        }
        // The counterpart at exactly the needed size: the same read must now keep the flag up,
        // which shows that the limit is not one byte too strict. The returned value is ignored
        // because the pattern is not zero.
        SCOPED_TRACE(testing::Message() << c.name << " on " << c.needed << " bytes");
        const ExactBuffer buffer(QByteArray("$$Unicode$$\xAB\xAB\xAB").left(c.needed));
        RecordReader reader(buffer.data());
        c.readGivesZero(reader);
        EXPECT_TRUE(reader.ok());
    }
}

TEST(RecordReader, DamageIsStickyAndLaterFieldsAreNotReadMisaligned) {
    RecordReader reader(QByteArray("\x01\x00\x00\x00\x02\x00", 6));
    EXPECT_EQ(reader.readLong(), 1);
    // The failed read also moves the cursor to the end, so the two leftover bytes can't be taken
    // for the next field.
    EXPECT_EQ(reader.readLong(), 0);  // only 2 bytes left
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.readInteger(), 0);  // would fit at offset 4, but the record is already broken
    EXPECT_TRUE(reader.atEnd());

    EXPECT_EQ(reader.byteAt(4), 2);  // offset reads still work, the flag stays down
    EXPECT_FALSE(reader.ok());
}

TEST(RecordReader, RejectsNegativeAndOverflowingPositionsAndLengths) {
    const ExactBuffer buffer(QByteArrayView("\x01\x02\x03\x04", 4));
    // Position 4 is the end and is legal, so 5 is the first bad seek. The huge values aim at the
    // arithmetic: max / 2 + 1 units of 2 bytes make 2^63, one more than qint64 holds, and 2 + max
    // overflows when offset and length are added.
    const std::function<void(RecordReader&)> misuses[] = {
        [](RecordReader& r) { r.seek(-1); },
        [](RecordReader& r) { r.seek(5); },
        [](RecordReader& r) { r.skip(-1); },
        [](RecordReader& r) { r.readBytes(-1); },
        [](RecordReader& r) { r.readAnsi(-4); },
        [](RecordReader& r) { r.readUtf16(-1); },
        [](RecordReader& r) { r.readUtf16(std::numeric_limits<qint64>::max()); },
        [](RecordReader& r) { r.readBytes(std::numeric_limits<qint32>::max()); },
        [](RecordReader& r) { r.byteAt(-1); },
        [](RecordReader& r) { r.longAt(std::numeric_limits<qsizetype>::max()); },
        [](RecordReader& r) { r.bytesAt(2, std::numeric_limits<qint64>::max()); },
        [](RecordReader& r) { r.utf16At(0, std::numeric_limits<qint64>::max() / 2 + 1); },
    };
    for (std::size_t i = 0; i < std::size(misuses); ++i) {
        SCOPED_TRACE(testing::Message() << "misuse " << i);
        // A new reader for each misuse, because the flag stays down after a failure and would hide
        // a later misuse that goes unnoticed.
        RecordReader reader(buffer.data());
        misuses[i](reader);
        EXPECT_FALSE(reader.ok());
    }
}

TEST(RecordReader, SeekWithinTheDataIsFine) {
    RecordReader reader(QByteArray("\x01\x02\x03\x04", 4));
    // Seeking to the size itself is allowed and means the end; seeking back from there makes the
    // data readable again.
    reader.seek(4);
    EXPECT_TRUE(reader.atEnd());
    reader.seek(2);
    EXPECT_EQ(reader.readInteger(), 0x0403);
    EXPECT_TRUE(reader.ok());
}

TEST(RecordReader, CanReadChecksALengthBeforeAnythingIsSizedByIt) {
    RecordReader reader(QByteArray(100, 'x'));
    reader.skip(20);  // 80 bytes remain
    struct Case {
        qint64 count;
        qint64 unitSize;
        bool fits;
    };
    // 40 x 2 is exactly the 80 bytes left, and 41 x 2 is 82. In the overflow row, 2^62 x 4 is
    // 2^64, which wraps to 0 in 64 bits and would seem to fit if the product were compared. A unit
    // size of zero or less is refused even though its product is small.
    const Case cases[] = {
        {80, 1, true},
        {81, 1, false},
        {0, 1, true},
        {-1, 1, false},
        {40, 2, true},
        {41, 2, false},
        {20, 4, true},
        {std::numeric_limits<qint64>::max() / 2 + 1, 4, false},  // count * unitSize overflows
        {std::numeric_limits<qint64>::max(), 1, false},
        {1, 0, false},
        {1, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " x " << c.unitSize);
        EXPECT_EQ(reader.canRead(c.count, c.unitSize), c.fits);
    }
    // Asking is not reading: after the refused rows too, the flag is still up and the cursor still
    // at 20.
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.pos(), 20);
}

}  // namespace
