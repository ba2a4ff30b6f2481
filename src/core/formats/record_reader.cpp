#include "core/formats/record_reader.h"

#include <QtEndian>

#include <bit>
#include <utility>

#include "core/formats/ansi_codec.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

// A damaged field comes as an empty view and decodes to 0.
template <typename T>
T decodeLittleEndian(QByteArrayView field) {
    if (field.size() != static_cast<qsizetype>(sizeof(T))) return T{};
    return qFromLittleEndian<T>(field.data());
}

float decodeSingle(QByteArrayView field) {
    return std::bit_cast<float>(decodeLittleEndian<quint32>(field));
}

double decodeDouble(QByteArrayView field) {
    return std::bit_cast<double>(decodeLittleEndian<quint64>(field));
}

// Byte count of `chars` UTF-16 code units, or -1 when it cannot be a valid count.
qint64 utf16Bytes(qint64 chars) {
    return (chars < 0 || chars > (Q_INT64_C(1) << 61)) ? -1 : chars * 2;
}

}  // namespace

RecordReader::RecordReader(QByteArray data) : data_(std::move(data)) {}

bool RecordReader::canRead(qint64 count, qint64 unitSize) const {
    if (count < 0 || unitSize < 1) return false;
    return count <= remaining() / unitSize;
}

void RecordReader::seek(qsizetype offset) {
    if (offset < 0 || offset > size()) {
        ok_ = false;
        pos_ = size();
        return;
    }
    pos_ = offset;
}

void RecordReader::skip(qint64 count) {
    next(count);
}

QByteArrayView RecordReader::fieldAt(qsizetype offset, qint64 count) {
    if (offset < 0 || offset > size() || count < 0 || count > size() - offset) {
        ok_ = false;
        return {};
    }
    return QByteArrayView(data_).sliced(offset, count);
}

QByteArrayView RecordReader::next(qint64 count) {
    if (!canRead(count)) {
        ok_ = false;
        pos_ = size();
        return {};
    }
    const QByteArrayView field = QByteArrayView(data_).sliced(pos_, count);
    pos_ += count;
    return field;
}

quint8 RecordReader::readByte() {
    return decodeLittleEndian<quint8>(next(1));
}
qint16 RecordReader::readInteger() {
    return decodeLittleEndian<qint16>(next(2));
}
qint32 RecordReader::readLong() {
    return decodeLittleEndian<qint32>(next(4));
}
float RecordReader::readSingle() {
    return decodeSingle(next(4));
}
double RecordReader::readDouble() {
    return decodeDouble(next(8));
}
QString RecordReader::readAnsi(qint64 bytes) {
    return fromAnsi(next(bytes));
}
QString RecordReader::readUtf16(qint64 chars) {
    return fromUtf16Le(next(utf16Bytes(chars)));
}
QString RecordReader::readMarkedUnicodeOrAnsi(qint64 bytes) {
    return fromMarkedUnicodeOrAnsi(next(bytes));
}
QByteArray RecordReader::readBytes(qint64 count) {
    return next(count).toByteArray();
}

quint8 RecordReader::byteAt(qsizetype offset) {
    return decodeLittleEndian<quint8>(fieldAt(offset, 1));
}
qint16 RecordReader::integerAt(qsizetype offset) {
    return decodeLittleEndian<qint16>(fieldAt(offset, 2));
}
qint32 RecordReader::longAt(qsizetype offset) {
    return decodeLittleEndian<qint32>(fieldAt(offset, 4));
}
float RecordReader::singleAt(qsizetype offset) {
    return decodeSingle(fieldAt(offset, 4));
}
double RecordReader::doubleAt(qsizetype offset) {
    return decodeDouble(fieldAt(offset, 8));
}
QString RecordReader::ansiAt(qsizetype offset, qint64 bytes) {
    return fromAnsi(fieldAt(offset, bytes));
}

QString RecordReader::utf16At(qsizetype offset, qint64 chars) {
    return fromUtf16Le(fieldAt(offset, utf16Bytes(chars)));
}

QString RecordReader::markedUnicodeOrAnsiAt(qsizetype offset, qint64 bytes) {
    return fromMarkedUnicodeOrAnsi(fieldAt(offset, bytes));
}

QByteArray RecordReader::bytesAt(qsizetype offset, qint64 count) {
    return fieldAt(offset, count).toByteArray();
}

}  // namespace ovanta::core
