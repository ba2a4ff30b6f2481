/*
 * Turns text into two printable message forms and back, and finds such a message inside a larger
 * text. On the way out, the legacy path spells each enciphered byte as a digit and a character,
 * while the strong path derives a key, seals the UTF-8 text and wraps it as base64. On the way
 * back, OpenArmouredText takes the first message found, and its start marker decides which reader
 * runs. The legacy path judges success by whether the result looks like text, the strong one by
 * its authentication tag.
 */
#include "core/formats/mail_armour.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <sodium.h>

#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

// The header gives these sizes as plain numbers and does not include sodium.h. The offsets into a
// message and the buffers handed to sodium are cut from them, so a mismatch has to stop the build.
static_assert(kStrongSaltSize == crypto_pwhash_SALTBYTES &&
              kStrongNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES &&
              kStrongTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);

// 16 + 24 = 40 bytes stand before the sealed text. With the 16-byte tag, the shortest body is 56
// bytes, which seals an empty text.
constexpr int kStrongHeaderSize = kStrongSaltSize + kStrongNonceSize;
constexpr int kStrongKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
// A message in one language uses a few writing systems (Japanese with Latin words uses four).
constexpr qsizetype kMostScripts = 4;

const unsigned char* u8(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
// Non-const data() detaches first, so sodium writes into a buffer that no other QByteArray shares.
unsigned char* u8(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The start line, as the seal's associated data.
QByteArray strongAssociatedData() {
    // Sealing and opening must pass the same bytes: after a change of the start marker, messages
    // sealed before it would no longer open.
    return kStrongArmourStart.toString().toLatin1();
}

// The Argon2id key of a pass phrase; empty when the library cannot give it.
QByteArray strongKey(QStringView passPhrase, QByteArrayView salt, StrongArmourLimits limits) {
    if (!CryptoReady()) return {};
    QByteArray utf8 = passPhrase.toUtf8();
    QByteArray key(kStrongKeySize, Qt::Uninitialized);
    // The limits shape the key, but the message does not record them, so it opens only with the
    // limits it was sealed with.
    const int failed = crypto_pwhash(u8(key), std::size_t(key.size()), utf8.constData(),
                                     static_cast<unsigned long long>(utf8.size()), u8(salt), limits.operations,
                                     std::size_t(limits.memoryBytes), crypto_pwhash_ALG_ARGON2ID13);
    WipeBytes(utf8);
    if (failed != 0) WipeBytes(key);
    return key;
}

}  // namespace

// ---- The standard form ------------------------------------------------------------------

QString LegacyArmourBody(QByteArrayView enciphered) {
    QString body;
    // The exact final length: two characters a byte and two a full group, so 12 bytes take 24 + 4
    // = 28.
    body.reserve(enciphered.size() * 2 + (enciphered.size() / 5) * 2);
    for (qsizetype i = 0; i < enciphered.size(); ++i) {
        // Where char is signed, a byte such as 200 would arrive as -56 and fall into the first
        // range without this cast.
        const int b = static_cast<unsigned char>(enciphered[i]);
        if (b <= 31) {
            // Control bytes move up into 33..64: byte 10 becomes "1+".
            body += u'1';
            body += QChar(char16_t(b + 33));
        } else if (b == 32) {
            // A blank has a digit of its own, since written as itself it could be lost in the
            // mail. The x is a filler whose value the reader ignores.
            body += u"4x";
        } else if (b <= 127) {
            body += u'0';
            body += QChar(char16_t(b));
        } else if (b <= 159) {
            // 128..159 lands in the same 33..64 as digit 1, and the digit tells them apart: byte
            // 130 becomes "3#".
            body += u'3';
            body += QChar(char16_t(b - 95));
        } else if (b == 160) {
            // Under digit 2 this byte would become 160 - 128 = 32, a blank, hence its own digit.
            body += u"5x";
        } else {
            body += u'2';
            body += QChar(char16_t(b - 128));
        }
        // Counts bytes, not characters, so a body of exactly five bytes also ends in a separator.
        // Its blank is a place where a mail client can wrap the line.
        if ((i + 1) % 5 == 0) body += u"6 ";
    }
    return body;
}

// Reads a digit, then its character, until the input runs out: "1+0A6 2H" gives the bytes 10, 65
// and 200. Separators are recognised where they stand and not counted, so groups of another length
// read as well.
QByteArray ReadLegacyArmourBody(QStringView body) {
    QByteArray bytes;
    bytes.reserve(body.size() / 2);
    qsizetype i = 0;
    const auto nextCharacter = [&]() -> std::optional<QChar> {
        while (i < body.size() && isLineBreak(body[i])) ++i;
        if (i >= body.size()) return std::nullopt;
        return body[i++];
    };
    while (true) {
        const std::optional<QChar> digit = nextCharacter();
        if (!digit) break;
        // A 6 separates only where a digit is expected. In the pair "06" it is read below as a
        // character and gives byte 54.
        if (*digit == u'6') {
            // The separator's blank, unless a line wrap took its place.
            if (i < body.size() && !isLineBreak(body[i])) ++i;
            continue;
        }
        const std::optional<QChar> character = nextCharacter();
        if (!character) break;
        const int code = character->unicode();
        // The character's own code is the answer for digit 0, and for a digit the switch does not
        // know.
        int b = code;
        switch (digit->unicode()) {
            case u'1':
                b = code - 33;
                break;
            case u'2':
                b = code + 128;
                break;
            case u'3':
                b = code + 95;
                break;
            case u'4':
                b = 32;
                break;
            case u'5':
                b = 160;
                break;
            default:
                break;
        }
        // A damaged pair can leave the byte range: digit 1 with a blank gives 32 - 33 = -1, which
        // the mask turns into 255.
        bytes.append(char(b & 0xFF));
    }
    return bytes;
}

QString LegacyArmour(QStringView text, const ClipKey& key) {
    const QByteArray enciphered = EncryptClipText(toUtf16Le(text), key);
    return kLegacyArmourStart.toString() + LegacyArmourBody(enciphered) + kLegacyArmourEnd.toString();
}

std::optional<QString> WellFormedText(QByteArrayView utf16) {
    if (utf16.size() % 2 != 0) return std::nullopt;
    const QString text = fromUtf16Le(utf16);
    QVarLengthArray<QChar::Script, 8> scripts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char32_t code = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate()) return std::nullopt;
            // Category and script are asked of the whole code point, not of its halves. The low
            // half is then stepped over, or the next round would refuse it as a lone surrogate.
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        } else if (c.isLowSurrogate()) {
            return std::nullopt;
        }
        // These three are control characters too and would be refused by the switch below.
        if (code == u'\t' || code == u'\r' || code == u'\n') continue;
        // Text deciphered under another pass phrase is spread over the whole code space: control,
        // unassigned and private characters give it away.
        switch (QChar::category(code)) {
            case QChar::Other_Control:
            case QChar::Other_NotAssigned:
            case QChar::Other_PrivateUse:
                return std::nullopt;
            default:
                break;
        }
        if (QChar::isNonCharacter(code)) return std::nullopt;
        const QChar::Script script = QChar::script(code);
        // Unknown, Inherited and Common come first in Qt's enum, so digits, punctuation and
        // combining marks do not count as a writing system.
        if (script > QChar::Script_Common && !scripts.contains(script)) {
            scripts.append(script);
            // The key's difference scatters the high bytes over many writing systems.
            if (scripts.size() > kMostScripts) return std::nullopt;
        }
    }
    return text;
}

