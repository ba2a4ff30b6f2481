#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

#include "core/formats/clip_cipher.h"
#include "core/formats/clip_links.h"

namespace ovanta::core {

// The armoured e-mail message: a text enciphered for a correspondent, turned into printable
// characters between two marker lines so that it survives a mail client.
//
// The standard form is what every correspondent's copy of the program reads: the clip cipher
// under the pass phrase's legacy key, each byte written as a range digit and a character, "6 "
// after every fifth byte. It does not resist a determined reader. The strong form is sealed with
// XChaCha20-Poly1305 under an Argon2id key of the pass phrase, in base64 lines; only this program
// reads it, and an older one says it is not an encryption rather than showing garbage.

inline constexpr QStringView kLegacyArmourStart = kEncryptionStartMarker;  // "%%Start-Encryption%%..."
inline constexpr QStringView kLegacyArmourEnd = u"%%End-Encryption%%";
inline constexpr QStringView kStrongArmourStart = kStrongEncryptionStartMarker;  // "%%Start-Encryption-2%%"
inline constexpr QStringView kStrongArmourEnd = u"%%End-Encryption-2%%";
inline constexpr int kStrongArmourColumns = 76;

enum class ArmourForm { Legacy, Strong };

// ---- The standard form ------------------------------------------------------------------

// The pairs of enciphered bytes, "6 " after every fifth.
QString LegacyArmourBody(QByteArrayView enciphered);
// The bytes of a body. Line breaks anywhere are skipped, a "6" whose blank a line wrap took is
// still a separator, an unknown digit keeps its character, and a lone last character is dropped.
// Never longer than half the body.
QByteArray ReadLegacyArmourBody(QStringView body);
// The whole message: start marker, the text's UTF-16LE bytes enciphered under the key, end marker.
QString LegacyArmour(QStringView text, const ClipKey& key);

// The text of deciphered UTF-16LE bytes when it is a well-formed text: an even count, no lone
// surrogate, no control character but tab, CR and LF, no unassigned, private or non-character
// code point. A wrong pass phrase almost always gives none.
std::optional<QString> WellFormedText(QByteArrayView utf16);

// ---- The strong form --------------------------------------------------------------------

inline constexpr int kStrongSaltSize = 16;
inline constexpr int kStrongNonceSize = 24;
inline constexpr int kStrongTagSize = 16;

// The cost of the pass phrase's key; tests and the fuzzer ask for the library's least.
struct StrongArmourLimits {
    quint64 operations = 3;
    quint64 memoryBytes = quint64(64) * 1024 * 1024;
};
StrongArmourLimits cheapestStrongArmourLimits();

// The whole message, lines joined with CR LF; empty when the library cannot run.
QString StrongArmour(QStringView text, QStringView passPhrase, StrongArmourLimits limits = {});
// The body's bytes (salt, nonce, sealed text) with every white-space character left out; none
// when it is not base64 or too short to hold a seal.
std::optional<QByteArray> ReadStrongArmourBody(QStringView body);
// The text sealed in body bytes under the pass phrase; none when the seal does not hold.
std::optional<QString> OpenStrongArmourBytes(QByteArrayView bytes, QStringView passPhrase,
                                             StrongArmourLimits limits = {});

// ---- A message inside a text ------------------------------------------------------------

// A message found in a text: what stands before its start marker, its body and what follows
// its end marker (empty when the end marker is missing: the body runs to the end).
struct ArmouredMessage {
    ArmourForm form = ArmourForm::Legacy;
    QString head;
    QString body;
    QString tail;
};
// The first message of either form; none when the text holds no start marker.
std::optional<ArmouredMessage> FindArmouredMessage(QStringView text);

enum class ArmourOpening { Opened, NotArmour, WrongPassPhrase };
struct OpenedMessage {
    ArmourOpening status = ArmourOpening::NotArmour;
    QString text;  // head + deciphered text + tail
};
// Deciphers the first message of a text with the correspondent's pass phrase (its legacy key
// for the standard form).
OpenedMessage OpenArmouredText(QStringView text, QStringView passPhrase, StrongArmourLimits limits = {});

inline constexpr QStringView kNotAnEncryptionMessage = u"Not a Tolvane encryption";
inline constexpr QStringView kWrongPassPhraseMessage =
    u"This message could not be decrypted with the selected correspondent's password.";

}  // namespace ovanta::core
