/*
 * Stands between the program's script port and the parts that carry out its calls: runs, stop
 * requests and debug data go to the runner, the cancel window to the windows port, clip reads and
 * pastes to the clip pasting, and text rules to free functions. The capture hand-shake and
 * LastCopy are plain AppState fields, read and written here without passing through the runner.
 * ScriptLanguage holds references, so the objects behind them must outlive it.
 */
#include "script/script_language.h"

#include <utility>

#include "core/store/app_state.h"
#include "script/proper_case.h"
#include "script/script_clip_paste.h"
#include "script/script_runner.h"
#include "script/script_state.h"
#include "script/script_text.h"
#include "script/script_windows_port.h"

namespace ovanta::script {

ScriptLanguage::ScriptLanguage(ScriptRunner& runner, core::AppState& app, ScriptState& state,
                               ScriptWindowsPort& windows, ScriptClipPasting& clips)
    : runner_(runner), app_(app), state_(state), windows_(windows), clips_(clips) {}

void ScriptLanguage::RunScript(const QString& script) {
    runner_.RunScript(script);
}

bool ScriptLanguage::IsScriptRunning() {
    return runner_.IsScriptRunning();
}

bool ScriptLanguage::IsScriptStopRequested() {
    return runner_.IsScriptStopRequested();
}

void ScriptLanguage::StopScript() {
    runner_.StopScript();
}

void ScriptLanguage::ShowCancelScriptForm() {
    windows_.ShowCancelScriptForm();
}

core::ScriptDebugData ScriptLanguage::DebugData() {
    return runner_.DebugData();
}

// MakeClip's hand-shake with the watcher goes through ScriptCaptureState.
bool ScriptLanguage::IsAwaitingOwnCapture() {
    // OwnCaptureDone moves the state on to 2, so this turns false once the watcher has reported
    // the copy.
    return app_.ScriptCaptureState == 1;
}

void ScriptLanguage::OwnCaptureDone() {
    app_.ScriptCaptureState = 2;
}

// A copy key sent by Type: the copy it makes becomes LastCopy only.
bool ScriptLanguage::TakeSkipNextCopy() {
    // Reading clears the flag, so it counts for one copy; a second call gives false until it is
    // set again.
    return runner_.TakeAwaitsCopy();
}

// The watcher hands the text with its quotes hidden already.
void ScriptLanguage::SetLastCopy(const QString& text) {
    app_.ScriptLastCopy = text;
}

QString ScriptLanguage::HideQuotes(const QString& text) {
    // The qualifier picks the free function; the bare name would find this member and call it
    // without end.
    return script::HideQuotes(text);
}

QString ScriptLanguage::RestoreQuotes(const QString& text) {
    return script::RestoreQuotes(text);
}

QString ScriptLanguage::StripQuotes(QString& text) {
    return script::StripQuotes(text);
}

QString ScriptLanguage::ProperCase(const QString& text) {
    return script::ProperCase(text);
}

QString ScriptLanguage::ReadClipText(const QString& dataFile, const QString& descriptionFile) {
    // Text alone goes back to the caller; the rest of the read's result is dropped.
    return clips_.ReadClipText(dataFile, descriptionFile).text;
}

void ScriptLanguage::PasteUpperCase(const QString& dataFile, const QString& descriptionFile) {
    clips_.PasteFiles({dataFile, descriptionFile, {}}, core::PasteOption::UpperCase);
}

void ScriptLanguage::PasteLowerCase(const QString& dataFile, const QString& descriptionFile) {
    clips_.PasteFiles({dataFile, descriptionFile, {}}, core::PasteOption::LowerCase);
}

void ScriptLanguage::PasteProperCase(const QString& dataFile, const QString& descriptionFile) {
    clips_.PasteFiles({dataFile, descriptionFile, {}}, core::PasteOption::ProperCase);
}

void ScriptLanguage::PasteToDosWindow(const QString& dataFile, const QString& descriptionFile) {
    clips_.PasteFiles({dataFile, descriptionFile, {}}, core::PasteOption::ToDosWindow);
}

void ScriptLanguage::PasteForHtmlEditor(const QString& dataFile, const QString& descriptionFile) {
    clips_.PasteFiles({dataFile, descriptionFile, {}}, core::PasteOption::ToHtmlEditor);
}

}  // namespace ovanta::script
