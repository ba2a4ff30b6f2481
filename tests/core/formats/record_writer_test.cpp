/*
 * Checks that a record writer produces the exact little-endian bytes expected and that a record
 * reader gets the same values back. Numbers are compared bit for bit, and compile-time checks make
 * sure that each numeric write takes only its own type. Text goes into fields of fixed width,
 * where it is cut or padded with blanks. The last test moves the cursor inside and beyond existing
 * data to show when the record grows.
 */
#include "core/formats/record_writer.h"

#include <bit>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/formats/record_reader.h"
#include "core/formats/utf16_codec.h"

namespace {

using ovanta::core::RecordReader;
using ovanta::core::RecordWriter;

template <typename T>
using Limits = std::numeric_limits<T>;

// Writes every value in turn, checks the record's size, reads them back and compares bits,
// so that -0.0 and NaN are checked exactly too.
template <typename T, typename Bits>
void expectRoundTrip(const std::vector<T>& values, void (RecordWriter::*write)(T), T (RecordReader::*read)(),
                     T (RecordReader::*readAt)(qsizetype)) {
    RecordWriter writer;
    for (const T value : values) (writer.*write)(value);
    ASSERT_EQ(writer.size(), static_cast<qsizetype>(values.size() * sizeof(T)));

    RecordReader reader(writer.data());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The unary plus promotes a quint8 to int, so the trace shows a number and not a
        // character.
        SCOPED_TRACE(testing::Message() << "value " << i << ": " << +values[i]);
        EXPECT_EQ(std::bit_cast<Bits>((reader.*read)()), std::bit_cast<Bits>(values[i]));
        // The index times the value size is the byte offset. This read leaves the cursor where the
        // sequential read put it, so the reader still ends exactly at the end.
        EXPECT_EQ(std::bit_cast<Bits>((reader.*readAt)(i * sizeof(T))), std::bit_cast<Bits>(values[i]));
    }
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.ok());
}

TEST(RecordWriter, EveryNumericTypeRoundTrips) {
    // Bits can't be deduced from the arguments, so both types are spelled out. It must be as large
    // as T, which bit_cast demands.
    expectRoundTrip<quint8, quint8>({0, 1, 127, 128, 254, 255}, &RecordWriter::writeByte,
                                    &RecordReader::readByte, &RecordReader::byteAt);
    expectRoundTrip<qint16, quint16>(
        {0, 1, -1, -2, 255, 256, -256, Limits<qint16>::max(), Limits<qint16>::min()},
        &RecordWriter::writeInteger, &RecordReader::readInteger, &RecordReader::integerAt);
    expectRoundTrip<qint32, quint32>(
        {0, 1, -1, 0x12345678, -0x12345678, 0xFFFFFF, Limits<qint32>::max(), Limits<qint32>::min()},
        &RecordWriter::writeLong, &RecordReader::readLong, &RecordReader::longAt);
    // For floating types min() is the smallest positive normal value; the most negative one is
    // lowest(). Infinities, NaN and the denormal check that nothing is normalised on the way.
    expectRoundTrip<float, quint32>(
        {0.0f, -0.0f, 5.0f, -1.5f, 20.0f, Limits<float>::min(), Limits<float>::max(), Limits<float>::lowest(),
         Limits<float>::denorm_min(), Limits<float>::infinity(), -Limits<float>::infinity(),
         Limits<float>::quiet_NaN()},
        &RecordWriter::writeSingle, &RecordReader::readSingle, &RecordReader::singleAt);
    expectRoundTrip<double, quint64>(
        {0.0, -0.0, 1.0, -1.5, 0.1, Limits<double>::min(), Limits<double>::max(), Limits<double>::lowest(),
         Limits<double>::denorm_min(), Limits<double>::infinity(), -Limits<double>::infinity(),
         Limits<double>::quiet_NaN()},
        &RecordWriter::writeDouble, &RecordReader::readDouble, &RecordReader::doubleAt);
}

TEST(RecordWriter, WritesLowByteFirst) {
    RecordWriter writer;
    // The braces give the constant the exact type that the write takes; a plain 0xAB is an int,
    // which writeByte does not accept.
    writer.writeByte(quint8{0xAB});
    writer.writeInteger(qint16{-2});
    writer.writeLong(0x12345678);
    writer.writeSingle(5.0f);
    writer.writeDouble(-1.5);
    // The length is 1 + 2 + 4 + 4 + 8 = 19, given because the literal has NUL bytes. For example,
    // 5.0f has the bits 0x40A00000 and comes out as 00 00 A0 40.
    EXPECT_EQ(writer.data(), QByteArray("\xAB"
                                        "\xFE\xFF"
                                        "\x78\x56\x34\x12"
                                        "\x00\x00\xA0\x40"
                                        "\x00\x00\x00\x00\x00\x00\xF8\xBF",
                                        19));
}

// A value of another type would be cut or widened silently; it must not compile.
template <typename T>
concept WritesByte = requires(RecordWriter w, T v) {
    // Never run, only tested for whether it compiles. As v is a variable and not a constant, a
    // small value can't let a wider type through.
    w.writeByte(v);
};
template <typename T>
concept WritesInteger = requires(RecordWriter w, T v) {
    w.writeInteger(v);
};
template <typename T>
concept WritesLong = requires(RecordWriter w, T v) {
    w.writeLong(v);
};
template <typename T>
concept WritesSingle = requires(RecordWriter w, T v) {
    w.writeSingle(v);
};
template <typename T>
concept WritesDouble = requires(RecordWriter w, T v) {
    w.writeDouble(v);
};