// ---- The strong form --------------------------------------------------------------------

StrongArmourLimits cheapestStrongArmourLimits() {
    return {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN};
}

QString StrongArmour(QStringView text, QStringView passPhrase, StrongArmourLimits limits) {
    if (!CryptoReady()) return {};
    QByteArray body(kStrongHeaderSize, Qt::Uninitialized);
    // One fill gives both the salt and the nonce. The fresh salt gives two messages under the same
    // pass phrase different keys.
    randombytes_buf(body.data(), std::size_t(body.size()));
    QByteArray key = strongKey(passPhrase, QByteArrayView(body).first(kStrongSaltSize), limits);
    if (key.isEmpty()) return {};
    QByteArray plain = text.toUtf8();
    const QByteArray ad = strongAssociatedData();
    // Growing keeps the salt and nonce already written but may move the buffer, so the pointers
    // for sodium are taken after it.
    body.resize(kStrongHeaderSize + plain.size() + kStrongTagSize);
    unsigned long long sealedSize = 0;
    // Writes the ciphertext with the tag right behind it: 5 bytes of text make a body of 40 + 5 +
    // 16 = 61 bytes.
    crypto_aead_xchacha20poly1305_ietf_encrypt(u8(body) + kStrongHeaderSize, &sealedSize, u8(plain),
                                               static_cast<unsigned long long>(plain.size()), u8(ad),
                                               static_cast<unsigned long long>(ad.size()), nullptr,
                                               u8(body) + kStrongSaltSize, u8(key));
    WipeBytes(plain);
    WipeBytes(key);
    const QString base64 = QString::fromLatin1(body.toBase64());
    QString armour = kStrongArmourStart.toString();
    // Those 61 bytes are 84 base64 characters, a line of 76 and one of 8. The break goes before
    // each line, so the start marker stands alone.
    for (qsizetype at = 0; at < base64.size(); at += kStrongArmourColumns)
        armour += QStringLiteral("\r\n") + base64.mid(at, kStrongArmourColumns);
    armour += QStringLiteral("\r\n") + kStrongArmourEnd.toString();
    return armour;
}

