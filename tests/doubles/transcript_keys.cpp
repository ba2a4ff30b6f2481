#include "doubles/transcript_keys.h"

#include <QHash>

#include "platform/virtual_keys.h"

namespace ovanta::testing {

namespace vk = platform::vk;

namespace {

bool isModifier(int key) {
    return key == vk::Shift || key == vk::Control || key == vk::Alt || key == vk::LeftWin;
}

bool isLock(int key) {
    return key == vk::CapsLock || key == vk::NumLock || key == vk::ScrollLock;
}

QString keyName(int key) {
    static const QHash<int, QString> names{
        {vk::Backspace, "BS"}, {vk::Tab, "TAB"},     {vk::Enter, "ENTER"},   {vk::Escape, "ESC"},
        {vk::Left, "LEFT"},    {vk::Right, "RIGHT"}, {vk::Up, "UP"},         {vk::Down, "DOWN"},
        {vk::Home, "HOME"},    {vk::End, "END"},     {vk::Insert, "INSERT"}, {vk::Delete, "DEL"},
    };
    return u'{' + names.value(key, QStringLiteral("vk%1").arg(key)) + u'}';
}

}  // namespace

void TranscriptKeys::paste() {
    const platform::ClipboardResult<QByteArray> text =
        clipboard_.data(platform::clipboard_format::UnicodeText);
    transcript += u'[' + (text.ok() ? platform::fromUnicodeTextFormat(text.value) : QString()) + u']';
}

bool TranscriptKeys::keyDown(int virtualKey) {
    if (isModifier(virtualKey)) {
        held_.insert(virtualKey);
        return true;
    }
    if (isLock(virtualKey)) return true;
    if (virtualKey == vk::Insert && held_.contains(vk::Shift)) {
        paste();
        return true;
    }
    transcript += keyName(virtualKey);
    if (onKey) onKey(virtualKey);
    return true;
}

bool TranscriptKeys::keyUp(int virtualKey) {
    held_.remove(virtualKey);
    return true;
}

bool TranscriptKeys::typeText(const QString& text) {
    if (held_.contains(vk::Control) && text.compare(QLatin1String("v"), Qt::CaseInsensitive) == 0) {
        paste();
        return true;
    }
    if (held_.contains(vk::Control) && text.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0) {
        transcript += QStringLiteral("[copy]");
        if (onCopy) onCopy();
        return true;
    }
    transcript += text;
    return true;
}

}  // namespace ovanta::testing
