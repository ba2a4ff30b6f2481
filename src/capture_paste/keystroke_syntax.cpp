#include "capture_paste/keystroke_syntax.h"

#include <QHash>

#include <algorithm>

#include "platform/virtual_keys.h"

namespace ovanta::capture_paste {

namespace vk = platform::vk;

namespace {

const QHash<QString, int>& keyNames() {
    static const QHash<QString, int> names = [] {
        QHash<QString, int> table{
            {QStringLiteral("WIN"), vk::LeftWin},   {QStringLiteral("BACKSPACE"), vk::Backspace},
            {QStringLiteral("BS"), vk::Backspace},  {QStringLiteral("BKSP"), vk::Backspace},
            {QStringLiteral("BREAK"), vk::Pause},   {QStringLiteral("CAPSLOCK"), vk::CapsLock},
            {QStringLiteral("DELETE"), vk::Delete}, {QStringLiteral("DEL"), vk::Delete},
            {QStringLiteral("DOWN"), vk::Down},     {QStringLiteral("END"), vk::End},
            {QStringLiteral("ENTER"), vk::Enter},   {QStringLiteral("ESC"), vk::Escape},
            {QStringLiteral("HELP"), vk::Help},     {QStringLiteral("HOME"), vk::Home},
            {QStringLiteral("INS"), vk::Insert},    {QStringLiteral("INSERT"), vk::Insert},
            {QStringLiteral("LEFT"), vk::Left},     {QStringLiteral("NUMLOCK"), vk::NumLock},
            {QStringLiteral("PGDN"), vk::PageDown}, {QStringLiteral("PGUP"), vk::PageUp},
            {QStringLiteral("PRTSC"), vk::Print},   {QStringLiteral("PRTSCR"), vk::PrintScreen},
            {QStringLiteral("RIGHT"), vk::Right},   {QStringLiteral("SCROLLLOCK"), vk::ScrollLock},
            {QStringLiteral("TAB"), vk::Tab},       {QStringLiteral("UP"), vk::Up},
        };
        for (int n = 1; n <= 16; ++n) table.insert(QStringLiteral("F%1").arg(n), vk::F1 + n - 1);
        for (int n = 0; n <= 9; ++n) table.insert(QStringLiteral("NUMPAD%1").arg(n), vk::Numpad0 + n);
        return table;
    }();
    return names;
}

// The closing brace of the "{" at `open`: the last "}" before the first "{" that comes
// after a "}". So "{}}" names "}" and "{{}" names "{". -1 when there is none.
qsizetype closingBrace(const QString& keys, qsizetype open) {
    qsizetype close = -1;
    for (qsizetype i = open + 1; i < keys.size(); ++i) {
        if (keys[i] == u'}')
            close = i;
        else if (keys[i] == u'{' && close >= 0)
            break;
    }
    return close;
}

class Parser {
public:
    KeystrokeScript run(const QString& keys) {
        qsizetype i = 0;
        while (i < keys.size() && script_.complete) {
            const QChar c = keys[i];
            switch (c.unicode()) {
                case u'#':
                    holdModifier(vk::LeftWin);
                    ++i;
                    break;
                case u'+':
                    holdModifier(vk::Shift);
                    ++i;
                    break;
                case u'^':
                    holdModifier(vk::Control);
                    ++i;
                    break;
                case u'%':
                    holdModifier(vk::Alt);
                    ++i;
                    break;
                case u'(':
                    groupOpen_ = true;
                    ++i;
                    break;
                case u')':
                    groupOpen_ = false;
                    releaseModifiers();
                    ++i;
                    break;
                case u'~':
                    press(vk::Enter, 1);
                    keyDone();
                    ++i;
                    break;
                case u'{':
                    i = braced(keys, i);
                    break;
                default: {
                    qsizetype length = 1;
                    if (c.isHighSurrogate() && i + 1 < keys.size() && keys[i + 1].isLowSurrogate())
                        length = 2;
                    type(keys.mid(i, length), 1);
                    keyDone();
                    i += length;
                    break;
                }
            }
        }
        releaseModifiers();
        return std::move(script_);
    }

private:
    // Reads "{...}" at `open`; returns where the text goes on.
    qsizetype braced(const QString& keys, qsizetype open) {
        const qsizetype close = closingBrace(keys, open);
        if (close < 0) {
            script_.complete = false;
            return keys.size();
        }
        const QString inside = keys.mid(open + 1, close - open - 1);
        const qsizetype blank = inside.indexOf(u' ');
        const QString name = blank < 0 ? inside : inside.left(blank);
        int count = 1;
        if (blank >= 0) {
            count = readKeyCount(QStringView(inside).mid(blank + 1));
            if (count == 0) {
                script_.complete = false;
                return keys.size();
            }
        }
        if (const int code = KeyCodeOfName(name))
            press(code, count);
        else if (!name.isEmpty())
            type(name, count);
        keyDone();
        return close + 1;
    }

    void holdModifier(int virtualKey) {
        pending_.push_back(virtualKey);
        script_.actions.push_back({KeyAction::Kind::Down, virtualKey, {}, 1});
    }
    void releaseModifiers() {
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
            script_.actions.push_back({KeyAction::Kind::Up, *it, {}, 1});
        pending_.clear();
    }
    // After a key or a braced element the modifiers go up, unless a group holds them.
    void keyDone() {
        if (!groupOpen_) releaseModifiers();
    }
    void press(int virtualKey, int count) {
        script_.actions.push_back({KeyAction::Kind::Press, virtualKey, {}, count});
    }
    // Characters typed once in a row join one action.
    void type(const QString& text, int count) {
        std::vector<KeyAction>& actions = script_.actions;
        if (count == 1 && !actions.empty() && actions.back().kind == KeyAction::Kind::Type &&
            actions.back().repeat == 1) {
            actions.back().text += text;
            return;
        }
        actions.push_back({KeyAction::Kind::Type, 0, text, count});
    }

    KeystrokeScript script_;
    std::vector<int> pending_;
    bool groupOpen_ = false;
};

}  // namespace

int readKeyCount(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    int value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), maxKeyRepeat);
    return negative ? 0 : value;
}

int KeyCodeOfName(const QString& name) {
    return keyNames().value(name.toUpper(), 0);
}

KeystrokeScript parseKeystrokes(const QString& keys) {
    return Parser().run(keys);
}

}  // namespace ovanta::capture_paste
