#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

namespace ovanta::core {

// The cipher that clips enciphered under the master password, and texts enciphered for an
// e-mail correspondent, have always used: a 32-byte key derived from the password and a byte-wise
// exclusive-or with it. It is weak (one known text gives the key away); it is kept so that data
// made with it still reads.

inline constexpr int kClipKeyLength = 32;

// Texts shorter than the key are padded with this byte before they are enciphered.
inline constexpr char kClipPadByte = 0x01;

// A key of 32 byte codes, or none (logged off). The bytes are overwritten when the key is
// cleared, replaced or destroyed, so no copy of them stays behind in freed memory.
class ClipKey {
public:
    ClipKey() = default;
    ClipKey(const ClipKey& other) = default;
    ClipKey& operator=(const ClipKey& other);
    ~ClipKey();

    // Exactly 32 bytes make a key; anything else gives an empty one.
    static ClipKey fromBytes(QByteArrayView bytes);

    bool isEmpty() const { return !set_; }
    quint8 at(int index) const { return bytes_[static_cast<std::size_t>(index)]; }
    // A copy of the 32 bytes (empty when there is no key); the caller owns wiping it.
    QByteArray bytes() const;
    void clear();

    friend bool operator==(const ClipKey& a, const ClipKey& b) {
        return a.set_ == b.set_ && a.bytes_ == b.bytes_;
    }

private:
    std::array<quint8, kClipKeyLength> bytes_{};
    bool set_ = false;
};

// The key of a password or pass phrase. Each character counts by its Windows-1252 code ("?"
// when it has none). None for fewer than two characters: the password dialogs never allow
// them, and the derivation would not end for an empty one.
std::optional<ClipKey> GetClipKey(QStringView password);

// A text shorter than 32 bytes is first padded with 0x01 bytes to 32; then every byte is
// XOR-ed with the key byte at its position modulo 32. An empty key leaves the text as it is.
QByteArray EncryptClipText(QByteArrayView text, const ClipKey& key);

// How the deciphered bytes are to be read, which decides how much padding comes off.
enum class ClipTextForm {
    Bytes,    // every trailing 0x01 of a 32-byte result is padding
    Utf16Le,  // the same, but never an odd number of bytes: a last character U+01xx keeps its 0x01
};

// The same XOR; when the result is exactly 32 bytes long, the padding is removed from its end.
QByteArray DecryptClipText(QByteArrayView text, const ClipKey& key, ClipTextForm form = ClipTextForm::Bytes);

// What enciphers clip texts, so that a stronger stored form can take its place where it is made
// without changing the code that reads and writes clips.
class ClipCipher {
public:
    virtual ~ClipCipher() = default;
    virtual QByteArray EncryptClipText(QByteArrayView text) const = 0;
    virtual QByteArray DecryptClipText(QByteArrayView text, ClipTextForm form) const = 0;
};

// The cipher above under one key.
class XorClipCipher final : public ClipCipher {
public:
    explicit XorClipCipher(ClipKey key) : key_(std::move(key)) {}

    QByteArray EncryptClipText(QByteArrayView text) const override;
    QByteArray DecryptClipText(QByteArrayView text, ClipTextForm form) const override;

private:
    ClipKey key_;
};

// The keys of the current log-on: `ClipKey` (the master password's) and `CorrespondentKey`
// (the chosen e-mail correspondent's pass phrase).
class ClipKeys {
public:
    // Makes `ClipKey` from the master password. False, and nothing changes, for a password that makes no key.
    bool MakeClipKey(QStringView password);
    void setCorrespondentKey(ClipKey key) { correspondentKey_ = std::move(key); }

    const ClipKey& clipKey() const { return clipKey_; }
    const ClipKey& correspondentKey() const { return correspondentKey_; }
    bool loggedOn() const { return !clipKey_.isEmpty(); }

    // Logs off: wipes and empties both keys.
    void forget();

private:
    ClipKey clipKey_;
    ClipKey correspondentKey_;
};

}  // namespace ovanta::core
