/*
 * Builds a clip store on disk from a layout and a seed. writeClipStore makes the folders and the
 * key file, then fills the sheets, the clipboard slots and the history ring in that order, through
 * one StoreWriter that holds the random generator, the running clip number and the error. The kind
 * of an unencrypted clip follows from its number and its words from the generator, so reordering
 * the steps changes what the cells hold. Each writing step runs only while the earlier ones
 * succeeded.
 */
#include "store_generator.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRandomGenerator>
#include <QStringList>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_seal.h"
#include "core/formats/record_writer.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_paths.h"
#include "core/store/thumbnails.h"

namespace ovanta::tools {

namespace {

using namespace ovanta::core;

struct Clip {
    QByteArray data;
    QByteArray description;
};

// The words mix plain ASCII with accented Latin, a currency sign, Japanese and Hebrew, so some
// texts do not fit in one ANSI code page. They are picked by index: adding or moving a word
// changes the texts that a seed gives.
const QStringList kWords = {
    QStringLiteral("invoice"),
    QStringLiteral("meeting"),
    QStringLiteral("Montag"),
    QStringLiteral("caf\u00e9"),
    QStringLiteral("\u0141\u00f3d\u017a"),
    QStringLiteral("address"),
    QStringLiteral("\u20ac12.50"),
    QStringLiteral("please"),
    QStringLiteral("the"),
    QStringLiteral("report"),
    QStringLiteral("\u65e5\u672c"),
    QStringLiteral("schedule"),
    QStringLiteral("https://example.org/a"),
    QStringLiteral("Dear"),
    QStringLiteral("regards"),
    QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
};

// bounded(80) gives 0 to 79, so a text has 3 to 82 words. Separators start at the second word,
// about one in nine a line break, so the first line, which names the clip, is never empty.
QString sampleText(QRandomGenerator& random) {
    const int words = 3 + static_cast<int>(random.bounded(80));
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0) text.append(random.bounded(9) == 0 ? QStringLiteral("\r\n") : QStringLiteral(" "));
        text.append(kWords[static_cast<int>(random.bounded(kWords.size()))]);
    }
    return text;
}

// The clip number sets the time: clip 13 gives hour 1 + 13 % 12 = 2 and minute 13, so "2:13:07
// AM"; clip 5 gives "6:05:07 AM", the minute padded to two digits.
QString sourceLine(int clip) {
    return QStringLiteral("Untitled - Text Editor\r\n%1:%2:07 AM 3/1/2024")
        .arg(1 + clip % 12)
        .arg(clip % 60, 2, 10, QLatin1Char('0'));
}

// Three of the six entries are kNotHighlighted, so about half the clips carry no highlight. The
// bound of 6 must stay the length of the array.
qint32 sampleColour(QRandomGenerator& random) {
    static constexpr qint32 colours[] = {kNotHighlighted, kNotHighlighted, kNotHighlighted,
                                         0x80FF80,        0xFFC0C0,        0xC0FFFF};
    return colours[random.bounded(6)];
}

// A text clip as capture writes it (text and Unicode text blocks) or, every third one, as an
// editor writes it (the text layout).
Clip textClip(QRandomGenerator& random, int clip) {
    const QString text = sampleText(random);
    const QString name = trimTrailingBlanks(fitText(text.section(QStringLiteral("\r\n"), 0, 0), 40));
    Clip result;
    if (clip % 3 == 0) {
        const QByteArray content = unicodeTextContent(text);
        result.data = textClipData(content);
        result.description = editorPreviewHead(content) +
                             longTrailer(QStringLiteral(" Text Editor"), name, sampleColour(random));
        return result;
    }
    // Clipboard text ends in a null character: two bytes in UTF-16, one in the ANSI block below.
    const QByteArray unicode = toUtf16Le(text) + QByteArray(2, '\0');
    result.data = formatListClipData({{kFormatText, QString(), toAnsi(text) + QByteArray(1, '\0')},
                                      {kFormatUnicodeText, QString(), unicode}});
    result.description =
        textClipDescription(capturePreviewText(unicode, true), sourceLine(clip), name, sampleColour(random));
    return result;
}

