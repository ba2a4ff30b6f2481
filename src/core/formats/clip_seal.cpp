/*
 * Seals clip texts, the clip key and the table of correspondents with XChaCha20-Poly1305, and
 * reads and writes their legacy forms. A password goes through Argon2id to a wrapping key, which
 * opens a copy of the clip key held in "Keys.dat"; that clip key then seals and opens records and
 * the table through sealWithHeader and openWithHeader. Readers first settle the form from length
 * and magic, and take the legacy road only when the sealed one is ruled out. The key id in a
 * header separates another key from damage. Failures come back as a status or an empty result.
 */
#include "core/formats/clip_seal.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <sodium.h>

#include <algorithm>
#include <mutex>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

constexpr qsizetype kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;  // 24
constexpr qsizetype kSaltSize = crypto_pwhash_SALTBYTES;                        // 16
// The offsets below are plain numbers that rest on these sizes: the salt fills bytes 8 to 23 of a
// copy and the nonce 24 to 47. A library with other sizes stops the build here instead of shifting
// the file layout.
static_assert(kNonceSize == 24 && kSaltSize == 16 &&
              kSealTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);

// One sealed copy of "Keys.dat": Argon2id limits, salt, nonce, key id, then the sealed key.
constexpr qsizetype kCopyMemoryAt = 4;
constexpr qsizetype kCopySaltAt = 8;
constexpr qsizetype kCopyNonceAt = 24;
constexpr qsizetype kCopyIdAt = 48;
constexpr qsizetype kCopyHeaderSize = 56;
// 56 header bytes, 32 of key and 16 of tag: 104 bytes.
constexpr qsizetype kCopySize = kCopyHeaderSize + kClipKeyLength + kSealTagSize;
constexpr qsizetype kChecksumSize = 16;
// The first copy lies where the 112-byte form held its one; the second follows the first's checksum.
constexpr qsizetype kFirstCopyAt = 8;
// 8 + 104 + 16 = 128, so the second copy fills bytes 128 to 231 and its checksum 232 to 247.
constexpr qsizetype kSecondCopyAt = kFirstCopyAt + kCopySize + kChecksumSize;
static_assert(kFirstCopyAt + kCopySize == kOneCopyKeysFileSize);
static_assert(kSecondCopyAt + kCopySize + kChecksumSize == kKeysFileSize);

// Clip records and the correspondents table share one header: magic, key id, nonce.
constexpr qsizetype kIdAt = 8;
constexpr qsizetype kNonceAt = 16;
constexpr qsizetype kSealedHeaderSize = 40;

// One row of the sealed correspondents table.
constexpr qsizetype kAddressBytes = 2 * kAddressCharacters;
constexpr qsizetype kPassPhraseBytes = 2 * kPassPhraseCharacters;
// Length byte, 96 address bytes, length byte, 64 pass phrase bytes, armour byte: 163 bytes a row.
// Ten rows and the selected index make 1634 bytes of plaintext, and a file of 1690.
constexpr qsizetype kRowSize = 1 + kAddressBytes + 1 + kPassPhraseBytes + 1;
constexpr qsizetype kTablePlainSize = 4 + kCorrespondentRows * kRowSize;
constexpr qsizetype kCorrespondentsSize = kSealedHeaderSize + kTablePlainSize + kSealTagSize;

