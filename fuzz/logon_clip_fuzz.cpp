// Log-on clips come from clips that may have been copied from anywhere or synchronised from a
// cloud folder, and the positions box takes what the user types: both are read without crashing,
// and what they give stays within the set and the word.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "capture_paste/keystroke_syntax.h"
#include "protection/logon_clip.h"
#include "protection/logon_paste.h"

namespace {

using namespace ovanta::protection;

void check(bool condition) {
    if (!condition) std::abort();
}

void checkClip(const QString& text) {
    const LogonClipParse parsed = parseLogonClip(text);
    if (parsed.error != LogonClipError::None) {
        check(!logonClipErrorMessage(parsed.error).isEmpty());
        return;
    }
    check(text.startsWith(kLogonClipStart));
    for (int i = 0; i < kLogonItemCount; ++i)
        if (!parsed.set.isBlank(i)) check(!parsed.set.ItemValue[std::size_t(i)].isEmpty());
    const LogonUrlDecision url = decideLogonUrl(parsed.set.Url, false);
    if (url.kind == LogonUrlDecision::Kind::Open) {
        const QString lower = url.address.toLower();
        check(lower.startsWith(u"http://") || lower.startsWith(u"https://"));
    }
    // A value typed with the keyboard arrives as written.
    for (const QString& value : parsed.set.ItemValue) {
        const ovanta::capture_paste::KeystrokeScript script =
            ovanta::capture_paste::parseKeystrokes(literalKeystrokes(value));
        check(script.complete);
        QString typed;
        for (const ovanta::capture_paste::KeyAction& action : script.actions) {
            check(action.kind == ovanta::capture_paste::KeyAction::Kind::Type && action.repeat == 1);
            typed += action.text;
        }
        check(typed == value);
    }
}

void checkPositions(const QString& positions, const QString& word) {
    const std::optional<QList<int>> picked = parseMemorablePositions(positions, word.size());
    if (!picked) return;
    for (int position : *picked) check(position >= 1 && position <= word.size());
    check(pickMemorableCharacters(word, *picked).size() == picked->size());
    for (QChar c : pickMemorableCharacters(word, *picked)) check(dropDownSteps(c) >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest is read (UTF-8, or raw UTF-16 with lone surrogates); the
    // text is then a clip, and split at its first NUL into positions and a word.
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] & 1) {
        text.resize(length / 2);
        std::memcpy(text.data(), bytes, std::size_t(length / 2) * 2);
    } else {
        text = QString::fromUtf8(bytes, length);
    }
    checkClip(text);
    checkClip(kLogonClipStart.toString() + QStringLiteral("\r\n") + text);
    const qsizetype nul = text.indexOf(QChar(0));
    checkPositions(nul < 0 ? text : text.left(nul), nul < 0 ? QStringLiteral("abcdef") : text.mid(nul + 1));
    return 0;
}
