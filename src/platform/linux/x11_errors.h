#pragma once

// Xlib's own connection type, named without its header.
struct _XDisplay;

namespace ovanta::platform {

// Xlib ends the process on a protocol error nobody handles, and another client's window
// may vanish between two requests about it. Errors on a connection registered here are
// dropped (the request that caused them fails by its own result); errors on any other
// connection go to the handler that was in place before.
void ignoreX11Errors(_XDisplay* display);
// Before the connection is closed.
void stopIgnoringX11Errors(_XDisplay* display);

// The code of the first error dropped on the connection since the last call (0: none), for
// a caller that wants to know whether its requests failed: sync, then take it.
int takeX11Error(_XDisplay* display);

}  // namespace ovanta::platform
