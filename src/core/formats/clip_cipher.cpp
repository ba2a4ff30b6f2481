/*
 * Derives a 32-byte key from a password, applies it to clip texts by exclusive-or, and holds the
 * keys of the current log-on. Key bytes live in libsodium allocations owned by GuardedKeyBytes;
 * ClipKey and SealKey wrap it, and an empty one means there is no key. XorClipCipher forwards to
 * the free functions, and ClipCipher turns the deciphered bytes into a string. The derivation and
 * the padding define the stored form, so a change to either makes existing data unreadable.
 */
#include "core/formats/clip_cipher.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

// Codes above this are lowered by 30 before they are stepped, so that the steps stay below 256.
constexpr int kHighestSteppedCode = 230;
constexpr int kHighCodeDrop = 30;

// Applying the same key twice restores the input, so this serves both directions. The key must not
// be empty, since at() reads through its pointer; both callers test that first. Byte 32 of the
// text meets key byte 0 again.
QByteArray xorWithKey(QByteArrayView text, const ClipKey& key) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] =
            static_cast<char>(static_cast<quint8>(text[i]) ^ key.at(static_cast<int>(i % kClipKeyLength)));
    }
    return out;
}

}  // namespace

GuardedKeyBytes::GuardedKeyBytes(const GuardedKeyBytes& other) {
    if (!other.isEmpty()) *this = fromBytes(QByteArrayView(other.data_, kClipKeyLength));
}

GuardedKeyBytes::GuardedKeyBytes(GuardedKeyBytes&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}

GuardedKeyBytes& GuardedKeyBytes::operator=(const GuardedKeyBytes& other) {
    // The copy is built as a temporary and then moved in, so the move assignment frees the old
    // bytes. If the new allocation fails, this key ends up empty.
    if (this != &other) *this = GuardedKeyBytes(other);
    return *this;
}

