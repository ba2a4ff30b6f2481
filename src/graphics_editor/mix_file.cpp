/*
 * Turns the bytes of a layer file into a canvas and a canvas back into bytes. Both directions walk
 * the same sections in the same order: header, stacking order, records, pictures, texts, unrotated
 * sources, drawing data. Kind and Angle in the records decide which items have an entry in some
 * later sections, so a change to a field, a condition or the order has to be made on both sides.
 * Loading reads and checks the raw sections first, then decodes the pictures against one shared
 * budget.
 */
#include "graphics_editor/mix_file.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"

namespace ovanta::graphics_editor {

namespace {

using core::RecordReader;
using core::RecordWriter;

// Farther than any canvas reaches; beyond it a value is damage, not a place.
constexpr double kMaxTwips = 100000000.0;
// The lower bound also keeps convertGeometry's divisor, the rounded saved scale, from being zero.
constexpr double kMinTwipsPerPixel = 1;
constexpr double kMaxTwipsPerPixel = 100;
constexpr qint64 kBytesPerDecodedPixel = 4;
constexpr QByteArrayView kJpegSignature("\xFF\xD8\xFF", 3);

// Halves to the even number (the default rounding mode).
double roundEven(double value) {
    return std::nearbyint(value);
}

qint32 toLong(double value) {
    // NaN and infinity become 0. The clamp comes before the cast, because converting a double
    // outside the qint32 range is undefined.
    if (!std::isfinite(value)) return 0;
    return qint32(std::clamp(roundEven(value), double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

// Decides for loading and saving alike whether an item has an entry in the picture section; if the
// two disagreed, later lengths would be read from the wrong place.
bool needsPicture(qint16 kind) {
    return kind != qint16(ItemKind::Text);
}

bool isDrawing(qint16 kind) {
    return kind == qint16(ItemKind::LineDrawing) || kind == qint16(ItemKind::CurveDrawing);
}

bool withinTwips(float value) {
    return std::isfinite(value) && std::abs(double(value)) <= kMaxTwips;
}

// The limit is in pixels: at 15 twips per pixel the largest size is 9000 * 15 = 135000 twips. Zero
// is allowed.
bool sizeFits(float value, float twipsPerPixel) {
    return withinTwips(value) && value >= 0 && double(value) <= kMaxItemSizePixels * double(twipsPerPixel);
}

bool twipsPerPixelFits(float value) {
    return value >= kMinTwipsPerPixel && value <= kMaxTwipsPerPixel;  // false for NaN
}

// An item as the file holds it, before anything is decoded.
struct FileItem {
    PicItem item;
    QByteArray picture;
    QString text;
    QByteArray unrotated;
    QByteArray drawing;
};

// Takes the fields in the order writeRecord writes them. Their widths add up to kMixRecordSize: 24
// for six singles, 6 for three integers, 4 for Spare, 12 for six integers, 125 for the name, 8 for
// two colours, 2 for Deleted and 8 at the end make 189.
PicItem readRecord(RecordReader& reader) {
    PicItem item;
    item.Top = reader.readSingle();
    item.Left = reader.readSingle();
    item.Height = reader.readSingle();
    item.Width = reader.readSingle();
    item.TrueWidth = reader.readSingle();
    item.TrueHeight = reader.readSingle();
    item.Kind = reader.readInteger();
    item.Border = reader.readInteger();
    item.Transparent = reader.readInteger();
    item.Spare = reader.readLong();
    item.Angle = reader.readInteger();
    item.Bold = reader.readInteger();
    item.Italic = reader.readInteger();
    item.Strikethru = reader.readInteger();
    item.Underline = reader.readInteger();
    item.FontSize = reader.readInteger();
    item.FontName = core::trimTrailingBlanks(reader.readMarkedUnicodeOrAnsi(kFontNameBytes));
    item.ForeColor = reader.readLong();
    item.BackColor = reader.readLong();
    reader.readInteger();  // Deleted: every item of a file is live
    reader.skip(8);
    return item;
}

bool recordFits(const PicItem& item, const MixSavedWindow& saved) {
    return item.Kind >= qint16(ItemKind::Picture) && item.Kind <= qint16(ItemKind::CurveDrawing) &&
           withinTwips(item.Top) && withinTwips(item.Left) && sizeFits(item.Width, saved.TwipsPerPixelX) &&
           sizeFits(item.TrueWidth, saved.TwipsPerPixelX) && sizeFits(item.Height, saved.TwipsPerPixelY) &&
           sizeFits(item.TrueHeight, saved.TwipsPerPixelY);
}

// A length and its bytes; false when the length does not fit what is left.
bool readBlob(RecordReader& reader, QByteArray& out) {
    const qint32 length = reader.readLong();
    if (!reader.ok() || !reader.canRead(length)) return false;
    out = reader.readBytes(length);
    return reader.ok();
}

// From the saving screen to this one, keeping the item's place relative to the window's centre.
void convertGeometry(PicItem& item, const MixSavedWindow& saved, const MixPresentWindow& present,
                     double presentWidth, double presentHeight) {
    const double savedX = roundEven(saved.TwipsPerPixelX);
    const double savedY = roundEven(saved.TwipsPerPixelY);
    // Keeps the size in pixels: 1500 twips saved at 15 twips per pixel are 100 pixels, and at 12
    // here they become 1500 * 12 / 15 = 1200 twips.
    const auto x = [&](float value) { return roundEven(value * present.TwipsPerPixelX) / savedX; };
    const auto y = [&](float value) { return roundEven(value * present.TwipsPerPixelY) / savedY; };
    // A size just past the limit after rounding is held at it; a place far off stays representable.
    const double maxWidth = kMaxItemSizePixels * present.TwipsPerPixelX;
    const double maxHeight = kMaxItemSizePixels * present.TwipsPerPixelY;
    const auto size = [](double value, double limit) { return float(std::clamp(value, 0.0, limit)); };
    const auto place = [](double value) { return float(std::clamp(value, -kMaxTwips, kMaxTwips)); };
    item.Width = size(x(item.Width), maxWidth);
    item.TrueWidth = size(x(item.TrueWidth), maxWidth);
    item.Height = size(y(item.Height), maxHeight);
    item.TrueHeight = size(y(item.TrueHeight), maxHeight);
    // With equal scales, a saved width of 12000 and a present one of 15000, Left 5000 lies 1000
    // left of the old centre; -1000 + 7500 = 6500 lies 1000 left of the new one.
    item.Left = place(roundEven(x(item.Left) - saved.Width / 2.0) + presentWidth / 2.0);
    item.Top = place(roundEven(y(item.Top) - saved.Height / 2.0) + presentHeight / 2.0);
}

// Decodes within the budget, charged from the claimed size before the decode and from the
// decoded size after it.
class PictureDecoder {
public:
    explicit PictureDecoder(qint64 budget) : left_(budget) {}

    // A failure leaves the budget untouched, but out may already hold the decoded picture, so the
    // caller must drop it. A picture of 1000 x 1000 pixels costs 4000000 bytes.
    MixLoadStatus decode(const QByteArray& bytes, QImage& out) {
        const QSize claimed = core::claimedPictureSize(bytes);
        qint64 charged = 0;
        if (claimed.isValid() && claimed.width() > 0 && claimed.height() > 0) {
            // Tested in pixels first: the bytes of a claim of 2^31 x 2^31 would not fit in 64 bits.
            const qint64 pixels = qint64(claimed.width()) * claimed.height();
            if (core::beyondDecodingLimit(claimed) || pixels > left_ / kBytesPerDecodedPixel)
                return MixLoadStatus::NotEnoughMemory;
            charged = pixels * kBytesPerDecodedPixel;
        }
        out = core::readPicture(bytes);
        if (out.isNull()) return MixLoadStatus::Damaged;
        charged = std::max(charged, qint64(out.width()) * out.height() * kBytesPerDecodedPixel);
        if (charged > left_) return MixLoadStatus::NotEnoughMemory;
        left_ -= charged;
        return MixLoadStatus::Loaded;
    }

private:
    // Bytes still free; one decoder serves a whole load, so item pictures and unrotated sources
    // share them.
    qint64 left_;
};

// Texts and font names keep the single-byte form unless it would lose a character or read back
// as the Unicode form.
bool needsUnicodeForm(const QString& text) {
    return !core::isAnsiEncodable(text) ||
           text.startsWith(QLatin1String(core::kUnicodeMarker.data(), core::kUnicodeMarkerSize));
}

// The marker is looked for in the encoded bytes, because reading tells the two forms apart by it:
// a single-byte text that happened to begin with the marker would come back as the Unicode form.
QByteArray textBytes(const QString& text) {
    const QByteArray ansi = core::toAnsi(text);
    if (core::isAnsiEncodable(text) && !core::hasLeadingUnicodeMarker(ansi)) return ansi;
    return core::toMarkedUnicode(text);
}

// An index past the end of a shorter list gives a shared default value (null image, empty bytes,
// no colour) in place of a read out of bounds. The index must not be negative.
template <typename T>
const T& itemAt(const std::vector<T>& list, int index) {
    static const T none{};
    return index < int(list.size()) ? list[std::size_t(index)] : none;
}

// A transparent item becomes a bitmap whatever its size, ahead of the choice of JPEG, whose lossy
// coding could alter the first pixel that carries the transparent colour.
QByteArray pictureFile(const CanvasItems& canvas, int index, const MixSaving& saving) {
    const QImage& picture = itemAt(canvas.Pictures, index);
    if (picture.isNull()) return {};
    if (canvas.PicItems[std::size_t(index)].Transparent == 1) {
        // The file tells the transparent colour by the first pixel; only the stored copy has it.
        QImage marked = picture.convertToFormat(QImage::Format_RGB32);
        const std::optional<QRgb> colour = itemAt(canvas.TransparentColours, index);
        const QRgb first = colour ? *colour : marked.pixel(0, 0);
        // setPixel detaches the copy from any data it shares with the canvas's picture, which
        // therefore keeps its own first pixel.
        marked.setPixel(0, 0, qRgb(qRed(first), qGreen(first), qBlue(first)));
        return core::encodeBmp(marked);
    }
    const QByteArray bmp = core::encodeBmp(picture);
    if (bmp.size() <= kLargePictureBytes || saving.LargeGraphicFormat != 0) return bmp;
    const CanvasItems::KeptJpeg& kept = itemAt(canvas.KeptJpegs, index);
    // QImage's cache key changes when the picture is altered, so an equal key means the bytes it
    // was loaded from still describe it. Reusing them spares the picture another lossy pass on
    // each save.
    if (!kept.bytes.isEmpty() && kept.pictureKey == picture.cacheKey()) return kept.bytes;
    const QByteArray jpeg = core::encodeJpeg(picture, kLargePictureJpegQuality);
    // A failed JPEG encoding falls back to the bitmap.
    return jpeg.isEmpty() ? bmp : jpeg;
}

void writeBlob(RecordWriter& writer, const QByteArray& bytes) {
    writer.writeLong(qint32(bytes.size()));
    writer.writeBytes(bytes);
}

void writeRecord(RecordWriter& writer, const PicItem& item) {
    writer.writeSingle(item.Top);
    writer.writeSingle(item.Left);
    writer.writeSingle(item.Height);
    writer.writeSingle(item.Width);
    writer.writeSingle(item.TrueWidth);
    writer.writeSingle(item.TrueHeight);
    writer.writeInteger(item.Kind);
    writer.writeInteger(item.Border);
    writer.writeInteger(item.Transparent);
    writer.writeLong(qint32{0});  // Spare
    writer.writeInteger(item.Angle);
    writer.writeInteger(item.Bold);
    writer.writeInteger(item.Italic);
    writer.writeInteger(item.Strikethru);
    writer.writeInteger(item.Underline);
    writer.writeInteger(item.FontSize);
    // Both forms share one field of kFontNameBytes, so the choice must not change the record's
    // size.
    if (needsUnicodeForm(item.FontName))
        writer.writeMarkedUnicode(item.FontName, kUnicodeFontNameChars);
    else
        writer.writeAnsi(item.FontName, kFontNameBytes);
    writer.writeLong(item.ForeColor);
    writer.writeLong(item.BackColor);
    writer.writeInteger(qint16{0});  // Deleted
    writer.writeBytes(QByteArray(8, '\0'));
}

}  // namespace

QString mixPathFor(const QString& dataPath) {
    if (dataPath.toLower().endsWith(QLatin1String(".img"))) return dataPath.chopped(3) + QLatin1String("mix");
    const qsizetype slash = dataPath.lastIndexOf(u'/');
    // Swaps the five characters after the last slash: in a/Group.3 the slash is at 1, so left(2)
    // is "a/" and mid(7) is ".3". Without a slash, lastIndexOf gives -1 and the name is replaced
    // from its start.
    return dataPath.left(slash + 1) + QLatin1String("Mixer") + dataPath.mid(slash + 6);
}

// The record is two longs (the figure count and the last index of the sizes), the sizes, a long
// with the last point's index, then 8 bytes a point. With lastSize 1 and lastPoint 6, pointsAt is
// 8 + 4 * 2 = 16 and the length must be 16 + 4 + 8 * 7 = 76.
bool drawingDataConsistent(QByteArrayView data, bool curve) {
    // Has no bounds check, so each call needs a size test ahead of it. The 64-bit result keeps the
    // sums and products below from overflowing.
    const auto longAt = [&data](qint64 at) { return qint64(qFromLittleEndian<qint32>(data.data() + at)); };
    if (data.size() < 8) return false;
    const qint64 figures = longAt(0);
    const qint64 lastSize = longAt(4);
    if (figures < 1 || lastSize < 0) return false;
    const qint64 pointsAt = 8 + 4 * (lastSize + 1);
    if (pointsAt + 4 > data.size()) return false;
    const qint64 lastPoint = longAt(pointsAt);
    if (lastPoint < 0 || lastPoint + 1 > kMaxDrawingPoints) return false;
    const qint64 points = lastPoint + 1;
    if (data.size() != pointsAt + 4 + 8 * points) return false;
    // The size list may have spare entries; the loop requires them not to be negative but leaves
    // them out of the sum.
    if (figures > lastSize + 1) return false;
    qint64 sum = 0;
    for (qint64 k = 0; k <= lastSize; ++k) {
        const qint64 size = longAt(8 + 4 * k);
        if (size < 0) return false;
        if (k >= figures) continue;
        // A curve figure has 1, 4, 7 and so on points; 0 is refused.
        if (curve && size % 3 != 1) return false;
        // A line drawing's last figure is whatever points the others leave.
        if (curve || k < figures - 1) sum += size;
    }
    // With 7 points and two line figures, a first size of 4 leaves 3 for the last, while a first
    // size of 8 fails here.
    return sum <= points;
}

// The result starts as Damaged, so an early return before decoding reports that status, with saved
// filled as far as it was read. Decoding, the costly part, waits until all sections have been read
// and checked.
MixLoadResult LoadFromMix(const QByteArray& bytes, const MixPresentWindow& present, qint64 pictureBudget) {
    MixLoadResult result;
    RecordReader reader(bytes);
    MixSavedWindow& saved = result.saved;
    // Zero stands for a value the file does not give; it is replaced once the header has passed
    // its checks.
    saved.Width = 0;
    saved.Height = 0;
    saved.Scale = 0;
    if (bytes.startsWith(kMixMagic)) {
        saved.HasMagic = true;
        reader.skip(kMixMagic.size());
        saved.Width = reader.readLong();
        saved.Height = reader.readLong();
        saved.Scale = reader.readDouble();
    }
    saved.TwipsPerPixelX = reader.readSingle();
    saved.TwipsPerPixelY = reader.readSingle();
    const qint32 lastIndex = reader.readLong();
    const qint32 canvasColour = reader.readLong();
    if (!reader.ok() || !twipsPerPixelFits(saved.TwipsPerPixelX) ||
        !twipsPerPixelFits(saved.TwipsPerPixelY) || saved.Width < 0 || saved.Width > kMaxTwips ||
        saved.Height < 0 || saved.Height > kMaxTwips)
        return result;
    // Each item needs at least a 4-byte order entry and a 189-byte record, so the largest count,
    // 5001, asks for 5001 * 193 = 965193 bytes. This comes before the vectors are sized, and the
    // upper bound comes before the addition so that it cannot overflow.
    if (lastIndex < 0 || lastIndex > kMixMaxItemIndex || !reader.canRead(lastIndex + 1, 4 + kMixRecordSize))
        return result;
    const int count = lastIndex + 1;

    const double presentWidth = toLong(present.Width);
    const double presentHeight = toLong(present.Height);
    if (saved.Width == 0) saved.Width = qint32(presentWidth);
    if (saved.Height == 0) saved.Height = qint32(presentHeight);
    if (saved.Scale == 0) saved.Scale = 1;

    std::vector<int> order(std::size_t(count), 0);
    std::vector<bool> stacked(std::size_t(count), false);
    for (int& entry : order) {
        entry = reader.readLong();
        // As many entries as items, each in range and none repeated, can only be a permutation of
        // 0 to count - 1.
        if (entry < 0 || entry >= count || stacked[std::size_t(entry)]) return result;
        stacked[std::size_t(entry)] = true;
    }
    std::vector<FileItem> items;
    items.resize(std::size_t(count));
    for (FileItem& file : items) {
        file.item = readRecord(reader);
        if (!recordFits(file.item, saved)) return result;
    }
    for (FileItem& file : items) {
        if (!needsPicture(file.item.Kind)) continue;
        if (!readBlob(reader, file.picture) || !core::hasPictureSignature(file.picture)) return result;
    }
    for (FileItem& file : items) {
        QByteArray text;
        if (!readBlob(reader, text)) return result;
        file.text = core::fromMarkedUnicodeOrAnsi(text);
    }
    for (FileItem& file : items) {
        if (file.item.Angle == kNeverRotated) continue;
        // An item rotated without its source saved has an empty one.
        if (!readBlob(reader, file.unrotated)) return result;
        if (!file.unrotated.isEmpty() && !core::hasPictureSignature(file.unrotated)) return result;
    }
    for (FileItem& file : items) {
        if (!isDrawing(file.item.Kind)) continue;
        if (!readBlob(reader, file.drawing) ||
            !drawingDataConsistent(file.drawing, file.item.Kind == qint16(ItemKind::CurveDrawing)))
            return result;
    }

    CanvasItems canvas;
    PictureDecoder decoder(pictureBudget);
    for (int index = 0; index < count; ++index) {
        FileItem& file = items[std::size_t(index)];
        canvas.append();
        const auto at = std::size_t(index);
        if (needsPicture(file.item.Kind)) {
            const MixLoadStatus status = decoder.decode(file.picture, canvas.Pictures[at]);
            if (status != MixLoadStatus::Loaded) {
                result.status = status;
                return result;
            }
            const QImage& picture = canvas.Pictures[at];
            if (file.item.Transparent == 1) {
                // The counterpart of pictureFile, which puts the transparent colour into this
                // pixel. The picture is not null here, since decode reported Loaded.
                const QRgb first = picture.pixel(0, 0);
                canvas.TransparentColours[at] = qRgb(qRed(first), qGreen(first), qBlue(first));
            }
            if (file.picture.startsWith(kJpegSignature))
                canvas.KeptJpegs[at] = {std::move(file.picture), picture.cacheKey()};
        }
        if (!file.unrotated.isEmpty()) {
            const MixLoadStatus status = decoder.decode(file.unrotated, canvas.UnrotatedSources[at]);
            if (status != MixLoadStatus::Loaded) {
                result.status = status;
                return result;
            }
        }
        // Must run once per item, as a second call would scale and shift it again.
        convertGeometry(file.item, saved, present, presentWidth, presentHeight);
        canvas.PicItems[at] = std::move(file.item);
        canvas.ItemTexts[index] = std::move(file.text);
        canvas.DrawingData[at] = std::move(file.drawing);
    }
    canvas.ZOrderList = std::move(order);
    canvas.CanvasColour = canvasColour;
    result.status = MixLoadStatus::Loaded;
    result.canvas = std::move(canvas);
    return result;
}

// Erased items are dropped and the rest renumbered without gaps. With items 0, 1, 2 and item 1
// erased, live is {0, 2} and newIndex {0, -1, 1}, so a stacking order of 2, 1, 0 is written as 1,
// 0.
QByteArray SaveMix(const CanvasItems& canvas, const MixSaving& saving) {
    const int count = canvas.count();
    std::vector<int> live;
    std::vector<int> newIndex(std::size_t(count), -1);
    for (int index = 0; index < count; ++index) {
        if (!canvas.PicItems[std::size_t(index)].live()) continue;
        newIndex[std::size_t(index)] = int(live.size());
        live.push_back(index);
    }

    RecordWriter writer;
    writer.writeBytes(kMixMagic);
    writer.writeLong(toLong(saving.Width));
    writer.writeLong(toLong(saving.Height));
    writer.writeDouble(saving.WindowScale);
    writer.writeSingle(float(saving.TwipsPerPixelX));
    writer.writeSingle(float(saving.TwipsPerPixelY));
    writer.writeLong(qint32(live.size()) - 1);
    writer.writeLong(canvas.CanvasColour);

    // Erased items leave the order and the others close up; a live item the list lacks goes in front.
    std::vector<bool> written(std::size_t(count), false);
    for (const int entry : canvas.ZOrderList) {
        // Together with the loop after it, this writes each live item exactly once, so the order
        // has as many entries as the header announces and LoadFromMix finds no repeat.
        if (entry < 0 || entry >= count || newIndex[std::size_t(entry)] < 0 || written[std::size_t(entry)])
            continue;
        written[std::size_t(entry)] = true;
        writer.writeLong(qint32(newIndex[std::size_t(entry)]));
    }
    for (const int index : live)
        if (!written[std::size_t(index)]) writer.writeLong(qint32(newIndex[std::size_t(index)]));

    // From here on each section goes over live in index order, under the conditions by which
    // LoadFromMix skips items.
    for (const int index : live) writeRecord(writer, canvas.PicItems[std::size_t(index)]);
    for (const int index : live)
        if (needsPicture(canvas.PicItems[std::size_t(index)].Kind))
            writeBlob(writer, pictureFile(canvas, index, saving));
    for (const int index : live) writeBlob(writer, textBytes(canvas.ItemTexts.value(index)));
    for (const int index : live)
        if (canvas.PicItems[std::size_t(index)].Angle != kNeverRotated)
            writeBlob(writer, core::encodeBmp(itemAt(canvas.UnrotatedSources, index)));
    for (const int index : live)
        if (isDrawing(canvas.PicItems[std::size_t(index)].Kind))
            writeBlob(writer, itemAt(canvas.DrawingData, index));
    return writer.data();
}

}  // namespace ovanta::graphics_editor
