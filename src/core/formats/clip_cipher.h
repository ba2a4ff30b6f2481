#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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

// 32 key bytes in the cryptography library's guarded memory (its own pages, kept out of swap,
// wiped when freed), or none. A copy is a second guarded allocation. Without the library
// running no key can be held.
class GuardedKeyBytes {
public:
    GuardedKeyBytes() = default;
    GuardedKeyBytes(const GuardedKeyBytes& other);
    GuardedKeyBytes(GuardedKeyBytes&& other) noexcept;
    GuardedKeyBytes& operator=(const GuardedKeyBytes& other);
    GuardedKeyBytes& operator=(GuardedKeyBytes&& other) noexcept;
    ~GuardedKeyBytes();

    // Exactly 32 bytes make a key; anything else gives an empty one.
    static GuardedKeyBytes fromBytes(QByteArrayView bytes);
    // 32 random bytes.
    static GuardedKeyBytes random();

    bool isEmpty() const { return data_ == nullptr; }
    const quint8* data() const { return data_; }
    quint8 at(int index) const { return data_[index]; }
    void clear();

    friend bool operator==(const GuardedKeyBytes& a, const GuardedKeyBytes& b);

private:
    quint8* data_ = nullptr;
};

// A key of 32 byte codes, or none (logged off).
class ClipKey {
public:
    // Exactly 32 bytes make a key; anything else gives an empty one.
    static ClipKey fromBytes(QByteArrayView bytes);

    bool isEmpty() const { return bytes_.isEmpty(); }
    quint8 at(int index) const { return bytes_.at(index); }
    // A copy of the 32 bytes (empty when there is no key); the caller owns wiping it.
    QByteArray bytes() const;
    void clear() { bytes_.clear(); }

    friend bool operator==(const ClipKey& a, const ClipKey& b) { return a.bytes_ == b.bytes_; }

private:
    GuardedKeyBytes bytes_;
};

// Names a clip key without giving it away: 8 bytes of a keyed hash of a fixed text under it.
inline constexpr int kClipKeyIdLength = 8;
using ClipKeyId = std::array<quint8, kClipKeyIdLength>;

// The random key that seals clips and the correspondents table, with its id.
struct SealKey {
    GuardedKeyBytes key;
    ClipKeyId id{};

    bool isEmpty() const { return key.isEmpty(); }
    void clear() {
        key.clear();
        id = {};
    }
    friend bool operator==(const SealKey&, const SealKey&) = default;
};

// The id of a 32-byte key; zeros when the library does not run.
ClipKeyId clipKeyIdOf(const GuardedKeyBytes& key);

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

inline constexpr QStringView kOtherPasswordMessage = u"This clip was encrypted under another master password.";
inline constexpr QStringView kDamagedClipMessage = u"This encrypted clip is damaged.";
// Shown by a road that needs a key when the cryptography library could not be started.
inline constexpr QStringView kEncryptionUnavailableMessage =
    u"Encryption is not available: the cryptography library could not be started.";

enum class DecipherStatus {
    Text,           // `text` holds the clip's text
    OtherPassword,  // the record names a key that is not the logged-on one
    Damaged,        // the seal does not hold
    LoggedOff,      // no key: make the log-on request first
    Unavailable,    // the cryptography library could not be started
};

struct DecipheredText {
    DecipherStatus status = DecipherStatus::LoggedOff;
    QString text;
};

// The message for a clip that did not open (empty for Text and LoggedOff).
QString DecipherMessage(DecipherStatus status);

// What enciphers clip texts, so that a stronger stored form can take its place where it is made
// without changing the code that reads and writes clips.
class ClipCipher {
public:
    virtual ~ClipCipher() = default;
    virtual QByteArray EncryptClipText(QByteArrayView text) const = 0;
    virtual QByteArray DecryptClipText(QByteArrayView text, ClipTextForm form) const = 0;
    // The text of the bytes after the marker; `unicodeFile`: the clip's description marks it
    // Unicode. The legacy cipher has no check of its own and always gives a text.
    virtual DecipheredText OpenClipText(QByteArrayView afterMarker, bool unicodeFile) const;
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

// The keys of the current log-on: the seal key unsealed from "Keys.dat" (with the key it
// replaces while a re-encryption runs), `ClipKey` (the master password's legacy key, which
// reads data of the old form) and `CorrespondentKey` (the chosen e-mail correspondent's pass
// phrase). All wiped at log-off, at a failed log-on and at exit.
class ClipKeys {
public:
    // Makes `ClipKey` from the master password. False, and nothing changes, for a password that makes no key.
    bool MakeClipKey(QStringView password);
    void setCorrespondentKey(ClipKey key) { correspondentKey_ = std::move(key); }
    void setSealKey(SealKey key) { sealKey_ = std::move(key); }
    // The key a running re-encryption moves files away from; reads still open them.
    void setPreviousSealKey(SealKey key) { previousSealKey_ = std::move(key); }

    const ClipKey& clipKey() const { return clipKey_; }
    const ClipKey& correspondentKey() const { return correspondentKey_; }
    const SealKey& sealKey() const { return sealKey_; }
    const SealKey& previousSealKey() const { return previousSealKey_; }
    // The seal key of this id among the current and the previous one, or nullptr.
    const SealKey* sealKeyFor(const ClipKeyId& id) const;
    bool loggedOn() const { return !sealKey_.isEmpty() || !clipKey_.isEmpty(); }

    // Logs off: wipes and empties every key.
    void forget();

private:
    ClipKey clipKey_;
    ClipKey correspondentKey_;
    SealKey sealKey_;
    SealKey previousSealKey_;
};

}  // namespace ovanta::core
