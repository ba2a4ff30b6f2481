#pragma once

#include <QString>
#include <QtGlobal>

namespace ovanta::core {

// How a window re-created on a monitor of another scale asks its caller to show it again:
// callers show such a window again while Reload is -1. Memory only.
struct ReshowPlacement {
    qint16 Reload = 0;  // -1: show the window again at Left, Top
    qint32 Left = 0;    // twips
    qint32 Top = 0;     // twips
    QString Message;    // kept for the delete confirmation's question
};

}  // namespace ovanta::core
