#pragma once

#include <QIcon>

namespace ovanta::app {

// The program's icon (a clipboard), and its grey form for the tray while capture is off or
// limited. Drawn, so the program needs no picture files.
QIcon programIcon();
QIcon greyProgramIcon();

}  // namespace ovanta::app
