// Any bytes as a clip's content file: the reader never crashes nor allocates beyond the file,
// the display and search readers take whatever it gives, and what it reads writes back to a
// file that reads the same.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_text.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const ClipDataFile clip = parseClipDataFile(file);

    qsizetype held = clip.content.size();
    for (const ClipFormatBlock& block : clip.blocks) held += block.data.size() + block.name.size();
    require(held <= file.size());
    require(clip.blocks.size() <= kMaxFormatBlocks);
    if (clip.layout == ClipDataLayout::Unreadable) require(clip.blocks.isEmpty() && clip.content.isEmpty());

    for (const bool unicode : {true, false}) {
        const QString shown = limitShownText(clipDisplayText(clip, unicode));
        require(shown.size() <= kMaxShownChars + 64);
        clipContainsText(clip, unicode, u"e");
    }

    if (clip.layout == ClipDataLayout::FormatList) {
        const QByteArray written = formatListClipData(clip.blocks);
        require(file.startsWith(written));
        require(parseClipDataFile(written).blocks == clip.blocks);
    } else if (clip.layout == ClipDataLayout::Text) {
        const QByteArray written = textClipData(clip.content);
        require(file.startsWith(written));
    }
    return 0;
}
