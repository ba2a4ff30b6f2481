#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

// The program's own clip art: simple drawings made here, shipped as "ClipArt/<n>.gif".
namespace ovanta::graphics_editor {

// Each drawing's background, the colour its GIF makes transparent; no drawing uses it.
inline constexpr QRgb kClipArtBackground = 0xFFFF00FF;
inline constexpr int kClipArtSide = 160;  // pixels

// Drawing n (0 .. 22) on the background; a null picture for any other n.
QImage clipArtDrawing(int n);

// The file of drawing n: a GIF whose transparent colour is its top-left pixel's.
QByteArray clipArtFile(int n);

}  // namespace ovanta::graphics_editor
