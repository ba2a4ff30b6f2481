#include "core/formats/clip_cipher.h"

#include <sodium.h>

#include "core/formats/ansi_codec.h"

namespace ovanta::core {

namespace {

// Codes above this are lowered by 30 before they are stepped, so that the steps stay below 256.
constexpr int kHighestSteppedCode = 230;
constexpr int kHighCodeDrop = 30;

QByteArray xorWithKey(QByteArrayView text, const ClipKey& key) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] =
            static_cast<char>(static_cast<quint8>(text[i]) ^ key.at(static_cast<int>(i % kClipKeyLength)));
    }
    return out;
}

}  // namespace

ClipKey& ClipKey::operator=(const ClipKey& other) {
    if (this != &other) {
        bytes_ = other.bytes_;
        set_ = other.set_;
    }
    return *this;
}

ClipKey::~ClipKey() {
    clear();
}

ClipKey ClipKey::fromBytes(QByteArrayView bytes) {
    ClipKey key;
    if (bytes.size() != kClipKeyLength) return key;
    for (int i = 0; i < kClipKeyLength; ++i)
        key.bytes_[static_cast<std::size_t>(i)] = static_cast<quint8>(bytes[i]);
    key.set_ = true;
    return key;
}

QByteArray ClipKey::bytes() const {
    if (!set_) return {};
    return QByteArray(reinterpret_cast<const char*>(bytes_.data()), kClipKeyLength);
}

void ClipKey::clear() {
    sodium_memzero(bytes_.data(), bytes_.size());
    set_ = false;
}

std::optional<ClipKey> GetClipKey(QStringView password) {
    if (password.size() < 2) return std::nullopt;

    // One code per UTF-16 unit, as the password was always read.
    QByteArray codes;
    codes.reserve(password.size());
    for (const QChar unit : password) codes.append(toAnsi(QStringView(&unit, 1)).left(1));

    QByteArray text = codes;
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

    sodium_memzero(inverted.data(), inverted.size());
    sodium_memzero(text.data(), static_cast<std::size_t>(text.size()));
    sodium_memzero(codes.data(), static_cast<std::size_t>(codes.size()));
    return key;
}

QByteArray EncryptClipText(QByteArrayView text, const ClipKey& key) {
    if (key.isEmpty()) return text.toByteArray();
    if (text.size() >= kClipKeyLength) return xorWithKey(text, key);
    QByteArray padded = text.toByteArray();
    padded.append(kClipKeyLength - text.size(), kClipPadByte);
    return xorWithKey(padded, key);
}

QByteArray DecryptClipText(QByteArrayView text, const ClipKey& key, ClipTextForm form) {
    if (key.isEmpty()) return text.toByteArray();
    QByteArray out = xorWithKey(text, key);
    if (out.size() != kClipKeyLength) return out;
    qsizetype end = out.size();
    while (end > 0 && out[end - 1] == kClipPadByte) --end;
    // Padding fills whole UTF-16 units; an odd run ends in the high byte of a real character.
    if (form == ClipTextForm::Utf16Le && end % 2 != 0) ++end;
    out.truncate(end);
    return out;
}

QByteArray XorClipCipher::EncryptClipText(QByteArrayView text) const {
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

void ClipKeys::forget() {
    clipKey_.clear();
    correspondentKey_.clear();
}

}  // namespace ovanta::core
