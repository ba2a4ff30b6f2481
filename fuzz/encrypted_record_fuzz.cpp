// Any bytes after the " $$Encrypted$$ " marker: both forms are read without crashing, a record
// that does not open gives no text, and a text sealed under the key comes back whole while a
// changed byte anywhere in its record makes it damaged. The first byte picks
// the mode: 0 reads the rest as a record, 1 takes it as a text's UTF-16LE bytes.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

const ClipKeys& fuzzKeys() {
    static const ClipKeys keys = [] {
        ClipKeys made;
        SealKey key;
        key.key = GuardedKeyBytes::fromBytes(QByteArray(32, '\x42'));
        key.id = clipKeyIdOf(key.key);
        made.setSealKey(key);
        made.MakeClipKey(u"secret words");
        return made;
    }();
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || !CryptoReady()) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const ClipKeys& keys = fuzzKeys();
    if (data[0] % 2 == 0) {
        const QByteArray content = kEncryptedPrefix.toByteArray() + input;
        for (const bool unicode : {true, false}) {
            const DecipheredText opened = DecipherClipContent(keys, content, unicode);
            if (opened.status != DecipherStatus::Text) require(opened.text.isEmpty());
        }
        OpenSealedClip(input, keys.sealKey());
        sealedClipKeyId(input);
        return 0;
    }
    const QString text = fromUtf16Le(input);
    const QByteArray content = EncipherClipContent(keys, text);
    require(content.startsWith(kEncryptedPrefix));
    const DecipheredText opened = DecipherClipContent(keys, content, size % 3 == 0);
    require(opened.status == DecipherStatus::Text && opened.text == text);
    QByteArray changed = content;
    const qsizetype at =
        kEncryptedPrefix.size() + qsizetype(size % std::size_t(content.size() - kEncryptedPrefix.size()));
    changed[at] = char(changed[at] ^ 0x01);
    require(DecipherClipContent(keys, changed, true).status == DecipherStatus::Damaged);
    return 0;
}
