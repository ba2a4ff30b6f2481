/*
 * Records the steps of a paste in order without touching a target window, and lets a test hook
 * into two of them to imitate their effects.
 */
#include "doubles/recording_paste_road.h"

namespace ovanta::testing {

void RecordingPasteRoad::LoadClipText(const QString& clipFile, const QString& thumbFile) {
    log.add("LoadClipText", clipFile, thumbFile);
    // The hook runs after the entry is added, so anything it logs itself comes later. Left unset,
    // it is skipped.
    if (onLoadClipText) onLoadClipText(clipFile, thumbFile);
}

void RecordingPasteRoad::UseClip(const QString& clipFile, const QString& thumbFile) {
    log.add("UseClip", clipFile, thumbFile);
    // Unlike the loading hook, this one receives no file names.
    if (onUseClip) onUseClip();
}

void RecordingPasteRoad::PasteVariant(int mode, const QString& clipFile, const QString& thumbFile) {
    log.add("PasteVariant", mode, clipFile, thumbFile);
}

void RecordingPasteRoad::CopyTextWithMarker(const QString& text) {
    log.add("CopyTextWithMarker", text);
}

void RecordingPasteRoad::ActivateTarget() {
    log.add("ActivateTarget");
}

void RecordingPasteRoad::PauseMs(int ms) {
    // Returns at once; the requested time is logged, not waited for.
    log.add("PauseMs", ms);
}

void RecordingPasteRoad::SendKeystrokes(const QString& keys) {
    log.add("SendKeystrokes", keys);
}

void RecordingPasteRoad::PlayPop() {
    log.add("PlayPop");
}

QString RecordingPasteRoad::ReadClipNote(const QString& thumbFile) {
    log.add("ReadClipNote", thumbFile);
    return note;
}

}  // namespace ovanta::testing
