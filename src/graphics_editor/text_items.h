#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "core/formats/settings_record.h"
#include "graphics_editor/canvas_items.h"

namespace ovanta::graphics_editor {

// An item's text keeps its line breaks as CR LF; the text panel's box shows them as line feeds.
QString boxTextToItemText(const QString& boxText);
QString itemTextToBoxText(const QString& itemText);

// A new text block's size in twips.
inline constexpr double kNewTextWidth = 2580;
inline constexpr double kNewTextHeight = 1212;

// The text tool's defaults: the settings record's fields and the font name in use.
struct TextDefaults {
    core::SettingsRecord& settings;
    QString& DrawFontName;
};

// EditPic.CopytoDims: the defaults into a text item's record.
void CopytoDims(const TextDefaults& defaults, PicItem& item);
// Selecting a text item makes its look the tool's defaults (the caller saves the settings).
void takeTextDefaults(const PicItem& item, const TextDefaults& defaults);

// A new text item's record from the defaults: kind 2, never rotated, opaque and bordered whatever
// the last item was. A font family that is not installed gives way to `fallbackFamily`, which then
// becomes the default too; a size, text or background colour that cannot be used falls back to 8
// points, black and white.
void startTextItem(PicItem& item, const TextDefaults& defaults, const QStringList& installedFamilies,
                   const QString& fallbackFamily);
// Where the new block stands: centred in the editor window (twips).
QRectF newTextBox(QSizeF window);

// The text copy buffer, alive for the program's run.
struct TextCopy {
    PicItem CopiedText;  // its Height and Width: the block's size when copied
    QString CopiedTextCaption;
    bool TextCopied = false;
};
void copyText(TextCopy& copy, const PicItem& item, const QString& text, QSizeF blockSize);
// EditPic.PasteText's record and place: the copy centred on the press (canvas twips).
PicItem pastedText(const TextCopy& copy, QPointF press, QRectF* box);

// Make it Graphical: the block drawn into a picture of `pixels`: its background, the lines one
// pixel in from the left and top edges, broken as the canvas draws them, and its frame when it is
// bordered. A word wider than the block breaks inside the word; when not even one character fits
// only the background and the frame are drawn.
QImage textPicture(const PicItem& item, const QString& text, QSize pixels, double fontScale);

// The font dialog's height for a size in points and back (the screen's vertical pixels per inch).
int PointsToFontHeight(double points, double pixelsPerInch);
double FontHeightToPoints(int height, double pixelsPerInch);

}  // namespace ovanta::graphics_editor
