#include "script/script_language.h"

#include "core/store/app_state.h"
#include "script/proper_case.h"
#include "script/script_runner.h"
#include "script/script_text.h"

namespace ovanta::script {

ScriptLanguage::ScriptLanguage(ScriptRunner& runner, core::AppState& app, core::ScriptPort& others)
    : runner_(runner), app_(app), others_(others) {}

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
    others_.ShowCancelScriptForm();
}

void ScriptLanguage::MoveCancelScriptForm(const QPoint& topLeft) {
    others_.MoveCancelScriptForm(topLeft);
}

core::ScriptDebugData ScriptLanguage::DebugData() {
    return runner_.DebugData();
}

// MakeClip's hand-shake with the watcher goes through ScriptCaptureState.
bool ScriptLanguage::IsAwaitingOwnCapture() {
    return app_.ScriptCaptureState == 1;
}

void ScriptLanguage::OwnCaptureDone() {
    app_.ScriptCaptureState = 2;
}

bool ScriptLanguage::TakeSkipNextCopy() {
    return runner_.TakeAwaitsCopy();
}

// The watcher hands the text with its quotes hidden already.
void ScriptLanguage::SetLastCopy(const QString& text) {
    app_.ScriptLastCopy = text;
}

QString ScriptLanguage::HideQuotes(const QString& text) {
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
    return others_.ReadClipText(dataFile, descriptionFile);
}

void ScriptLanguage::PasteUpperCase(const QString& dataFile, const QString& descriptionFile) {
    others_.PasteUpperCase(dataFile, descriptionFile);
}

void ScriptLanguage::PasteLowerCase(const QString& dataFile, const QString& descriptionFile) {
    others_.PasteLowerCase(dataFile, descriptionFile);
}

void ScriptLanguage::PasteProperCase(const QString& dataFile, const QString& descriptionFile) {
    others_.PasteProperCase(dataFile, descriptionFile);
}

void ScriptLanguage::PasteToDosWindow(const QString& dataFile, const QString& descriptionFile) {
    others_.PasteToDosWindow(dataFile, descriptionFile);
}

void ScriptLanguage::PasteForHtmlEditor(const QString& dataFile, const QString& descriptionFile) {
    others_.PasteForHtmlEditor(dataFile, descriptionFile);
}

}  // namespace ovanta::script
