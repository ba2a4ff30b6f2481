#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

#include "core/formats/clip_cipher.h"

namespace ovanta::core {

// The current at-rest forms of the master password's secrets: the sealed clip record, the sealed
// "Keys.dat" and the sealed "Correspondents.dat" (XChaCha20-Poly1305 under a random clip key,
// that key sealed under an Argon2id key of the password), and the readers of their legacy forms.

// Starts the cryptography library once; false when it cannot run (every road that needs a key
// then refuses). Cheap after the first call.
bool CryptoReady();

// Overwrites the bytes (so no copy of a secret stays in freed memory) and empties the array.
void WipeBytes(QByteArray& bytes);

// ---- Clip records -----------------------------------------------------------------------

// After the 15 marker bytes: "OVCLIP", 0x00 0x02; key id; nonce; the sealed UTF-16LE text.
inline constexpr QByteArrayView kSealedClipMagic{"OVCLIP\0\2", 8};
inline constexpr qsizetype kSealedClipHeaderSize = 40;
inline constexpr qsizetype kSealTagSize = 16;
inline constexpr qsizetype kSealedClipMinimumSize = kSealedClipHeaderSize + kSealTagSize;

// True when the bytes after the marker are the current form: its magic and at least 56 bytes.
bool isSealedClipForm(QByteArrayView afterMarker);
// The key id a sealed record names.
ClipKeyId sealedClipKeyId(QByteArrayView afterMarker);

// The bytes to put after the marker for a text of UTF-16LE bytes; empty when the library does
// not run or the key is empty.
QByteArray SealClipText(QByteArrayView utf16, const SealKey& key);

enum class SealStatus { Opened, OtherKey, Damaged };
struct OpenedBytes {
    SealStatus status = SealStatus::Damaged;
    QByteArray bytes;
};
// Opens a sealed record with the key it names among `keys` (the current key, or the previous one
// while a re-encryption runs).
OpenedBytes OpenSealedClip(QByteArrayView afterMarker, const SealKey& key);

// ---- Deciphering a clip, either form -----------------------------------------------------

// The text of an encrypted record's content (the marker and what follows), with the key the
// record names among the log-on's keys. `unicodeFile`: the clip's description marks it Unicode,
// which decides how legacy bytes are read; the current form is always UTF-16LE.
DecipheredText DecipherClipContent(const ClipKeys& keys, QByteArrayView content, bool unicodeFile);
// The content (marker included) of an encrypted clip of this text under the current key; empty
// when there is none.
QByteArray EncipherClipContent(const ClipKeys& keys, QStringView text);

// The cipher of the current log-on: writes the current form under the seal key, reads both forms
// with the key each record names.
class LogOnClipCipher final : public ClipCipher {
public:
    explicit LogOnClipCipher(const ClipKeys& keys) : keys_(keys) {}

