/*
 * Stores a window's place as four Longs and an Integer, and computes a centred place for a window
 * without one. The writer and the reader each spell out the field order, so a change to one must
 * be made in the other.
 */
#include "core/formats/floating_column_ini.h"

#include <QRegularExpression>

#include <cmath>

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"

namespace ovanta::core {

namespace {

// A Long made from a double, to the nearest and halves to even, held inside the Long range.
qint32 toLong(double value) {
    if (!std::isfinite(value)) return 0;
    // nearbyint follows the current rounding mode, which is halves to even by default.
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return 2147483647;
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    return qint32(rounded);
}

}  // namespace

QByteArray floatingColumnIniBytes(const FloatingColumnIni& record) {
    RecordWriter writer;
    writer.writeLong(record.Top);
    writer.writeLong(record.Left);
    writer.writeLong(record.Height);
    writer.writeLong(record.Width);
    writer.writeInteger(record.ScrollPos);
    return writer.data();
}

std::optional<FloatingColumnIni> readFloatingColumnIni(const QByteArray& bytes) {
    RecordReader reader(bytes);
    FloatingColumnIni record;
    record.Top = reader.readLong();
    record.Left = reader.readLong();
    record.Height = reader.readLong();
    record.Width = reader.readLong();
    record.ScrollPos = reader.readInteger();
    // One check after all the reads covers the whole record, so no partly filled record is
    // returned.
    if (!reader.ok()) return std::nullopt;
    if (record.ScrollPos < 0 || record.ScrollPos >= kColumnCells) record.ScrollPos = 0;
    return record;
}

FloatingColumnIni defaultFloatingColumnRect(const MonitorInfo& monitor, FloatingColumnIni record) {
    // A zero, negative, infinite or NaN scale counts as 1.
    const double scale = monitor.Scale > 0 && std::isfinite(monitor.Scale) ? monitor.Scale : 1.0;
    // The size comes first because the centring below subtracts it. At scale 1 on a monitor 16200
    // high with top 0, Top is (16200 - 8025) / 2 = 4087.5, rounded to 4088.
    record.Height = toLong(8025.0 * scale);
    record.Width = toLong(2970.0 * scale);
    record.Top = toLong(double(monitor.Top) + (double(monitor.Height) - record.Height) / 2.0);
    record.Left = toLong(double(monitor.Left) + (double(monitor.Width) - record.Width) / 2.0);
    return record;
}

bool isFloatingColumnIniName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}L[0-9]{1,9}\\.ini$"));
    return pattern.match(name).hasMatch();
}

}  // namespace ovanta::core
