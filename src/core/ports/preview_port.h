#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "core/ports/port_types.h"

namespace ovanta::core {

// The two text boxes of the preview window.
enum class PreviewTextBox { ClipText, Source };

// The preview window, which shows the clip of the cell the pointer rests on.
class PreviewPort {
public:
    virtual ~PreviewPort() = default;

    // Loads the preview window, laid out for the main window's monitor.
    virtual void LoadPreview() = 0;
    virtual void UnloadPreview() = 0;
    virtual void HidePreview() = 0;
    // Starts or stops the delay after which the preview shows the clip under the pointer in
    // this window.
    virtual void SetHoverTimerEnabled(GridWindow window, bool enabled) = 0;
    // The largest size of a thumbnail, in twips: the preview's picture box.
    virtual QSize ThumbnailBoxSize() = 0;

    // What the cell hover puts into the window when the pointer reaches a clip.
    // The picture hidden and the text and source emptied.
    virtual void ClearPreview() = 0;
    // The clip identifier below the text ("A 12", "Z 3").
    virtual void SetClipNumberCaption(const QString& caption) = 0;
    // The clip's text as read; the preview takes the markers off what it shows and sets its
    // reading direction.
    virtual void SetPreviewText(const QString& text) = 0;
    // The source line: window and time of the capture.
    virtual void SetPreviewSource(const QString& source) = 0;
    // The thumbnail in the picture box; a null image hides the picture.
    virtual void SetPreviewPicture(const QImage& picture) = 0;
    // The window shows a picture, not the clip's text.
    virtual bool PreviewShowsPicture() = 0;
    // While held (Ctrl alone over a cell) the placement leaves the window where it is and
    // shows its font and information boxes.
    virtual void SetPreviewHeld(bool held) = 0;
    // The placement of the main window's preview, now rather than at the next tick.
    virtual void MovePreview() = 0;
    // The window compares its layout with its monitor's scale again at the next tick (the
    // scales may have changed meanwhile).
    virtual void ArmMonitorCheck() = 0;
    // The preview shown at once, even while it is switched off, with a found text selected in
    // one of its text boxes (start and length in the shown text) and scrolled into view.
    virtual void SelectPreviewText(PreviewTextBox box, int start, int length) = 0;
    // The sheet cell shown as the keyboard marker shows it: preview only.
    virtual void ShowCellAsKeyboard(int cell) = 0;
};

}  // namespace ovanta::core
