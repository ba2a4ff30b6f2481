// Any bytes as the outside input of a paste: a clip data file's word-processor section, a
// stored "HTML Format" block whose header is written again, and a link clip's target.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "capture_paste/html_clipboard.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/word_clips.h"
#include "core/formats/clipboard_conversions.h"

using namespace ovanta::capture_paste;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The section only ever names plain file names, and holds no more than the file.
    const WordClipSection section = readWordClipSection(bytes);
    qint64 stored = 0;
    for (const WordClipFile& file : section.files) {
        stored += file.content.size();
        const QString name = wordClipFileName(file.path);
        require(!name.contains(u'/') && !name.contains(u'\\') && name != u"..");
    }
    require(stored <= bytes.size());

    // A header written again reads back, and the clipboard's own reader agrees with it, unless
    // the block ends in NULs (which that reader drops before it reads).
    if (const auto block = regenerateHtmlFormat(bytes, {{"%ROOTDIR%", "/home/Zo\xc3\xab"}})) {
        const auto header = readHtmlFormatHeader(*block);
        require(header.has_value());
        require(header->startHtml == header->headerEnd);
        if (!block->endsWith('\0')) {
            const auto parsed = ovanta::core::parseHtmlFormat(*block);
            require(parsed.has_value());
            require(parsed->fragment ==
                    block->mid(header->startFragment, header->endFragment - header->startFragment));
            require(parsed->startHtml == header->startHtml && parsed->endHtml == header->endHtml);
        }
    }

    // A link target is split without a shell and never loses its program.
    const QString text = QString::fromUtf8(bytes.left(4096));
    const LinkLaunch launch =
        planCommandLine(text, [](const QString& path) { return path.startsWith(u'/'); });
    if (launch.kind == LinkLaunch::Kind::Run) require(!launch.program.isEmpty());
    (void)classifyLinkTarget(text);
    (void)expandEnvironmentNames(
        text, [](const QString& name) { return name + name; }, UnsetName::Empty);
    return 0;
}
