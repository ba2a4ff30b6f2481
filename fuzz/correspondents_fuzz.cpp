// Any bytes as "Correspondents.dat": both forms are read without crashing, the legacy one only at
// 804 or 1604 bytes, and a table sealed under the key opens to the same table. The first byte
// picks the mode: 0 reads the rest as a file, 1 builds a table from it.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

SealKey fuzzKey() {
    SealKey key;
    key.key = GuardedKeyBytes::fromBytes(QByteArray(32, '\x42'));
    key.id = clipKeyIdOf(key.key);
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || !CryptoReady()) return 0;
    static const SealKey key = fuzzKey();
    static const ClipKey legacyKey = *GetClipKey(u"secret words");
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const CorrespondentsForm form = correspondentsForm(input);
        const auto legacy = ReadLegacyCorrespondents(input, legacyKey);
        require(legacy.has_value() ==
                (input.size() == kLegacyCorrespondentsSmall || input.size() == kLegacyCorrespondentsLarge));
        if (legacy) require(legacy->selected >= 0 && legacy->selected < kCorrespondentRows);
        const OpenedCorrespondents opened = OpenCorrespondents(input, key);
        if (opened.status == SealStatus::Opened) {
            require(form == CorrespondentsForm::Current);
            for (const CorrespondentRow& row : opened.table.rows)
                require(row.address.size() <= kAddressCharacters &&
                        row.passPhrase.size() <= kPassPhraseCharacters);
        }
        return 0;
    }
    // Rows cut from the input: each a run of UTF-16 text, split into address and phrase.
    CorrespondentTable table;
    table.selected = int(data[0] / 2) % kCorrespondentRows;
    const QString text = fromUtf16Le(input);
    for (int row = 0; row < kCorrespondentRows; ++row) {
        const QString part = text.mid(row * 80, 80);
        table.rows[std::size_t(row)] = {part.left(kAddressCharacters),
                                        part.mid(kAddressCharacters, kPassPhraseCharacters), quint8(row % 2)};
    }
    const QByteArray sealed = SealCorrespondents(table, key);
    require(correspondentsForm(sealed) == CorrespondentsForm::Current);
    const OpenedCorrespondents opened = OpenCorrespondents(sealed, key);
    require(opened.status == SealStatus::Opened && opened.table == table);
    require(ReadLegacyCorrespondents(LegacyCorrespondentsFile(table, legacyKey), legacyKey).has_value());
    return 0;
}
