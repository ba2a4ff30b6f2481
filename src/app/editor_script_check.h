#pragma once

#include <functional>

#include "script/script_checker.h"
#include "text_editor/editor_session.h"

class QPlainTextEdit;

namespace ovanta::core {
struct AppState;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::text_editor {
class EditClip;
}

namespace ovanta::app {

// The script checker at the text clip editor. The check runs on the stored text with the text
// box's caret; the text box gets the result once, with its redraw held for the call, its caret
// on the same character and its first visible line kept. A fault is shown with its line
// selected and AbortForm at the editor's top right.
class EditorScriptCheck final : public text_editor::ScriptCheck, private script::ScriptCheckHost {
public:
    EditorScriptCheck(core::LookEnvironment& look, core::AppState& app, platform::Sound& sound,
                      platform::Clock& clock, platform::FileSystem& files,
                      std::function<text_editor::EditClip*()> window);

    bool CheckScript(QString& text, bool checkingOn) override;
    bool CheckChangedLine(QString& text, int& caret) override;

private:
    // `caret`: the stored caret the check keeps on its character; none for the text box's own.
    bool run(QString& text, bool editorChecking, int* caret);
    bool ShowCheckReport(const script::ScriptCheckReport& report) override;
    void PauseMs(int ms) override;
    QString EnvironmentValue(const QString& name) override;
    bool PathExists(const QString& path) override;

    // The text box while a check runs.
    void show(const QString& stored);
    int GetEditorFirstLine() const;
    void RestoreEditorScroll();

    core::LookEnvironment& look_;
    core::AppState& app_;
    platform::Sound& sound_;
    platform::Clock& clock_;
    platform::FileSystem& files_;
    std::function<text_editor::EditClip*()> window_;
    script::ScriptChecker checker_{*this};
    QPlainTextEdit* box_ = nullptr;
    int topLine_ = 0;  // EditTopLine
};

}  // namespace ovanta::app
