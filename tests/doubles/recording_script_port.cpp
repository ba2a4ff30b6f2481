#include "doubles/recording_script_port.h"

#include <utility>

namespace ovanta::testing {

void RecordingScriptPort::RunScript(const QString& script) {
    log.add("RunScript", script);
}
bool RecordingScriptPort::IsScriptRunning() {
    return scriptRunning;
}
bool RecordingScriptPort::IsScriptStopRequested() {
    return stopRequested;
}

void RecordingScriptPort::StopScript() {
    log.add("StopScript");
    stopRequested = true;
}

void RecordingScriptPort::ShowCancelScriptForm() {
    log.add("ShowCancelScriptForm");
}

core::ScriptDebugData RecordingScriptPort::DebugData() {
    return debugData;
}

bool RecordingScriptPort::IsAwaitingOwnCapture() {
    return awaitingOwnCapture;
}

void RecordingScriptPort::OwnCaptureDone() {
    log.add("OwnCaptureDone");
    awaitingOwnCapture = false;
}

bool RecordingScriptPort::TakeSkipNextCopy() {
    log.add("TakeSkipNextCopy");
    return std::exchange(skipNextCopy, false);
}

void RecordingScriptPort::SetLastCopy(const QString& text) {
    log.add("SetLastCopy", text);
    lastCopy = text;
}

QString RecordingScriptPort::runTextHelper(std::string_view name, const QString& text) {
    log.add(name, text);
    return textHelper(name, text);
}

QString RecordingScriptPort::HideQuotes(const QString& text) {
    return runTextHelper("HideQuotes", text);
}
QString RecordingScriptPort::RestoreQuotes(const QString& text) {
    return runTextHelper("RestoreQuotes", text);
}

QString RecordingScriptPort::StripQuotes(QString& text) {
    text = runTextHelper("StripQuotes", text);
    return text;
}

QString RecordingScriptPort::ProperCase(const QString& text) {
    return runTextHelper("ProperCase", text);
}

QString RecordingScriptPort::ReadClipText(const QString& dataFile, const QString& descriptionFile) {
    log.add("ReadClipText", dataFile, descriptionFile);
    return readClipTextResult;
}

void RecordingScriptPort::PasteUpperCase(const QString& dataFile, const QString& descriptionFile) {
    log.add("PasteUpperCase", dataFile, descriptionFile);
}

void RecordingScriptPort::PasteLowerCase(const QString& dataFile, const QString& descriptionFile) {
    log.add("PasteLowerCase", dataFile, descriptionFile);
}

void RecordingScriptPort::PasteProperCase(const QString& dataFile, const QString& descriptionFile) {
    log.add("PasteProperCase", dataFile, descriptionFile);
}

void RecordingScriptPort::PasteToDosWindow(const QString& dataFile, const QString& descriptionFile) {
    log.add("PasteToDosWindow", dataFile, descriptionFile);
}

void RecordingScriptPort::PasteForHtmlEditor(const QString& dataFile, const QString& descriptionFile) {
    log.add("PasteForHtmlEditor", dataFile, descriptionFile);
}

}  // namespace ovanta::testing
