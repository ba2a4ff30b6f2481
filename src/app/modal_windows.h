#pragma once

namespace ovanta::app {

// Closes every modal window that is open, the innermost first, as if it were cancelled: each
// one's nested event loop then returns to the code that showed it. The end of the program
// uses it, so that no window waiting for the user holds the end up. Returns how many closed.
int CloseModalWindows();

}  // namespace ovanta::app