static_assert(WritesByte<quint8> && !WritesByte<int> && !WritesByte<char>);
// quint16 is as wide as qint16 but still refused, so a change of sign has to be written out by the
// caller.
static_assert(WritesInteger<qint16> && !WritesInteger<int> && !WritesInteger<bool> &&
              !WritesInteger<quint16>);
// On 64-bit targets qsizetype is a 64-bit type, so a size or count must be converted on purpose
// before it goes into a Long.
static_assert(WritesLong<qint32> && !WritesLong<qint64> && !WritesLong<quint32> && !WritesLong<qsizetype>);
static_assert(WritesSingle<float> && !WritesSingle<double>);
// Even float to double, which loses nothing, is refused: it would put 8 bytes where the caller may
// have meant a 4-byte field.
static_assert(WritesDouble<double> && !WritesDouble<float> && !WritesDouble<int>);

TEST(RecordWriter, FixedWidthAnsiIsCutOrBlankPadded) {
    struct Case {
        QString text;
        qsizetype width;
        QByteArray bytes;
    };
    // A character without an ANSI byte becomes one question mark. The emoji is two UTF-16 units
    // but still gives a single one, so "x😀" in width 3 is x, a question mark and one blank. A null
    // text fills the field with blanks, and width 0 writes nothing.
    const Case cases[] = {
        {QStringLiteral("Verdana"), 10, QByteArray("Verdana   ")},
        {QStringLiteral("abcdef"), 3, QByteArray("abc")},
        {QStringLiteral("€Ω"), 3, QByteArray("\x80? ")},
        {QStringLiteral("x😀"), 3, QByteArray("x? ")},
        {QString(), 2, QByteArray("  ")},
        {QStringLiteral("abc"), 0, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        RecordWriter writer;
        writer.writeAnsi(c.text, c.width);
        EXPECT_EQ(writer.data(), c.bytes);
    }
}

TEST(RecordWriter, FixedWidthUtf16NeverSplitsASurrogatePair) {
    const QString a47(47, QLatin1Char('a'));
    RecordWriter writer;
    // The text has 47 + 2 = 49 units for 48 places, so a plain cut would keep half of the emoji.
    // The whole pair is dropped and its free place gets a blank.
    writer.writeUtf16(a47 + QStringLiteral("😀"), 48);
    ASSERT_EQ(writer.size(), 96);
    EXPECT_EQ(writer.data().right(2), QByteArray(" \0", 2));

    RecordReader reader(writer.data());
    EXPECT_EQ(reader.readUtf16(48), a47 + QLatin1Char(' '));

    RecordWriter padded;
    padded.writeUtf16(QStringLiteral("Ω"), 3);
    // A blank in UTF-16 is the two bytes 20 00, so the padding counts units and not bytes.
    EXPECT_EQ(padded.data(), QByteArray("\xA9\x03 \0 \0", 6));
}

TEST(RecordWriter, MarkedUnicodeFieldReadsBackThroughEitherReader) {
    const QString name = QStringLiteral("Ωmega 😀");
    RecordWriter writer;
    // The width is in UTF-16 units after the marker: 11 + 57 x 2 = 125 bytes, the same size as the
    // ANSI field that follows. That lets both be read with the same length.
    writer.writeMarkedUnicode(name, 57);
    writer.writeAnsi(QStringLiteral("Verdana"), 125);
    ASSERT_EQ(writer.size(), 250);
    EXPECT_TRUE(writer.data().startsWith("$$Unicode$$"));

    RecordReader reader(writer.data());
    // The padding comes back as part of the text, so it is trimmed before the comparison.
    EXPECT_EQ(ovanta::core::trimTrailingBlanks(reader.readMarkedUnicodeOrAnsi(125)), name);
    EXPECT_EQ(ovanta::core::trimTrailingBlanks(reader.readMarkedUnicodeOrAnsi(125)),
              QStringLiteral("Verdana"));
    EXPECT_TRUE(reader.ok());
}

TEST(RecordWriter, OverwritesInPlaceAndGrowsOnlyWhenWritingPastTheEnd) {
    // A writer made from existing bytes starts at position 0 and not at the end, so writing
    // without a seek overwrites the beginning.
    RecordWriter writer(QByteArray("0123456789"));
    EXPECT_EQ(writer.pos(), 0);
    // Position 6 leaves exactly 4 bytes. The Long goes out low byte first, 44 43 42 41, so "6789"
    // becomes "DCBA" and the size stays 10.
    writer.seek(writer.size() - 4);
    writer.writeLong(0x41424344);
    EXPECT_EQ(writer.data(), QByteArray("012345DCBA"));

    // Two of the four bytes overwrite "BA" and two are appended, so the record grows from 10 to 12
    // bytes.
    writer.seek(8);
    writer.writeLong(0x31313131);
    EXPECT_EQ(writer.data(), QByteArray("012345DC1111"));

    // Leaves a gap of two bytes behind the end. After the write the gap holds zeros and the size
    // is 12 + 2 + 1 = 15.
    writer.seek(writer.size() + 2);
    writer.writeByte(quint8{'z'});
    EXPECT_EQ(writer.data(), QByteArray("012345DC1111\0\0z", 15));
    EXPECT_EQ(writer.pos(), 15);
}

}  // namespace