// A device-independent bitmap: BITMAPINFOHEADER and 32-bit bottom-up rows.
QByteArray dib(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    RecordWriter writer;
    // The header's own size: three longs, two 16-bit integers and the six zero longs below make 12
    // + 4 + 24 = 40 bytes.
    writer.writeLong(40);
    writer.writeLong(rgb.width());
    writer.writeLong(rgb.height());
    writer.writeInteger(qint16{1});
    writer.writeInteger(qint16{32});
    for (int i = 0; i < 6; ++i) writer.writeLong(0);
    // A positive height in the header means that the last row comes first. At 4 bytes a pixel each
    // row already ends on a 4-byte boundary and needs no padding.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        writer.writeBytes(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    }
    return writer.data();
}

// A few pictures, made once: data and thumbnail are reused with their own trailers.
struct Picture {
    QByteArray data;
    QByteArray thumbnail;
    QString name;
};

QList<Picture> samplePictures() {
    QList<Picture> pictures;
    for (int variant = 0; variant < 4; ++variant) {
        // Widths grow while heights shrink: 120 x 180, 200 x 150, 280 x 120 and 360 x 90.
        const int width = 120 + 80 * variant, height = 90 + 30 * (3 - variant);
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb((x * 3 + variant * 50) % 256, (y * 2) % 256, (x + y) % 256));
        }
        Picture picture;
        picture.data = formatListClipData({{kFormatDib, QString(), dib(image)}});
        picture.thumbnail = makeThumbnail(image, QSize(240, 180)).jpeg;
        picture.name = QStringLiteral("Picture %1 x %2").arg(width).arg(height);
        pictures.append(picture);
    }
    return pictures;
}

// Methods that can fail return false and leave the reason in error. makeKeys must run before
// encryptedClip, which uses the key it sets, and after makeFolder has made the folder it writes
// to.
class StoreWriter {
public:
    StoreWriter(const StoreLayout& layout)
        : layout_(layout), random_(layout.seed), pictures_(samplePictures()) {}

    // The clip key and "Keys.dat" of the layout's password; false when the cipher library fails.
    bool makeKeys(const QString& clipDataFolder) {
        if (layout_.encryptedEvery <= 0) return true;
        QByteArray keysFile;
        if (layout_.encryption == StoreLayout::Encryption::Legacy) {
            legacyKey_ = GetClipKey(legacyPasswordCut(layout_.password)).value_or(ClipKey());
            keysFile = legacyKeysFile(layout_.password);
        } else {
            sealKey_ = MakeRandomSealKey();
            keysFile = MakeKeysFile(layout_.password, sealKey_);
        }
        if (keysFile.isEmpty()) {
            error = QStringLiteral("cannot make the keys of the password");
            return false;
        }
        return write(joinPath(clipDataFolder, QStringLiteral("Keys.dat")), keysFile);
    }

    // Goes by the cell within its sheet, not by the clip number: with encryptedEvery 5, cells 0, 5
    // and 10 of each sheet are encrypted.
    bool encryptedCell(int cell) const {
        return layout_.encryptedEvery > 0 && cell % layout_.encryptedEvery == 0;
    }

    // An encrypted text clip as the editor writes it: the text layout with the marker.
    Clip encryptedClip() {
        // Encrypted clips take their numbers from the same count as the others, so encrypting some
        // cells does not shift the numbers of the cells after them.
        const int clip = counts.clips++;
        ++counts.encryptedClips;
        const QString text = sampleText(random_);
        const QByteArray utf16 = toUtf16Le(text);
        const QByteArray cipher = layout_.encryption == StoreLayout::Encryption::Legacy
                                      ? EncryptClipText(utf16, legacyKey_)
                                      : SealClipText(utf16, sealKey_);
        const QByteArray content = kEncryptedPrefix.toByteArray() + cipher;
        return {textClipData(content),
                editorPreviewHead(content) +
                    longTrailer(sourceLine(clip), QStringLiteral("Untitled Clip"), sampleColour(random_))};
    }

