#pragma once

#include <QCursor>

#include "main_window/cell_drags.h"

namespace ovanta::main_window {

// The pointer for a drag picture (Icons.SingleDrag, Icons.SelectDrag, Icons.NoEntry), drawn
// once; Unchanged gives the arrow.
QCursor dragCursor(DragPicture picture);

}  // namespace ovanta::main_window
