/*
 * Turns the bytes of a clip's content file into blocks or text, and builds the tagged layouts for
 * writing. parseClipDataFile settles the layout from the leading one or two Longs and hands both
 * list forms to one block loop. formatListClipParts lays out a list; formatListClipData only joins
 * its parts, and formatListClipDataSize repeats its byte arithmetic, so a change to the block head
 * has to be made in reader, writer and size together.
 */
#include "core/formats/clip_data_file.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

constexpr qint32 kTag = -1;

bool isBlockCount(qint32 count) {
    return count >= 0 && count <= kMaxFormatBlocks;
}

// A fresh object, so blocks read before the failure are dropped with the partial result.
ClipDataFile unreadable() {
    return ClipDataFile{};
}

// Blocks of either list layout; false when one does not fit in what is left.
bool readBlocks(RecordReader& reader, qint32 count, bool withNames, QList<ClipFormatBlock>& blocks) {
    // Each block takes at least 8 bytes (12 with a name), so a count larger than that is damage
    // and reserve() is never sized by a lie.
    const qint64 minimumBlock = withNames ? 12 : 8;
    if (!reader.canRead(count, minimumBlock)) return false;
    blocks.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        ClipFormatBlock block;
        block.format = reader.readLong();
        if (withNames) {
            const qint32 nameLength = reader.readLong();
            if (!reader.canRead(nameLength)) return false;
            block.name = reader.readAnsi(nameLength);
        }
        const qint32 size = reader.readLong();
        if (!reader.canRead(size)) return false;
        block.data = reader.readBytes(size);
        if (!reader.ok()) return false;
        blocks.append(std::move(block));
    }
    return true;
}

}  // namespace

// The pointer leads into `blocks`: it is valid only while this object lives and its list is
// unchanged.
const ClipFormatBlock* ClipDataFile::findBlock(qint32 format) const {
    for (const ClipFormatBlock& block : blocks) {
        if (block.format == format) return &block;
    }
    return nullptr;
}

ClipDataFile parseClipDataFile(const QByteArray& file) {
    ClipDataFile result;
    if (file.isEmpty()) {
        result.layout = ClipDataLayout::OldFormatList;
        return result;
    }
    RecordReader reader(file);
    const qint32 first = reader.readLong();
    if (!reader.ok()) return unreadable();

    // Leading Longs of 2 mean an old list of two blocks; -1, 2 a named list of two; -1, -1, 5 five
    // bytes of text; -2 is neither tag nor count. Bytes after the last block or the text are not
    // looked at.
    if (first != kTag) {
        if (!isBlockCount(first)) return unreadable();
        result.layout = ClipDataLayout::OldFormatList;
        if (!readBlocks(reader, first, false, result.blocks)) return unreadable();
        return result;
    }

    const qint32 second = reader.readLong();
    if (!reader.ok()) return unreadable();
    if (second == kTag) {
        const qint32 length = reader.readLong();
        if (!reader.ok() || !reader.canRead(length)) return unreadable();
        result.layout = ClipDataLayout::Text;
        result.content = reader.readBytes(length);
        return result;
    }
    if (!isBlockCount(second)) return unreadable();
    result.layout = ClipDataLayout::FormatList;
    if (!readBlocks(reader, second, true, result.blocks)) return unreadable();
    return result;
}

QList<QByteArray> formatListClipParts(const QList<ClipFormatBlock>& blocks) {
    QList<QByteArray> parts;
    RecordWriter writer;
    writer.writeLong(kTag);
    writer.writeLong(static_cast<qint32>(blocks.size()));
    for (const ClipFormatBlock& block : blocks) {
        // Encoded first because the length field counts ANSI bytes, not the characters of the
        // QString.
        const QByteArray name = toAnsi(block.name);
        writer.writeLong(block.format);
        writer.writeLong(static_cast<qint32>(name.size()));
        writer.writeBytes(name);
        writer.writeLong(static_cast<qint32>(block.data.size()));
        parts.append(writer.data());
        parts.append(block.data);
        writer = RecordWriter();
    }
    // Each block's head left with its data, so the writer holds something here only for an empty
    // list: the 8 bytes of tag and count.
    if (!writer.data().isEmpty()) parts.append(writer.data());
    return parts;
}

QByteArray formatListClipData(const QList<ClipFormatBlock>& blocks) {
    QByteArray data;
    data.reserve(formatListClipDataSize(blocks));
    for (const QByteArray& part : formatListClipParts(blocks)) data.append(part);
    return data;
}

qint64 formatListClipDataSize(const QList<ClipFormatBlock>& blocks) {
    // 8 is the tag and count, 12 a block's three Longs: one block with a 3-byte name and 10 bytes
    // of data makes 33.
    qint64 size = 8;
    for (const ClipFormatBlock& block : blocks) size += 12 + toAnsi(block.name).size() + block.data.size();
    return size;
}

QByteArray textClipData(QByteArrayView content) {
    RecordWriter writer;
    writer.writeLong(kTag);
    writer.writeLong(kTag);
    writer.writeLong(static_cast<qint32>(content.size()));
    writer.writeBytes(content);
    return writer.data();
}

QByteArray unicodeTextContent(QStringView text) {
    return toUtf16Le(text);
}

bool isUnicodeTextContent(QByteArrayView content, bool unicodeDescription) {
    if (unicodeDescription) return true;
    if (content.startsWith(kEncryptedPrefix)) return false;
    // The prefix is 17 ASCII bytes, an odd number: left in place, it would make a UTF-16LE stamp
    // fail the even-length test and shift its high bytes to even places.
    if (content.startsWith(kDateStampPrefix)) content = content.sliced(kDateStampPrefix.size());
    if (content.size() % 2 != 0) return false;
    for (qsizetype i = 1; i < content.size(); i += 2) {
        if (content[i] == '\0') return true;
    }
    return false;
}

QByteArray dateStampContent(QStringView stamp) {
    QByteArray content = kDateStampPrefix.toByteArray();
    content.append(toUtf16Le(stamp));
    return content;
}

bool isClipCollectionData(QByteArrayView file) {
    static const QByteArray marker = toUtf16Le(kClipCollectionText);
    // A file built by textClipData around this text has 12 bytes of Longs before the 26, 38 in
    // all, and so passes.
    return file.size() > marker.size() && file.endsWith(marker);
}

}  // namespace ovanta::core
