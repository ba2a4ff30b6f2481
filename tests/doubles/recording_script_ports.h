#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>

#include "script/script_clip_paste_port.h"
#include "script/script_commands_port.h"
#include "script/script_state.h"
#include "script/script_windows_port.h"

// Header-only, so that the fuzz targets use them as well.
namespace ovanta::testing {

// Answers from a list, then the default.
template <class T>
T nextAnswer(std::deque<T>& answers, const T& fallback) {
    if (answers.empty()) return fallback;
    T answer = answers.front();
    answers.pop_front();
    return answer;
}

inline QString readable(QString line) {
    return line.replace(QChar(0x0001), u',').replace(QChar(0x0002), u'\'');
}

// The script windows: every modal window is written into the transcript and answered from its list.
class RecordingScriptWindows : public script::ScriptWindowsPort {
public:
    QStringList transcript;
    QStringList passesShown;  // the pass counts the cancel window showed, empty ones left out
    int cancelFormShown = 0;
    bool cancelFormVisible = false;

    std::deque<bool> abortAnswers;  // true: Abort Script
    std::deque<script::PauseAnswer> pauseAnswers;
    std::deque<script::MenuAnswer> menuAnswers;
    std::deque<script::InputAnswer> inputAnswers;
    std::deque<core::ScriptMessageAnswer> messageAnswers;
    std::deque<bool> debugAnswers;
    std::deque<script::MouseAnswer> mouseAnswers;
    std::function<void()> onModal;  // runs inside every modal window, as events would

    void ShowCancelScriptForm() override {
        ++cancelFormShown;
        cancelFormVisible = true;
    }
    void HideCancelScriptForm() override { cancelFormVisible = false; }
    void UnloadCancelScriptForm() override {
        cancelFormVisible = false;
        transcript.append(QStringLiteral("CancelScriptForm unloaded"));
    }
    void SetCancelScriptStatus(const QString&, const QString& passes) override {
        if (!passes.isEmpty()) passesShown.append(passes);
    }
    bool AbortForm(const QString& message) override {
        transcript.append(QStringLiteral("AbortForm: ") + readable(message));
        modal();
        return nextAnswer(abortAnswers, false);
    }
    script::PauseAnswer PauseForm(const script::ScriptState& state) override {
        transcript.append(QStringLiteral("PauseForm at line %1").arg(state.ScriptCurrentLine));
        modal();
        return nextAnswer(pauseAnswers, script::PauseAnswer::Continue);
    }
    script::MenuAnswer MenuForm(int mode, const QString& items) override {
        transcript.append(QStringLiteral("MenuForm %1: ").arg(mode) + readable(items));
        modal();
        return nextAnswer(menuAnswers, script::MenuAnswer{1});
    }
    script::InputAnswer InputForm(const QString& prompt, bool textInput) override {
        transcript.append((textInput ? QStringLiteral("InputForm text: ") : QStringLiteral("InputForm number: ")) + prompt);
        modal();
        return nextAnswer(inputAnswers, script::InputAnswer{false, QStringLiteral("1")});
    }
    script::InputAnswer InputForm2(const QString& prompt) override {
        transcript.append(QStringLiteral("InputForm2: ") + prompt);
        modal();
        return nextAnswer(inputAnswers, script::InputAnswer{false, QStringLiteral("1")});
    }
    script::MouseAnswer MouseForm() override {
        transcript.append(QStringLiteral("MouseForm"));
        modal();
        return nextAnswer(mouseAnswers, script::MouseAnswer{});
    }
    core::ScriptMessageAnswer MessageForm(const script::ScriptMessage& message) override {
        QString line = QStringLiteral("MessageForm: ") + readable(message.Text);
        if (!message.LeftCaption.isEmpty() || !message.RightCaption.isEmpty())
            line += QStringLiteral(" [") + message.LeftCaption + u'|' + message.RightCaption + u']';
        if (message.AbortVisible) line += QStringLiteral(" +Abort");
        if (message.Quiet) line += QStringLiteral(" quiet");
        transcript.append(line);
        modal();
        return nextAnswer(messageAnswers, core::ScriptMessageAnswer::Continue);
    }
    bool DebugForm(const core::ScriptDebugData&) override {
        transcript.append(QStringLiteral("DebugForm"));
        modal();
        return nextAnswer(debugAnswers, false);
    }

private:
    void modal() {
        if (onModal) onModal();
    }
};

inline const char* commandName(script::ScriptCommand command) {
    using C = script::ScriptCommand;
    switch (command) {
        case C::MakeClip: return "MakeClip";
        case C::GetClip: return "GetClip";
        case C::Mouse: return "Mouse";
        case C::LeftClick: return "LeftClick";
        case C::RightClick: return "RightClick";
        case C::StartMenu: return "StartMenu";
        case C::PasteClip: return "PasteClip";
        case C::ClearHistory: return "ClearHistory";
        case C::CaptureOnOff: return "CaptureOnOff";
        case C::ClearClips: return "ClearClips";
        case C::PutOffTop: return "PutOffTop";
        case C::PutOnTop: return "PutOnTop";
        case C::Restore: return "Restore";
        case C::Minimize: return "Minimize";
        case C::Maximize: return "Maximize";
        case C::Close: return "Close";
        case C::Activate: return "Activate";
        case C::NameWindow: return "NameWindow";
        case C::Type: return "Type";
        case C::Open2: return "Open2";
        case C::Open: return "Open";
        case C::Paste: return "Paste";
    }
    return "?";
}

// The outward commands: written into the transcript, nothing done.
class RecordingScriptCommands : public script::ScriptCommandsPort {
public:
    QStringList transcript;
    std::function<void(script::ScriptCommand, const QString&)> onCommand;

