#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace ovanta::core {

// Reads little-endian fixed-layout records field by field from a byte buffer.
//
// Damage is sticky: a read, skip or seek that does not fit inside the data returns 0 (or an
// empty text or byte array), reads nothing, and clears ok() for good. A failed sequential
// read also moves the cursor to the end, so the fields after it cannot be read misaligned.
// Read a whole record, then test ok() once:
//
//     RecordReader reader(file.readAll());
//     const qint32 count = reader.readLong();
//     const QString name = reader.readUtf16(48);
//     if (!reader.ok()) return damaged();
//
// A length or count taken from the data is checked with canRead() before anything is sized
// by it; readBytes() and the text reads check it themselves and never allocate more than
// what is left.
class RecordReader {
public:
    // Shares the buffer (Qt's implicit sharing), so the reader never points at freed memory.
    explicit RecordReader(QByteArray data);

    qsizetype size() const { return data_.size(); }
    qsizetype pos() const { return pos_; }
    qsizetype remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    // False once anything did not fit; never becomes true again.
    bool ok() const { return ok_; }

    // True when `count` units of `unitSize` bytes lie between the cursor and the end.
    // False for a negative count or a unit size below 1. Changes nothing.
    bool canRead(qint64 count, qint64 unitSize = 1) const;

    // Moves the cursor; an offset outside 0..size() is damage and moves it to the end.
    void seek(qsizetype offset);
    void skip(qint64 count);

    // Sequential reads at the cursor, which moves past the field.
    quint8 readByte();
    qint16 readInteger();
    qint32 readLong();
    float readSingle();
    double readDouble();
    QString readAnsi(qint64 bytes);                 // Windows-1252, one character per byte
    QString readUtf16(qint64 chars);                // 2 * chars bytes of UTF-16LE
    QString readMarkedUnicodeOrAnsi(qint64 bytes);  // see fromMarkedUnicodeOrAnsi()
    QByteArray readBytes(qint64 count);

    // Reads at a byte offset from the start; the cursor stays where it is.
    quint8 byteAt(qsizetype offset);
    qint16 integerAt(qsizetype offset);
    qint32 longAt(qsizetype offset);
    float singleAt(qsizetype offset);
    double doubleAt(qsizetype offset);
    QString ansiAt(qsizetype offset, qint64 bytes);
    QString utf16At(qsizetype offset, qint64 chars);
    QString markedUnicodeOrAnsiAt(qsizetype offset, qint64 bytes);
    QByteArray bytesAt(qsizetype offset, qint64 count);

private:
    // The `count` bytes at `offset`, or an empty view and damage when they do not all exist.
    QByteArrayView fieldAt(qsizetype offset, qint64 count);
    // The same at the cursor, which moves past them (or to the end on damage).
    QByteArrayView next(qint64 count);

    QByteArray data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

}  // namespace ovanta::core
