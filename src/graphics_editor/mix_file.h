#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include "graphics_editor/canvas_items.h"

namespace ovanta::graphics_editor {

// The layer file beside a picture clip: the canvas's live items with their pictures, texts,
// unrotated sources and drawing data, the stacking order and the canvas colour.

inline constexpr QByteArrayView kMixMagic = "$$V12$$";
inline constexpr int kMixRecordSize = 189;
inline constexpr int kMixMaxItemIndex = 5000;
inline constexpr int kMaxItemSizePixels = 9000;
inline constexpr int kFontNameBytes = 125;
// A Unicode font name: the marker and as many UTF-16 units as the field holds.
inline constexpr int kUnicodeFontNameChars = 57;
// A picture above this many bytes as a bitmap is stored as JPEG when the setting asks for it.
inline constexpr qsizetype kLargePictureBytes = 1000000;
inline constexpr int kLargePictureJpegQuality = 100;
inline constexpr int kMaxDrawingPoints = 100000;
// Decoded pixels that the pictures of one layer file may take together.
inline constexpr qint64 kCanvasPictureBudgetBytes = qint64(3) * 512 * 1024 * 1024;

// "Clip<n>.img" -> "Clip<n>.mix"; "<folder>/Group.<n>" -> "<folder>/Mixer.<n>".
QString mixPathFor(const QString& dataPath);

// The editor window that reads a layer file: its size in twips and the screen's twips per pixel.
struct MixPresentWindow {
    double Width = 0;
    double Height = 0;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
};

// The window as the file says it was saved; an older file without the magic takes the present
// window's size and scale 1.
struct MixSavedWindow {
    bool HasMagic = false;
    qint32 Width = 0;
    qint32 Height = 0;
    double Scale = 1;
    float TwipsPerPixelX = 15;
    float TwipsPerPixelY = 15;
};

enum class MixLoadStatus { Loaded, Damaged, NotEnoughMemory };

struct MixLoadResult {
    MixLoadStatus status = MixLoadStatus::Damaged;
    std::optional<CanvasItems> canvas;  // only when Loaded: every item live, indexes 0..U
    MixSavedWindow saved;
};

// Reads a layer file's bytes. Anything that does not fit (counts, lengths, stacking order,
// kinds, scales, geometry, drawing data, pictures that do not decode) is Damaged; pictures that
// would decode beyond `pictureBudget` bytes together are NotEnoughMemory. Either way there is
// no canvas. Never throws and sizes nothing by an unchecked length.
MixLoadResult LoadFromMix(const QByteArray& bytes, const MixPresentWindow& present,
                          qint64 pictureBudget = kCanvasPictureBudgetBytes);

// The editor window and settings that a save writes with.
struct MixSaving {
    double Width = 0;  // twips, written rounded
    double Height = 0;
    double WindowScale = 1;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
    qint16 LargeGraphicFormat = 0;  // 0: a large picture is stored as JPEG
};

// The layer file of the canvas's live items, renumbered in index order.
QByteArray SaveMix(const CanvasItems& canvas, const MixSaving& saving);

// Whether a line (curve false) or curve drawing's record holds what its counts say: at least one
// figure, every figure's size, the points within the record and within kMaxDrawingPoints.
bool drawingDataConsistent(QByteArrayView data, bool curve);

}  // namespace ovanta::graphics_editor