    void RunCommand(script::ScriptCommand command, const QString& line) override {
        transcript.append(QString::fromLatin1(commandName(command)) + QStringLiteral(": ") + readable(line));
        if (onCommand) onCommand(command, line);
    }
    void RefreshTopRowCells() override { transcript.append(QStringLiteral("RefreshTopRowCells")); }
};

// The clips a script addresses: answers from a table of identifiers (upper case, without the
// processing word); an identifier not in it is missing.
class RecordingScriptClips : public script::ScriptClipPastePort {
public:
    QStringList transcript;
    std::map<QString, QString> texts;  // identifier -> text

    script::ScriptClipAnswer FetchClipText(const QString& identifier) override {
        transcript.append(QStringLiteral("Fetch ") + identifier);
        return answer(identifier, false);
    }
    script::ScriptClipAnswer CheckClip(const QString& identifier) override {
        transcript.append(QStringLiteral("Check ") + identifier);
        return answer(identifier, true);
    }
    script::ScriptClipAnswer PasteClip(const QString& identifier) override {
        transcript.append(QStringLiteral("Paste ") + identifier);
        return answer(identifier, true);
    }

private:
    script::ScriptClipAnswer answer(const QString& identifier, bool withPastes) {
        script::ScriptClipAnswer result;
        const QString id = identifier.trimmed().toUpper();
        if (id.isEmpty()) {
            result.Code = 10;
            return result;
        }
        if (id.at(0) < u'A' || id.at(0) > u'Z') {
            result.Code = 8;
            return result;
        }
        qsizetype end = 1;
        while (end < id.size() && id.at(end).isDigit()) ++end;
        const QString key = id.left(end);
        const auto found = texts.find(key);
        if (found == texts.end()) {
            result.Code = 9;
            return result;
        }
        if (!withPastes) {
            result.Text = found->second;
            return result;
        }
        result.ThisPaste = found->second;
        const auto next = texts.find(key.left(1) + QString::number(key.mid(1).toInt() + 1));
        if (next != texts.end()) result.NextPaste = next->second;
        return result;
    }
};

}  // namespace ovanta::testing
