#include "core/formats/view_records.h"

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"

namespace ovanta::core {

namespace {

// Calls `visit` on every field in file order; reader and writer share the layout.
template <typename Record, typename Visitor>
void visitViewFields(Record& r, Visitor&& visit) {
    visit(r.Top);
    visit(r.Left);
    visit(r.Height);
    visit(r.Width);
    visit(r.OnTop);
    visit(r.HScrollPos);
    visit(r.VScrollPos);
    visit(r.Sheet);
    visit(r.AutoMinimize);
    visit(r.ClipsVertical);
    visit(r.LatestFirst);
    visit(r.Viewer);
    visit(r.ViewerTop);
    visit(r.ViewerLeft);
    visit(r.Keyboard);
    visit(r.BFF);
    visit(r.BNet);
    visit(r.BEmail);
    visit(r.BDial);
    visit(r.BRunOpen);
    visit(r.BTxt);
    visit(r.BUcLc);
    visit(r.BDos);
    visit(r.LetterRow);
    visit(r.LetterColumn);
    visit(r.MarkerCell);
    visit(r.HLetterRow);
    visit(r.HLetterColumn);
    visit(r.BRed);
    visit(r.BGreen);
    visit(r.BBlue);
    visit(r.LargeButtons);
}

template <typename Record, typename Visitor>
void visitToggleFields(Record& r, Visitor&& visit) {
    visit(r.Viewer);
    visit(r.ViewerTop);
    visit(r.ViewerLeft);
    visit(r.Keyboard);
    visit(r.BFF);
    visit(r.BNet);
    visit(r.BEmail);
    visit(r.BDial);
    visit(r.BRunOpen);
    visit(r.BTxt);
    visit(r.BUcLc);
    visit(r.BDos);
    visit(r.BRed);
    visit(r.BGreen);
    visit(r.BBlue);
    visit(r.LargeButtons);
    visit(r.Spare);
}

template <typename Record, typename Visitor>
void visitCleanFields(Record& r, Visitor&& visit) {
    visit(r.Eml);
    visit(r.Html);
    visit(r.Ascii);
    visit(r.SingleReturns);
    visit(r.WordWrap);
    visit(r.Spaces);
    visit(r.BlankLines);
    visit(r.LineFeed);
    visit(r.Upper);
    visit(r.Lower);
    visit(r.Proper);
    visit(r.Spare);
    visit(r.OnePara);
    visit(r.Spare2);
    visit(r.SpareText);
}

struct FieldReader {
    RecordReader& in;
    void operator()(quint8& v) { v = in.readByte(); }
    void operator()(qint16& v) { v = in.readInteger(); }
    void operator()(qint32& v) { v = in.readLong(); }
    void operator()(std::array<char, 16>& v) {
        const QByteArray bytes = in.readBytes(16);
        v.fill('\0');
        std::copy(bytes.begin(), bytes.end(), v.begin());
    }
};

struct FieldWriter {
    RecordWriter& out;
    void operator()(quint8 v) { out.writeByte(v); }
    void operator()(qint16 v) { out.writeInteger(v); }
    void operator()(qint32 v) { out.writeLong(v); }
    void operator()(const std::array<char, 16>& v) { out.writeBytes(QByteArrayView(v.data(), 16)); }
};

// The record's bytes at `offset`, zero-filled where the file ends early.
QByteArray recordBytes(const QByteArray& file, qsizetype offset, qsizetype size) {
    QByteArray bytes = (offset >= 0 && offset < file.size()) ? file.mid(offset, size) : QByteArray();
    bytes.append(size - bytes.size(), '\0');
    return bytes;
}

template <typename Record, typename Visit>
Record readRecord(const QByteArray& file, qsizetype offset, Visit visit) {
    RecordReader in(recordBytes(file, offset, Record::kSize));
    Record record;
    visit(record, FieldReader{in});
    Q_ASSERT(in.ok() && in.atEnd());
    return record;
}

template <typename Record, typename Visit>
QByteArray writeRecord(const Record& record, Visit visit) {
    RecordWriter out;
    visit(record, FieldWriter{out});
    Q_ASSERT(out.size() == Record::kSize);
    return out.data();
}

}  // namespace

ViewRecord readViewRecord(const QByteArray& file, qsizetype offset) {
    return readRecord<ViewRecord>(file, offset, [](auto& r, auto&& v) { visitViewFields(r, v); });
}

ViewToggleMemory readViewToggleMemory(const QByteArray& file, qsizetype offset) {
    return readRecord<ViewToggleMemory>(file, offset, [](auto& r, auto&& v) { visitToggleFields(r, v); });
}

TextCleanOptions readTextCleanOptions(const QByteArray& file, qsizetype offset) {
    return readRecord<TextCleanOptions>(file, offset, [](auto& r, auto&& v) { visitCleanFields(r, v); });
}

QByteArray writeViewRecord(const ViewRecord& record) {
    return writeRecord(record, [](auto& r, auto&& v) { visitViewFields(r, v); });
}

QByteArray writeViewToggleMemory(const ViewToggleMemory& record) {
    return writeRecord(record, [](auto& r, auto&& v) { visitToggleFields(r, v); });
}

QByteArray writeTextCleanOptions(const TextCleanOptions& record) {
    return writeRecord(record, [](auto& r, auto&& v) { visitCleanFields(r, v); });
}

QByteArray replaceRecordAt(QByteArray file, qsizetype offset, const QByteArray& record) {
    if (file.size() < offset + record.size()) file.resize(offset + record.size(), '\0');
    file.replace(offset, record.size(), record);
    return file;
}

}  // namespace ovanta::core
