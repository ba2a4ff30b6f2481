/*
 * Finds the files stored at the end of a clip data file and writes them out again. Reading begins
 * at the marker in the last bytes, takes the start position just before it, then walks the entries
 * forward, checking each length against the end of the section before using it. Unpacking reduces
 * each stored path to a bare file name and joins only that name to the target folder.
 */
#include "capture_paste/word_clips.h"

#include "core/formats/record_reader.h"
#include "core/store/clip_store_paths.h"
#include "platform/file_system.h"

namespace ovanta::capture_paste {

namespace {

// The Long 0 that ends the entries, the section start and the marker.
constexpr qint64 kSectionTail = 4 + 4 + 16;
// No real path comes near this; a longer one is damage.
constexpr qint32 kMaxStoredPathLength = 4096;

}  // namespace

WordClipSection readWordClipSection(QByteArrayView file) {
    WordClipSection section;
    if (file.size() < kSectionTail || !file.endsWith(kWordFormatMarker)) return section;
    core::RecordReader reader(file.toByteArray());
    const qint64 tailStart = file.size() - kWordFormatMarker.size();
    const qint32 start = reader.longAt(tailStart - 4);
    if (start == 0) return section;
    // Entries lie between the section start and the Long 0 before the start Long.
    const qint64 entriesEnd = tailStart - 4;
    if (start < 1 || start - 1 > entriesEnd) {
        section.complete = false;
        return section;
    }
    reader.seek(start - 1);
    // A file holding just one entry, with a 5-character path and 3 content bytes, has 40 bytes:
    // entry 16, Long 0 4, start 4, marker 16. entriesEnd is 20, and after the entry the reader
    // stands at 16, leaving exactly the Long 0.
    while (true) {
        if (entriesEnd - reader.pos() < 4) {
            section.complete = false;
            break;
        }
        const qint32 pathLength = reader.readLong();
        if (pathLength == 0) break;
        // The extra 4 reserves the size Long, so neither of the next two reads can pass
        // entriesEnd.
        if (pathLength < 0 || pathLength > kMaxStoredPathLength ||
            entriesEnd - reader.pos() < qint64(pathLength) + 4) {
            section.complete = false;
            break;
        }
        WordClipFile entry;
        entry.path = reader.readAnsi(pathLength);
        const qint32 size = reader.readLong();
        if (size < 0 || entriesEnd - reader.pos() < size) {
            section.complete = false;
            break;
        }
        entry.content = reader.readBytes(size);
        section.files.append(std::move(entry));
    }
    return section;
}

QString wordClipFileName(const QString& storedPath) {
    QString path = storedPath;
    path.replace(u'\\', u'/');
    const QStringList steps = path.split(u'/');
    for (const QString& step : steps)
        if (step.trimmed() == u"..") return QString();
    // A path ending in a slash has an empty last step and is refused below; "%ROOTDIR%\pics\a.png"
    // gives "a.png".
    const QString name = steps.back();
    if (name.isEmpty() || name == u"." || name.trimmed().isEmpty()) return QString();
    for (QChar c : name)
        if (c.unicode() < 0x20 || c == u':') return QString();
    return name;
}

QList<UnpackedWordFile> UnpackWordClip(platform::FileSystem& files, QByteArrayView clipFile,
                                       const QString& targetFolder) {
    QList<UnpackedWordFile> written;
    const WordClipSection section = readWordClipSection(clipFile);
    if (section.files.isEmpty()) return written;
    if (files.makeFolderPath(targetFolder, platform::FolderAccess::OwnerOnly) != platform::FileError::None)
        return written;
    // The complete flag is not consulted: entries read before any damage are still written, and a
    // refused name or failed write skips only its own entry.
    for (const WordClipFile& file : section.files) {
        const QString name = wordClipFileName(file.path);
        if (name.isEmpty()) continue;
        const QString target = core::joinPath(targetFolder, name);
        if (files.writeFileAtomic(target, file.content) == platform::FileError::None)
            written.append({file.path, target});
    }
    return written;
}

}  // namespace ovanta::capture_paste
