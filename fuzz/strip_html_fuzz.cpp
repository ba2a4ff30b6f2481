// Any text as HTML from the clipboard: the conversion ends, and its text is never more than a
// few times as long as the HTML. Any short text as an entity name: a character or nothing.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/utf16_codec.h"
#include "text_editor/text_clean_up.h"

using namespace ovanta;
using namespace ovanta::text_editor;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString html = size % 2 == 0
                             ? core::fromUtf16Le(QByteArrayView(data, qsizetype(size)))
                             : QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = TextCleanUp::StripHTML(html);
    require(text.size() <= 4 * html.size() + 16);
    require(TextCleanUp::ReplaceNbsp(text).size() <= text.size());
    const std::optional<QString> character = TextCleanUp::DecodeEntity(QStringView(html).left(10));
    require(!character || (character->size() >= 1 && character->size() <= 2));
    return 0;
}
