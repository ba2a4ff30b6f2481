/*
 * Logs each paste step with its arguments in place of doing it, then answers from the public
 * members the test has set. All steps share one log, so their order across methods can be checked.
 */
#include "doubles/recording_cell_paste.h"

namespace ovanta::testing {

void RecordingCellPaste::LoadClipText(const QString& clipFile, const QString& thumbFile) {
    log.add("LoadClipText", clipFile, thumbFile);
    // Runs after the entry is logged, so steps the callback causes follow it in the log.
    if (onLoadClipText) onLoadClipText(clipFile, thumbFile);
}

void RecordingCellPaste::UseClip(const QString& clipFile, const QString& thumbFile,
                                 std::optional<capture_paste::ImagePasteOption> imageOption) {
    log.add("UseClip", clipFile, thumbFile);
    // Kept outside the log: the second UseClip has its option at index 1.
    imageOptions.push_back(imageOption);
    if (onUseClip) onUseClip();
}

void RecordingCellPaste::PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) {
    log.add("PasteVariant", mode, clipFile, thumbFile);
}

void RecordingCellPaste::CopyTextWithMarker(const QString& text) {
    log.add("CopyTextWithMarker", text);
}

bool RecordingCellPaste::FocusTarget(int pauseMs) {
    log.add("FocusTarget", pauseMs);
    return targetTakesFocus;
}

// Returns at once; no time passes.
void RecordingCellPaste::PauseMs(int ms) {
    log.add("PauseMs", ms);
}

void RecordingCellPaste::SendKeystrokes(const QString& keys) {
    log.add("SendKeystrokes", keys);
}

void RecordingCellPaste::PlayPop() {
    log.add("PlayPop");
}

QString RecordingCellPaste::ReadClipNote(const QString& thumbFile) {
    log.add("ReadClipNote", thumbFile);
    return note;
}

}  // namespace ovanta::testing
