/*
 * Logs the editor's actions and answers from values the test sets, without reading or writing a
 * picture. The two save methods each draw on their own answers, so scripting one leaves the other
 * alone.
 */
#include "doubles/recording_graphics_editor_port.h"

namespace ovanta::testing {

int RecordingGraphicsEditorPort::SaveBmpAsJpeg(const QString& source, const QString& target, int quality,
                                               bool silent) {
    log.add("SaveBmpAsJpeg", source, target, quality, silent);
    return saveBmpAsJpegAnswers.next();
}

int RecordingGraphicsEditorPort::SaveBmpAsGif(const QString& source, const QString& target,
                                              bool transparent) {
    log.add("SaveBmpAsGif", source, target, transparent);
    return saveBmpAsGifAnswers.next();
}

// Looks up the exact path; kind is logged but has no say in the answer.
bool RecordingGraphicsEditorPort::IsBadPictureFile(const QString& path, const QString& kind) {
    log.add("IsBadPictureFile", path, kind);
    return badPictureFiles.contains(path);
}

// The geometry queries leave no log entry. Until a test sets them, the rectangles are null and the
// layout size is invalid, as Qt default-constructs them.
QRect RecordingGraphicsEditorPort::EditorGeometry() {
    return editorGeometry;
}
QRect RecordingGraphicsEditorPort::SavePanelGeometry() {
    return savePanelGeometry;
}
QSize RecordingGraphicsEditorPort::LayoutFitSize() {
    return layoutFitSize;
}
void RecordingGraphicsEditorPort::ShowResizingForm() {
    log.add("ShowResizingForm");
}
void RecordingGraphicsEditorPort::UnloadResizingForm() {
    log.add("UnloadResizingForm");
}

void RecordingGraphicsEditorPort::ShowEditPic(core::CellRef SelectedClip) {
    log.add("ShowEditPic", SelectedClip);
}

}  // namespace ovanta::testing