std::optional<QByteArray> ReadStrongArmourBody(QStringView body) {
    QByteArray base64;
    base64.reserve(body.size());
    for (const QChar c : body) {
        if (c.isSpace()) continue;
        // Must come before the narrowing to char, which would turn U+0141 into a valid "A".
        if (c.unicode() > 0x7F) return std::nullopt;
        base64.append(char(c.unicode()));
    }
    // Without the abort flag Qt skips invalid characters and would hand back bytes from a damaged
    // body.
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kStrongHeaderSize + kStrongTagSize) return std::nullopt;
    return std::move(decoded.decoded);
}

std::optional<QString> OpenStrongArmourBytes(QByteArrayView bytes, QStringView passPhrase,
                                             StrongArmourLimits limits) {
    // Checked here as well, because bytes need not come from ReadStrongArmourBody. The cuts and
    // the subtraction below rely on at least 56 bytes.
    if (bytes.size() < kStrongHeaderSize + kStrongTagSize) return std::nullopt;
    QByteArray key = strongKey(passPhrase, bytes.first(kStrongSaltSize), limits);
    if (key.isEmpty()) return std::nullopt;
    const QByteArray ad = strongAssociatedData();
    const QByteArrayView sealed = bytes.sliced(kStrongHeaderSize);
    QByteArray plain(sealed.size() - kStrongTagSize, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    // A wrong pass phrase, a changed byte and other limits all fail the same tag check, so the
    // caller cannot tell them apart.
    const int failed = crypto_aead_xchacha20poly1305_ietf_decrypt(
        u8(plain), &plainSize, nullptr, u8(sealed), static_cast<unsigned long long>(sealed.size()), u8(ad),
        static_cast<unsigned long long>(ad.size()), u8(bytes) + kStrongSaltSize, u8(key));
    WipeBytes(key);
    if (failed != 0) {
        WipeBytes(plain);
        return std::nullopt;
    }
    // A stateless decoder reports a sequence cut off at the end as an error; a stateful one would
    // wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy proxy. Naming QString runs the conversion here, before the bytes are
    // wiped and hasError() is asked.
    QString text = utf8.decode(plain);
    WipeBytes(plain);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

// ---- A message inside a text ------------------------------------------------------------

std::optional<ArmouredMessage> FindArmouredMessage(QStringView text) {
    const qsizetype legacyAt = text.indexOf(kLegacyArmourStart);
    const qsizetype strongAt = text.indexOf(kStrongArmourStart);
    if (legacyAt < 0 && strongAt < 0) return std::nullopt;
    ArmouredMessage message;
    // The earlier marker wins: with a legacy one at 40 and a strong one at 10, the strong message
    // is taken.
    message.form = legacyAt >= 0 && (strongAt < 0 || legacyAt < strongAt) ? ArmourForm::Legacy : ArmourForm::Strong;
    const bool legacy = message.form == ArmourForm::Legacy;
    const qsizetype startAt = legacy ? legacyAt : strongAt;
    const QStringView start = legacy ? kLegacyArmourStart : kStrongArmourStart;
    const QStringView end = legacy ? kLegacyArmourEnd : kStrongArmourEnd;
    message.head = text.first(startAt).toString();
    const qsizetype bodyAt = startAt + start.size();
    // Searched from behind the start marker and for the same form, so an end marker quoted in the
    // head does not count.
    const qsizetype endAt = text.indexOf(end, bodyAt);
    if (endAt < 0) {
        message.body = text.sliced(bodyAt).toString();
    } else {
        message.body = text.sliced(bodyAt, endAt - bodyAt).toString();
        message.tail = text.sliced(endAt + end.size()).toString();
    }
    return message;
}

OpenedMessage OpenArmouredText(QStringView text, QStringView passPhrase, StrongArmourLimits limits) {
    OpenedMessage opened;
    const std::optional<ArmouredMessage> message = FindArmouredMessage(text);
    if (!message) return opened;
    // From here on each failure keeps this status: no key, broken base64, a body too short, a seal
    // that does not hold or bytes that are no text.
    opened.status = ArmourOpening::WrongPassPhrase;
    std::optional<QString> plain;
    if (message->form == ArmourForm::Legacy) {
        const std::optional<ClipKey> key = GetClipKey(passPhrase);
        if (!key) return opened;
        QByteArray bytes = DecryptClipText(ReadLegacyArmourBody(message->body), *key, ClipTextForm::Utf16Le);
        plain = WellFormedText(bytes);
        WipeBytes(bytes);
    } else if (const std::optional<QByteArray> bytes = ReadStrongArmourBody(message->body)) {
        plain = OpenStrongArmourBytes(*bytes, passPhrase, limits);
    }
    if (!plain) return opened;
    opened.status = ArmourOpening::Opened;
    // A further message in the tail stays armoured.
    opened.text = message->head + *plain + message->tail;
    return opened;
}

}  // namespace ovanta::core