    Clip nextClip() {
        const int clip = counts.clips++;
        // With pictureEvery 4, clips 3, 7 and 11 are pictures. The test for 0 has to come first,
        // as a remainder by 0 is undefined.
        if (layout_.pictureEvery > 0 && clip % layout_.pictureEvery == layout_.pictureEvery - 1) {
            const Picture& picture = pictures_[clip % pictures_.size()];
            return {picture.data,
                    picture.thumbnail + longTrailer(sourceLine(clip), picture.name, sampleColour(random_))};
        }
        return textClip(random_, clip);
    }

    bool makeFolder(const QString& folder) {
        if (QDir().mkpath(folder)) return true;
        error = QStringLiteral("cannot make folder ") + folder;
        return false;
    }

    bool write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            error = QStringLiteral("cannot write ") + path;
            return false;
        }
        ++counts.files;
        counts.bytes += bytes.size();
        return true;
    }

    bool writeClip(const ClipFileSet& files, const Clip& clip) {
        // A layer file left by an earlier clip of this cell would otherwise lie beside the new
        // data.
        QFile::remove(files.layer);
        return write(files.data, clip.data) && write(files.description, clip.description);
    }

    StoreCounts counts;
    QString error;

private:
    StoreLayout layout_;
    QRandomGenerator random_;
    QList<Picture> pictures_;
    ClipKey legacyKey_;
    SealKey sealKey_;
};

}  // namespace

bool writeClipStore(const QString& clipDataFolder, const StoreLayout& layout, StoreCounts* counts,
                    QString* error) {
    StoreWriter writer(layout);
    const ClipFolders folders = ClipFolders::under(clipDataFolder, clipDataFolder);
    bool ok = writer.makeFolder(folders.clipsFolder) && writer.makeFolder(folders.historyFolder) &&
              writer.makeFolder(folders.deletedFolder) && writer.makeKeys(clipDataFolder);

    for (int sheet = 0; ok && sheet < layout.sheets; ++sheet) {
        const QString folder = folders.sheetFolder(sheet);
        ok = writer.makeFolder(folder);
        for (int cell = 0; ok && cell < std::min(layout.clipsPerSheet, kSheetCellCount); ++cell) {
            ok = writer.writeClip(cellFiles(folder, cell),
                                  writer.encryptedCell(cell) ? writer.encryptedClip() : writer.nextClip());
        }
    }
    for (int slot = 0; ok && slot < std::min(layout.clipboardSlots, kSlotCount); ++slot) {
        ok = writer.writeClip(slotFiles(folders.clipsFolder, slot), writer.nextClip());
    }

    // The ring as that many captures leave it: each one in the next cell, the cell after it
    // emptied.
    QMap<int, Clip> ring;
    int index = -1;
    for (int insert = 0; ok && insert < layout.historyInserts; ++insert) {
        index = ringStep(index);
        // The ring is built in memory, so a clip that a later capture replaces or clears never
        // reaches the disk. Removing a cell that holds nothing, as on the first round, has no
        // effect.
        ring[index] = writer.nextClip();
        ring.remove(index + 1);
    }
    for (auto it = ring.cbegin(); ok && it != ring.cend(); ++it) {
        ok = writer.writeClip(cellFiles(folders.historyFolder, it.key()), it.value());
    }
    // Cells without a clip, the gap among them, lose the files of an earlier run, which would
    // otherwise stay in the ring as old clips.
    for (int cell = 0; ok && cell < kSheetCellCount; ++cell) {
        if (!ring.contains(cell)) {
            for (const ClipPart part : {ClipPart::Data, ClipPart::Description, ClipPart::Layer}) {
                QFile::remove(cellFiles(folders.historyFolder, cell).path(part));
            }
        }
    }

    // Both are filled on failure too: counts then tells how far the writing came.
    if (counts) *counts = writer.counts;
    if (error) *error = writer.error;
    return ok;
}

}  // namespace ovanta::tools
