// Any bytes as "Keys.dat": the reader tells the forms apart without crashing, never hands limits
// out of range to Argon2id, and a file it makes for a password unseals with that password only.
// The first byte picks the mode: 0 reads the rest as a file, 1 takes it as a password.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clip_seal.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

constexpr KeysFileLimits kCheapest{kMinKeysOperations, kMinKeysMemoryKiB};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || !CryptoReady()) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const KeysFileForm form = keysFileForm(input);
        const KeysFileLimits limits = keysFileLimits(input);
        const bool inRange = limits.operations >= kMinKeysOperations &&
                             limits.operations <= kMaxKeysOperations &&
                             limits.memoryKiB >= kMinKeysMemoryKiB && limits.memoryKiB <= kMaxKeysMemoryKiB;
        // The current form with two copies may hold limits out of range in one of them.
        if (form == KeysFileForm::Current)
            require(input.size() == kKeysFileSize || (input.size() == kOneCopyKeysFileSize && inRange));
        keysFileKeyId(input);
        legacyVerifierMatches(input, u"secret words");
        // Only the cheapest limits are worth an Argon2id per input; the second copy's limits lie
        // 120 bytes after the first's.
        const auto cheapest = [](QByteArrayView file) {
            const KeysFileLimits asked = keysFileLimits(file);
            return asked.operations == 1 && asked.memoryKiB == kMinKeysMemoryKiB;
        };
        if (form != KeysFileForm::Current ||
            (cheapest(input) &&
             (input.size() != kKeysFileSize || cheapest(QByteArrayView(input).sliced(120)))))
            require(UnsealKeysFile(input, u"secret words").status != UnsealStatus::Unsealed ||
                    form == KeysFileForm::Current);
        return 0;
    }
    const QString password = QString::fromUtf8(input).left(32);
    if (password.trimmed().size() < 2) return 0;
    const SealKey key = MakeRandomSealKey();
    const QByteArray file = MakeKeysFile(password, key, kCheapest);
    require(file.size() == kKeysFileSize && keysFileForm(file) == KeysFileForm::Current);
    const UnsealedKey unsealed = UnsealKeysFile(file, password);
    require(unsealed.status == UnsealStatus::Unsealed && unsealed.key == key);
    require(UnsealKeysFile(file, password + u'x').status == UnsealStatus::WrongPassword);
    return 0;
}
