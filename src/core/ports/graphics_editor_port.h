#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "core/ports/port_types.h"

namespace ovanta::core {

// What the clip store, the shared services and the capture and paste engine use
// of the graphics editor: its picture conversions and the parts of its window
// that shared window code measures.
class GraphicsEditorPort {
public:
    virtual ~GraphicsEditorPort() = default;

    // Picture conversions. Each returns the image status: 0 success, -3 a full disk,
    // anything else a failure.

    // Writes the bitmap file as a JPEG of this quality; source and target may be the
    // same file. Silent: an unreadable source is not reported.
    virtual int SaveBmpAsJpeg(const QString& source, const QString& target, int quality, bool silent) = 0;
    // Writes the bitmap file as a 256-colour GIF; transparent: the colour of the
    // top-left pixel becomes transparent.
    virtual int SaveBmpAsGif(const QString& source, const QString& target, bool transparent) = 0;
    // True when the file cannot be read as a picture. Kind: an extension such as
    // ".jpg", or empty to take it from the path.
    virtual bool IsBadPictureFile(const QString& path, const QString& kind) = 0;

    // The editor window.

    virtual QRect EditorGeometry() = 0;
    // The save panel's place on the screen; the save question is laid over it.
    virtual QRect SavePanelGeometry() = 0;
    // The unscaled size that must fit the monitor: the side-by-side panels' widths
    // and the stacked panels' heights.
    virtual QSize LayoutFitSize() = 0;

    // The notice shown while all windows are rebuilt.

    virtual void ShowResizingForm() = 0;
    virtual void UnloadResizingForm() = 0;

    // Opening the window.

    // EditPic, the graphics editor, shown (not modal) for the picture clip SelectedClip of the
    // grid CurrentClipKind, or for a new graphic clip when that cell is empty.
    virtual void ShowEditPic(CellRef SelectedClip) = 0;
};

}  // namespace ovanta::core
