// Any bytes as the text another program put on the clipboard, in the Unicode form (UTF-16LE)
// and in the ANSI form: the readers stop at the first NUL, keep one character per whole pair of
// bytes or per byte, and the text they give reads the same when put back in its form.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clipboard_conversions.h"
#include "platform/clipboard.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString unicode = ovanta::platform::fromUnicodeTextFormat(bytes);
    require(unicode.size() <= bytes.size() / 2 && !unicode.contains(QChar(u'\0')));
    const QByteArray unicodeBlock = ovanta::platform::toUnicodeTextFormat(unicode);
    require(unicodeBlock.size() == 2 * unicode.size() + 2 && unicodeBlock.startsWith(bytes.left(2 * unicode.size())));
    require(ovanta::platform::fromUnicodeTextFormat(unicodeBlock) == unicode);

    const QString ansi = ovanta::core::fromAnsiTextFormat(bytes);
    require(ansi.size() <= bytes.size() && !ansi.contains(QChar(u'\0')));
    const QByteArray ansiBlock = ovanta::core::ansiTextFormat(ansi);
    require(ansiBlock == bytes.left(ansi.size()) + '\0');
    require(ovanta::core::fromAnsiTextFormat(ansiBlock) == ansi);
    return 0;
}
