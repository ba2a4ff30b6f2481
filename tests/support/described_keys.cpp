/*
 * Turns recorded key input into one line of text that a test can compare with a literal. A first
 * pass makes tokens, joining typed text and pairing a key's down with its own up; a second pass
 * folds equal neighbouring presses. Shift down, Tab pressed twice, Shift up thus becomes "+Shift
 * Tab*2 -Shift".
 */
#include "support/described_keys.h"

#include <QHash>
#include <QStringList>

#include "platform/virtual_keys.h"

namespace ovanta::testing {

namespace {

namespace vk = platform::vk;

// Looks in the table first, then in the numeric pad and function key ranges. Other keys keep their
// decimal code, so they stay distinct in a failure message.
QString keyName(int virtualKey) {
    static const QHash<int, QString> names{
        {vk::Backspace, "Bksp"},
        {vk::Tab, "Tab"},
        {vk::Enter, "Enter"},
        {vk::Shift, "Shift"},
        {vk::Control, "Ctrl"},
        {vk::Alt, "Alt"},
        {vk::Pause, "Break"},
        {vk::CapsLock, "CapsLock"},
        {vk::Escape, "Esc"},
        {vk::End, "End"},
        {vk::PageDown, "PgDn"},
        {vk::PageUp, "PgUp"},
        {vk::Home, "Home"},
        {vk::Left, "Left"},
        {vk::Up, "Up"},
        {vk::Right, "Right"},
        {vk::Down, "Down"},
        {vk::Print, "Print"},
        {vk::PrintScreen, "PrtScr"},
        {vk::Insert, "Insert"},
        {vk::Delete, "Del"},
        {vk::LeftWin, "Win"},
        {vk::NumLock, "NumLock"},
        {vk::ScrollLock, "ScrollLock"},
    };
    if (names.contains(virtualKey)) return names[virtualKey];
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
        return QStringLiteral("Num%1").arg(virtualKey - vk::Numpad0);
    // Covers F1 to F24; the offset from F1 is 0 for F1 itself, hence the added 1.
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 24)
        return QStringLiteral("F%1").arg(virtualKey - vk::F1 + 1);
    return QStringLiteral("vk%1").arg(virtualKey);
}

}  // namespace

std::string describeKeys(const QList<FakeKeyInjector::Input>& sent) {
    QStringList tokens;
    QString text;
    bool inText = false;
    // Closes the pending text, if there is one. The flag is separate from the string so that typed
    // input with empty text still shows as ''. It must run before each other token and once after
    // the loop, or text would move out of order or be lost at the end.
    auto endText = [&] {
        if (inText) tokens << u'\'' + text + u'\'';
        inText = false;
        text.clear();
    };
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const FakeKeyInjector::Input& input = sent[i];
        if (input.kind == FakeKeyInjector::Kind::Text) {
            text += input.text;
            inText = true;
            continue;
        }
        endText();
        const QString name = keyName(input.virtualKey);
        // Only an immediate up of the same key makes a press; with another key between, both
        // halves stay visible as + and - tokens.
        if (input.kind == FakeKeyInjector::Kind::KeyDown && i + 1 < sent.size() &&
            sent[i + 1].kind == FakeKeyInjector::Kind::KeyUp && sent[i + 1].virtualKey == input.virtualKey) {
            ++i;
            tokens << name;
        } else if (input.kind == FakeKeyInjector::Kind::KeyDown) {
            tokens << u'+' + name;
        } else if (input.kind == FakeKeyInjector::Kind::KeyUp) {
            tokens << u'-' + name;
        } else {
            tokens << QStringLiteral("mouse");
        }
    }
    endText();
    QStringList runs;
    for (qsizetype i = 0; i < tokens.size();) {
        qsizetype end = i + 1;
        // Text and separate downs or ups are not folded, so a repeated "+Shift" appears twice.
        // Mouse tokens do fold, as "mouse*2".
        const bool press =
            !tokens[i].startsWith(u'\'') && !tokens[i].startsWith(u'+') && !tokens[i].startsWith(u'-');
        while (press && end < tokens.size() && tokens[end] == tokens[i]) ++end;
        runs << (end - i > 1 ? QStringLiteral("%1*%2").arg(tokens[i]).arg(end - i) : tokens[i]);
        i = end;
    }
    return runs.join(u' ').toStdString();
}

}  // namespace ovanta::testing
