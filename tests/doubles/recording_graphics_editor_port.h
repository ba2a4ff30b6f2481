#pragma once

#include <set>

#include "core/ports/graphics_editor_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// The graphics editor without pictures: logs what acts, answers as told.
// IsBadPictureFile answers true for the paths listed in badPictureFiles.
class RecordingGraphicsEditorPort : public core::GraphicsEditorPort {
public:
    CallLog log;
    Answers<int> saveBmpAsJpegAnswers{0};
    Answers<int> saveBmpAsGifAnswers{0};
    std::set<QString> badPictureFiles;
    QRect editorGeometry;
    QRect savePanelGeometry;
    QSize layoutFitSize;

    int SaveBmpAsJpeg(const QString& source, const QString& target, int quality, bool silent) override;
    int SaveBmpAsGif(const QString& source, const QString& target, bool transparent) override;
    bool IsBadPictureFile(const QString& path, const QString& kind) override;

    QRect EditorGeometry() override;
    QRect SavePanelGeometry() override;
    QSize LayoutFitSize() override;

    void ShowResizingForm() override;
    void UnloadResizingForm() override;

    void ShowEditPic(core::CellRef SelectedClip) override;
};

}  // namespace ovanta::testing
