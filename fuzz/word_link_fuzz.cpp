// Any text as a word processor's clipboard HTML: the link reader stays inside the text and
// gives an absolute folder without NULs, and any files stored in a word-format section read
// back whole.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "capture_paste/word_clip_completion.h"
#include "capture_paste/word_clips.h"

using namespace ovanta::capture_paste;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString html = QString::fromUtf8(bytes);
    const std::optional<QString> link = firstFileLink(html);
    const std::optional<QString> folder = linkedFolder(html);
    require(link.has_value() || !folder.has_value());
    if (link) {
        require(link->startsWith(u'/'));
        require(!link->contains(QChar(0)));
        require(html.contains(kFileLinkOpening));
    }
    if (folder) {
        require(folder->startsWith(u'/') && folder->size() > 1);
        require(link->startsWith(*folder + u'/'));
    }

    // The bytes as one stored file, after a clip of any length.
    const QByteArray clip = bytes.left(bytes.size() / 2);
    const QList<WordClipFile> files{{QStringLiteral("/tmp/w/a.png"), bytes.mid(bytes.size() / 2)}};
    const WordClipSection section = readWordClipSection(clip + wordFormatTrailer(files, clip.size()));
    require(section.complete && section.files.size() == 1 &&
            section.files.front().content == files.front().content);
    readWordClipSection(bytes);
    return 0;
}
