/*
 * Checks the 18-byte record that keeps a floating column window's rectangle and scroll position,
 * the default rectangle on a given monitor, and the rule for its file names. The helper layout
 * spells the bytes by hand, so reader and writer are each held to fixed offsets and not just to
 * one another. Most inputs sit on a boundary: lengths just under 18, scroll values around the last
 * accepted one, centring results that end in a half.
 */
#include "core/formats/floating_column_ini.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace ovanta::core;

namespace {

// The record as its layout spells it: four Longs and an Integer, little-endian.
QByteArray layout(qint32 top, qint32 left, qint32 height, qint32 width, qint16 scroll) {
    QByteArray bytes(18, '\0');
    qToLittleEndian<qint32>(top, bytes.data());
    qToLittleEndian<qint32>(left, bytes.data() + 4);
    qToLittleEndian<qint32>(height, bytes.data() + 8);
    qToLittleEndian<qint32>(width, bytes.data() + 12);
    qToLittleEndian<qint16>(scroll, bytes.data() + 16);
    return bytes;
}

}  // namespace

TEST(FloatingColumnIni, WritesTheLayoutAndReadsItBack) {
    // Distinct values, one of them negative, make a swapped pair of fields or an unsigned read
    // show up.
    const FloatingColumnIni record{
        .Top = 1200, .Left = -3000, .Height = 8025, .Width = 2970, .ScrollPos = 17};
    const QByteArray bytes = layout(1200, -3000, 8025, 2970, 17);
    EXPECT_EQ(floatingColumnIniBytes(record), bytes);
    EXPECT_EQ(readFloatingColumnIni(bytes), record);
    // Bytes after the record are not its business.
    EXPECT_EQ(readFloatingColumnIni(bytes + "xyz"), record);
}

TEST(FloatingColumnIni, AShortFileHasNoRecord) {
    // Sixteen bytes hold all four Longs and 17 half of the Integer as well, yet neither gives a
    // partial record.
    for (int size : {0, 1, 16, 17}) {
        EXPECT_FALSE(readFloatingColumnIni(layout(1, 2, 3, 4, 5).left(size))) << size;
    }
}

TEST(FloatingColumnIni, AScrollValueOutsideTheCellsReadsAsTheTop) {
    // 61 is the last value kept; 62 and the negative values come back as 0, while the record
    // itself still reads.
    const struct {
        qint16 stored;
        qint16 read;
    } cases[] = {{0, 0}, {61, 61}, {62, 0}, {-1, 0}, {32767, 0}, {-32768, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(readFloatingColumnIni(layout(0, 0, 100, 100, c.stored))->ScrollPos, c.read) << c.stored;
    }
}

TEST(FloatingColumnIni, TheDefaultIsCentredOnTheMonitorAndScaled) {
    MonitorInfo monitor;
    monitor.Left = 0;
    monitor.Top = 0;
    monitor.Width = 28800;
    monitor.Height = 16200;
    monitor.Scale = 1.0;
    FloatingColumnIni given;
    given.ScrollPos = 9;
    // ScrollPos is carried over from given. Top is (16200 - 8025) / 2 = 4087.5, rounded to the
    // even 4088; Left is (28800 - 2970) / 2 = 12915.
    const FloatingColumnIni plain = defaultFloatingColumnRect(monitor, given);
    EXPECT_EQ(plain,
              (FloatingColumnIni{.Top = 4088, .Left = 12915, .Height = 8025, .Width = 2970, .ScrollPos = 9}));

    monitor.Left = 28800;
    monitor.Scale = 1.5;
    const FloatingColumnIni scaled = defaultFloatingColumnRect(monitor);
    // 8025 x 1.5 = 12037.5 and 2970 x 1.5 = 4455: halves go to even.
    EXPECT_EQ(scaled.Height, 12038);
    EXPECT_EQ(scaled.Width, 4455);
    EXPECT_EQ(scaled.Top, 2081);            // (16200 - 12038) / 2 = 2081
    EXPECT_EQ(scaled.Left, 28800 + 12172);  // (28800 - 4455) / 2 = 12172.5, to even
}

// A match needs digits, a capital L, digits and a lower-case .ini, with nothing before or after.
TEST(FloatingColumnIni, OnlyColumnWindowFileNamesQualify) {
    const struct {
        const char* name;
        bool qualifies;
    } cases[] = {{"0L0.ini", true},      {"19L532.ini", true}, {"101L61.ini", true}, {"Settings.ini", false},
                 {"0L0.ini.bak", false}, {"L5.ini", false},    {"3L.ini", false},    {"3l5.ini", false},
                 {"3L5.INI", false},     {"a3L5.ini", false},  {"3L5.dat", false},   {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isFloatingColumnIniName(QString::fromLatin1(c.name)), c.qualifies) << c.name;
}
