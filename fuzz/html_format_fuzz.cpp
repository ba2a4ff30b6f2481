// Any bytes as an "HTML Format" block: the parser never reads outside the block, what it
// finds lies inside it, and a block built from any HTML parses back to that HTML's fragment
// at the byte offsets its header gives.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clipboard_conversions.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    if (const auto parsed = parseHtmlFormat(bytes)) {
        require(parsed->startFragment >= 0 && parsed->startFragment <= parsed->endFragment);
        require(parsed->endFragment <= bytes.size());
        require(bytes.mid(parsed->startFragment, parsed->endFragment - parsed->startFragment) ==
                parsed->fragment);
        require(parsed->html.size() <= bytes.size());
        if (parsed->startHtml >= 0)
            require(bytes.mid(parsed->startHtml, parsed->endHtml - parsed->startHtml) == parsed->html);
    }

    // The same bytes as HTML that another program offers.
    const QByteArray html = htmlAsUtf8(bytes);
    const QByteArray block = buildHtmlFormat(html, bytes.left(64));
    const auto rebuilt = parseHtmlFormat(block);
    require(rebuilt.has_value());
    require(block.mid(rebuilt->startFragment, rebuilt->endFragment - rebuilt->startFragment) ==
            rebuilt->fragment);
    require(rebuilt->startHtml >= 0 && rebuilt->endHtml == block.size());
    require(html.contains(rebuilt->fragment));
    return 0;
}