GuardedKeyBytes& GuardedKeyBytes::operator=(GuardedKeyBytes&& other) noexcept {
    if (this != &other) {
        clear();
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

GuardedKeyBytes::~GuardedKeyBytes() {
    clear();
}

GuardedKeyBytes GuardedKeyBytes::fromBytes(QByteArrayView bytes) {
    GuardedKeyBytes key;
    // The library must be running before sodium_malloc is used. A failed allocation returns null,
    // which leaves the key empty, so callers check isEmpty rather than expect an error.
    if (bytes.size() != kClipKeyLength || !CryptoReady()) return key;
    key.data_ = static_cast<quint8*>(sodium_malloc(kClipKeyLength));
    if (key.data_) std::memcpy(key.data_, bytes.data(), kClipKeyLength);
    return key;
}

GuardedKeyBytes GuardedKeyBytes::random() {
    GuardedKeyBytes key;
    if (!CryptoReady()) return key;
    key.data_ = static_cast<quint8*>(sodium_malloc(kClipKeyLength));
    if (key.data_) randombytes_buf(key.data_, kClipKeyLength);
    return key;
}

void GuardedKeyBytes::clear() {
    // sodium_free wipes the bytes before it gives the pages back.
    if (data_) sodium_free(data_);
    data_ = nullptr;
}

bool operator==(const GuardedKeyBytes& a, const GuardedKeyBytes& b) {
    // Two empty keys are equal and an empty one never equals a filled one. The comparison below
    // needs 32 bytes on both sides and takes the same time wherever they differ.
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() == b.isEmpty();
    return sodium_memcmp(a.data_, b.data_, kClipKeyLength) == 0;
}

ClipKey ClipKey::fromBytes(QByteArrayView bytes) {
    ClipKey key;
    key.bytes_ = GuardedKeyBytes::fromBytes(bytes);
    return key;
}

QByteArray ClipKey::bytes() const {
    if (bytes_.isEmpty()) return {};
    // The explicit length matters: a key may contain a zero byte, which would end a C string
    // early.
    return QByteArray(reinterpret_cast<const char*>(bytes_.data()), kClipKeyLength);
}

ClipKeyId clipKeyIdOf(const GuardedKeyBytes& key) {
    ClipKeyId id{};
    if (key.isEmpty() || !CryptoReady()) return id;
    // The library's shortest keyed hash is 16 bytes; the id is its first 8.
    static constexpr char kIdText[] = "Ovanta clip key id";
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    // The size less one leaves out the terminating zero. The same key gives the same id each time;
    // changing the text or its length would change every id.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(kIdText),
                       sizeof kIdText - 1, key.data(), kClipKeyLength);
    std::copy_n(hash.begin(), kClipKeyIdLength, id.begin());
    return id;
}

QString DecipherMessage(DecipherStatus status) {
    switch (status) {
        case DecipherStatus::OtherPassword:
            return kOtherPasswordMessage.toString();
        case DecipherStatus::Damaged:
            return kDamagedClipMessage.toString();
        case DecipherStatus::Unavailable:
            return kEncryptionUnavailableMessage.toString();
        case DecipherStatus::Text:
        case DecipherStatus::LoggedOff:
            break;
    }
    return {};
}

std::optional<ClipKey> GetClipKey(QStringView password) {
    if (password.size() < 2) return std::nullopt;

    // One code per UTF-16 unit, as the password was always read.
    QByteArray codes;
    codes.reserve(password.size());
    // Converting unit by unit makes a surrogate pair count as two "?" codes, where toAnsi on the
    // whole password would give one and so a different key.
    for (const QChar unit : password) codes.append(toAnsi(QStringView(&unit, 1)).left(1));

    QByteArray text = codes;
    // Each pass appends all the codes again, raised by one more. "ab" (97, 98) goes on with 98,
    // 99, then 99, 100, and passes 32 bytes after 16 rounds. Code 240 is first lowered to 210 and
    // appended as 211. Only the first 32 bytes are used, so "ab" gives a key starting 158, 157,
    // 157, 156.
    for (int pass = 0; text.size() <= kClipKeyLength; ++pass) {
        for (const char c : codes) {
            int code = static_cast<quint8>(c);
            if (code > kHighestSteppedCode) code -= kHighCodeDrop;
            text.append(static_cast<char>(code + pass + 1));
        }
    }

    std::array<char, kClipKeyLength> inverted{};
    for (int i = 0; i < kClipKeyLength; ++i)
        inverted[static_cast<std::size_t>(i)] = static_cast<char>(255 - static_cast<quint8>(text[i]));
    ClipKey key = ClipKey::fromBytes(QByteArrayView(inverted.data(), kClipKeyLength));

    // Wiping comes after fromBytes has copied the key. An ordinary memset just before the buffers
    // die could be optimised away; sodium_memzero is not.
    sodium_memzero(inverted.data(), inverted.size());
    sodium_memzero(text.data(), static_cast<std::size_t>(text.size()));
    sodium_memzero(codes.data(), static_cast<std::size_t>(codes.size()));
    return key;
}

QByteArray EncryptClipText(QByteArrayView text, const ClipKey& key) {
    if (key.isEmpty()) return text.toByteArray();
    if (text.size() >= kClipKeyLength) return xorWithKey(text, key);
    QByteArray padded = text.toByteArray();
    // "Hi" gets 30 pad bytes. An empty text becomes 32 of them, and DecryptClipText strips them
    // all again.
    padded.append(kClipKeyLength - text.size(), kClipPadByte);
    return xorWithKey(padded, key);
}

QByteArray DecryptClipText(QByteArrayView text, const ClipKey& key, ClipTextForm form) {
    if (key.isEmpty()) return text.toByteArray();
    QByteArray out = xorWithKey(text, key);
    if (out.size() != kClipKeyLength) return out;
    // In the UTF-16 form, U+0141 is stored as 0x41 0x01 followed by 30 pad bytes. The loop strips
    // 31 bytes and stops at 1; rounding up to 2 gives the character its high byte back.
    qsizetype end = out.size();
    while (end > 0 && out[end - 1] == kClipPadByte) --end;
    // Padding fills whole UTF-16 units; an odd run ends in the high byte of a real character.
    if (form == ClipTextForm::Utf16Le && end % 2 != 0) ++end;
    out.truncate(end);
    return out;
}

DecipheredText ClipCipher::OpenClipText(QByteArrayView afterMarker, bool unicodeFile) const {
    const QByteArray plain =
        DecryptClipText(afterMarker, unicodeFile ? ClipTextForm::Utf16Le : ClipTextForm::Bytes);
    return {DecipherStatus::Text, unicodeFile ? fromUtf16Le(plain) : fromAnsi(plain)};
}

QByteArray XorClipCipher::EncryptClipText(QByteArrayView text) const {
    // The core:: prefix is needed because the member of the same name hides the free function.
    return core::EncryptClipText(text, key_);
}

QByteArray XorClipCipher::DecryptClipText(QByteArrayView text, ClipTextForm form) const {
    return core::DecryptClipText(text, key_, form);
}

bool ClipKeys::MakeClipKey(QStringView password) {
    std::optional<ClipKey> key = GetClipKey(password);
    if (!key) return false;
    clipKey_ = *key;
    return true;
}

const SealKey* ClipKeys::sealKeyFor(const ClipKeyId& id) const {
    // The emptiness test comes first because an empty slot has an id of zeros, which an id of
    // zeros would otherwise match. The pointer refers to a member, so a later setter or forget
    // changes what it shows.
    if (!sealKey_.isEmpty() && sealKey_.id == id) return &sealKey_;
    if (!previousSealKey_.isEmpty() && previousSealKey_.id == id) return &previousSealKey_;
    return nullptr;
}

void ClipKeys::forget() {
    clipKey_.clear();
    correspondentKey_.clear();
    sealKey_.clear();
    previousSealKey_.clear();
}

}  // namespace ovanta::core
