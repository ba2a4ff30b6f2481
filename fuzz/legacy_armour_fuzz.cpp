// Any text as a received e-mail with the standard armour: the body decoder never crashes, gives
// at most one byte per two characters, and the whole decrypt road either refuses or gives a
// well-formed text with the head and tail in place. Texts built from the input round-trip.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/mail_armour.h"
#include "core/formats/utf16_codec.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const QString phrase = QStringLiteral("fuzzing phrase");
    static const ClipKey key = *GetClipKey(phrase);
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QString text = data[0] % 2 == 0 ? QString::fromLatin1(input) : fromUtf16Le(input);

    const QByteArray bytes = ReadLegacyArmourBody(text);
    require(bytes.size() <= text.size() / 2);
    const QString marked = kLegacyArmourStart.toString() + text;
    const OpenedMessage opened = OpenArmouredText(marked, phrase);
    require(opened.status != ArmourOpening::NotArmour);
    if (opened.status == ArmourOpening::Opened) require(opened.text.size() <= marked.size());

    // What the encoder writes, the decoder reads back.
    if (data[0] % 4 < 2) {
        const std::optional<QString> plain = WellFormedText(toUtf16Le(text));
        // A short text ending in U+0101 cannot be told from its padding.
        if (plain && !plain->endsWith(QChar(0x0101))) {
            const OpenedMessage back = OpenArmouredText(LegacyArmour(*plain, key), phrase);
            require(back.status == ArmourOpening::Opened && back.text == *plain);
        }
    }
    require(ReadLegacyArmourBody(LegacyArmourBody(input)) == input);
    return 0;
}
