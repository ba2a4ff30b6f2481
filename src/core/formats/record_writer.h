#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

namespace ovanta::core {

// Builds little-endian fixed-layout records field by field.
//
// Every write goes to the cursor, overwrites what is there, grows the data as needed and
// moves the cursor past the field. A new writer starts empty; one made over existing bytes
// starts at offset 0, so a field can be changed in place (seek(size()) appends).
//
// The numeric writes take their exact stored type only: writeInteger(qint16{-1}) compiles,
// writeInteger(someInt) does not, so no value is cut to a narrower field by accident.
class RecordWriter {
public:
    RecordWriter() = default;
    explicit RecordWriter(QByteArray data);

    const QByteArray& data() const { return data_; }
    qsizetype size() const { return data_.size(); }
    qsizetype pos() const { return pos_; }

    // Moves the cursor; moving past the end fills the gap with zero bytes. A negative offset
    // is a programming error (asserted; taken as 0).
    void seek(qsizetype offset);

    void writeByte(quint8 value);
    void writeInteger(qint16 value);
    void writeLong(qint32 value);
    void writeSingle(float value);
    void writeDouble(double value);
    template <typename T>
    void writeByte(T) = delete;
    template <typename T>
    void writeInteger(T) = delete;
    template <typename T>
    void writeLong(T) = delete;
    template <typename T>
    void writeSingle(T) = delete;
    template <typename T>
    void writeDouble(T) = delete;

    // Fixed-width texts, cut or padded with blanks to the width:
    // `bytes` bytes of Windows-1252 ("?" for characters outside it);
    void writeAnsi(QStringView text, qsizetype bytes);
    // `chars` UTF-16 code units (2 * chars bytes), never splitting a surrogate pair;
    void writeUtf16(QStringView text, qsizetype chars);
    // "$$Unicode$$" followed by writeUtf16(text, chars): 11 + 2 * chars bytes.
    void writeMarkedUnicode(QStringView text, qsizetype chars);

    void writeBytes(QByteArrayView bytes);

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

}  // namespace ovanta::core
