#pragma once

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

    // What the cell hover puts into the window: the clip's text as given, and its source line.
    virtual void SetPreviewText(const QString& text) = 0;
    virtual void SetSourceText(const QString& text) = 0;
    // The text's marker taken off (from `clipText` too) and its reading direction set, once a
    // text is in; returns ShownClipKind: "", "D" date stamp, "E" encrypted, "L" floating column.
    virtual QString Label1_Change2(QString& clipText) = 0;
    // The description file shown as a picture when it is a readable JPEG thumbnail; false
    // (and no picture) otherwise.
    virtual bool ShowPreviewPicture(const QString& descriptionFile) = 0;
    virtual void HidePreviewPicture() = 0;
    // The window shows a picture, not the clip's text.
    virtual bool PreviewShowsPicture() = 0;
    // The clip identifier below the text ("A 12").
    virtual void SetClipNumberCaption(const QString& caption) = 0;
    // While held (Ctrl alone over a cell) the placement leaves the window where it is and
    // shows its font and information boxes.
    virtual void SetPreviewHeld(bool held) = 0;
    // The placement of the main window's preview, now rather than at the next tick.
    virtual void MovePreview() = 0;
    // A search hit selected in one of the texts and scrolled into view.
    virtual void SelectPreviewText(PreviewTextBox box, int start, int length) = 0;
};

}  // namespace ovanta::core
