#pragma once

#include <memory>

// Xlib's own connection type, named without its header.
struct _XDisplay;

namespace ovanta::platform {

// Closes a connection to the X server; one whose errors were being ignored (ignoreX11Errors)
// leaves that list first, so a later connection at the same address starts clean.
struct X11DisplayCloser {
    void operator()(_XDisplay* display) const;
};

// A connection to the X server, closed with its holder.
using X11Display = std::unique_ptr<_XDisplay, X11DisplayCloser>;

// A connection to the default display whose errors are ignored; empty when no X server answers.
X11Display openQuietX11Display();

}  // namespace ovanta::platform
