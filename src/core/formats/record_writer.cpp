#include "core/formats/record_writer.h"

#include <QtEndian>

#include <bit>
#include <cstring>
#include <utility>

#include "core/formats/ansi_codec.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

template <typename T>
QByteArray littleEndian(T value) {
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToLittleEndian<T>(value, bytes.data());
    return bytes;
}

}  // namespace

RecordWriter::RecordWriter(QByteArray data) : data_(std::move(data)) {}

void RecordWriter::seek(qsizetype offset) {
    Q_ASSERT_X(offset >= 0, "RecordWriter::seek", "negative offset");
    pos_ = qMax<qsizetype>(offset, 0);
    if (pos_ > data_.size()) data_.resize(pos_, '\0');
}

void RecordWriter::writeBytes(QByteArrayView bytes) {
    if (bytes.isEmpty()) return;
    const qsizetype end = pos_ + bytes.size();
    if (end > data_.size()) data_.resize(end, '\0');
    std::memcpy(data_.data() + pos_, bytes.data(), bytes.size());
    pos_ = end;
}

void RecordWriter::writeByte(quint8 value) {
    writeBytes(littleEndian(value));
}
void RecordWriter::writeInteger(qint16 value) {
    writeBytes(littleEndian(value));
}
void RecordWriter::writeLong(qint32 value) {
    writeBytes(littleEndian(value));
}
void RecordWriter::writeSingle(float value) {
    writeBytes(littleEndian(std::bit_cast<quint32>(value)));
}
void RecordWriter::writeDouble(double value) {
    writeBytes(littleEndian(std::bit_cast<quint64>(value)));
}

void RecordWriter::writeAnsi(QStringView text, qsizetype bytes) {
    if (bytes <= 0) return;
    QByteArray field = toAnsi(text).left(bytes);
    field.append(QByteArray(bytes - field.size(), ' '));
    writeBytes(field);
}

void RecordWriter::writeUtf16(QStringView text, qsizetype chars) {
    writeBytes(toUtf16Le(fitText(text, chars)));
}

void RecordWriter::writeMarkedUnicode(QStringView text, qsizetype chars) {
    writeBytes(kUnicodeMarker);
    writeUtf16(text, chars);
}

}  // namespace ovanta::core
