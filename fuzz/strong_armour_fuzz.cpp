// Any text as a received e-mail with the strong armour: the body reader never crashes and gives
// at most three bytes per four characters; opening refuses anything the seal does not hold, and a
// sealed text read back through white space opens to itself. The key costs the library's least.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_seal.h"
#include "core/formats/mail_armour.h"
#include "core/formats/utf16_codec.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || !CryptoReady()) return 0;
    static const QString phrase = QStringLiteral("fuzzing phrase");
    static const StrongArmourLimits cheap = cheapestStrongArmourLimits();
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QString text = data[0] % 2 == 0 ? QString::fromLatin1(input) : fromUtf16Le(input);

    if (const std::optional<QByteArray> body = ReadStrongArmourBody(text)) {
        require(body->size() <= text.size() * 3 / 4);
        const std::optional<QString> opened = OpenStrongArmourBytes(*body, phrase, cheap);
        if (opened) require(opened->size() <= body->size());
    }
    const OpenedMessage whole = OpenArmouredText(kStrongArmourStart.toString() + text, phrase, cheap);
    require(whole.status != ArmourOpening::NotArmour);

    if (data[0] % 4 < 2 && text.size() < 512) {
        const QString armour = StrongArmour(text, phrase, cheap);
        QString spaced = armour;
        spaced.replace(QStringLiteral("\r\n"), QStringLiteral("\n \t"));
        const OpenedMessage back = OpenArmouredText(spaced, phrase, cheap);
        // Lone surrogates do not survive UTF-8; every other text comes back whole.
        if (QString::fromUtf8(text.toUtf8()) == text)
            require(back.status == ArmourOpening::Opened && back.text == text);
    }
    return 0;
}