    // `text` is UTF-16LE; the result is what follows the marker (empty without a seal key).
    QByteArray EncryptClipText(QByteArrayView text) const override;
    // Empty when the record does not open.
    QByteArray DecryptClipText(QByteArrayView text, ClipTextForm form) const override;
    DecipheredText OpenClipText(QByteArrayView afterMarker, bool unicodeFile) const override;

private:
    const ClipKeys& keys_;
};

// True when the deciphered bytes of a legacy record read as a text a user typed: for UTF-16LE
// an even length and no unpaired surrogate; no control character but tab, CR and LF.
bool isWellFormedClipText(QByteArrayView bytes, bool utf16);

// ---- "Keys.dat" -------------------------------------------------------------------------

// The file: its magic and version, then the clip key sealed twice under the password, each copy
// followed by its checksum (the first copy lies where the 112-byte form held its one copy). A
// copy whose checksum fails is damaged; one that is whole and refuses the password proves the
// password wrong.
inline constexpr QByteArrayView kKeysFileMagic{"OVKEYS\0\3", 8};
inline constexpr qsizetype kKeysFileSize = 248;
// The form before: the magic with version 2 and one sealed copy, no checksum. Read, and written
// anew in the current form at the next log-on.
inline constexpr QByteArrayView kOneCopyKeysFileMagic{"OVKEYS\0\2", 8};
inline constexpr qsizetype kOneCopyKeysFileSize = 112;

struct KeysFileLimits {
    quint32 operations = 3;
    quint32 memoryKiB = 64 * 1024;
};
inline constexpr quint32 kMinKeysOperations = 1;
inline constexpr quint32 kMaxKeysOperations = 10;
inline constexpr quint32 kMinKeysMemoryKiB = 8 * 1024;
inline constexpr quint32 kMaxKeysMemoryKiB = 1024 * 1024;

enum class KeysFileForm {
    Empty,    // no master password
    Legacy,   // the verifier of the old form
    Current,  // a sealed form (two copies, or the one copy of the 112-byte form) with limits in range
    Damaged,  // the sealed form's magic with a wrong length, or no copy with limits in range
};
KeysFileForm keysFileForm(QByteArrayView file);
// The limits a current-form file asks for (whatever they are), as its first copy says.
KeysFileLimits keysFileLimits(QByteArrayView file);
ClipKeyId keysFileKeyId(QByteArrayView file);

// The file sealing `key` under the password (trimmed), twice, with one Argon2id; empty when the
// library fails.
QByteArray MakeKeysFile(QStringView password, const SealKey& key, KeysFileLimits limits = {});

enum class UnsealStatus { Unsealed, WrongPassword, Damaged };
// What an unsealed file asks for: nothing, to be written anew in the current form (the 112-byte
// form), or to be repaired (a copy, its checksum or the magic was damaged).
enum class KeysFileRewrite { None, OlderForm, Damaged };
struct UnsealedKey {
    UnsealStatus status = UnsealStatus::Damaged;
    SealKey key;
    KeysFileRewrite rewrite = KeysFileRewrite::None;
};
// Unseals a current-form file from a whole copy, else from a damaged one that still opens. A
// whole copy that refuses the password makes it WrongPassword; no whole copy and none that
// opens, Damaged. Limits out of range never reach Argon2id.
UnsealedKey UnsealKeysFile(QByteArrayView file, QStringView password);

// A new random clip key with its id; empty when the library does not run.
SealKey MakeRandomSealKey();

// ---- The legacy verifier ----------------------------------------------------------------

// The password as the legacy derivation takes it: more than 16 characters with one outside
// Windows-1252 are cut to the first 16.
QString legacyPasswordCut(QStringView password);
// The 32 verifier bytes (codes) of a password, after the cut.
QByteArray legacyVerifier(QStringView password);
// The 64-byte "Keys.dat" of the old form for a password.
QByteArray legacyKeysFile(QStringView password);
// True when a legacy file (64 bytes as UTF-16LE, any other length one character a byte)
// matches the password's verifier.
bool legacyVerifierMatches(QByteArrayView file, QStringView password);
// The key positions (bit j for position j) that the legacy verifier of a password of this
// many characters leaves unchecked: a wrong password of that length agreeing in the checked
// ones is accepted by the verifier.
quint32 legacyUncheckedPositions(int passwordLength);

// Known plaintext of legacy data under a candidate key, for the positions the verifier left
// unchecked: the 0x01 padding of a 32-byte clip record, the 0x20 filler of a correspondents
// field. True when the bytes contradict the key (they show the padding, or filler, begun where
// the verifier checked and broken where it did not).
bool legacyPaddingContradicts(QByteArrayView deciphered, qsizetype keyOffset, quint32 unchecked, char fill);

// ---- "Correspondents.dat" ---------------------------------------------------------------

inline constexpr int kCorrespondentRows = 10;
inline constexpr int kAddressCharacters = 48;
inline constexpr int kPassPhraseCharacters = 32;
inline constexpr QByteArrayView kCorrespondentsMagic{"OVCORR\0\2", 8};
inline constexpr qsizetype kLegacyCorrespondentsSmall = 804;
inline constexpr qsizetype kLegacyCorrespondentsLarge = 1604;

struct CorrespondentRow {
    QString address;
    QString passPhrase;
    quint8 armour = 0;  // 0 standard, 1 strong

    bool operator==(const CorrespondentRow&) const = default;
};

struct CorrespondentTable {
    qint32 selected = 0;
    std::array<CorrespondentRow, kCorrespondentRows> rows;

    bool operator==(const CorrespondentTable&) const = default;
};

enum class CorrespondentsForm { None, Legacy, Current, Damaged };
CorrespondentsForm correspondentsForm(QByteArrayView file);

// A legacy file of exactly 804 or 1604 bytes under the legacy key; fields lose whole 0x20 0x20
// pairs. Nothing for any other length.
std::optional<CorrespondentTable> ReadLegacyCorrespondents(QByteArrayView file, const ClipKey& key);
// The legacy 1604-byte file of a table (for tests and the store generator).
QByteArray LegacyCorrespondentsFile(const CorrespondentTable& table, const ClipKey& key);
// The decrypted legacy block (800 or 1600 bytes) without its Long; empty for other lengths.
QByteArray DecipherLegacyCorrespondentsBlock(QByteArrayView file, const ClipKey& key);

QByteArray SealCorrespondents(const CorrespondentTable& table, const SealKey& key);
struct OpenedCorrespondents {
    SealStatus status = SealStatus::Damaged;
    CorrespondentTable table;
};
OpenedCorrespondents OpenCorrespondents(QByteArrayView file, const SealKey& key);
ClipKeyId correspondentsKeyId(QByteArrayView file);

}  // namespace ovanta::core