const unsigned char* u8(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* u8(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void appendUInt32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 uint32At(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

void wipe(QByteArray& bytes) {
    WipeBytes(bytes);
}

// Bytes too short to hold an id give the all-zero id instead of a read past the end, so callers
// may pass input whose length they have not checked.
ClipKeyId idAt(QByteArrayView bytes, qsizetype at) {
    ClipKeyId id{};
    if (bytes.size() >= at + kClipKeyIdLength) std::copy_n(u8(bytes) + at, kClipKeyIdLength, id.begin());
    return id;
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<std::size_t>(size));
    return bytes;
}

// header (magic, key id, a new nonce) + the sealed plaintext; the associated data is `prefix`
// followed by the header.
QByteArray sealWithHeader(QByteArrayView magic, QByteArrayView prefix, QByteArrayView plain,
                          const SealKey& key) {
    // Empty is the one sign of failure; a successful result is never empty, since even an empty
    // text yields header and tag (56 bytes).
    if (key.isEmpty() || !CryptoReady()) return {};
    QByteArray out;
    out.reserve(kSealedHeaderSize + plain.size() + kSealTagSize);
    out.append(magic);
    out.append(reinterpret_cast<const char*>(key.id.data()), kClipKeyIdLength);
    out.append(randomBytes(kNonceSize));
    // Taken while `out` holds just the 40 header bytes. After the resize it would also take in the
    // unwritten body, and the reader, which authenticates the header alone, could not open the
    // result.
    QByteArray associated = prefix.toByteArray() + out;
    out.resize(kSealedHeaderSize + plain.size() + kSealTagSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(u8(out) + kSealedHeaderSize, &sealedSize, u8(plain),
                                               static_cast<unsigned long long>(plain.size()), u8(associated),
                                               static_cast<unsigned long long>(associated.size()), nullptr,
                                               u8(out) + kNonceAt, key.key.data());
    return out;
}

// Checks length and key id before it decrypts. Input that is too short, an empty key and a library
// that does not run leave the default status, Damaged; OtherKey means that the ids differ and no
// decryption was tried.
OpenedBytes openWithHeader(QByteArrayView prefix, QByteArrayView sealed, const SealKey& key) {
    OpenedBytes result;
    if (sealed.size() < kSealedHeaderSize + kSealTagSize || key.isEmpty() || !CryptoReady()) return result;
    if (idAt(sealed, kIdAt) != key.id) {
        result.status = SealStatus::OtherKey;
        return result;
    }
    // Must be built exactly as sealWithHeader builds it. Since the tag covers magic, id and nonce,
    // a change to one of them fails the decryption as surely as a change to the body.
    const QByteArray associated = prefix.toByteArray() + sealed.first(kSealedHeaderSize).toByteArray();
    const QByteArrayView body = sealed.sliced(kSealedHeaderSize);
    QByteArray plain(body.size() - kSealTagSize, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            u8(plain), &plainSize, nullptr, u8(body), static_cast<unsigned long long>(body.size()),
            u8(associated), static_cast<unsigned long long>(associated.size()), u8(sealed) + kNonceAt,
            key.key.data()) != 0) {
        wipe(plain);
        return result;
    }
    result.status = SealStatus::Opened;
    // An opened empty text comes back as an empty array that is not null; the status, not the
    // bytes, tells success from failure.
    result.bytes = plain.isNull() ? QByteArray("", 0) : std::move(plain);
    return result;
}

// The Argon2id key of a password for a "Keys.dat"; empty when the library fails (out of memory).
GuardedKeyBytes passwordKey(QStringView password, QByteArrayView salt, KeysFileLimits limits) {
    QByteArray utf8 = password.toUtf8();
    QByteArray derived(kClipKeyLength, Qt::Uninitialized);
    const int failed = crypto_pwhash(
        u8(derived), kClipKeyLength, utf8.constData(), static_cast<unsigned long long>(utf8.size()), u8(salt),
        limits.operations, std::size_t(limits.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
    wipe(utf8);
    GuardedKeyBytes key = failed == 0 ? GuardedKeyBytes::fromBytes(derived) : GuardedKeyBytes();
    wipe(derived);
    return key;
}

bool limitsInRange(KeysFileLimits limits) {
    return limits.operations >= kMinKeysOperations && limits.operations <= kMaxKeysOperations &&
           limits.memoryKiB >= kMinKeysMemoryKiB && limits.memoryKiB <= kMaxKeysMemoryKiB;
}

KeysFileLimits limitsOfCopy(QByteArrayView copy) {
    return {uint32At(copy, 0), uint32At(copy, kCopyMemoryAt)};
}

// BLAKE2b without a key, so a copy can be judged whole or damaged before there is a password. It
// tells damage from a wrong password; whether the content is genuine is for the tag to say.
QByteArray checksumOf(QByteArrayView copy) {
    QByteArray sum(kChecksumSize, Qt::Uninitialized);
    crypto_generichash(u8(sum), kChecksumSize, u8(copy), static_cast<unsigned long long>(copy.size()),
                       nullptr, 0);
    return sum;
}

// A sealed copy of the key, and whether its checksum holds; the 112-byte form's one copy has
// none and counts as whole.
struct KeysCopy {
    QByteArrayView bytes;
    bool whole = true;
};

// Takes files of exactly 112 or 248 bytes; other lengths must be turned away before the call, as
// the slices below do not check them. The copies are views into `file`, which must outlive them.
QVarLengthArray<KeysCopy, 2> copiesOf(QByteArrayView file) {
    QVarLengthArray<KeysCopy, 2> copies;
    if (file.size() == kOneCopyKeysFileSize) {
        copies.append({file.sliced(kFirstCopyAt, kCopySize), true});
        return copies;
    }
    for (const qsizetype at : {kFirstCopyAt, kSecondCopyAt}) {
        const QByteArrayView copy = file.sliced(at, kCopySize);
        const QByteArray sum = checksumOf(copy);
        copies.append(
            {copy, sodium_memcmp(sum.constData(), file.data() + at + kCopySize, kChecksumSize) == 0});
    }
    return copies;
}

// The associated data of a copy: the 112-byte form's magic and the copy's header, so that its
// one copy and the first of the current form are sealed alike.
QByteArray copyAssociatedData(QByteArrayView copy) {
    // Needs the full 56-byte header. Limits, salt, nonce and id are thereby bound to the tag,
    // though they stand in the file in the clear.
    return kOneCopyKeysFileMagic.toByteArray() + copy.first(kCopyHeaderSize).toByteArray();
}

enum class CopyOpening { Opened, Refused, Damaged };

// Opens one copy with the password's key; Damaged when it opens to a key its id does not name.
CopyOpening openCopy(QByteArrayView copy, const GuardedKeyBytes& wrapping, SealKey& key) {
    // On Refused `key` is left as it was, on Damaged it is cleared, and only on Opened does it
    // hold a usable key.
    QByteArray plain(kClipKeyLength, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    const QByteArrayView sealed = copy.sliced(kCopyHeaderSize);
    const QByteArray associated = copyAssociatedData(copy);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            u8(plain), &plainSize, nullptr, u8(sealed), static_cast<unsigned long long>(sealed.size()),
            u8(associated), static_cast<unsigned long long>(associated.size()), u8(copy) + kCopyNonceAt,
            wrapping.data()) != 0) {
        wipe(plain);
        return CopyOpening::Refused;
    }
    key.key = GuardedKeyBytes::fromBytes(plain);
    wipe(plain);
    // The id is worked out anew from the opened key and compared with the stored one, so a key is
    // not handed out under an id that the records sealed with it would not carry.
    key.id = clipKeyIdOf(key.key);
    if (key.key.isEmpty() || key.id != idAt(copy, kCopyIdAt)) {
        key.clear();
        return CopyOpening::Damaged;
    }
    return CopyOpening::Opened;
}

// One code per UTF-16 unit, as the legacy derivation reads a password.
QByteArray legacyCodes(QStringView password) {
    QByteArray codes;
    // One byte at most is added per unit, so the array does not grow and leave earlier copies of
    // the password's codes in freed memory.
    codes.reserve(password.size());
    for (const QChar unit : password) codes.append(toAnsi(QStringView(&unit, 1)).left(1));
    return codes;
}

// XOR undoes itself, so the same call enciphers and deciphers. The key repeats every 32 bytes:
// with offset 0, byte 40 meets key position 8.
QByteArray xorWith(QByteArrayView bytes, const ClipKey& key, qsizetype keyOffset = 0) {
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] =
            static_cast<char>(static_cast<quint8>(bytes[i]) ^ key.at(int((i + keyOffset) % kClipKeyLength)));
    return out;
}

// A legacy correspondents field: whole 0x20 0x20 pairs come off its end.
QString legacyField(QByteArrayView field) {
    // An odd last byte is dropped, then the filler. "Bob" in a 48-byte field is 6 bytes of text
    // and 21 pairs, so the end moves from 48 to 6. A typed space is 0x20 0x00 and stays, but a
    // closing U+2020 has the bytes of filler and goes.
    qsizetype end = field.size() & ~qsizetype(1);
    while (end >= 2 && field[end - 1] == ' ' && field[end - 2] == ' ') end -= 2;
    return fromUtf16Le(field.first(end));
}

QByteArray legacyFieldBytes(QStringView text, qsizetype size) {
    QByteArray bytes = toUtf16Le(text).left(size);
    bytes.append(size - bytes.size(), ' ');
    return bytes;
}

// A record that names no key of ours, or does not read as the current form, may still be ours
// with its magic or key id bytes changed: it is then damaged, not another password's.
bool opensWithHeaderRestored(QByteArrayView magic, QByteArrayView prefix, QByteArrayView sealed,
                             const SealKey& key) {
    // The length check also keeps the two copies below within the array, as they overwrite bytes 0
    // to 15.
    if (key.isEmpty() || sealed.size() < kSealedHeaderSize + kSealTagSize) return false;
    QByteArray restored = sealed.toByteArray();
    std::copy(magic.begin(), magic.end(), restored.begin());
    std::copy(key.id.begin(), key.id.end(), restored.begin() + kIdAt);
    // The tag covers the whole header, so this opens only if nothing but magic and id was changed.
    // A record with a damaged nonce or body fails here too and is not recognised as ours.
    OpenedBytes opened = openWithHeader(prefix, restored, key);
    WipeBytes(opened.bytes);
    return opened.status == SealStatus::Opened;
}

DecipherStatus otherOrDamaged(const ClipKeys& keys, QByteArrayView after) {
    // The previous key counts as well, since records may still be under it while a re-encryption
    // runs. Where there is no such key, the empty one is passed over.
    for (const SealKey* key : {&keys.sealKey(), &keys.previousSealKey()})
        if (opensWithHeaderRestored(kSealedClipMagic, kEncryptedPrefix, after, *key))
            return DecipherStatus::Damaged;
    return DecipherStatus::OtherPassword;
}

DecipheredText decipherAfterMarker(const ClipKeys& keys, QByteArrayView after, bool unicodeFile) {
    // The order of the checks decides the answer: a library that does not run is reported before a
    // missing log-on, and both before anything is said about the record.
    if (!CryptoReady()) return {DecipherStatus::Unavailable, {}};
    if (!keys.loggedOn()) return {DecipherStatus::LoggedOff, {}};
    if (isSealedClipForm(after)) {
        const SealKey* key = keys.sealKeyFor(sealedClipKeyId(after));
        if (!key) return {otherOrDamaged(keys, after), {}};
        OpenedBytes opened = OpenSealedClip(after, *key);
        // The key was chosen by the record's own id, so a failure now cannot be put down to
        // another password.
        if (opened.status != SealStatus::Opened) return {DecipherStatus::Damaged, {}};
        DecipheredText text{DecipherStatus::Text, fromUtf16Le(opened.bytes)};
        wipe(opened.bytes);
        return text;
    }
    // A current record whose magic was changed must not be read as the old form.
    if (after.size() >= kSealedClipMinimumSize && otherOrDamaged(keys, after) == DecipherStatus::Damaged)
        return {DecipherStatus::Damaged, {}};
    // From here the record is taken as legacy. That form carries no tag, so whether the key was
    // right is judged from the plaintext by isWellFormedClipText.
    if (keys.clipKey().isEmpty()) return {DecipherStatus::OtherPassword, {}};
    QByteArray plain =
        DecryptClipText(after, keys.clipKey(), unicodeFile ? ClipTextForm::Utf16Le : ClipTextForm::Bytes);
    DecipheredText text;
    if (isWellFormedClipText(plain, unicodeFile))
        text = {DecipherStatus::Text, unicodeFile ? fromUtf16Le(plain) : fromAnsi(plain)};
    else
        text = {DecipherStatus::OtherPassword, {}};
    wipe(plain);
    return text;
}

}  // namespace

bool CryptoReady() {
    static std::once_flag once;
    static bool ready = false;
    // sodium_init gives 0 on the first start, 1 when already started and -1 on failure. call_once
    // makes concurrent first calls wait for the result, and a failure stands for the rest of the
    // process.
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

void WipeBytes(QByteArray& bytes) {
    // sodium_memzero is not optimised away as a plain memset before a release may be. data()
    // detaches, so an array that shares its storage with another wipes just its own new copy; call
    // this on the sole owner.
    if (!bytes.isEmpty()) sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

// ---- Clip records

bool isSealedClipForm(QByteArrayView afterMarker) {
    return afterMarker.size() >= kSealedClipMinimumSize && afterMarker.startsWith(kSealedClipMagic);
}

ClipKeyId sealedClipKeyId(QByteArrayView afterMarker) {
    return idAt(afterMarker, kIdAt);
}

QByteArray SealClipText(QByteArrayView utf16, const SealKey& key) {
    // The marker is authenticated but not part of the result: whoever stores the record must put
    // the same marker before it, as EncipherClipContent does.
    return sealWithHeader(kSealedClipMagic, kEncryptedPrefix, utf16, key);
}

OpenedBytes OpenSealedClip(QByteArrayView afterMarker, const SealKey& key) {
    if (!isSealedClipForm(afterMarker)) return {};
    return openWithHeader(kEncryptedPrefix, afterMarker, key);
}

DecipheredText DecipherClipContent(const ClipKeys& keys, QByteArrayView content, bool unicodeFile) {
    // Content without the marker is taken to begin right after it, so both ways of passing a
    // record work.
    if (content.startsWith(kEncryptedPrefix)) content = content.sliced(kEncryptedPrefix.size());
    return decipherAfterMarker(keys, content, unicodeFile);
}

QByteArray EncipherClipContent(const ClipKeys& keys, QStringView text) {
    QByteArray utf16 = toUtf16Le(text);
    const QByteArray sealed = SealClipText(utf16, keys.sealKey());
    wipe(utf16);
    // Without this a failure would return the bare marker, which would pass for an encrypted clip.
    if (sealed.isEmpty()) return {};
    return kEncryptedPrefix.toByteArray() + sealed;
}

// Stands in for the missing tag of legacy records: it asks whether the bytes look like text, so
// true makes the key likely, not proven. Empty input passes in both forms.
bool isWellFormedClipText(QByteArrayView bytes, bool utf16) {
    const auto allowed = [](char32_t c) { return c >= 0x20 || c == '\t' || c == '\r' || c == '\n'; };
    if (!utf16) {
        qsizetype end = bytes.size();
        while (end > 0 && bytes[end - 1] == '\0') --end;  // a closing NUL
        for (qsizetype i = 0; i < end; ++i) {
            const auto c = static_cast<quint8>(bytes[i]);
            if (!allowed(c) || c == 0x7F) return false;
        }
        return true;
    }
    // Half a UTF-16 unit cannot come from a whole text, and the reads in pairs below rely on an
    // even length.
    if (bytes.size() % 2 != 0) return false;
    qsizetype end = bytes.size() / 2;
    const auto unit = [&](qsizetype i) {
        return char16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
    };
    while (end > 0 && unit(end - 1) == 0) --end;
    // A text deciphered under the wrong key is a run of characters from all over the code space:
    // unassigned ones, private use, and more scripts than any text a user types mixes.
    constexpr int kMostScripts = 4;
    QVarLengthArray<QChar::Script, 8> scripts;
    for (qsizetype i = 0; i < end; ++i) {
        char32_t c = unit(i);
        // A pair is joined and counted as one character, with `i` moved past its second half:
        // 0xD83D 0xDE00 is judged as U+1F600. A half standing alone fails the text.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= end || !QChar::isLowSurrogate(unit(i + 1))) return false;
            c = QChar::surrogateToUcs4(char16_t(c), unit(++i));
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
        const QChar::Category category = QChar::category(c);
        if (!allowed(c) || (c >= 0x7F && c <= 0x9F) || category == QChar::Other_NotAssigned ||
            category == QChar::Other_PrivateUse)
            return false;
        const QChar::Script script = QChar::script(c);
        // Unknown, inherited and common come first in Qt's enumeration, so digits, punctuation and
        // combining marks do not count. Japanese mixed with Latin uses Han, Hiragana, Katakana and
        // Latin, four scripts, and passes; a fifth fails.
        if (script > QChar::Script_Common && !scripts.contains(script)) {
            if (scripts.size() == kMostScripts) return false;
            scripts.append(script);
        }
    }
    return true;
}

QByteArray LogOnClipCipher::EncryptClipText(QByteArrayView text) const {
    return SealClipText(text, keys_.sealKey());
}

QByteArray LogOnClipCipher::DecryptClipText(QByteArrayView text, ClipTextForm form) const {
    // Every failure becomes an empty array here, the same as a clip whose text is empty;
    // OpenClipText keeps the status apart. Asked for as bytes, a text passes through toAnsi, so
    // characters outside that code page do not survive unchanged.
    const DecipheredText opened = OpenClipText(text, form == ClipTextForm::Utf16Le);
    if (opened.status != DecipherStatus::Text) return {};
    return form == ClipTextForm::Utf16Le ? toUtf16Le(opened.text) : toAnsi(opened.text);
}

DecipheredText LogOnClipCipher::OpenClipText(QByteArrayView afterMarker, bool unicodeFile) const {
    return decipherAfterMarker(keys_, afterMarker, unicodeFile);
}

// ---- "Keys.dat"

KeysFileForm keysFileForm(QByteArrayView file) {
    if (file.isEmpty()) return KeysFileForm::Empty;
    // The length tells the current form, whatever a damaged magic says: a legacy verifier is never
    // so long.
    if (file.size() == kKeysFileSize) {
        // One copy with usable limits is enough for Current, whatever its checksum says;
        // UnsealKeysFile sorts out which copy can be opened.
        for (const KeysCopy& copy : copiesOf(file))
            if (limitsInRange(limitsOfCopy(copy.bytes))) return KeysFileForm::Current;
        return KeysFileForm::Damaged;
    }
    // At other lengths the magic alone separates sealed from legacy. A file cut to 100 bytes that
    // still starts with a sealed magic is therefore Damaged, not a legacy verifier.
    if (!file.startsWith(kKeysFileMagic) && !file.startsWith(kOneCopyKeysFileMagic))
        return KeysFileForm::Legacy;
    if (file.size() != kOneCopyKeysFileSize || !file.startsWith(kOneCopyKeysFileMagic) ||
        !limitsInRange(keysFileLimits(file)))
        return KeysFileForm::Damaged;
    return KeysFileForm::Current;
}

KeysFileLimits keysFileLimits(QByteArrayView file) {
    // Fewer than 16 bytes cannot hold both numbers; the zeros returned lie below the minimums, so
    // limitsInRange refuses them.
    if (file.size() < kFirstCopyAt + kCopySaltAt) return {0, 0};
    return limitsOfCopy(file.sliced(kFirstCopyAt));
}

ClipKeyId keysFileKeyId(QByteArrayView file) {
    // Byte 56 of the file, from the first copy and without a look at its checksum: the id is a
    // claim until the copy has been opened.
    return idAt(file, kFirstCopyAt + kCopyIdAt);
}

SealKey MakeRandomSealKey() {
    SealKey key;
    key.key = GuardedKeyBytes::random();
    // openCopy derives the id by the same function, so an id made in another way would cause a
    // sealed key to be reported as damaged.
    key.id = clipKeyIdOf(key.key);
    return key;
}

// Refuses limits that the reader would refuse, so a file is not written that could never be
// unsealed. The result is 8 + 2 * (104 + 16) = 248 bytes.
QByteArray MakeKeysFile(QStringView password, const SealKey& key, KeysFileLimits limits) {
    if (key.isEmpty() || !CryptoReady() || !limitsInRange(limits)) return {};
    // One salt for both copies: one Argon2id, and either copy opens alone.
    const QByteArray salt = randomBytes(kSaltSize);
    const GuardedKeyBytes wrapping = passwordKey(password, salt, limits);
    if (wrapping.isEmpty()) return {};
    QByteArray file;
    file.reserve(kKeysFileSize);
    file.append(kKeysFileMagic);
    for (int copy = 0; copy < 2; ++copy) {
        QByteArray sealed;
        sealed.reserve(kCopySize);
        appendUInt32(sealed, limits.operations);
        appendUInt32(sealed, limits.memoryKiB);
        sealed.append(salt);
        // Both copies are sealed under one wrapping key, so each needs a nonce of its own.
        sealed.append(randomBytes(kNonceSize));
        sealed.append(reinterpret_cast<const char*>(key.id.data()), kClipKeyIdLength);
        // Must follow the five appends above: they fill exactly the 56 header bytes that are
        // authenticated, and the nonce is read back from there for the encryption.
        const QByteArray associated = copyAssociatedData(sealed);
        sealed.resize(kCopySize);
        unsigned long long sealedSize = 0;
        crypto_aead_xchacha20poly1305_ietf_encrypt(u8(sealed) + kCopyHeaderSize, &sealedSize, key.key.data(),
                                                   kClipKeyLength, u8(associated),
                                                   static_cast<unsigned long long>(associated.size()),
                                                   nullptr, u8(sealed) + kCopyNonceAt, wrapping.data());
        file.append(sealed);
        // Taken over the finished copy, sealed key and tag included, as copiesOf checks all 104
        // bytes.
        file.append(checksumOf(sealed));
    }
    return file;
}

UnsealedKey UnsealKeysFile(QByteArrayView file, QStringView password) {
    UnsealedKey result;
    if (keysFileForm(file) != KeysFileForm::Current || !CryptoReady()) return result;
    const bool oneCopy = file.size() == kOneCopyKeysFileSize;
    const QVarLengthArray<KeysCopy, 2> copies = copiesOf(file);
    // A wrong magic does not stop a 248-byte file from opening, but is remembered so that the
    // caller is told to repair it. The 112-byte form was already matched by its magic.
    bool damaged = !oneCopy && !file.startsWith(kKeysFileMagic);
    for (const KeysCopy& copy : copies) damaged |= !copy.whole;

    // Both copies share their salt and limits unless one of them is damaged: derived once then.
    QByteArray derivedFor;
    GuardedKeyBytes wrapping;
    // The whole copies first: one of them that refuses the password proves it wrong.
    for (const bool whole : {true, false}) {
        for (const KeysCopy& copy : copies) {
            if (copy.whole != whole || !limitsInRange(limitsOfCopy(copy.bytes))) continue;
            // The first 24 bytes are the two limits and the salt, all that the wrapping key
            // depends on besides the password. Equal bytes reuse the last key, so an undamaged
            // pair costs one Argon2id; a failed derivation is remembered too and not repeated for
            // the same bytes.
            const QByteArray salted = copy.bytes.first(kCopyNonceAt).toByteArray();
            if (salted != derivedFor) {
                wrapping = passwordKey(password, copy.bytes.sliced(kCopySaltAt, kSaltSize),
                                       limitsOfCopy(copy.bytes));
                derivedFor = salted;
            }
            if (wrapping.isEmpty()) continue;
            switch (openCopy(copy.bytes, wrapping, result.key)) {
                case CopyOpening::Opened:
                    result.status = UnsealStatus::Unsealed;
                    result.rewrite = oneCopy   ? KeysFileRewrite::OlderForm
                                     : damaged ? KeysFileRewrite::Damaged
                                               : KeysFileRewrite::None;
                    return result;
                case CopyOpening::Refused:
                    // The tag of a damaged copy may fail through the damage itself, so a refusal
                    // proves nothing in the second round and the next copy gets its turn. If none
                    // opens, the status stays Damaged even when the password was wrong.
                    if (whole) {
                        result.status = UnsealStatus::WrongPassword;
                        return result;
                    }
                    break;
                case CopyOpening::Damaged:
                    // The checksum held but the key did not match its id. Should the other copy
                    // open, the file is still reported for repair.
                    damaged = true;
                    break;
            }
        }
    }
    return result;
}

// ---- The legacy verifier

QString legacyPasswordCut(QStringView password) {
    // Sizes are in UTF-16 units. Seventeen units all within the code page stay whole; if one of
    // them lies outside it, even the seventeenth, the first 16 remain.
    if (password.size() > 16 && !isAnsiEncodable(password)) return password.left(16).toString();
    return password.toString();
}

QByteArray legacyVerifier(QStringView password) {
    // The verifier is the password's own codes enciphered under the key which that password
    // yields, so a check computes it anew and compares.
    const QString cut = legacyPasswordCut(password);
    const std::optional<ClipKey> key = GetClipKey(cut);
    if (!key) return {};
    QByteArray codes = legacyCodes(cut);
    QByteArray verifier = EncryptClipText(codes, *key);
    wipe(codes);
    return verifier;
}

QByteArray legacyKeysFile(QStringView password) {
    return toUtf16Le(fromAnsi(legacyVerifier(password)));
}

bool legacyVerifierMatches(QByteArrayView file, QStringView password) {
    QByteArray verifier = legacyVerifier(password);
    // 64 bytes are a 32-byte verifier stored as one UTF-16 unit per byte, which is turned back
    // here. Both branches make a copy, so wiping `stored` leaves the caller's file alone.
    QByteArray stored = file.size() == 64 ? toAnsi(fromUtf16Le(file)) : file.toByteArray();
    const bool same =
        !verifier.isEmpty() && stored.size() == verifier.size() &&
        sodium_memcmp(stored.constData(), verifier.constData(), std::size_t(stored.size())) == 0;
    wipe(verifier);
    wipe(stored);
    return same;
}

quint32 legacyUncheckedPositions(int passwordLength) {
    quint32 mask = 0;
    // Positions from 32 - length up to length, within 0 to 31. A length of 20 gives 12 to 19, the
    // mask 0x000FF000; up to 16 the range is empty and the mask 0; from 32 on all bits are set.
    // The upper bound also keeps the shift below 32.
    for (int j = std::max(0, kClipKeyLength - passwordLength); j < std::min(passwordLength, kClipKeyLength);
         ++j)
        mask |= quint32(1) << j;
    return mask;
}

// Returns true on proof only; false may just mean that there was nothing to compare. With
// positions 12 to 19 unchecked and 4 bytes of text before the fill, the fill is seen from byte 4,
// so a byte 13 that differs from it contradicts the key.
bool legacyPaddingContradicts(QByteArrayView deciphered, qsizetype keyOffset, quint32 unchecked, char fill) {
    if (unchecked == 0) return false;
    const auto checked = [&](qsizetype i) {
        // `keyOffset` is the key position under the first byte, for fields that do not begin at
        // the start of the key.
        return ((unchecked >> ((keyOffset + i) % kClipKeyLength)) & 1) == 0;
    };
    // Where the fill begins, as far as the checked positions tell.
    qsizetype start = deciphered.size();
    while (start > 0 && (!checked(start - 1) || deciphered[start - 1] == fill)) --start;
    // The first whole unit of fill that the verifier vouches for.
    qsizetype unit = start + (start % 2);
    // Unchecked bytes cannot show where the fill begins. With 16 bytes of text and 12 to 19
    // unchecked, the scan back stops at 12, but bytes 12 to 15 are text; moving on to 20 avoids
    // taking them for broken fill.
    while (unit + 1 < deciphered.size() &&
           !(checked(unit) && checked(unit + 1) && deciphered[unit] == fill && deciphered[unit + 1] == fill))
        unit += 2;
    for (qsizetype i = unit; i < deciphered.size(); ++i)
        if (!checked(i) && deciphered[i] != fill) return true;
    return false;
}

// ---- "Correspondents.dat"

CorrespondentsForm correspondentsForm(QByteArrayView file) {
    if (file.isEmpty()) return CorrespondentsForm::None;
    // A current file with a broken magic ends as Damaged, because its 1690 bytes match neither
    // legacy length.
    if (file.startsWith(kCorrespondentsMagic))
        return file.size() == kCorrespondentsSize ? CorrespondentsForm::Current : CorrespondentsForm::Damaged;
    if (file.size() == kLegacyCorrespondentsSmall || file.size() == kLegacyCorrespondentsLarge)
        return CorrespondentsForm::Legacy;
    return CorrespondentsForm::Damaged;
}

QByteArray DecipherLegacyCorrespondentsBlock(QByteArrayView file, const ClipKey& key) {
    if ((file.size() != kLegacyCorrespondentsSmall && file.size() != kLegacyCorrespondentsLarge) ||
        key.isEmpty())
        return {};
    // The first four bytes, the selected index, are not enciphered, so key position 0 falls on
    // byte 4 of the file.
    return xorWith(file.sliced(4), key);
}

std::optional<CorrespondentTable> ReadLegacyCorrespondents(QByteArrayView file, const ClipKey& key) {
    QByteArray block = DecipherLegacyCorrespondentsBlock(file, key);
    if (block.isEmpty()) return std::nullopt;
    const qsizetype addressSize = file.size() == kLegacyCorrespondentsLarge ? 96 : 48;
    // 32 or 64 bytes. With the address that makes rows of 80 or 160 bytes, ten of which fill the
    // 800 or 1600 bytes of the block.
    const qsizetype passSize = addressSize * 2 / 3;
    CorrespondentTable table;
    const qint32 selected = qFromLittleEndian<qint32>(file.data());
    // An index out of range falls back to the first row, while OpenCorrespondents rejects the
    // whole table for it.
    table.selected = selected >= 0 && selected < kCorrespondentRows ? selected : 0;
    for (int row = 0; row < kCorrespondentRows; ++row) {
        const qsizetype at = row * (addressSize + passSize);
        table.rows[std::size_t(row)].address = legacyField(QByteArrayView(block).sliced(at, addressSize));
        table.rows[std::size_t(row)].passPhrase =
            legacyField(QByteArrayView(block).sliced(at + addressSize, passSize));
    }
    wipe(block);
    return table;
}

QByteArray LegacyCorrespondentsFile(const CorrespondentTable& table, const ClipKey& key) {
    QByteArray block;
    for (const CorrespondentRow& row : table.rows) {
        block.append(legacyFieldBytes(row.address, 96));
        block.append(legacyFieldBytes(row.passPhrase, 64));
    }
    QByteArray file;
    appendUInt32(file, quint32(table.selected));
    // Enciphered in one run, so the key goes on from field to field instead of starting anew at
    // each one.
    file.append(xorWith(block, key));
    wipe(block);
    return file;
}

// Each field is padded to full width, so the file has the same size whatever the table holds. The
// selected index must be 0 to 9 and armour 0 or 1, or the reader will call the sealed table
// damaged.
QByteArray SealCorrespondents(const CorrespondentTable& table, const SealKey& key) {
    QByteArray plain;
    plain.reserve(kTablePlainSize);
    appendUInt32(plain, quint32(table.selected));
    for (const CorrespondentRow& row : table.rows) {
        const QStringView address = QStringView(row.address).left(kAddressCharacters);
        const QStringView pass = QStringView(row.passPhrase).left(kPassPhraseCharacters);
        // Counts characters, at most 48, not bytes; the reader doubles it. The length is what
        // separates text from padding.
        plain.append(char(address.size()));
        plain.append(toUtf16Le(address).leftJustified(kAddressBytes, '\0'));
        plain.append(char(pass.size()));
        plain.append(toUtf16Le(pass).leftJustified(kPassPhraseBytes, '\0'));
        plain.append(char(row.armour));
    }
    QByteArray file = sealWithHeader(kCorrespondentsMagic, {}, plain, key);
    wipe(plain);
    return file;
}

OpenedCorrespondents OpenCorrespondents(QByteArrayView file, const SealKey& key) {
    OpenedCorrespondents result;
    if (correspondentsForm(file) != CorrespondentsForm::Current) return result;
    OpenedBytes opened = openWithHeader({}, file, key);
    // The form check has already matched the magic, so what is restored here is the key id: a
    // table of ours with a damaged id is not mistaken for one under another key.
    if (opened.status == SealStatus::OtherKey && opensWithHeaderRestored(kCorrespondentsMagic, {}, file, key))
        opened.status = SealStatus::Damaged;
    result.status = opened.status;
    if (opened.status != SealStatus::Opened) return result;
    // A view into `opened.bytes`, so the wipe has to wait until the rows are read. The form check
    // fixed the file at 1690 bytes, which leaves the 1634 that the slices below count on.
    const QByteArrayView plain = opened.bytes;
    result.table.selected = qFromLittleEndian<qint32>(plain.data());
    bool sound = result.table.selected >= 0 && result.table.selected < kCorrespondentRows;
    for (int row = 0; row < kCorrespondentRows && sound; ++row) {
        const QByteArrayView bytes = plain.sliced(4 + row * kRowSize, kRowSize);
        const int addressLength = quint8(bytes[0]);
        const int passLength = quint8(bytes[1 + kAddressBytes]);
        const int armour = quint8(bytes[kRowSize - 1]);
        // The tag shows that the bytes are as they were sealed, not that the values are in range.
        // Lengths are checked before use: 200 in the address length would reach 400 bytes into a
        // 163-byte row.
        sound = addressLength <= kAddressCharacters && passLength <= kPassPhraseCharacters && armour <= 1;
        if (!sound) break;
        CorrespondentRow& out = result.table.rows[std::size_t(row)];
        out.address = fromUtf16Le(bytes.sliced(1, 2 * addressLength));
        out.passPhrase = fromUtf16Le(bytes.sliced(2 + kAddressBytes, 2 * passLength));
        out.armour = quint8(armour);
    }
    wipe(opened.bytes);
    // Replaces the whole result, so rows read before the bad one are not passed on with a Damaged
    // status.
    if (!sound) result = {SealStatus::Damaged, {}};
    return result;
}

ClipKeyId correspondentsKeyId(QByteArrayView file) {
    return idAt(file, kIdAt);
}

}  // namespace ovanta::core
